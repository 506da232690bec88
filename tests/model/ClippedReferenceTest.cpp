//===- ClippedReferenceTest.cpp - What a reference clip keeps -------------===//
//
// A master file attaches a reference clipped by a U-shaped polygon (the
// square [0, 100] x [0, 100] without the notch [30, 70] x [30, 100]), placed
// 1000 units to the right: each element of the reference is listed whole,
// cut, taken apart or dropped, with its id and occurrence.
//
//===----------------------------------------------------------------------===//

#include "DesignTestSupport.h"

#include "model/ClippedReferenceFilter.h"

#include "DgnPlatform/ClipVector.h"
#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/FaultInjection.h"
#include "Geom/CurveVector.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

using namespace Bentley;
using namespace Bentley::DgnPlatform;
using namespace standin::build;

namespace Vesk {
namespace {

const std::vector<DPoint2d> kU = {{0, 0},   {100, 0}, {100, 100}, {70, 100},
                                  {70, 30}, {30, 30}, {30, 100},  {0, 100}};
constexpr double kShift = 1000; // reference x + 1000 = master x
constexpr LevelId kHiddenLevel = 7;

/// A point of the master's coordinates in the reference's.
DPoint3d R(double x, double y) { return DPoint3d{x - kShift, y, 0}; }

FileBuilder Reference() {
  FileBuilder f = testing::DesignFile(L"C:\\p\\ref.dgn");
  f.Level(kHiddenLevel).Display(false);
  ModelBuilder &m = f.Model(0, L"Default");
  m.Line(10, R(10, 10), R(90, 20));            // inside
  m.Line(11, R(-50, 15), R(150, 15)).Level(3); // across the base: one piece
  m.Line(12, R(-50, 50), R(150, 50));          // across both arms: two pieces
  m.Line(13, R(500, 500), R(600, 600));        // far away
  m.Line(14, R(-200, -200), R(300, 300)); // corners outside, crosses the clip
  m.Line(15, R(10, 90), R(90, 90));       // corners inside, crosses the notch
  m.Line(16, R(10, 10), R(20, 20))
      .Level(kHiddenLevel);         // inside, on a hidden level
  m.Line(17, R(40, 50), R(60, 60)); // inside the notch
  ElementBuilder &cell = m.NormalCell(18, L"Pair");
  cell.Child(Line(R(5, 5), R(25, 5)).Id(19));    // inside
  cell.Child(Line(R(40, 80), R(60, 80)).Id(20)); // in the notch
  m.Text(21, L"ACROSS", R(-10, 5))
      .Range(R(-10, 5), R(40, 15)); // text across the boundary
  m.Arc(22, DEllipse3d::FromCenterRadiusXY(
                R(100, 15), 10)); // a circle across the right edge
  return f;
}

class ClippedReference : public ::testing::Test {
protected:
  /// The master with the attachment as \p configure makes it.
  template <class Configure> ClippedElementList Collect(Configure configure) {
    FileBuilder master = testing::DesignFile(L"C:\\p\\master.dgn");
    AttachmentBuilder &attachment =
        master.Model(0, L"Default").Attachment(60, L"C:\\p\\ref.dgn");
    attachment.TransformToParent(
        Transform::FromTranslation(DPoint3d{kShift, 0, 0}));
    configure(attachment);
    design = std::make_unique<testing::OpenedDesign>(master);
    DgnAttachment *attached = (*design->Model()->GetDgnAttachmentsP())[0];
    return CollectClippedReferenceElements(attached, attached->GetDgnModelP());
  }

  /// Entries by element id: the occurrences listed for it.
  static std::map<std::uint64_t, std::vector<std::uint32_t>>
  ByElement(const ClippedElementList &list) {
    std::map<std::uint64_t, std::vector<std::uint32_t>> by;
    for (const ClippedElementEntry &entry : list)
      by[entry.elementId].push_back(entry.occurrence);
    return by;
  }

