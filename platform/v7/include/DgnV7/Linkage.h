// Attribute linkages: the data that an element carries after its own fields.
//
// When the element's properties have the attribute bit (0x0800) set, linkages
// run from byte 32 + 2 * attributeIndex to the end of the element, one after
// the other:
//
//  - a user-data linkage has the U bit (0x1000) in its header word; the low
//    byte of that word is the number of words that follow it, so the linkage
//    is 2 * n + 2 bytes long; the next word is its 16-bit user id;
//  - any other header word starts an 8-byte database (DMRS) linkage: entity
//    number at +2, a 24-bit little-endian MSLINK at +4.
//
// Every linkage is kept byte for byte, known or not. Zero bytes that fill the
// rest of the element after the last linkage, fewer than a database linkage
// needs, are padding, not a linkage. A linkage that runs past the element,
// or a user-data linkage with no word after its header word (n = 0), ends
// the linkages of its element (see Damage in DesignFile.h).
#pragma once

#include <cstdint>
#include <optional>

#include "DgnV7/ByteView.h"

namespace DgnV7 {

struct Linkage {
  ByteView bytes; // the whole linkage, header word included
  std::uint16_t headerWord = 0;
  bool isUserData = false;  // U bit set
  std::uint16_t userId = 0; // user-data linkages: the 16-bit id; DMRS: 0
};

// Known user ids.
constexpr std::uint16_t kLinkageIdShapeFill = 0x0041;
constexpr std::uint16_t kLinkageIdAssociation = 0x7D2F; // also tag-set numbers
constexpr std::uint16_t kLinkageIdInformix = 0x3848;
constexpr std::uint16_t kLinkageIdOdbc = 0x5E62;
constexpr std::uint16_t kLinkageIdOracle = 0x6091;
constexpr std::uint16_t kLinkageIdRis = 0x71FB;
constexpr std::uint16_t kLinkageIdSybase = 0x4F58;
constexpr std::uint16_t kLinkageIdXbase = 0x1971;

constexpr std::uint16_t kUserDataLinkageBit = 0x1000;

// A database record reference: from a DMRS linkage, or from a 16-byte user
// linkage of one of the database ids above (entity u16 at +6, MSLINK u32 at +8,
// both little-endian).
struct DatabaseLink {
  std::uint16_t databaseId = 0; // 0 for DMRS
  std::uint16_t entityNumber = 0;
  std::uint32_t mslink = 0;
};
std::optional<DatabaseLink> DecodeDatabaseLink(const Linkage& linkage);

// The fill colour of a shape-fill linkage (byte +8).
std::optional<int> DecodeFillColor(const Linkage& linkage);

// The little-endian 32-bit value at +4 of an association-id linkage.
std::optional<std::uint32_t> DecodeAssociationId(const Linkage& linkage);

} // namespace DgnV7
