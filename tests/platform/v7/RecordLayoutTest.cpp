// The record layout table (DgnV7/RecordLayout.h) against records laid out by
// hand, byte by byte, from the format alone: the writer must write exactly
// these bytes, and the reader must read the values back. The round trips
// check that the reader and the writer agree; these check that what they
// agree on is where the fields lie.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

// Bytes laid out by hand, at offsets written as numbers.
class HandLaid {
public:
  // The buffer starts as zeros, and the element tests compare whole records. A byte that a test
  // never sets is therefore still a claim: the writer must leave it zero. The size has to be the
  // full record length, any pad byte included.
  explicit HandLaid(std::size_t size) : bytes_(size, 0) {}

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  // Goes through at(), so an offset outside the record throws std::out_of_range instead of writing
  // past the buffer. Returning the object lets calls be chained.
  HandLaid& Byte(std::size_t at, std::uint8_t value) {
    bytes_.at(at) = value;
    return *this;
  }
  // Little-endian.
  HandLaid& Word(std::size_t at, std::uint16_t value) {
    // The low byte goes first: 0x1234 at offset 10 puts 0x34 at 10 and 0x12 at 11.
    Byte(at, value & 0xFF);
    return Byte(at + 1, value >> 8);
  }
  // Two words, the high one first.
  HandLaid& Middle(std::size_t at, std::uint32_t value) {
    // The words are in high-low order but the bytes inside each word are little-endian, so
    // 0x11223344 is stored as 22 11 44 33.
    Word(at, static_cast<std::uint16_t>(value >> 16));
    return Word(at + 2, static_cast<std::uint16_t>(value & 0xFFFF));
  }
  // The cast to unsigned keeps the two's complement bits: -400 is 0xFFFFFE70 and is stored as FF
  // FF 70 FE.
  HandLaid& Int(std::size_t at, std::int32_t value) {
    return Middle(at, static_cast<std::uint32_t>(value));
  }
  // A range value: the coordinate plus 2^31.
  HandLaid& RangeValue(std::size_t at, std::int32_t value) {
    // Adding 2^31 modulo 2^32 changes nothing but the top bit, hence the exclusive or. 100 becomes
    // 0x80000064 and -400 becomes 0x7FFFFE70. Zero becomes 0x80000000, so even an unused z range
    // has to be laid out explicitly.
    return Middle(at, static_cast<std::uint32_t>(value) ^ 0x80000000u);
  }
  // A VAX D-float whose only fraction bits are in its first word.
  HandLaid& Vax(std::size_t at, std::uint16_t firstWord) {
    // The field is eight bytes long; the other six keep the zeros from the constructor.
    return Word(at, firstWord);
  }

private:
  std::vector<std::uint8_t> bytes_;
};

// VAX D-floats: sign, exponent (bias 128), fraction with a hidden 0.1 bit.
constexpr std::uint16_t kVaxOne = 0x4080;   // 0.1b * 2^1
// The exponent field is 0x4100 >> 7 = 130, so the value is 0.5 * 2^(130 - 128) = 2.
constexpr std::uint16_t kVaxTwo = 0x4100;   // 0.1b * 2^2
// Same exponent as two, with the top stored fraction bit set: 0.75 * 2^2 = 3.
constexpr std::uint16_t kVaxThree = 0x4140; // 0.11b * 2^2

// Copies at.size bytes, the element's own record. The location's spanSize is the one that also
// covers components.
std::vector<std::uint8_t> WrittenBytes(const EncodedFile& file,
                                       const ElementLocation& at) {
  return std::vector<std::uint8_t>(
      file.bytes.begin() + static_cast<std::ptrdiff_t>(at.offset),
      file.bytes.begin() + static_cast<std::ptrdiff_t>(at.offset + at.size));
}

// Writes `element` alone into a file, checks its bytes against `expected`,
// reads the file and hands the element read to `check`.
void ExpectLaidOutAndRead(bool is3d, const ElementDescription& element,
                          const HandLaid& expected,
                          const std::function<void(const Element&)>& check) {
  FileDescription file;
  file.is3d = is3d;
  file.elements = {element};
  const EncodedFile encoded = Encode(file);
  // A byte mismatch does not stop the function, so the reading half still runs and shows whether
  // reader and writer disagree or share the same layout. The status check below must stop it,
  // because result.file is dereferenced next.
  EXPECT_EQ(WrittenBytes(encoded, encoded.TopLevel(0)), expected.bytes());
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  // The pointers refer to elements owned by result.file, so result has to stay alive until check
  // returns.
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), 1u);
  check(*elements.front());
}