  /// The master-coordinate end points of a listed piece.
  static std::pair<DPoint3d, DPoint3d> EndsOf(const ClippedElementEntry &e) {
    CurveVectorPtr curves = ICurvePathQuery::ElementToCurveVector(e.element);
    DPoint3d start{}, end{};
    EXPECT_TRUE(curves.IsValid() && curves->GetStartEnd(start, end));
    start.x += kShift;
    end.x += kShift;
    return {start, end};
  }

  standin::testing::ScopedFile reference{Reference()};
  std::unique_ptr<testing::OpenedDesign> design;
};

TEST_F(ClippedReference, EachElementIsKeptCutTakenApartOrDropped) {
  ClippedElementList list =
      Collect([](AttachmentBuilder &a) { a.ClipPolygon(kU); });
  EXPECT_TRUE(list.clipApplied);
  const std::map<std::uint64_t, std::vector<std::uint32_t>> expected = {
      {10, {0}},    // whole (its curve lies inside, over three convex parts)
      {11, {1}},    // one piece
      {12, {1, 2}}, // two pieces, numbered per element
      {14, {1, 2}}, // surrounding the clip, not dropped
      {15, {1, 2}}, // its corners are inside, its middle is not
      {19, {0}},    // the cell's inside child, whole
      {21, {0}},    // text has no curves: listed whole
      {22, {1}},    // the arc's inside half
  };
  EXPECT_EQ(ByElement(list), expected);

  struct Cut {
    std::uint64_t id;
    std::uint32_t occurrence;
    DPoint3d start, end;
  };
  const Cut cuts[] = {
      {11, 1, {0, 15, 0}, {100, 15, 0}},  {12, 1, {0, 50, 0}, {30, 50, 0}},
      {12, 2, {70, 50, 0}, {100, 50, 0}}, {15, 1, {10, 90, 0}, {30, 90, 0}},
      {15, 2, {70, 90, 0}, {90, 90, 0}},  {14, 1, {0, 0, 0}, {30, 30, 0}},
      {14, 2, {70, 70, 0}, {100, 100, 0}}};
  for (const Cut &cut : cuts) {
    auto entry = std::find_if(list.begin(), list.end(), [&](const auto &e) {
      return e.elementId == cut.id && e.occurrence == cut.occurrence;
    });
    ASSERT_NE(entry, list.end()) << cut.id << "/" << cut.occurrence;
    EXPECT_FALSE(entry->element.IsPersistent());
    EXPECT_EQ(entry->element.GetElementId(), 0u);
    auto [start, end] = EndsOf(*entry);
    EXPECT_TRUE(start.IsEqual(cut.start, 1e-9))
        << cut.id << ": " << start.x << ", " << start.y;
    EXPECT_TRUE(end.IsEqual(cut.end, 1e-9))
        << cut.id << ": " << end.x << ", " << end.y;
  }
  // Pieces keep their element's symbology.
  auto piece = std::find_if(list.begin(), list.end(),
                            [](const auto &e) { return e.elementId == 11; });
  EXPECT_EQ(piece->element.GetUnstableMSElementCP()->GetLevel(), 3u);
}

TEST_F(ClippedReference, AClipThatKeepsNothingIsStillApplied) {
  ClippedElementList list = Collect([](AttachmentBuilder &a) {
    a.ClipPolygon({{5000, 5000}, {5100, 5000}, {5100, 5100}});
  });
  EXPECT_TRUE(list.clipApplied);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(list.WalksEntries());

  ClippedElementList unclipped = Collect([](AttachmentBuilder &) {});
  EXPECT_FALSE(unclipped.clipApplied);
  EXPECT_FALSE(unclipped.WalksEntries());
}

TEST_F(ClippedReference, MasksCutWhatTheyCover) {
  ClippedElementList list = Collect([](AttachmentBuilder &a) {
    a.ClipPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}})
        .ClipMask({{40, 0}, {60, 0}, {60, 100}, {40, 100}});
  });
  std::map<std::uint64_t, std::vector<std::uint32_t>> by = ByElement(list);
  EXPECT_EQ(by[19], (std::vector<std::uint32_t>{0})); // beside the mask
  EXPECT_EQ(by[10], (std::vector<std::uint32_t>{1, 2}))
      << "inside the boundary, but crossing the mask";
  EXPECT_EQ(by.count(17), 0u); // inside the mask
}

