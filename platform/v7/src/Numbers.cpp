/*
 * Writes integers and doubles in the byte orders of the design file, and converts names to and
 * from Radix-50, which packs three characters into a 16-bit word. The wider writers all go through
 * WriteUInt16, so the result does not depend on the byte order of the host.
 */
#include "DgnV7/Numbers.h"

#include <cctype>
#include <cmath>
#include <cstring>

namespace DgnV7 {

void WriteUInt16(std::uint8_t* p, std::uint16_t value) {
  p[0] = static_cast<std::uint8_t>(value & 0xFF);
  p[1] = static_cast<std::uint8_t>(value >> 8);
}

void WriteUInt32LittleEndian(std::uint8_t* p, std::uint32_t value) {
  WriteUInt16(p, static_cast<std::uint16_t>(value & 0xFFFF));
  WriteUInt16(p + 2, static_cast<std::uint16_t>(value >> 16));
}

// High word first, each word low byte first: 0x12345678 becomes 34 12 78 56.
void WriteUInt32Middle(std::uint8_t* p, std::uint32_t value) {
  WriteUInt16(p, static_cast<std::uint16_t>(value >> 16));
  WriteUInt16(p + 2, static_cast<std::uint16_t>(value & 0xFFFF));
}

void WriteInt32Middle(std::uint8_t* p, std::int32_t value) {
  std::uint32_t raw;
  std::memcpy(&raw, &value, sizeof raw);
  WriteUInt32Middle(p, raw);
}

// Flipping the sign bit makes unsigned order match signed order: -1 becomes 0x7FFFFFFF and 0
// becomes 0x80000000.
std::uint32_t ToOffsetBinary(std::int32_t value) {
  std::uint32_t raw;
  std::memcpy(&raw, &value, sizeof raw);
  return raw ^ 0x80000000u;
}

namespace {

constexpr int kVaxExponentBits = 8;
using detail::kIeeeFractionBits;
using detail::kVaxFractionBits;
constexpr int kExponentShift = detail::kVaxToIeeeExponentShift;

void WriteVaxBits(std::uint8_t* p, std::uint64_t bits) {
  // Runs from the last word to the first, so the word with the sign and exponent ends up at p.
  for (int word = 3; word >= 0; --word) {
    WriteUInt16(p + 2 * word, static_cast<std::uint16_t>(bits & 0xFFFF));
    bits >>= 16;
  }
}

} // namespace

void WriteVaxDouble(std::uint8_t* p, double value) {
  constexpr std::uint64_t kLargest =
      (std::uint64_t{0xFF} << kVaxFractionBits) |
      ((std::uint64_t{1} << kVaxFractionBits) - 1);
  std::uint64_t ieee;
  std::memcpy(&ieee, &value, sizeof ieee);
  std::uint64_t sign = ieee >> 63;
  int ieeeExponent = static_cast<int>((ieee >> kIeeeFractionBits) & 0x7FF);
  std::uint64_t fraction = ieee & ((std::uint64_t{1} << kIeeeFractionBits) - 1);
  int exponent = ieeeExponent - kExponentShift;
  std::uint64_t vax;
  if (ieeeExponent == 0 || exponent <= 0) {
    // The sign is dropped too, because on a VAX a set sign with a zero exponent is a reserved
    // operand, not a number.
    vax = 0; // zero, IEEE subnormals and values below the VAX range
  } else if (ieeeExponent == 0x7FF || exponent >= (1 << kVaxExponentBits)) {
    // Infinities, NaNs and values too large for the format become the largest magnitude, with the
    // sign kept.
    vax = (sign << 63) | kLargest;
  } else {
    // The VAX fraction is wider than the IEEE one, so shifting it left loses no bits and needs no
    // rounding.
    vax = (sign << 63) |
          (static_cast<std::uint64_t>(exponent) << kVaxFractionBits) |
          (fraction << (kVaxFractionBits - kIeeeFractionBits));
  }
  WriteVaxBits(p, vax);
}

namespace {

constexpr char kRad50Alphabet[] = " ABCDEFGHIJKLMNOPQRSTUVWXYZ$.?0123456789";
// The '?' at this position is only a placeholder for decoding; Rad50Code skips it, so '?' is
// encoded as a blank like other characters outside the alphabet.
constexpr int kRad50Unused = 29;

int Rad50Code(char c) {
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (int code = 0; code < 40; ++code) {
    if (code != kRad50Unused && kRad50Alphabet[code] == upper)
      return code;
  }
  return 0;
}

} // namespace

std::string DecodeRad50(std::uint16_t word) {
  // "ABC" is 1 * 1600 + 2 * 40 + 3 = 1683. Only the first code can reach 40, for words from 64000
  // up.
  int codes[3] = {word / 1600, (word / 40) % 40, word % 40};
  std::string text;
  for (int code : codes)
    text += code < 40 ? kRad50Alphabet[code] : '?';
  return text;
}

std::uint16_t EncodeRad50(const char* three) {
  return static_cast<std::uint16_t>(Rad50Code(three[0]) * 1600 +
                                    Rad50Code(three[1]) * 40 +
                                    Rad50Code(three[2]));
}

std::string DecodeRad50Name(const std::uint8_t* p, int wordCount) {
  std::string name;
  for (int i = 0; i < wordCount; ++i)
    name += DecodeRad50(ReadUInt16(p + 2 * i));
  while (!name.empty() && name.back() == ' ')
    name.pop_back();
  return name;
}

void EncodeRad50Name(std::uint8_t* p, int wordCount, const std::string& name) {
  std::string padded = name;
  // Pads or cuts the name to exactly three characters per word, so EncodeRad50 never reads past
  // the string; two words keep six characters.
  padded.resize(static_cast<std::size_t>(3 * wordCount), ' ');
  for (int i = 0; i < wordCount; ++i)
    WriteUInt16(p + 2 * i, EncodeRad50(padded.data() + 3 * i));
}

} // namespace DgnV7
