// Damage on demand: corrupting an encoded file the ways real files get damaged.
#pragma once

#include <cstddef>

#include "DgnV7/Writer.h"

namespace DgnV7 {

enum class DamageKind {
  kLengthPastEnd,         // words-to-follow runs past the end of the file
  kTruncatedInside,       // the file ends in the middle of the element
  kTruncatedInHeaderWord, // the file ends 2 bytes into the element
  kShorterThanHeader,     // words-to-follow too small for the element header
  kShorterThanDisplayHeader,
  kComponentsPastEnd,      // a complex header's total length runs past the file
  kComponentPastHeader,    // a component runs past its complex header's span
  kTotalShorterThanHeader, // a complex header's total length ends inside itself
  kCountTooLarge,          // a vertex, character or clip count does not fit
  kAttributeIndexOutside,  // the attribute index points past the element
  kLinkagePastEnd,         // the last linkage's length runs past the element
};

// Every kind above, in order.
constexpr DamageKind kAllDamageKinds[] = {
    DamageKind::kLengthPastEnd,
    DamageKind::kTruncatedInside,
    DamageKind::kTruncatedInHeaderWord,
    DamageKind::kShorterThanHeader,
    DamageKind::kShorterThanDisplayHeader,
    DamageKind::kComponentsPastEnd,
    DamageKind::kComponentPastHeader,
    DamageKind::kTotalShorterThanHeader,
    DamageKind::kCountTooLarge,
    DamageKind::kAttributeIndexOutside,
    DamageKind::kLinkagePastEnd,
};

// Applies `kind` to the element at locations[locationIndex]. Returns false
// when the kind does not apply to that element.
bool ApplyDamage(EncodedFile& file, DamageKind kind, std::size_t locationIndex);

const char* ToString(DamageKind kind);

} // namespace DgnV7