TEST_F(ClippedReference, TheClipComesFromTheNextArgumentPairOrThePoints) {
  struct Case {
    const char *name;
    std::uint32_t failingPairs; // bit i: pair i throws
  };
  const Case cases[] = {{"first pair throws", 0x1}, {"every pair throws", 0xF}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint32_t pair = 0; pair < 4; ++pair) {
      if (!(c.failingPairs & (1u << pair)))
        continue;
      standin::faults::Fault fault;
      fault.site = standin::faults::Site::GetClipBoundaries;
      fault.key = 60;
      fault.step = pair;
      standin::faults::Arm(fault);
    }
    ClippedElementList list =
        Collect([](AttachmentBuilder &a) { a.ClipPolygon(kU); });
    standin::faults::DisarmAll();
    EXPECT_TRUE(list.clipApplied);
    EXPECT_EQ(ByElement(list)[12], (std::vector<std::uint32_t>{1, 2}));
  }
}

TEST(ClippedReferenceElement,
     AClipElementOfTheAttachedModelClipsWithoutPoints) {
  FileBuilder ref(L"C:\\p\\plain.dgn");
  ModelBuilder &m = ref.Model(0, L"Default");
  m.Shape(40, {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}});
  m.Line(41, {50, 50, 0}, {250, 50, 0});
  standin::testing::ScopedFile registered(ref);
  FileBuilder master = testing::DesignFile(L"C:\\p\\master.dgn");
  master.Model(0, L"Default")
      .Attachment(60, L"C:\\p\\plain.dgn")
      .Clipped()
      .ClipElement(40);
  testing::OpenedDesign design(master);
  DgnAttachment *attached = (*design.Model()->GetDgnAttachmentsP())[0];
  ClippedElementList list =
      CollectClippedReferenceElements(attached, attached->GetDgnModelP());
  EXPECT_TRUE(list.clipApplied);
  auto line = std::find_if(list.begin(), list.end(),
                           [](const auto &e) { return e.elementId == 41; });
  ASSERT_NE(line, list.end());
  EXPECT_EQ(line->occurrence, 1u);
}

TEST(ClippedReferenceElement, CellsAreTakenApartDownToEightLevels) {
  // A line across the clip's edge, inside cells nested so that the
  // innermost cell is met at the given depth: cells met below depth 8 are
  // taken apart and the line is cut; the cell met at depth 8 is kept whole.
  struct Case {
    std::uint32_t innermostDepth;
    std::map<std::uint64_t, std::vector<std::uint32_t>> expected;
  };
  const Case cases[] = {{7, {{50, {1}}}}, {8, {{48, {0}}}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.innermostDepth);
    FileBuilder ref(L"C:\\p\\cells.dgn");
    ElementBuilder nested = Line({50, 50, 0}, {250, 50, 0}).Id(50);
    for (std::uint32_t depth = c.innermostDepth; depth > 0; --depth)
      nested = NormalCell(L"Inner").Id(40 + depth).Child(std::move(nested));
    ref.Model(0, L"Default").NormalCell(40, L"Outer").Child(std::move(nested));
    standin::testing::ScopedFile registered(ref);
    FileBuilder master = testing::DesignFile(L"C:\\p\\master.dgn");
    master.Model(0, L"Default")
        .Attachment(60, L"C:\\p\\cells.dgn")
        .ClipPolygon({{0, 0}, {100, 0}, {100, 100}, {0, 100}});
    testing::OpenedDesign design(master);
    DgnAttachment *attached = (*design.Model()->GetDgnAttachmentsP())[0];
    ClippedElementList list =
        CollectClippedReferenceElements(attached, attached->GetDgnModelP());
    std::map<std::uint64_t, std::vector<std::uint32_t>> by;
    for (const ClippedElementEntry &entry : list)
      by[entry.elementId].push_back(entry.occurrence);
    EXPECT_EQ(by, c.expected);
  }
}

} // namespace
} // namespace Vesk
