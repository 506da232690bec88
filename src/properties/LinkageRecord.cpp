//===- LinkageRecord.cpp - A view of one linkage of an element ------------===//

#include "properties/LinkageRecord.h"

#include <cstring>

namespace Vesk {

// Word 1 is bytes 2 and 3. A null header reads as 0, so such a record has primary id 0 and
// ByteSize 8.
std::uint16_t LinkageRecord::Word(std::size_t index) const {
  if (header == nullptr)
    return 0;
  std::uint16_t word = 0;
  std::memcpy(&word, header + 2 * index, sizeof word); // no alignment assumed
  return word;
}

std::uint16_t LinkageRecord::PrimaryId() {
  if (primaryId == 0 && IsUserData())
    primaryId = Word(1);
  return primaryId;
}

std::uint32_t LinkageRecord::ByteSize() {
  if (byteSize != 0)
    return byteSize;
  const std::uint16_t word = FirstWord();
  const std::uint32_t mantissa = word & 0xFFu;
  const std::uint32_t exponent = (word >> 8) & 0xFu;
  // A first word of 0x5203 has m = 3 and e = 2 in the exponent form, 3 * 8 = 24 bytes; 0x1005
  // gives (5 + 1) * 2 = 12. The largest result, 255 * 65536, fits 32 bits.
  if ((word & UserDataBit) == 0)
    byteSize = 8;
  else if ((word & ExponentFormBit) != 0)
    byteSize = mantissa * (2u << exponent);
  else
    byteSize = (mantissa + 1) * 2;
  return byteSize;
}

std::size_t LinkageRecord::ReadableSize() {
  const std::size_t size = ByteSize();
  // This has to come before the subtraction, since a negative distance would turn into a huge
  // size_t.
  if (data == nullptr || end == nullptr || data >= end)
    return 0;
  const std::size_t left = static_cast<std::size_t>(end - data);
  return size < left ? size : left;
}

} // namespace Vesk
