// The attribute collector: which reports count, and what the platform
// reports for an element with components.

#include "DesignTestSupport.h"

#include "model/DGNAttributeCollector.h"

#include "DgnPlatformStandIn/ElementData.h"

using namespace Vesk;
using namespace Vesk::testing;
using standin::PropertyReport;

namespace {

// Bits that can be combined. Colours heed all three, while levels and transparencies heed only
// Ignored.
constexpr std::uint32_t Ignored = 0x1, Undisplayed = 0x4, Secondary = 0x10;

// A secondary colour is taken only while the list is still empty. With (4, Secondary) then (3, 0)
// the list becomes 4, 3; in the reverse order the secondary 4 is dropped.
TEST(AttributeCollector, ColoursFlaggedSecondaryCountOnlyAsTheFirstColour) {
  struct Case {
    std::vector<std::pair<std::uint32_t, std::uint32_t>>
        reports; // (colour, flags)
    std::vector<std::uint32_t> expected;
  } cases[] = {
      {{{3, 0}, {3, Secondary}}, {3}},
      {{{3, 0}, {4, Secondary}}, {3}},
      {{{4, Secondary}, {3, 0}}, {4, 3}},
      {{{3, Ignored}, {4, Undisplayed}, {5, 0}}, {5}},
      {{{5, 0}, {6, 0}, {5, 0}}, {5, 6}},
      // More colours than a list keeps in place: still each once, in order.
      {{{1, 0},
        {2, 0},
        {3, 0},
        {4, 0},
        {2, 0},
        {5, 0},
        {6, Secondary},
        {4, 0},
        {6, 0},
        {1, 0}},
       {1, 2, 3, 4, 5, 6}},
  };
  // In the long case the secondary 6 is dropped because colours are already there, and the plain 6
  // two reports later is what adds it.
  for (const Case &c : cases) {
    DGNAttributeCollector collector;
    for (auto [colour, flags] : c.reports)
      collector.RecordColor(colour, flags);
    EXPECT_EQ(collector.colors, c.expected);
  }
}

TEST(AttributeCollector, LevelsAndTransparenciesIgnoreOnlyTheIgnoredFlag) {
  DGNAttributeCollector collector;
  // Undisplayed and Secondary would both keep a colour out here or restrict it, but a level with
  // these flags counts.
  collector.RecordLevel(5, Undisplayed | Secondary);
  collector.RecordLevel(6, Ignored);
  collector.RecordLevel(5, 0);
  collector.RecordTransparency(0.5, 0);
  // Transparencies are compared exactly, with no tolerance, so this value is a second entry while
  // the repeated 0.5 is not.
  collector.RecordTransparency(0.5000001, 0);
  collector.RecordTransparency(0.5, 0);
  collector.RecordTransparency(0.7, Ignored);
  EXPECT_EQ(collector.levels, std::vector<std::uint32_t>{5});
  EXPECT_EQ(collector.transparencies, (std::vector<double>{0.5, 0.5000001}));
}

// A list set anew holds exactly the new values, whether the old or the new
// one was longer than the list keeps in place.
TEST(AttributeCollector, AListSetAnewHoldsExactlyTheNewValues) {
  DGNAttributeCollector collector;
  collector.levels = {1, 2, 3, 4, 5, 6};
  EXPECT_EQ(collector.levels, (std::vector<std::uint32_t>{1, 2, 3, 4, 5, 6}));
  // Goes from a long list to a short one, where values of the old list could be left behind.
  collector.levels = {9};
  EXPECT_EQ(collector.levels, std::vector<std::uint32_t>{9});
  EXPECT_EQ(collector.levels.front(), 9u);
  // Recording goes on from the assigned values: 9 is found and not repeated, 3 is appended.
  collector.RecordLevel(9, 0);
  collector.RecordLevel(3, 0);
  EXPECT_EQ(collector.levels, (std::vector<std::uint32_t>{9, 3}));
  collector.levels = {};
  EXPECT_TRUE(collector.levels.empty());
}

TEST(AttributeCollector, CollectsAnElementAndItsComponentsInReportOrder) {
  build::FileBuilder file = DesignFile(L"C:\\p\\symbology.dgn");
  build::ModelBuilder &model = file.Model(0, L"Default");
  // The cell reports before its children, and the second child repeats level 3, so the levels come
  // out as 3, 5.
  model.NormalCell(10, L"Cell")
      .Level(3)
      .Color(1)
      .Child(build::Line({0, 0, 0}, {1, 0, 0})
                 .Level(5)
                 .Color(2)
                 .Transparency(0.25))
      .Child(build::Line({0, 0, 0}, {0, 1, 0}).Level(3).Color(build::ByLevel));
  // These reports are given outright: the repeated 3 and the secondary 9 add no colour, and level
  // 8 is ignored, which leaves level 7 and colour 3.
  model.Line(11, {0, 0, 0}, {1, 0, 0})
      .Reports({PropertyReport::Level(7), PropertyReport::Color(3),
                PropertyReport::Color(3, Secondary),
                PropertyReport::Color(9, Secondary),
                PropertyReport::Level(8, Ignored)});
  OpenedDesign design(file);

  const DGNAttributeCollector cell =
      DGNAttributeCollector::Collect(design.Element(10));
  EXPECT_EQ(cell.levels, (std::vector<std::uint32_t>{3, 5}));
  // ByLevel is collected as a value of its own and is not replaced by the colour of the level.
  EXPECT_EQ(cell.colors, (std::vector<std::uint32_t>{1, 2, build::ByLevel}));
  // The 0.0 comes first, from the cell, which sets no transparency. The second child sets none
  // either and adds no further entry.
  EXPECT_EQ(cell.transparencies, (std::vector<double>{0.0, 0.25}));

  const DGNAttributeCollector line =
      DGNAttributeCollector::Collect(design.Element(11));
  EXPECT_EQ(line.levels, std::vector<std::uint32_t>{7});
  EXPECT_EQ(line.colors, std::vector<std::uint32_t>{3});

  // Copying and moving are checked in turn. The moved list is compared with the cell's, since the
  // copy has been moved from by then.
  DGNAttributeCollector copy(cell);
  EXPECT_EQ(copy.levels, cell.levels);
  const DGNAttributeCollector moved(std::move(copy));
  EXPECT_EQ(moved.colors, cell.colors);
  // A handle without an element gives an empty collector and no error.
  EXPECT_TRUE(
      DGNAttributeCollector::Collect(Bentley::DgnPlatform::ElementHandle())
          .levels.empty());
}

} // namespace