TEST(RecordLayout, A2dLineLiesWhereTheFormatPutsItsFields) {
  ElementDescription line;
  // The type is left at its default, which the expected bytes show to be 3, a line.
  line.level = 5;
  line.color = 3;
  line.weight = 2;
  line.style = 1;
  line.graphicGroup = 7;
  line.range = Range{{100, -400, 0}, {300, 200, 0}};
  line.payload = LinePayload{{100, 200, 0}, {300, -400, 0}};

  // 36 bytes of header and symbology, then two points of two 4-byte coordinates: 36 + 16 = 52. A
  // 2D record stores no z for its points, though its range does have z values.
  HandLaid expected(52);
  expected.Byte(0, 5).Byte(1, 3).Word(2, 24); // level, type, (52 - 4) / 2 words
  expected.RangeValue(4, 100).RangeValue(8, -400).RangeValue(12, 0);
  expected.RangeValue(16, 300).RangeValue(20, 200).RangeValue(24, 0);
  expected.Word(28, 7).Word(30, 10).Word(
      32, 0); // graphic group, (52 - 32) / 2, properties
  // Style takes the low three bits and weight the bits above them: 1 | 2 << 3 is 17.
  expected.Byte(34, 1 | 2 << 3).Byte(35, 3); // style and weight, colour
  expected.Int(36, 100).Int(40, 200).Int(44, 300).Int(48, -400);

  ExpectLaidOutAndRead(false, line, expected, [](const Element& read) {
    EXPECT_EQ(read.level, 5);
    EXPECT_EQ(read.graphicGroup, 7);
    EXPECT_EQ(read.color, 3);
    EXPECT_EQ(read.weight, 2);
    EXPECT_EQ(read.style, 1);
    EXPECT_EQ(read.range.low, (Point3d{100, -400, 0}));
    // std::get throws if the element was read with another kind of payload, so this line also
    // checks how the record was classified.
    const LinePayload& payload = std::get<LinePayload>(read.payload);
    EXPECT_EQ(payload.start, (Point3d{100, 200, 0}));
    EXPECT_EQ(payload.end, (Point3d{300, -400, 0}));
  });
}

TEST(RecordLayout, A2dTextLiesWhereTheFormatPutsItsFields) {
  ElementDescription text;
  text.type = ElementType::kText;
  text.level = 2;
  text.range = Range{{10, 20, 0}, {30, 40, 0}};
  TextPayload payload;
  payload.font = 3;
  payload.justification = 2;
  payload.lengthMultiplier = 1000;
  payload.heightMultiplier = 2000;
  payload.orientation.angleDegrees = 90;
  payload.origin = Point3d{10, 20, 0};
  payload.text.narrow = "AB";
  payload.enterDataFields = {EnterDataField{1, 2, 3}};
  text.payload = payload;

  // The text starts at byte 60: two characters and one three-byte field end at 65, and the record
  // is rounded up to a whole word, 66. Byte 65 stays zero.
  HandLaid expected(66);
  expected.Byte(0, 2).Byte(1, 17).Word(2, 31);
  expected.RangeValue(4, 10).RangeValue(8, 20).RangeValue(12, 0);
  expected.RangeValue(16, 30).RangeValue(20, 40).RangeValue(24, 0);
  expected.Word(30, 17); // (66 - 32) / 2
  expected.Byte(36, 3).Byte(37, 2).Int(38, 1000).Int(42, 2000);
  expected.Int(46, 90 * 360000);    // the angle in 1/360000 degree
  // In 2D the origin is two plain integers, without the 2^31 offset used in the range above.
  expected.Int(50, 10).Int(54, 20); // the origin
  expected.Byte(58, 2).Byte(59, 1); // character and enter-data field counts
  // The enter-data fields follow the last character directly, so their offset depends on the text
  // length: 60 + 2 = 62.
  expected.Byte(60, 'A').Byte(61, 'B');
  expected.Byte(62, 1).Byte(63, 2).Byte(64, 3); // the field; one pad byte

  ExpectLaidOutAndRead(false, text, expected, [](const Element& read) {
    const TextPayload& p = std::get<TextPayload>(read.payload);
    EXPECT_EQ(p.font, 3);
    EXPECT_EQ(p.justification, 2);
    EXPECT_EQ(p.lengthMultiplier, 1000);
    EXPECT_EQ(p.heightMultiplier, 2000);
    EXPECT_DOUBLE_EQ(p.orientation.angleDegrees, 90);
    EXPECT_EQ(p.origin, (Point3d{10, 20, 0}));
    EXPECT_EQ(p.text.narrow, "AB");
    ASSERT_EQ(p.enterDataFields.size(), 1u);
    EXPECT_EQ(p.enterDataFields[0].start, 1);
    EXPECT_EQ(p.enterDataFields[0].length, 2);
    EXPECT_EQ(p.enterDataFields[0].justification, 3);
  });
}

