// Number encodings of V7 files, checked against values worked out by hand
// from the documented layouts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "DgnV7/Geometry.h"
#include "DgnV7/Numbers.h"
#include "DgnV7/Units.h"

namespace DgnV7 {
namespace {

TEST(Int32MiddleEndian, HighWordComesFirst) {
  // 0x12345678 is stored B2 B3 B0 B1.
  const std::uint8_t bytes[4] = {0x34, 0x12, 0x78, 0x56};
  EXPECT_EQ(ReadUInt32Middle(bytes), 0x12345678u);
  EXPECT_EQ(ReadInt32Middle(bytes), 0x12345678);
  std::uint8_t written[4];
  // The writer is checked against the hand-written bytes and not only read back, because a reader
  // and writer that shared the same wrong word order would still agree with each other.
  WriteUInt32Middle(written, 0x12345678u);
  EXPECT_EQ(std::vector<std::uint8_t>(written, written + 4),
            std::vector<std::uint8_t>(bytes, bytes + 4));
}

TEST(Int32MiddleEndian, NegativeValuesAreTwosComplement) {
  // -2 is 0xFFFFFFFE: the high word FFFF comes first, then the low word FFFE with its low byte
  // leading, FE FF.
  const std::uint8_t minusTwo[4] = {0xFF, 0xFF, 0xFE, 0xFF};
  EXPECT_EQ(ReadInt32Middle(minusTwo), -2);
  for (std::int32_t value : {0, 1, -1, -555809666, 2074309916,
                             std::numeric_limits<std::int32_t>::min(),
                             std::numeric_limits<std::int32_t>::max()}) {
    std::uint8_t bytes[4];
    WriteInt32Middle(bytes, value);
    EXPECT_EQ(ReadInt32Middle(bytes), value);
  }
}

// The stored number is the value plus 2^31, so zero is 0x80000000 and -1 is one below it,
// 0x7FFFFFFF. Unsigned order of the stored words is therefore signed order of the values.
TEST(OffsetBinary, TopBitFlipped) {
  EXPECT_EQ(FromOffsetBinary(0x80000000u), 0);
  EXPECT_EQ(FromOffsetBinary(0x80000001u), 1);
  EXPECT_EQ(FromOffsetBinary(0x7FFFFFFFu), -1);
  EXPECT_EQ(FromOffsetBinary(0u), std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(FromOffsetBinary(0xFFFFFFFFu),
            std::numeric_limits<std::int32_t>::max());
  EXPECT_EQ(ToOffsetBinary(-1), 0x7FFFFFFFu);
}

struct VaxCase {
  double value;
  std::uint8_t bytes[8];
};

TEST(VaxDouble, KnownEncodings) {
  // Words run from most to least significant, each with its low byte first. The first word holds
  // the sign, eight exponent bits and seven fraction bits, and the value is 0.5 * (1 + fraction) *
  // 2^(exponent - 128). For -2.5 the word is 0xC120: sign set, exponent 130, fraction 0x20 / 128 =
  // 0.25, so 0.5 * 1.25 * 4 = 2.5, negated.
  const VaxCase cases[] = {
      {1.0, {0x80, 0x40, 0, 0, 0, 0, 0, 0}},
      {-2.5, {0x20, 0xC1, 0, 0, 0, 0, 0, 0}},
      {-1234.5, {0x9A, 0xC5, 0x00, 0x50, 0, 0, 0, 0}},
      // IEEE 0x3FF123456789ABCD: every word distinct, so the word order shows.
      {1.071111111111111, {0x89, 0x40, 0x2B, 0x1A, 0x4D, 0x3C, 0x68, 0x5E}},
      {0.0, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const VaxCase& c : cases) {
    EXPECT_EQ(ReadVaxDouble(c.bytes), c.value) << c.value;
    std::uint8_t written[8];
    WriteVaxDouble(written, c.value);
    EXPECT_EQ(std::vector<std::uint8_t>(written, written + 8),
              std::vector<std::uint8_t>(c.bytes, c.bytes + 8))
        << c.value;
  }
}

// The first word is 0x807F: sign set, exponent zero, and each fraction bit set. The exponent alone
// decides, so neither the sign nor the fraction may leak into the result.
TEST(VaxDouble, ZeroExponentIsZeroWhateverTheFraction) {
  const std::uint8_t bytes[8] = {0x7F, 0x80, 0xFF, 0xFF,
                                 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_EQ(ReadVaxDouble(bytes), 0.0);
}

TEST(VaxDouble, LowestThreeFractionBitsAreDropped) {
  std::uint8_t bytes[8] = {0x80, 0x40, 0,    0,
                           0,    0,    0x07, 0}; // 1.0 plus 7 units of 2^-56
  // The format has 55 fraction bits and an IEEE double 52. Seven eighths of an IEEE unit would
  // round up to the next double, so getting exactly 1.0 shows that the reader truncates.
  EXPECT_EQ(ReadVaxDouble(bytes), 1.0);
  bytes[6] = 0x08; // one unit of the IEEE mantissa
  EXPECT_EQ(ReadVaxDouble(bytes), 1.0 + std::ldexp(1.0, -52));
}

// Equality is exact because the 52 fraction bits of a double fit into the 55 stored ones. 2.5e-38
// lies near the bottom of the range, which ends at about 2.9e-39.
TEST(VaxDouble, IeeeValuesInRangeRoundTrip) {
  for (double value :
       {3.141592653589793, -1e-30, 1e30, 123456789.125, -0.1, 2.5e-38}) {
    std::uint8_t bytes[8];
    WriteVaxDouble(bytes, value);
    EXPECT_EQ(ReadVaxDouble(bytes), value);
  }
}

TEST(VaxDouble, OutOfRangeValuesSaturate) {
  std::uint8_t bytes[8];
  WriteVaxDouble(bytes, 1e-300);
  EXPECT_EQ(ReadVaxDouble(bytes), 0.0);
  WriteVaxDouble(bytes, -1e300);
  // Too large a magnitude becomes the largest one the format holds, just under 2^127 or about
  // 1.701e38, and keeps its sign. Too small a magnitude becomes zero.
  double largest = ReadVaxDouble(bytes);
  EXPECT_LT(largest, -1.7e38);
  EXPECT_GT(largest, -1.8e38);
  WriteVaxDouble(bytes, std::numeric_limits<double>::quiet_NaN());
  // Only finiteness is required for NaN, which has no encoding here; the value it turns into is
  // left open.
  EXPECT_TRUE(std::isfinite(ReadVaxDouble(bytes)));
}

TEST(Rad50, PacksThreeCharactersPerWord) {
  std::uint8_t bytes[4];
  // The 2 counts 16-bit words, so it gives room for six characters. Lower case is folded to upper,
  // so the name comes back as MYCELL.
  EncodeRad50Name(bytes, 2, "MyCell");
  EXPECT_EQ(ReadUInt16(bytes), 13 * 1600 + 25 * 40 + 3);     // M Y C
  EXPECT_EQ(ReadUInt16(bytes + 2), 5 * 1600 + 12 * 40 + 12); // E L L
  EXPECT_EQ(DecodeRad50Name(bytes, 2), "MYCELL");
  // Four characters leave two places of the second word blank, and decoding drops them.
  EncodeRad50Name(bytes, 2, "A$.9");
  EXPECT_EQ(DecodeRad50Name(bytes, 2), "A$.9");
  EXPECT_EQ(DecodeRad50(29 * 1600 + 1 * 40 + 39),
            "?A9");                      // 29 is not in the alphabet
  // The highest word made of valid codes is 39 * 1600 + 39 * 40 + 39 = 63999. Above it the first
  // code is 40, which must give a question mark and not index past the alphabet.
  EXPECT_EQ(DecodeRad50(0xFFFF), "?8O"); // 40 * 1600 + 38 * 40 + 15
}

TEST(Orientation, StoredQuaternionOfThirtyDegreesIsCounterClockwise) {
  // Written by another tool for a rotation of 30 degrees about z.
  Orientation o;
  o.isQuaternion = true;
  // The scalar part comes first and z last, as the cosine and sine of half the angle: about 0.9659
  // and -0.2588 for 15 degrees. The negative z still has to give the counter-clockwise matrix
  // below, stored row by row.
  o.quaternion = {2074309916 / kQuaternionScale, 0, 0,
                  -555809666 / kQuaternionScale};
  Matrix3 m = o.Matrix();
  const double pi = std::acos(-1.0);
  double c = std::cos(pi / 6), s = std::sin(pi / 6);
  const Matrix3 expected = {c, -s, 0, s, c, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(m[i], expected[i], 1e-9) << i;
  std::array<double, 4> q = QuaternionAboutZ(30);
  // The other tool truncates; the stored units agree to within two.
  EXPECT_NEAR(q[0] * kQuaternionScale, 2074309916, 2);
  // The sign matters here: a positive z would make written elements turn the opposite way when
  // read.
  EXPECT_NEAR(q[3] * kQuaternionScale, -555809666, 2);
}

TEST(Orientation, TwoDimensionalAngleRotatesAboutZ) {
  Orientation o;
  o.angleDegrees = 90;
  Matrix3 m = o.Matrix();
  // The cosine of a rounded pi / 2 is about 6e-17 and not zero, hence the tolerance.
  EXPECT_NEAR(m[0], 0, 1e-15);
  EXPECT_NEAR(m[1], -1, 1e-15);
  EXPECT_NEAR(m[3], 1, 1e-15);
}

TEST(Units, CommonMasterUnitNames) {
  EXPECT_EQ(MetresPerMasterUnit("m"), 1.0);
  EXPECT_EQ(MetresPerMasterUnit("MM"), 0.001);
  EXPECT_EQ(MetresPerMasterUnit("ft"), 0.3048);
  EXPECT_EQ(MetresPerMasterUnit("'"), 0.3048);
  EXPECT_EQ(MetresPerMasterUnit("in"), 0.0254);
  EXPECT_EQ(MetresPerMasterUnit("mi"), 1609.344);
  EXPECT_EQ(MetresPerMasterUnit("km"), 1000.0);
  // An unknown name gives no value here but 1.0 from MetresPerMasterUnit, so a caller that must
  // tell metres from an unknown unit has to ask this function.
  EXPECT_FALSE(MetresPerUnitName("mu").has_value());
  EXPECT_EQ(MetresPerMasterUnit("mu"), 1.0);
  EXPECT_EQ(MetresPerMasterUnit(""), 1.0);
}

} // namespace
} // namespace DgnV7
