// V7 attribute linkages in the platform's linkage area.
//
// The two formats differ in how a linkage states its size, so each V7
// linkage is re-headed, and its bytes are kept:
//  - A user-data linkage (U bit 0x1000 in its first word; the low byte n
//    counts the words after that word) keeps its 16-bit user id as the
//    platform linkage's primary id and its data (the 2n - 2 bytes after the
//    id word) byte for byte. The platform header word gets the U bit, the
//    V7 word's flag bits 0x2000 and 0x8000, and the size of that data
//    (mantissa data/2 - 1). The V7 word's bit 0x4000 has no place (the
//    platform reads it as the exponent form) and is dropped. A linkage of
//    an id and no data (n = 1) is left out: the platform's linkage of size
//    0 ends its element's linkage area (DgnPlatform/MSElement.h), so it
//    would cost the linkages after it, and it carries nothing to hand over.
//    (The reader ends an element's linkages at one with n = 0.)
//  - A database (DMRS) linkage (U bit clear, 8 bytes) keeps its first word
//    as the header word and its second word (the entity number) as the
//    primary id, and its whole 8 bytes as the data, so the data reads as the
//    V7 linkage does.
#pragma once

#include <cstddef>
#include <vector>

#include "DgnPlatformStandIn/ElementData.h"
#include "DgnV7/Linkage.h"

namespace standin {
namespace v7import {

/// Whether `linkage` goes into the platform's linkage area.
bool IsImported(const DgnV7::Linkage& linkage);

/// The bytes `linkage` takes in the platform's linkage area (0 when it is
/// not imported).
std::size_t ImportedLinkageSize(const DgnV7::Linkage& linkage);

/// Writes `linkage` in the platform's format at `at`, its
/// ImportedLinkageSize bytes (nothing when it is not imported), and answers
/// the position past them.
Byte* WriteImportedLinkage(const DgnV7::Linkage& linkage, Byte* at);

} // namespace v7import
} // namespace standin