TEST(RecordLayout, A3dArcLiesWhereTheFormatPutsItsFields) {
  ElementDescription arc;
  arc.type = ElementType::kArc;
  arc.level = 1;
  arc.range = Range{{-1, -2, -3}, {1, 2, 3}};
  ArcPayload payload;
  payload.startDegrees = 45;
  payload.sweepDegrees = -90;
  payload.primaryAxis = 2;
  payload.secondaryAxis = 1;
  payload.orientation.isQuaternion = true;
  payload.orientation.quaternion = {0.5, 0.5, 0.5, 0.5};
  payload.centre = Point3d{1, 2, 3};
  arc.payload = payload;

  // The centre begins at 76 and takes three 8-byte floats, so the record ends at 76 + 24 = 100.
  HandLaid expected(100);
  expected.Byte(0, 1).Byte(1, 16).Word(2, 48);
  expected.RangeValue(4, -1).RangeValue(8, -2).RangeValue(12, -3);
  expected.RangeValue(16, 1).RangeValue(20, 2).RangeValue(24, 3);
  expected.Word(30, 34); // (100 - 32) / 2
  expected.Int(36, 45 * 360000);
  // Int would be wrong here: the sweep is not two's complement. 90 * 360000 is 0x01EE6280, which
  // with the sign bit gives 0x81EE6280, while -32400000 as an Int would be 0xFE119D80.
  expected.Middle(40,
                  0x80000000u |
                      90 * 360000); // a negative sweep: sign bit and magnitude
  expected.Vax(44, kVaxTwo).Vax(52, kVaxOne);
  // The four components take bytes 60 to 75, four bytes each, and end where the centre starts.
  for (std::size_t i = 0; i < 4; ++i)
    expected.Int(60 + 4 * i, 1 << 30); // 0.5 * 2^31
  // 1, 2 and 3 are exact as D-floats, so the centre can be compared for equality after reading.
  expected.Vax(76, kVaxOne).Vax(84, kVaxTwo).Vax(92, kVaxThree);

  ExpectLaidOutAndRead(true, arc, expected, [](const Element& read) {
    const ArcPayload& p = std::get<ArcPayload>(read.payload);
    EXPECT_DOUBLE_EQ(p.startDegrees, 45);
    EXPECT_DOUBLE_EQ(p.sweepDegrees, -90);
    EXPECT_DOUBLE_EQ(p.primaryAxis, 2);
    EXPECT_DOUBLE_EQ(p.secondaryAxis, 1);
    EXPECT_EQ(p.orientation.quaternion,
              (std::array<double, 4>{0.5, 0.5, 0.5, 0.5}));
    EXPECT_EQ(p.centre, (Point3d{1, 2, 3}));
  });
}

