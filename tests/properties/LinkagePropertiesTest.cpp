// Requested linkages as Base64 properties: sizes from the header, labels and
// ids, the numbering across ids, and damaged linkage areas.

#include "DesignTestSupport.h"
#include "PropertyTestSupport.h"

#include "properties/DGNPropertyUtilLinkages.h"

#include "vesk/api/StringUtil.h"

#include <cstdint>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;

namespace {

// Adds the ids in the order given. That order does not decide the order of the results: a test
// below passes 20 before 7 and expects the linkages of 7 first.
LinkageIDContainer LinkageIds(std::initializer_list<unsigned short> ids) {
  LinkageIDContainer container;
  for (unsigned short id : ids)
    container.Add(id);
  return container;
}

/// One linkage laid out in a buffer: the two header words and \p dataBytes
/// bytes counting up from 1.
struct LaidOut {
  std::vector<std::uint8_t> bytes;
  LaidOut(std::uint16_t first, std::uint16_t second, std::size_t dataBytes) {
    // Each header word is stored low byte first, so 0x1003 becomes 03 10. The data starts after
    // these four bytes.
    bytes = {std::uint8_t(first & 0xFF), std::uint8_t(first >> 8),
             std::uint8_t(second & 0xFF), std::uint8_t(second >> 8)};
    for (std::size_t i = 0; i < dataBytes; ++i)
      bytes.push_back(std::uint8_t(i + 1));
  }
  // The record is given pointers into bytes, so this object must outlive it and its buffer must
  // not change meanwhile.
  LinkageRecord Record() const {
    return LinkageRecord(bytes.data(), bytes.data() + 4,
                         bytes.data() + bytes.size());
  }
  // The expected text for the first dataBytes bytes after the header. The count must not exceed
  // the data laid out, as it is not checked here.
  std::string Base64Of(std::size_t dataBytes) const {
    return StringUtil::ToBase64(bytes.data() + 4, dataBytes).Str();
  }
};

TEST(LinkageRecord, SizesAndIdsFollowFromTheHeaderAlone) {
  struct Case {
    const char *what;
    std::uint16_t first;
    std::uint32_t size;
    std::uint16_t primaryId;
  };
  // The plain sizes follow 2 * m + 2, so m = 3 gives 8 and m = 1 gives 4. The exponent form
  // follows 2 * m * 2^e, so m = 3 and e = 2 give 24, and m = 0 gives 0. Without the user-data bit
  // the size stays the same, but the primary id is expected to be 0.
  const Case cases[] = {
      {"user data, m = 3", 0x1000 | 3, 8, 0x2345},
      {"exponent form, m = 3, e = 2", 0x1000 | 0x4000 | 0x0200 | 3, 24, 0x2345},
      {"exponent form, m = 0", 0x1000 | 0x4000, 0, 0x2345},
      {"no user-data bit", 0x0003, 8, 0},
      {"flags 0x2000 and 0x8000 change nothing", 0x1000 | 0x2000 | 0x8000 | 1,
       4, 0x2345},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // 64 data bytes are more than the largest size in the table, 24, so the end of the buffer does
    // not cut a read short and the Base64 text depends on the header alone.
    LaidOut linkage(c.first, 0x2345, 64);
    LinkageRecord record = linkage.Record();
    EXPECT_EQ(record.ByteSize(), c.size);
    EXPECT_EQ(record.ByteSize(), c.size); // the cached answer
    EXPECT_EQ(record.PrimaryId(), c.primaryId);
    EXPECT_TRUE(record.IsValid());

    std::vector<IProperty *> made;
    // A size of 0 is expected to make a property too, with the Base64 of no bytes as its value.
    ASSERT_TRUE(DGNPropertyUtil::MakeLinkageProperty(&record, "P", 0, made));
    Properties properties = Owned(made);
    EXPECT_EQ(Text(Single(*properties[0]).Value()), linkage.Base64Of(c.size));
  }
}

TEST(LinkageRecord, TheBase64ReadStopsAtTheElementsEnd) {
  LaidOut linkage(0x1000 | 40, 7, 6); // claims 82 bytes, 6 are there
  LinkageRecord record = linkage.Record();
  EXPECT_EQ(record.ByteSize(), 82u);
  // The readable size is bounded by the distance from the data to the end, 6 here, and not by the
  // 82 bytes the header claims (2 * 40 + 2).
  EXPECT_EQ(record.ReadableSize(), 6u);
  std::vector<IProperty *> made;
  DGNPropertyUtil::MakeLinkageProperty(&record, "P", 0, made);
  Properties properties = Owned(made);
  EXPECT_EQ(Text(Single(*properties[0]).Value()), linkage.Base64Of(6));

  // Without an end pointer nothing can be bounded, so nothing counts as readable.
  LinkageRecord noEnd(linkage.bytes.data(), linkage.bytes.data() + 4, nullptr);
  EXPECT_EQ(noEnd.ReadableSize(), 0u);
  // The end lies two bytes before the data. The answer must be 0, as a negative distance turned
  // into an unsigned size would be huge.
  LinkageRecord pastEnd(linkage.bytes.data(), linkage.bytes.data() + 4,
                        linkage.bytes.data() + 2);
  EXPECT_EQ(pastEnd.ReadableSize(), 0u);
}

TEST(LinkageRecord, ARecordWithoutDataMakesNothing) {
  LaidOut linkage(0x1000 | 3, 7, 8);
  // Header and end are in place and only the data pointer is null, which is enough to make the
  // record invalid.
  LinkageRecord noData(linkage.bytes.data(), nullptr,
                       linkage.bytes.data() + 12);
  std::vector<IProperty *> made;
  EXPECT_FALSE(DGNPropertyUtil::MakeLinkageProperty(nullptr, "P", 0, made));
  EXPECT_FALSE(DGNPropertyUtil::MakeLinkageProperty(&noData, "P", 0, made));
  EXPECT_FALSE(noData.IsValid());
  EXPECT_TRUE(made.empty());
}

// --- On elements --------------------------------------------------------------

class ElementLinkages : public ::testing::Test {
protected:
  static build::FileBuilder File() {
    build::FileBuilder file = DesignFile();
    build::ModelBuilder &m = file.Model(0, L"Default");
    // Id 20 occurs twice with another id between, and 99 is not requested by any test here.
    m.Line(1, {0, 0, 0}, {1, 0, 0})
        .Linkage(20, {1, 2, 3, 4})
        .Linkage(7, {9, 8, 7, 6, 5, 4, 3, 2})
        .Linkage(99, {1, 1})
        .Linkage(20, {5, 6});
    m.Line(2, {0, 0, 0}, {1, 0, 0}).Linkage(20, {7, 7});
    // Damaged areas, each after one sound linkage of id 7.
    m.Line(3, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkage(0x1000 | 40, 7, {5, 6});
    // 0x5000 is the exponent form with m = 0, a size of 0, so a walk that steps by the size would
    // not move on. The sound linkage after it is not expected in the result.
    m.Line(4, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkage(0x5000, 7, {})
        .Linkage(7, {3, 4});
    // These two bytes form the first header word, 0x1000. The second word, which holds the id, is
    // not there.
    m.Line(5, {0, 0, 0}, {1, 0, 0})
        .Linkage(7, {1, 2})
        .RawLinkageBytes({0x00, 0x10});
    // Here the damage comes first, so the sound linkage behind it is lost as well.
    m.Line(6, {0, 0, 0}, {1, 0, 0})
        .RawLinkage(0x1000 | 40, 7, {5, 6})
        .Linkage(7, {3, 4});
    return file;
  }

  static Properties Collect(OpenedDesign &design,
                            Bentley::DgnPlatform::ElementId id) {
    std::vector<IProperty *> made;
    DGNPropertyUtil::CollectLinkageProperties("P", design.Element(id), made);
    return Owned(made);
  }
};

TEST_F(ElementLinkages,
       EachRequestedLinkageBecomesOneBase64SingleNumberedAcrossIds) {
  DGNProducerOptions options;
  options.SetRequestedLinkageIDs(LinkageIds({20, 7}));
  OpenedDesign design(File(), &options);
  Properties first = Collect(design, 1);
  // The results are grouped by id, 7 before 20, and within an id keep the order on the element.
  // The number at the end runs on across the ids instead of starting again at 0 for 20.
  EXPECT_EQ(Labels(first), (std::vector<std::string>{
                               "Linkage_7_0", "Linkage_20_1", "Linkage_20_2"}));
  // An id is the prefix, the label and the number once more: "P", "Linkage_20_1" and "1" give
  // "PLinkage_20_11".
  EXPECT_EQ(Ids(first),
            (std::vector<std::string>{"PLinkage_7_00", "PLinkage_20_11",
                                      "PLinkage_20_22"}));
  std::vector<std::string> values;
  for (const auto &property : first) {
    EXPECT_EQ(Single(*property).Value()->Kind(), ValueKindEnum::AString);
    values.push_back(Text(Single(*property).Value()));
  }
  const std::uint8_t seven[] = {9, 8, 7, 6, 5, 4, 3, 2},
                     twenty[] = {1, 2, 3, 4}, more[] = {5, 6};
  EXPECT_EQ(values,
            (std::vector<std::string>{StringUtil::ToBase64(seven, 8).Str(),
                                      StringUtil::ToBase64(twenty, 4).Str(),
                                      StringUtil::ToBase64(more, 2).Str()}));
  // The numbering starts again for the next element.
  EXPECT_EQ(Labels(Collect(design, 2)),
            (std::vector<std::string>{"Linkage_20_0"}));
}

TEST_F(ElementLinkages, NothingIsReadWithoutRequestedIds) {
  DGNProducerOptions options;
  // Two cases are covered: options whose id list was left empty and, further down, no options at
  // all.
  OpenedDesign withEmptyIds(File(), &options);
  std::vector<LinkagePosition> records;
  EXPECT_FALSE(
      DGNPropertyUtil::FindRequestedLinkages(withEmptyIds.Element(1), records));
  EXPECT_TRUE(records.empty());
  EXPECT_TRUE(Collect(withEmptyIds, 1).empty());

  OpenedDesign withoutOptions(File());
  EXPECT_TRUE(Collect(withoutOptions, 1).empty());
}

TEST_F(ElementLinkages, ADamagedAreaCostsTheLinkagesFromTheDamageOn) {
  DGNProducerOptions options;
  options.SetRequestedLinkageIDs(LinkageIds({7}));
  OpenedDesign design(File(), &options);
  const std::uint8_t sound[] = {1, 2};
  struct Case {
    const char *damage;
    Bentley::DgnPlatform::ElementId id;
    std::size_t found;
  };
  // The third value is how many linkages survive: the one before the damage, or none when the
  // damage comes first.
  const Case cases[] = {
      {"a size running past the element", 3, 1},
      {"a size of 0", 4, 1},
      {"a header cut in half", 5, 1},
      {"a size running past the element first", 6, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.damage);
    Properties found = Collect(design, c.id);
    // An ASSERT, because found[0] is read below.
    ASSERT_EQ(found.size(), c.found);
    if (c.found == 1) {
      EXPECT_EQ(Text(Single(*found[0]).Value()),
                StringUtil::ToBase64(sound, 2).Str());
    }
  }
}

} // namespace
