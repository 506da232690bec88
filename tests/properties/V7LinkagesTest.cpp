// Linkages of V7 files as properties: the project's writer puts user-data
// linkages of several ids (and database linkages, and damaged linkage areas)
// on lines and shapes; the V7 reader hands them to the platform, and every
// requested one becomes its Base64 property, a damaged area costing only
// the linkages from the damage on.

#include "PropertyTestSupport.h"
#include "TemporaryFolder.h"

#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilLinkages.h"

#include "vesk/api/StringUtil.h"

#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnV7/Writer.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
namespace T = DgnV7::ElementType;

namespace {

using Strings = std::vector<std::string>;
using Words = std::vector<std::uint16_t>;

// Takes each linkage as raw bytes, so a test can put hand-written damaged ones between those
// encoded by the writer.
DgnV7::ElementDescription
Line(std::vector<std::vector<std::uint8_t>> linkages) {
  DgnV7::ElementDescription e;
  e.type = T::kLine;
  e.payload = DgnV7::LinePayload{{0, 0, 0}, {10000, 5000, 0}};
  e.linkages = std::move(linkages);
  return e;
}

DgnV7::ElementDescription
Shape(std::vector<std::vector<std::uint8_t>> linkages) {
  DgnV7::ElementDescription e;
  e.type = T::kShape;
  // The last point repeats the first, which closes the outline.
  e.payload = DgnV7::PointListPayload{
      {{0, 0, 0}, {3000, 0, 0}, {3000, 2000, 0}, {0, 0, 0}}};
  e.linkages = std::move(linkages);
  return e;
}

/// The Base64 text of little-endian words.
std::string Base64(const Words &words) {
  // Splits each word low byte first, the way it lies in the file: 0xBEEF becomes EF BE before
  // encoding.
  std::vector<std::uint8_t> bytes;
  for (std::uint16_t word : words) {
    bytes.push_back(std::uint8_t(word & 0xFF));
    bytes.push_back(std::uint8_t(word >> 8));
  }
  return StringUtil::ToBase64(bytes.data(), bytes.size()).Str();
}

// One element to write and what is expected when it is read back. Labels and values run in
// parallel, one pair for each property.
struct Expected {
  const char *what;
  DgnV7::ElementDescription element;
  Strings labels;
  Strings values;
};

TEST(V7Linkages, EveryRequestedLinkageOfTheFileBecomesItsBase64Property) {
  const std::vector<std::uint8_t> zeroSize = {0x00,
                                              0x10}; // U bit, no word after it
  const std::vector<std::uint8_t> pastEnd = {0x05, 0x10, 0x07,
                                             0x00}; // 5 words claimed, 1 there
  // The table both builds the file and checks it, so the position of an entry is also the index of
  // its element there. The database linkage in the first entry is expected to give no property and
  // take no number. The same holds for the linkage without data: the one after it is still
  // "Linkage_7_0".
  const Expected expected[] = {
      {"a line with ids 20, 7, a database linkage and 20 again",
       Line({DgnV7::UserLinkage(20, {0x0102, 0x0304}),
             DgnV7::UserLinkage(7, {0xBEEF}), DgnV7::DmrsLinkage(3, 4711),
             DgnV7::UserLinkage(20, {0x0506})}),
       {"Linkage_7_0", "Linkage_20_1", "Linkage_20_2"},
       {Base64({0xBEEF}), Base64({0x0102, 0x0304}), Base64({0x0506})}},
      {"a shape",
       Shape({DgnV7::UserLinkage(7, {1, 2, 3})}),
       {"Linkage_7_0"},
       {Base64({1, 2, 3})}},
      {"a linkage of size 0 after a sound one",
       Line({DgnV7::UserLinkage(7, {0x1111}), zeroSize,
             DgnV7::UserLinkage(7, {0x9999})}),
       {"Linkage_7_0"},
       {Base64({0x1111})}},
      {"a linkage running past the element after a sound one",
       Line({DgnV7::UserLinkage(7, {0x2222}), pastEnd}),
       {"Linkage_7_0"},
       {Base64({0x2222})}},
      {"an id without data, then one with",
       Line({DgnV7::UserLinkage(7, {}), DgnV7::UserLinkage(7, {0x3333})}),
       {"Linkage_7_0"},
       {Base64({0x3333})}},
      {"a line after the damaged ones",
       Line({DgnV7::UserLinkage(7, {0x4444})}),
       {"Linkage_7_0"},
       {Base64({0x4444})}},
      {"a line without linkages", Line({}), {}, {}},
  };
  DgnV7::FileDescription description;
  // All elements go into one file, so the sound line after the damaged ones shows that damage
  // stays within its element.
  for (const Expected &e : expected)
    description.elements.push_back(e.element);
  // Kept beyond the writing, because the offsets of the elements are needed below to find them
  // again.
  const DgnV7::EncodedFile encoded = DgnV7::Encode(description);
  TemporaryFolder dir;
  const std::string path = dir.File("linkages.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, encoded.bytes));

  DGNProducerOptions options;
  LinkageIDContainer ids;
  ids.Add(20);
  ids.Add(7);
  options.SetRequestedLinkageIDs(ids);
  // Cleared before the file is opened, so that the lines counted at the end come from this read
  // only.
  standin::Console::Clear();
  DGNProducerImpl producer(UTF16String(path.c_str()), &options);
  // The file has to be open before the model can be loaded through dgnFile, so a failure ends the
  // test here.
  ASSERT_TRUE(producer.OpenFile());
  producer.MakeCurrent();
  Bentley::DgnPlatform::DgnModel *model =
      producer.dgnFile->LoadRootModelById(nullptr, 0, true, true, false);
  ASSERT_NE(model, nullptr);
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].what);
    // An element of this file is found by its byte offset plus one, so the ids follow from the
    // encoded layout and need not be written into the table.
    Bentley::DgnPlatform::ElementHandle element(encoded.TopLevel(i).offset + 1,
                                                model);
    ASSERT_TRUE(element.IsValid());
    std::vector<IProperty *> made;
    DGNPropertyUtil::CollectLinkageProperties("P", element, made);
    Properties properties = Owned(made);
    EXPECT_EQ(Labels(properties), expected[i].labels);
    Strings values;
    for (const auto &property : properties)
      values.push_back(Text(Single(*property).Value()));
    EXPECT_EQ(values, expected[i].values);
  }
  // The reader names the first damaged linkage area on the console.
  const Strings lines = standin::Console::CapturedLines();
  // Two elements have damaged areas, but one line is expected, for the first of them.
  ASSERT_EQ(lines.size(), 1u);
  // Index 2 is the entry with the linkage of size 0. An entry added before it in the table means
  // changing this index too.
  EXPECT_NE(lines[0].find("byte " + std::to_string(encoded.TopLevel(2).offset)),
            std::string::npos)
      << lines[0];
  EXPECT_NE(lines[0].find(
                "has a size of 0; its linkages from there on are not loaded"),
            std::string::npos)
      << lines[0];
}

} // namespace
