#include "DgnV7/Linkage.h"

#include "DgnV7/Numbers.h"
#include "LinkageSplitter.h"

namespace DgnV7 {

namespace {

constexpr std::size_t kDmrsLinkageSize = 8;

bool IsDatabaseUserId(std::uint16_t id) {
  switch (id) {
    case kLinkageIdInformix:
    case kLinkageIdOdbc:
    case kLinkageIdOracle:
    case kLinkageIdRis:
    case kLinkageIdSybase:
    case kLinkageIdXbase: return true;
    default: return false;
  }
}

bool AllZero(ByteView bytes, std::size_t from) {
  for (std::size_t i = from; i < bytes.size; ++i) {
    if (bytes[i] != 0) return false;
  }
  return true;
}

}  // namespace

bool SplitLinkages(ByteView element, std::size_t start, std::vector<Linkage>& out,
                   std::size_t& failedAt, std::string& problem) {
  std::size_t at = start;
  while (at < element.size) {
    failedAt = at;
    if (!element.Contains(at, 2)) {
      problem = "runs past its end";
      return false;
    }
    Linkage linkage;
    linkage.headerWord = ReadUInt16(element.data + at);
    linkage.isUserData = (linkage.headerWord & kUserDataLinkageBit) != 0;
    std::size_t words = linkage.headerWord & 0xFFu;
    if (linkage.isUserData && words == 0) {
      problem = "has a size of 0";
      return false;
    }
    std::size_t size = linkage.isUserData ? 2 * words + 2 : kDmrsLinkageSize;
    if (!element.Contains(at, size)) {
      // Fewer zero bytes than a database linkage needs are padding.
      if (!linkage.isUserData && AllZero(element, at)) return true;
      problem = "runs past its end";
      return false;
    }
    linkage.bytes = element.Slice(at, size);
    if (linkage.isUserData) linkage.userId = ReadUInt16(element.data + at + 2);
    out.push_back(linkage);
    at += size;
  }
  return true;
}

std::optional<DatabaseLink> DecodeDatabaseLink(const Linkage& linkage) {
  const ByteView& b = linkage.bytes;
  if (!linkage.isUserData) {
    if (b.size < kDmrsLinkageSize) return std::nullopt;
    std::uint32_t mslink = static_cast<std::uint32_t>(b[4]) | (static_cast<std::uint32_t>(b[5]) << 8) |
                           (static_cast<std::uint32_t>(b[6]) << 16);
    return DatabaseLink{0, ReadUInt16(b.data + 2), mslink};
  }
  if (!IsDatabaseUserId(linkage.userId) || b.size < 12) return std::nullopt;
  return DatabaseLink{linkage.userId, ReadUInt16(b.data + 6), ReadUInt32LittleEndian(b.data + 8)};
}

std::optional<int> DecodeFillColor(const Linkage& linkage) {
  if (!linkage.isUserData || linkage.userId != kLinkageIdShapeFill || linkage.bytes.size < 9) {
    return std::nullopt;
  }
  return linkage.bytes[8];
}

std::optional<std::uint32_t> DecodeAssociationId(const Linkage& linkage) {
  if (!linkage.isUserData || linkage.userId != kLinkageIdAssociation || linkage.bytes.size < 8) {
    return std::nullopt;
  }
  return ReadUInt32LittleEndian(linkage.bytes.data + 4);
}

}  // namespace DgnV7
