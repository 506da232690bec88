#include "LinkageImport.h"

#include <cstring>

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

Byte* PutWord(Byte* at, UInt16 word) {
  at[0] = static_cast<Byte>(word & 0xFF);
  at[1] = static_cast<Byte>(word >> 8);
  return at + 2;
}

Byte* PutBytes(Byte* at, const Byte* from, std::size_t count) {
  if (count != 0)
    std::memcpy(at, from, count);
  return at + count;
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

Byte* WriteImportedLinkage(const DgnV7::Linkage& linkage, Byte* at) {
  if (!IsImported(linkage))
    return at;
  const DgnV7::ByteView& v7 = linkage.bytes;
  if (!linkage.isUserData) {
    at = PutWord(at, linkage.headerWord);
    at =
        PutWord(at, static_cast<UInt16>(v7.size >= 4 ? v7[2] | v7[3] << 8 : 0));
    return PutBytes(at, v7.data, v7.size);
  }
  at = PutWord(at, UserHeaderWord(linkage));
  at = PutWord(at, linkage.userId);
  return PutBytes(at, v7.data + kV7UserHeaderSize, UserDataSize(linkage));
}

} // namespace v7import
} // namespace standin
