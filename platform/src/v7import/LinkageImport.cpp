#include "LinkageImport.h"

#include "DgnPlatform/ElementHandle.h"

namespace standin {
namespace v7import {

using Bentley::DgnPlatform::LinkageHeader;

namespace {

constexpr std::size_t kV7UserHeaderSize = 4; // header word and user id
constexpr UInt16 kKeptFlags = 0x2000 | 0x8000;

// The user data after the V7 header word and id word.
std::size_t UserDataSize(const DgnV7::Linkage& linkage) {
  return linkage.bytes.size > kV7UserHeaderSize
             ? linkage.bytes.size - kV7UserHeaderSize
             : 0;
}

UInt16 UserHeaderWord(const DgnV7::Linkage& linkage) {
  UInt16 word =
      LinkageHeader::kUserDataFlag | (linkage.headerWord & kKeptFlags);
  // V7 linkages hold at most 255 words after the header word, so the
  // mantissa (size / 2 - 1) fits its byte.
  return static_cast<UInt16>(word | (UserDataSize(linkage) / 2 - 1));
}

void AppendWord(std::vector<Byte>& bytes, UInt16 word) {
  bytes.push_back(static_cast<Byte>(word & 0xFF));
  bytes.push_back(static_cast<Byte>(word >> 8));
}

} // namespace

bool IsImported(const DgnV7::Linkage& linkage) {
  return !linkage.isUserData || UserDataSize(linkage) > 0;
}

std::size_t ImportedLinkageSize(const DgnV7::Linkage& linkage) {
  if (!IsImported(linkage))
    return 0;
  if (!linkage.isUserData)
    return sizeof(LinkageHeader) + linkage.bytes.size;
  return sizeof(LinkageHeader) + UserDataSize(linkage);
}

void AppendImportedLinkage(const DgnV7::Linkage& linkage,
                           std::vector<Byte>& bytes) {
  if (!IsImported(linkage))
    return;
  const DgnV7::ByteView& v7 = linkage.bytes;
  if (!linkage.isUserData) {
    AppendWord(bytes, linkage.headerWord);
    AppendWord(bytes,
               static_cast<UInt16>(v7.size >= 4 ? v7[2] | v7[3] << 8 : 0));
    bytes.insert(bytes.end(), v7.begin(), v7.end());
    return;
  }
  AppendWord(bytes, UserHeaderWord(linkage));
  AppendWord(bytes, linkage.userId);
  if (v7.size > kV7UserHeaderSize)
    bytes.insert(bytes.end(), v7.begin() + kV7UserHeaderSize, v7.end());
}

} // namespace v7import
} // namespace standin
