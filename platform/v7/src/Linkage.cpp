/*
 * Cuts an element's linkage area into linkages, then interprets single linkages as database links,
 * fill colours or association ids. SplitLinkages sets the kind, user id and bytes that the Decode
 * functions test; each of those returns nullopt for a linkage of another kind or one too short for
 * its fields.
 */
#include "DgnV7/Linkage.h"

#include "DgnV7/Numbers.h"
#include "DgnV7/RecordLayout.h"
#include "LinkageSplitter.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kDmrsLinkageSize = Layout::Linkage::kDmrsSize;

bool IsDatabaseUserId(std::uint16_t id) {
  switch (id) {
  case kLinkageIdInformix:
  case kLinkageIdOdbc:
  case kLinkageIdOracle:
  case kLinkageIdRis:
  case kLinkageIdSybase:
  case kLinkageIdXbase:
    return true;
  default:
    return false;
  }
}

bool AllZero(ByteView bytes, std::size_t from) {
  for (std::size_t i = from; i < bytes.size; ++i) {
    if (bytes[i] != 0)
      return false;
  }
  return true;
}

} // namespace

bool SplitLinkages(ByteView element, std::size_t start,
                   std::vector<Linkage>& out, std::size_t& failedAt,
                   std::string& problem) {
  std::size_t at = start;
  while (at < element.size) {
    // Set before the checks, so it also changes on success; it means something only when the
    // result is false.
    failedAt = at;
    if (!element.Contains(at, 2)) {
      problem = "runs past its end";
      return false;
    }
    Linkage linkage;
    linkage.headerWord =
        ReadUInt16(element.data + at + Layout::Linkage::kHeaderWord);
    linkage.isUserData = (linkage.headerWord & kUserDataLinkageBit) != 0;
    // The low byte counts the words after the header word: 3 gives 2 * 3 + 2 = 8 bytes.
    std::size_t words = linkage.headerWord & 0xFFu;
    // A size of 0 would make a 2-byte linkage, and the user id read below would lie outside it.
    if (linkage.isUserData && words == 0) {
      problem = "has a size of 0";
      return false;
    }
    std::size_t size = linkage.isUserData ? 2 * words + 2 : kDmrsLinkageSize;
    // Zero padding has no user-data bit and so looks like a database linkage that does not fit. A
    // single leftover byte never gets here: the 2-byte check above rejects it, even when it is
    // zero.
    if (!element.Contains(at, size)) {
      // Fewer zero bytes than a database linkage needs are padding.
      if (!linkage.isUserData && AllZero(element, at))
        return true;
      problem = "runs past its end";
      return false;
    }
    linkage.bytes = element.Slice(at, size);
    if (linkage.isUserData)
      linkage.userId = ReadUInt16(element.data + at + Layout::Linkage::kUserId);
    out.push_back(linkage);
    at += size;
  }
  return true;
}

std::optional<DatabaseLink> DecodeDatabaseLink(const Linkage& linkage) {
  namespace L = Layout::Linkage;
  const ByteView& b = linkage.bytes;
  if (!linkage.isUserData) {
    if (b.size < kDmrsLinkageSize)
      return std::nullopt;
    // The link number has 24 bits, low byte first: 01 02 03 gives 0x030201. The id 0 in the result
    // marks this kind of link.
    std::uint32_t mslink =
        static_cast<std::uint32_t>(b[L::kDmrsMslink]) |
        (static_cast<std::uint32_t>(b[L::kDmrsMslink + 1]) << 8) |
        (static_cast<std::uint32_t>(b[L::kDmrsMslink + 2]) << 16);
    return DatabaseLink{0, ReadUInt16(b.data + L::kDmrsEntity), mslink};
  }
  if (!IsDatabaseUserId(linkage.userId) || b.size < L::kDatabaseSize)
    return std::nullopt;
  return DatabaseLink{linkage.userId, ReadUInt16(b.data + L::kDatabaseEntity),
                      ReadUInt32LittleEndian(b.data + L::kDatabaseMslink)};
}

std::optional<int> DecodeFillColor(const Linkage& linkage) {
  if (!linkage.isUserData || linkage.userId != kLinkageIdShapeFill ||
      linkage.bytes.size <= Layout::Linkage::kFillColor) {
    return std::nullopt;
  }
  return linkage.bytes[Layout::Linkage::kFillColor];
}

std::optional<std::uint32_t> DecodeAssociationId(const Linkage& linkage) {
  if (!linkage.isUserData || linkage.userId != kLinkageIdAssociation ||
      linkage.bytes.size < Layout::Linkage::kAssociationId + 4) {
    return std::nullopt;
  }
  return ReadUInt32LittleEndian(linkage.bytes.data +
                                Layout::Linkage::kAssociationId);
}

} // namespace DgnV7
