// Damaged element streams: what a damage costs, where it is reported, and
// that no damage makes the reader leave the file's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DgnV7/Damage.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

const ElementDescription& Kind(const std::vector<ExampleKind>& kinds,
                               const std::string& name) {
  for (const ExampleKind& kind : kinds) {
    if (kind.name == name)
      return kind.element;
  }
  throw std::invalid_argument(name);
}

// Top-level elements: 0 line with linkages, 1 line string, 2 cell with a
// nested cell, 3 complex chain, 4 text, 5 reference attachment, 6 B-spline
// curve, 7 line.
FileDescription DamageSubject() {
  std::vector<ExampleKind> kinds = ExampleElementKinds(false);
  FileDescription file;
  for (const char* name :
       {"line", "line string", "cell", "complex chain", "text",
        "reference attachment", "B-spline curve", "line"}) {
    file.elements.push_back(Kind(kinds, name));
  }
  return file;
}

// Index in file.locations of a top-level element or, following `path`, of one
// of its components.
std::size_t LocationIndex(const EncodedFile& file, std::size_t topLevel,
                          const std::vector<int>& path) {
  std::size_t index = 0;
  while (&file.locations[index] != &file.TopLevel(topLevel))
    ++index;
  for (int wanted : path) {
    int depth = file.locations[index].depth + 1;
    int seen = -1;
    for (++index; index < file.locations.size(); ++index) {
      if (file.locations[index].depth == depth && ++seen == wanted)
        break;
    }
  }
  return index;
}

// What a damage costs (see DgnV7::Damage).
enum class Cost {
  kStream,      // the damaged top-level element and every element after it
  kElement,     // the lost element, with its components
  kHeaderAlone, // the lost complex header alone: its components stand loose
  kLinkages     // the damaged linkage and those after it; the element stays
};

// The top-level element at `offset`, or null.
const Element* TopLevelAt(const std::vector<Element>& elements,
                          std::size_t offset) {
  for (const Element& e : elements)
    if (e.offset == offset)
      return &e;
  return nullptr;
}

struct DamageCase {
  const char* name;
  DamageKind kind;
  std::size_t topLevel;  // the damaged top-level element
  std::vector<int> path; // down to the damaged component
  Cost cost;
  std::vector<int> lostPath; // down to the lost element, under topLevel
};

// Whether the decoded tree holds an element at `offset`.
bool Holds(const std::vector<Element>& elements, std::size_t offset) {
  for (const Element& e : elements) {
    if (e.offset == offset || Holds(e.components, offset))
      return true;
  }
  return false;
}

