// Sizes and counts the writer stores in fields narrower than they may be: a
// value that fits is stored as it is and reads back; one that does not fit
// stops the write with std::length_error, never stored modulo the field.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

ElementDescription LineString(std::size_t vertices) {
  ElementDescription e;
  e.type = ElementType::kLineString;
  PointListPayload points;
  for (std::size_t i = 0; i < vertices; ++i)
    points.points.push_back(Point3d{double(i), double(i % 3), 0});
  e.payload = points;
  return e;
}

ElementDescription Text(std::size_t characters) {
  ElementDescription e;
  e.type = ElementType::kText;
  TextPayload text;
  text.text.narrow.assign(characters, 'x');
  text.lengthMultiplier = text.heightMultiplier = 1000;
  e.payload = text;
  return e;
}

ElementDescription LineWithLinkageOf(std::size_t words) {
  ElementDescription e;
  e.payload = LinePayload{{0, 0, 0}, {10, 0, 0}};
  e.linkages = {UserLinkage(7, std::vector<std::uint16_t>(words, 0x0101))};
  return e;
}

// Writes a file of `element` alone, reads it and checks the element read.
void ExpectWrittenAndRead(const ElementDescription& element,
                          const std::function<void(const Element&)>& expect) {
  FileDescription file;
  file.elements = {element};
  ReadResult result = ReadDesignBuffer(Encode(file).bytes);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  std::vector<const Element*> elements = ElementsAfterHeader(*result.file);
  ASSERT_EQ(elements.size(), 1u);
  expect(*elements.front());
}

struct LimitCase {
  const char* name;
  // Builds the element; the builder itself may be what refuses.
  std::function<ElementDescription()> element;
  // Empty when the value fits; else a part of the length_error's message.
  std::string refusal;
  // When the value fits: what the element read back must show.
  std::function<void(const Element&)> expectRead;
};

TEST(WriterLimits, AValueFitsItsFieldOrTheWriteIsRefused) {
  const LimitCase cases[] = {
      {"a text of 255 bytes", [] { return Text(255); }, "",
       [](const Element& e) {
         EXPECT_EQ(std::get<TextPayload>(e.payload).characterCount, 255);
       }},
      {"a text of 256 bytes", [] { return Text(256); }, "text length", nullptr},
      {"a user linkage of 254 data words",
       [] { return LineWithLinkageOf(254); }, "",
       [](const Element& e) {
         ASSERT_EQ(e.linkages.size(), 1u);
         EXPECT_EQ(e.linkages.front().bytes.size, 4u + 2 * 254);
       }},
      {"a user linkage of 255 data words",
       [] { return LineWithLinkageOf(255); }, "user linkage length", nullptr},
      // 2D line strings are 38 + 8n bytes: 16379 vertices make 65533 words
      // after the first two, 16381 make 65541.
      {"a line string of 65533 words", [] { return LineString(16379); }, "",
       [](const Element& e) {
         EXPECT_EQ(std::get<PointListPayload>(e.payload).points.size(), 16379u);
       }},
      {"a line string of 65541 words", [] { return LineString(16381); },
       "element length in words", nullptr},
      {"a line string of 65536 vertices", [] { return LineString(65536); },
       "vertex count", nullptr},
  };
  for (const LimitCase& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.refusal.empty()) {
      ExpectWrittenAndRead(c.element(), c.expectRead);
      continue;
    }
    try {
      FileDescription file;
      file.elements = {c.element()};
      Encode(file);
      ADD_FAILURE() << "the write was not refused";
    } catch (const std::length_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.refusal), std::string::npos)
          << error.what();
    }
  }
}

} // namespace
} // namespace DgnV7
