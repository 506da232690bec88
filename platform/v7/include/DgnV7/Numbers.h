// Number encodings of V7 design files, in both directions.
//
//  - 16-bit integers are little-endian.
//  - 32-bit integers are "middle-endian": two little-endian 16-bit words, the
//    high word first. With B0 the least significant byte they are stored
//    B2 B3 B0 B1. Points, angles, quaternions, cell matrices and the units of
//    the file header use it.
//  - Element ranges hold 32-bit values in offset binary: the stored unsigned
//    value minus 2^31 is the signed coordinate.
//  - Doubles are VAX D-floats: four little-endian 16-bit words, most
//    significant word first (bytes B6 B7 B4 B5 B2 B3 B0 B1). Sign bit, 8-bit
//    exponent with bias 128, 55-bit fraction with a hidden leading bit:
//    value = +-0.1f * 2^(e - 128); e == 0 is zero.
//  - Names of cells are RAD-50: each 16-bit word packs three characters as
//    c1 * 1600 + c2 * 40 + c3 over the alphabet " ABCDEFGHIJKLMNOPQRSTUVWXYZ$.?0123456789".
//
// Decoders read from a pointer that the caller has bounds-checked; encoders
// write to a caller-provided buffer of the right size. The decoders of
// numbers are defined inline below: every field of every element is read
// through them.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>

namespace DgnV7 {

inline std::uint16_t ReadUInt16(const std::uint8_t* p);
void WriteUInt16(std::uint8_t* p, std::uint16_t value);

// Plain little-endian 32-bit value (some linkage payloads and tag values).
inline std::uint32_t ReadUInt32LittleEndian(const std::uint8_t* p);
void WriteUInt32LittleEndian(std::uint8_t* p, std::uint32_t value);

// Middle-endian 32-bit value, raw and as a signed two's-complement integer.
inline std::uint32_t ReadUInt32Middle(const std::uint8_t* p);
inline std::int32_t ReadInt32Middle(const std::uint8_t* p);
void WriteUInt32Middle(std::uint8_t* p, std::uint32_t value);
void WriteInt32Middle(std::uint8_t* p, std::int32_t value);

// Offset-binary conversions of element range values.
inline std::int32_t FromOffsetBinary(std::uint32_t stored);
std::uint32_t ToOffsetBinary(std::int32_t value);

// VAX D-float <-> IEEE double. Decoding keeps the top 52 of the 55 fraction
// bits (truncation), so every VAX value whose 3 lowest fraction bits are zero
// round-trips exactly, and every IEEE double round-trips through VAX exactly
// when its exponent fits the VAX range. Encoding maps values too small for VAX
// to zero and values too large (and NaN / infinity) to the largest magnitude.
inline double ReadVaxDouble(const std::uint8_t* p);
void WriteVaxDouble(std::uint8_t* p, double value);

// RAD-50. Decoding yields three characters per word ('?' for codes outside the
// alphabet); encoding upper-cases letters and maps characters outside the
// alphabet to spaces.
std::string DecodeRad50(std::uint16_t word);
std::uint16_t EncodeRad50(const char* three);

// Decodes `wordCount` RAD-50 words and drops trailing spaces.
std::string DecodeRad50Name(const std::uint8_t* p, int wordCount);
// Encodes up to 3 * wordCount characters of `name`, padding with spaces.
void EncodeRad50Name(std::uint8_t* p, int wordCount, const std::string& name);

// ---------------------------------------------------------------------------
// Inline definitions of the decoders of numbers.

inline std::uint16_t ReadUInt16(const std::uint8_t* p) {
  return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

inline std::uint32_t ReadUInt32LittleEndian(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(ReadUInt16(p)) |
         (static_cast<std::uint32_t>(ReadUInt16(p + 2)) << 16);
}

inline std::uint32_t ReadUInt32Middle(const std::uint8_t* p) {
  return (static_cast<std::uint32_t>(ReadUInt16(p)) << 16) |
         static_cast<std::uint32_t>(ReadUInt16(p + 2));
}

inline std::int32_t ReadInt32Middle(const std::uint8_t* p) {
  std::uint32_t raw = ReadUInt32Middle(p);
  std::int32_t value;
  std::memcpy(&value, &raw, sizeof value);
  return value;
}

inline std::int32_t FromOffsetBinary(std::uint32_t stored) {
  std::uint32_t flipped = stored ^ 0x80000000u;
  std::int32_t value;
  std::memcpy(&value, &flipped, sizeof value);
  return value;
}

namespace detail {
constexpr int kVaxFractionBits = 55;
constexpr int kIeeeFractionBits = 52;
// IEEE biased exponent = VAX biased exponent + 894: VAX scales 0.1f by
// 2^(e-128), that is 1.f by 2^(e-129), and IEEE's bias is 1023.
constexpr int kVaxToIeeeExponentShift = 1023 - 129;
} // namespace detail

inline double ReadVaxDouble(const std::uint8_t* p) {
  namespace D = detail;
  std::uint64_t vax = 0;
  for (int word = 0; word < 4; ++word)
    vax = (vax << 16) | ReadUInt16(p + 2 * word);
  std::uint64_t sign = vax >> 63;
  int exponent = static_cast<int>((vax >> D::kVaxFractionBits) & 0xFF);
  if (exponent == 0)
    return 0.0;
  std::uint64_t fraction =
      vax & ((std::uint64_t{1} << D::kVaxFractionBits) - 1);
  std::uint64_t ieee =
      (sign << 63) |
      (static_cast<std::uint64_t>(exponent + D::kVaxToIeeeExponentShift)
       << D::kIeeeFractionBits) |
      (fraction >> (D::kVaxFractionBits - D::kIeeeFractionBits));
  double value;
  std::memcpy(&value, &ieee, sizeof value);
  return value;
}

} // namespace DgnV7