TEST(Damage,
     ADamagedElementCostsItselfWhenItsLengthIsSoundAndTheRestOtherwise) {
  const DamageCase cases[] = {
      {"length past end of the last element",
       DamageKind::kLengthPastEnd,
       7,
       {},
       Cost::kStream,
       {}},
      {"length past end in the middle",
       DamageKind::kLengthPastEnd,
       1,
       {},
       Cost::kStream,
       {}},
      {"file ends inside an element",
       DamageKind::kTruncatedInside,
       4,
       {},
       Cost::kStream,
       {}},
      {"file ends inside an element header",
       DamageKind::kTruncatedInHeaderWord,
       4,
       {},
       Cost::kStream,
       {}},
      {"length shorter than the element header",
       DamageKind::kShorterThanHeader,
       1,
       {},
       Cost::kStream,
       {}},
      {"length shorter than the display header",
       DamageKind::kShorterThanDisplayHeader,
       7,
       {},
       Cost::kElement,
       {}},
      {"cell components past end of file",
       DamageKind::kComponentsPastEnd,
       2,
       {},
       Cost::kHeaderAlone,
       {}},
      {"B-spline components past end of file",
       DamageKind::kComponentsPastEnd,
       6,
       {},
       Cost::kHeaderAlone,
       {}},
      {"component past its complex header",
       DamageKind::kComponentPastHeader,
       3,
       {1},
       Cost::kElement,
       {}},
      {"component of a nested cell past its header",
       DamageKind::kComponentPastHeader,
       2,
       {2, 0},
       Cost::kElement,
       {2}},
      {"total length shorter than the header",
       DamageKind::kTotalShorterThanHeader,
       3,
       {},
       Cost::kHeaderAlone,
       {}},
      {"vertex count too large",
       DamageKind::kCountTooLarge,
       1,
       {},
       Cost::kElement,
       {}},
      {"vertex count of a component too large",
       DamageKind::kCountTooLarge,
       3,
       {0},
       Cost::kElement,
       {0}},
      {"vertex count of a B-spline pole too large",
       DamageKind::kCountTooLarge,
       6,
       {1},
       Cost::kElement,
       {1}},
      {"character count too large",
       DamageKind::kCountTooLarge,
       4,
       {},
       Cost::kElement,
       {}},
      {"clip point count too large",
       DamageKind::kCountTooLarge,
       5,
       {},
       Cost::kElement,
       {}},
      {"attribute index outside the element",
       DamageKind::kAttributeIndexOutside,
       1,
       {},
       Cost::kElement,
       {}},
      {"linkage past the end of the element",
       DamageKind::kLinkagePastEnd,
       0,
       {},
       Cost::kLinkages,
       {}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    EncodedFile encoded = Encode(DamageSubject());
    std::size_t damaged = LocationIndex(encoded, c.topLevel, c.path);
    std::size_t damagedOffset = encoded.locations[damaged].offset;
    std::size_t lost = LocationIndex(encoded, c.topLevel, c.lostPath);
    std::size_t topOffset = encoded.TopLevel(c.topLevel).offset;
    ASSERT_TRUE(ApplyDamage(encoded, c.kind, damaged));

    ReadResult result = ReadDesignBuffer(encoded.bytes);
    ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
    const DesignFile& file = *result.file;
    ASSERT_FALSE(file.damages.empty());
    const Damage& first = file.damages.front();
    EXPECT_EQ(first.offset, damagedOffset);
    EXPECT_NE(first.message.find("byte " + std::to_string(damagedOffset)),
              std::string::npos)
        << first.message;
    EXPECT_EQ(first.message.find('\n'), std::string::npos);
    EXPECT_EQ(first.endsStream, c.cost == Cost::kStream);
    if (c.cost == Cost::kStream) {
      EXPECT_EQ(ElementsAfterHeader(file).size(), c.topLevel);
      EXPECT_EQ(file.endOffset, topOffset);
      for (const Element& e : file.elements)
        EXPECT_LE(e.offset + e.spanSize, topOffset);
      continue;
    }
    if (c.cost == Cost::kLinkages) {
      // The last of the line's linkages runs past it: the others stay.
      const Element* line = TopLevelAt(file.elements, topOffset);
      ASSERT_NE(line, nullptr);
      EXPECT_EQ(line->linkages.size(),
                DamageSubject().elements[c.topLevel].linkages.size() - 1);
      EXPECT_EQ(ElementsAfterHeader(file).size(),
                DamageSubject().elements.size());
      continue;
    }
    // Every element the writer wrote is there, but the lost one (and its
    // components, unless they stand loose).
    int lostDepth = encoded.locations[lost].depth;
    for (std::size_t k = kHeaderElementCount; k < encoded.locations.size();
         ++k) {
      bool inLost = k == lost || (c.cost == Cost::kElement && k > lost && [&] {
                      for (std::size_t at = lost + 1; at <= k; ++at)
                        if (encoded.locations[at].depth <= lostDepth)
                          return false;
                      return true;
                    }());
      EXPECT_EQ(Holds(file.elements, encoded.locations[k].offset), !inLost)
          << "element " << k;
    }
  }
}

TEST(Damage, DamagedFileHeaderFailsTheRead) {
  struct HeaderCase {
    const char* name;
    void (*damage)(EncodedFile&);
    ReadStatus status;
  };
  const HeaderCase cases[] = {
      {"file header cut off", [](EncodedFile& f) { f.bytes.resize(1000); },
       ReadStatus::TooShort},
      {"file header length changed", [](EncodedFile& f) { f.bytes[2] = 0x10; },
       ReadStatus::NotDesignFile},
      {"digitizer setup shorter than its header",
       [](EncodedFile& f) {
         ApplyDamage(f, DamageKind::kShorterThanHeader, 1);
       },
       ReadStatus::DamagedHeader},
      {"level symbology past end of file",
       [](EncodedFile& f) { ApplyDamage(f, DamageKind::kLengthPastEnd, 2); },
       ReadStatus::DamagedHeader},
      {"file ends inside the level symbology",
       [](EncodedFile& f) { f.bytes.resize(f.locations[2].offset + 40); },
       ReadStatus::DamagedHeader},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.name);
    EncodedFile encoded = Encode(DamageSubject());
    c.damage(encoded);
    ReadResult result = ReadDesignBuffer(encoded.bytes);
    EXPECT_EQ(result.status, c.status);
    EXPECT_FALSE(result.file);
    EXPECT_FALSE(result.message.empty());
  }
}

// Reads every prefix of a file, and the file with each byte replaced: the
// reader must stay inside the buffer (the sanitizer build checks that) and
// everything it keeps must lie inside the file.
void ExpectContained(const std::vector<std::uint8_t>& bytes) {
  ReadResult result = ReadDesignBuffer(bytes);
  if (!result.file)
    return;
  for (const Element& e : result.file->elements) {
    ASSERT_LE(e.offset + e.spanSize, bytes.size());
    ASSERT_GE(e.raw.data, result.file->bytes.data());
    ASSERT_LE(e.raw.data + e.raw.size,
              result.file->bytes.data() + result.file->bytes.size());
  }
  for (const Damage& damage : result.file->damages)
    ASSERT_LE(damage.offset, bytes.size());
}

class DamageSweep : public testing::TestWithParam<bool> {};

TEST_P(DamageSweep, EveryTruncationIsContained) {
  std::vector<std::uint8_t> bytes = Encode(ExampleFile(GetParam())).bytes;
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    ExpectContained(std::vector<std::uint8_t>(
        bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)));
  }
}

TEST_P(DamageSweep, EveryCorruptedByteIsContained) {
  std::vector<std::uint8_t> bytes = Encode(ExampleFile(GetParam())).bytes;
  for (std::size_t at = kFileHeaderSize; at < bytes.size(); ++at) {
    for (std::uint8_t value :
         {std::uint8_t{0xFF}, std::uint8_t{0x00}, std::uint8_t{0x7F}}) {
      std::vector<std::uint8_t> corrupted = bytes;
      corrupted[at] = value;
      ExpectContained(corrupted);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Dimensions, DamageSweep, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ThreeD")
                                              : std::string("TwoD");
                         });

} // namespace
} // namespace DgnV7
