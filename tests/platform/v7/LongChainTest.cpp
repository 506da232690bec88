// Complex elements whose 16-bit total length overflowed, as GDAL's writer
// leaves chains and shapes of more than about 14,000 vertices: the
// components are found by their complex bit, and everything after the
// element is read. A hostile file whose headers each claim a long run of
// components costs the search steps of its size, not of its size squared.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

ElementDescription LineString(int first, int vertices) {
  ElementDescription e;
  e.type = ElementType::kLineString;
  PointListPayload points;
  for (int i = 0; i < vertices; ++i)
    points.points.push_back(Point3d{double(first + i) * 10, double(i % 7), 0});
  e.payload = points;
  return e;
}

ElementDescription Line(double x) {
  ElementDescription e;
  e.payload = LinePayload{{x, 0, 0}, {x, 100, 0}};
  return e;
}

// A line, the complex element of `components`, and two lines after it.
FileDescription Around(int type, std::vector<ElementDescription> components) {
  FileDescription file;
  file.wrapLongTotalLengths = true;
  ElementDescription complex;
  complex.type = type;
  complex.level = 5;
  complex.color = 200;
  complex.payload = ComplexPayload{};
  complex.components = std::move(components);
  file.elements = {Line(-10), complex, Line(10), Line(20)};
  return file;
}

void ExpectReadWhole(const FileDescription& description) {
  EncodedFile encoded = Encode(description);
  const ElementLocation& complex = encoded.TopLevel(1);
  ASSERT_GT(complex.spanSize - 38, 2u * 0xFFFF)
      << "the total length must overflow";
  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  EXPECT_TRUE(result.file->damages.empty()) << DamageLine(*result.file);
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), 4u);
  const Element& read = *elements[1];
  EXPECT_EQ(read.offset, complex.offset);
  EXPECT_EQ(read.spanSize, complex.spanSize);
  ASSERT_EQ(read.components.size(), description.elements[1].components.size());
  EXPECT_EQ(std::get<PointListPayload>(read.components.back().payload).points,
            std::get<PointListPayload>(
                description.elements[1].components.back().payload)
                .points);
  EXPECT_EQ(elements[2]->offset, encoded.TopLevel(2).offset);
  EXPECT_EQ(elements[3]->offset, encoded.TopLevel(3).offset);
}

TEST(LongChain, ChainsAndShapesWrappedOnceOrTwiceAreReadWhole) {
  for (int type : {ElementType::kComplexChain, ElementType::kComplexShape}) {
    for (int vertices : {20000, 45000}) {
      SCOPED_TRACE(std::to_string(type) + ", " + std::to_string(vertices) +
                   " vertices");
      std::vector<ElementDescription> components;
      for (int first = 0; first + 1 < vertices; first += 100)
        components.push_back(LineString(first, 101));
      ExpectReadWhole(Around(type, components));
    }
  }
}

// The stated end may fall, by chance, on a component's end: the component
// after it still carries the complex bit, and the count says there are more.
TEST(LongChain, AWrappedLengthEndingOnAComponentIsReadWhole) {
  // 2D line strings of n vertices are 38 + 8n bytes: 155 of 100 vertices
  // and one of 143 make exactly one wrap of 2^17 bytes.
  std::vector<ElementDescription> components;
  for (int i = 0; i < 20; ++i)
    components.push_back(LineString(i * 100, 100));
  for (int i = 0; i < 155; ++i)
    components.push_back(LineString(2000 + i * 100, 100));
  components.push_back(LineString(99000, 143));
  FileDescription description = Around(ElementType::kComplexChain, components);
  EncodedFile encoded = Encode(description);
  std::set<std::size_t> ends;
  for (const ElementLocation& location : encoded.locations)
    ends.insert(location.offset + location.size);
  const ElementLocation& chain = encoded.TopLevel(1);
  ASSERT_TRUE(
      ends.count(chain.offset + chain.spanSize - (std::size_t{1} << 17)))
      << "the stated end must fall on a component's end";
  ExpectReadWhole(description);
}

// Chains that each hold one line string and claim 65535 components, all with
// the complex bit set, so that the search of each would step over every
// chain after it: the searches stop once they have taken a step per byte
// of the file, each chain then ends at its stated length, and one damage
// says so. A wrapped chain before them is still read whole, and each
// element decoded again at its offset and span is the one delivered.
TEST(LongChain, HeadersClaimingMoreComponentsThanTheFileHoldsStopTheSearch) {
  std::vector<ElementDescription> wrapped;
  for (int first = 0; first + 1 < 20000; first += 100)
    wrapped.push_back(LineString(first, 101));
  FileDescription description = Around(ElementType::kComplexChain, wrapped);
  constexpr std::size_t kClaimingChains = 3000;
  for (std::size_t i = 0; i < kClaimingChains; ++i) {
    ElementDescription chain;
    chain.type = ElementType::kComplexChain;
    chain.payload = ComplexPayload{};
    chain.components = {LineString(int(i), 3)};
    description.elements.push_back(chain);
  }
  EncodedFile encoded = Encode(description);
  const std::size_t firstClaiming =
      4; // after the line, the wrapped chain and two lines
  for (std::size_t i = 0; i < kClaimingChains; ++i) {
    const ElementLocation& chain = encoded.TopLevel(firstClaiming + i);
    encoded.bytes[chain.offset] |= 0x80;     // the complex bit
    encoded.bytes[chain.offset + 38] = 0xFF; // 65535 components
    encoded.bytes[chain.offset + 39] = 0xFF;
  }

  ReadResult result = ReadDesignBuffer(encoded.bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  ASSERT_EQ(result.file->damages.size(), 1u) << DamageLine(*result.file);
  EXPECT_NE(result.file->damages.front().message.find(
                "claim far more components than the file holds"),
            std::string::npos)
      << result.file->damages.front().message;
  EXPECT_FALSE(result.file->damages.front().endsStream);
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), firstClaiming + kClaimingChains);
  EXPECT_EQ(elements[1]->spanSize, encoded.TopLevel(1).spanSize)
      << "the wrapped chain is read whole";
  EXPECT_EQ(elements[1]->components.size(), wrapped.size());
  for (std::size_t i = firstClaiming; i < elements.size(); ++i) {
    ASSERT_EQ(elements[i]->offset, encoded.TopLevel(i).offset) << i;
    ASSERT_EQ(elements[i]->components.size(), 1u) << i;
  }
  for (const Element* delivered : elements) {
    Element again;
    ASSERT_TRUE(DecodeElementAt(*result.file, delivered->offset,
                                delivered->spanSize, again))
        << delivered->offset;
    EXPECT_EQ(again.spanSize, delivered->spanSize) << delivered->offset;
    EXPECT_EQ(again.components.size(), delivered->components.size())
        << delivered->offset;
  }
}

} // namespace
} // namespace DgnV7