TEST(RecordLayout, A2dCellHeaderLiesWhereTheFormatPutsItsFields) {
  ElementDescription cell;
  cell.type = ElementType::kCellHeader;
  cell.level = 3;
  cell.range = Range{{-50, -60, 0}, {50, 60, 0}};
  CellPayload payload;
  payload.name = "AB";
  payload.classMap = 0x0102;
  payload.levelsUsed = {1, 2, 3, 4};
  payload.rangeLow = Point3d{-5, -6, 0};
  payload.rangeHigh = Point3d{5, 6, 0};
  payload.matrix = IdentityMatrix();
  payload.matrix[1] = 0.5; // the upper 2x2 part: [0] [1] / [3] [4]
  payload.origin = Point3d{7, 8, 0};
  cell.payload = payload;

  // After the 36 header bytes come the length word (2), name (4), class (2), levels (8), range
  // (16), matrix (16) and origin (8), which add up to 92.
  HandLaid expected(92);
  expected.Byte(0, 3).Byte(1, 2).Word(2, 44);
  expected.RangeValue(4, -50).RangeValue(8, -60).RangeValue(12, 0);
  expected.RangeValue(16, 50).RangeValue(20, 60).RangeValue(24, 0);
  expected.Word(30, 30); // (92 - 32) / 2
  expected.Word(36, 27); // (92 - 38) / 2: no components
  expected.Word(38, 1 * 1600 + 2 * 40).Word(40, 0); // "AB " and "   " in RAD-50
  expected.Word(42, 0x0102).Word(44, 1).Word(46, 2).Word(48, 3).Word(50, 4);
  // The cell's own range is stored as plain integers, unlike the header range at bytes 4 to 27.
  expected.Int(52, -5).Int(56, -6).Int(60, 5).Int(64, 6);
  // The matrix in units of 10000 / 2^31: 1 is 214748, 0.5 is 107374.
  expected.Int(68, 214748).Int(72, 107374).Int(76, 0).Int(80, 214748);
  expected.Int(84, 7).Int(88, 8);

  ExpectLaidOutAndRead(false, cell, expected, [](const Element& read) {
    const CellPayload& p = std::get<CellPayload>(read.payload);
    // The payload above never sets totalWords; the writer computes it from the length of the
    // record.
    EXPECT_EQ(p.totalWords, 27);
    EXPECT_EQ(p.name, "AB");
    EXPECT_EQ(p.classMap, 0x0102);
    EXPECT_EQ(p.levelsUsed, (std::array<std::uint16_t, 4>{1, 2, 3, 4}));
    EXPECT_EQ(p.rangeLow, (Point3d{-5, -6, 0}));
    EXPECT_EQ(p.rangeHigh, (Point3d{5, 6, 0}));
    // One matrix unit is about 4.7e-6, so 214748 reads back as about 0.9999983. The tolerance
    // allows for that rounding.
    EXPECT_NEAR(p.matrix[0], 1, 1e-5);
    EXPECT_NEAR(p.matrix[1], 0.5, 1e-5);
    EXPECT_NEAR(p.matrix[3], 0, 1e-5);
    EXPECT_NEAR(p.matrix[4], 1, 1e-5);
    EXPECT_EQ(p.origin, (Point3d{7, 8, 0}));
  });
}

TEST(RecordLayout, TheFileHeaderHoldsItsFieldsWhereTheFormatPutsThem) {
  FileDescription file;
  file.is3d = true;
  file.subUnitsPerMaster = 100;
  file.uorPerSubUnit = 254;
  file.masterUnitName = "FT";
  file.subUnitName = "IN";
  file.globalOrigin = Point3d{1, 2, 3};
  const EncodedFile encoded = Encode(file);
  // Stops the test before the indexing below could run past a short buffer.
  ASSERT_GE(encoded.bytes.size(), 1536u);

  HandLaid expected(1536);
  expected.Byte(0, 0xC8).Byte(1, 9).Word(2, 766); // (1536 - 4) / 2
  expected.Int(1112, 100).Int(1116, 254);
  expected.Byte(1120, 'F').Byte(1121, 'T').Byte(1122, 'I').Byte(1123, 'N');
  expected.Vax(1240, kVaxOne).Vax(1248, kVaxTwo).Vax(1256, kVaxThree);
  // The header record also holds fields this test does not lay out, so just the listed bytes are
  // compared. For each D-float these are the two bytes of its first word.
  const std::size_t fields[] = {0,    1,    2,    3,    1112, 1113, 1114, 1115,
                                1116, 1117, 1118, 1119, 1120, 1121, 1122, 1123,
                                1240, 1241, 1248, 1249, 1256, 1257};
  for (std::size_t at : fields) {
    EXPECT_EQ(encoded.bytes[at], expected.bytes()[at]) << "byte " << at;
  }
  // Masks one bit, since the other bits of this byte are not part of the claim.
  EXPECT_NE(encoded.bytes[1214] & 0x40, 0) << "the 3D bit";

  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  const FileHeader& header = result.file->header;
  EXPECT_TRUE(header.is3d);
  EXPECT_EQ(header.subUnitsPerMaster, 100);
  EXPECT_EQ(header.uorPerSubUnit, 254);
  EXPECT_EQ(header.masterUnitName, "FT");
  EXPECT_EQ(header.subUnitName, "IN");
  EXPECT_EQ(header.globalOrigin, (Point3d{1, 2, 3}));
}

} // namespace
} // namespace DgnV7
