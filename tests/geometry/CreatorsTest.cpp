// The single-object makers: the filter, visibility, ids, transforms and the
// level map; and the mesh-candidate test.

#include "WalkSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilCreators.h"
#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNUtilIds.h"

#include "vesk/api/ObjectCollector.h"

#include "DgnPlatform/Handler.h"

#include <gtest/gtest.h>

#include <ostream>

#include <functional>
#include <string>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::Transform;
using Bentley::DgnPlatform::ElementId;

namespace {

// Calls the makers of single curves, points and point clouds directly on the record of one element
// and checks what they return, register and file. Lines() gives the model, and MakeCurve and
// MakePoint wrap the long calls with the level map and pending lists held by the walk. The tests
// cover the filter, the ids and the transform built from global origin and parent. The last group
// asks only whether an element's curves qualify as a mesh.
constexpr ElementId kShown = 10;
constexpr ElementId kOnHiddenLevel = 11;
constexpr ElementId kNotDisplayed = 12;
constexpr std::uint32_t kLevel = 5;
constexpr std::uint32_t kHiddenLevel = 6;

// The three lines have the same geometry and differ only in level and display bit, so a different
// result comes from one of those two. The global origin of 500 units at 1000 per metre later
// appears as a shift of -0.5 m.
build::FileBuilder Lines(bool is3d) {
  build::FileBuilder file = DesignFile();
  file.Level(kLevel).Name(L"Shown");
  file.Level(kHiddenLevel).Name(L"Hidden").Display(false);
  ModelBuilder &model = file.Model(0, L"Default")
                            .Is3d(is3d)
                            .TreatAs3d(is3d)
                            .UorPerMeter(1000)
                            .GlobalOrigin({500, 500, 0});
  model.Line(kShown, {0, 0, 0}, {1000, 0, 0}).Level(kLevel);
  model.Line(kOnHiddenLevel, {0, 0, 0}, {1000, 0, 0}).Level(kHiddenLevel);
  model.Line(kNotDisplayed, {0, 0, 0}, {1000, 0, 0})
      .Level(kLevel)
      .NotDisplayed();
  return file;
}

// The maker answers through the curve pointer, which starts as null and remains so when the filter
// refuses the element. A successful call also writes the new id into the record and files it under
// the element's level.
DGNCurve *MakeCurve(ElementWalk &walk, ElementId id,
                    const Transform *parent = nullptr) {
  DGNCurve *curve = nullptr;
  GeometryInfo &info = walk.Record(id);
  DGNGeometryUtil::CreateCurveObject(
      Bentley::DgnPlatform::ICurvePathQuery::ElementToCurveVector(info.element),
      &info, walk.levelMembers, walk.pendingSymbology, walk.pendingStyleSets,
      curve, parent, false);
  return curve;
}

// The position is fixed and not read from the element. The id only selects the record, which
// supplies the level and display bit that the filter looks at.
DGNPoint *MakePoint(ElementWalk &walk, ElementId id) {
  DGNPoint *point = nullptr;
  DGNGeometryUtil::CreatePointObject(DPoint3d{1000, 0, 0}, &walk.Record(id),
                                     walk.levelMembers, walk.pendingSymbology,
                                     walk.pendingStyleSets, point, nullptr);
  return point;
}

// visibleFlag holds for both the curve and the point, and is compared only for those that are
// made.
struct FilterCase {
  const char *name;
  std::function<void(FilterOptions &)> filter;
  ElementId element;
  bool curveMade, pointMade, visibleFlag;
};

void PrintTo(const FilterCase &c, std::ostream *out) { *out << c.name; }

class Filter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(Filter, VisibilityDecidesTheFilterAndTheDisplayBitTheVisibleFlag) {
  const FilterCase &c = GetParam();
  ElementWalk walk(Lines(false), true);
  FilterOptions filter;
  // Each row needs a callable here, even an empty lambda, because calling an empty std::function
  // throws.
  c.filter(filter);
  walk.Filter(&filter);
  DGNCurve *curve = MakeCurve(walk, c.element);
  EXPECT_EQ(curve != nullptr, c.curveMade);
  if (curve) {
    EXPECT_EQ(curve->IsVisible(), c.visibleFlag);
  }
  DGNPoint *point = MakePoint(walk, c.element);
  EXPECT_EQ(point != nullptr, c.pointMade);
  if (point) {
    EXPECT_EQ(point->IsVisible(), c.visibleFlag);
  }
}

// The rows show that the settings for curves and points work apart: refusing one kind leaves the
// other in place. Default options let everything through, invisible elements included. The rows on
// the hidden level still expect a true flag, because the flag follows the element's own display
// bit and not its level.
INSTANTIATE_TEST_SUITE_P(
    Cases, Filter,
    ::testing::Values(
        FilterCase{"WantsEverything", [](FilterOptions &) {}, kShown, true,
                   true, true},
        FilterCase{"NoCurves", [](FilterOptions &f) { f.SetWantCurve(false); },
                   kShown, false, true, true},
        FilterCase{"NoPoints", [](FilterOptions &f) { f.SetWantPoint(false); },
                   kShown, true, false, true},
        FilterCase{"HiddenLevelInvisibleWanted", [](FilterOptions &) {},
                   kOnHiddenLevel, true, true, true},
        FilterCase{"HiddenLevelNoInvisibleCurves",
                   [](FilterOptions &f) { f.SetWantInvisibleCurve(false); },
                   kOnHiddenLevel, false, true, true},
        FilterCase{"HiddenLevelNoInvisiblePoints",
                   [](FilterOptions &f) { f.SetWantInvisiblePoint(false); },
                   kOnHiddenLevel, true, false, true},
        FilterCase{"NotDisplayed", [](FilterOptions &) {}, kNotDisplayed, true,
                   true, false}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(Creators, RegisterTheObjectUnderItsGeometryIdAndFileItUnderItsLevel) {
  ElementWalk walk(Lines(false), true);
  DGNCurve *curve = MakeCurve(walk, kShown);
  ASSERT_NE(curve, nullptr);
  UTF8String expected;
  DGNUtil::MakeGeometryIdFor(&walk.info, nullptr, expected);
  EXPECT_EQ(curve->Id(), expected);
  // The id is also written back into the record, so later steps can read it there.
  EXPECT_EQ(walk.info.geometryId, expected);
  EXPECT_EQ(curve->Label(), UTF16String("Line"));
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(expected), curve);
  // The whole list is compared, so filing the id twice would fail too.
  EXPECT_EQ(walk.levelMembers[kLevel], std::vector<UTF8String>{expected});
  // Starts as Unset, so a call that leaves the argument alone cannot pass as Meter.
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  curve->DisplayLengthUnit(unit);
  EXPECT_EQ(unit, UnitTypeEnum::Meter) << "the record's display length unit";
  EXPECT_TRUE(curve->Styles().IsEmpty());
}

// With no points the maker must stop before any side effect: the pointer stays null, the level map
// stays empty and the collector holds nothing.
TEST(Creators, APointCloudOfNoPointsIsNotMadeNorFiled) {
  ElementWalk walk(Lines(false), true);
  DGNPointCloud *cloud = nullptr;
  DGNGeometryUtil::CreatePointCloudObject(
      {}, &walk.Record(kShown), walk.levelMembers, walk.pendingSymbology,
      walk.pendingStyleSets, cloud, nullptr);
  EXPECT_EQ(cloud, nullptr);
  EXPECT_TRUE(walk.levelMembers.empty());
  EXPECT_EQ(walk.design.Producer().Collector()->Size(), 0u);
}

/// Where the object's transform takes the point (0, 0, 0).
Position Origin(const IGeometry *object) {
  const Matrix3d *m = object->Transform();
  return m ? m->Apply(Position()) : Position();
}

struct TransformCase {
  const char *name;
  bool is3d, inSharedCell, withParent;
  Position origin;
};

void PrintTo(const TransformCase &c, std::ostream *out) { *out << c.name; }

class ObjectTransform : public ::testing::TestWithParam<TransformCase> {};

TEST_P(ObjectTransform, ComposesTheOriginCompensationAndTheParentTransform) {
  const TransformCase &c = GetParam();
  ElementWalk walk(Lines(c.is3d), !c.is3d);
  walk.info.inSharedCell = c.inSharedCell;
  // The parent's translation is already in output units and is not divided by 1000: in 3D, 3000
  // and the shift of -0.5 add up to 2999.5.
  const Transform parent = Transform::FromTranslation(DPoint3d{3000, 0, 0});
  DGNCurve *curve = MakeCurve(walk, kShown, c.withParent ? &parent : nullptr);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(Origin(curve), c.origin);
}

// The rows fix three rules. A 2D model outside a shared cell ignores the parent, a 3D model
// combines it with the origin shift, and inside a shared cell the origin shift is left out, so the
// parent alone counts or, without one, nothing moves.
INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectTransform,
    ::testing::Values(
        // The origin (500, 500, 0) at 1000 units per metre shifts by (-0.5, -0.5, 0).
        TransformCase{"Model2dOriginOnly", false, false, false,
                      Position(-0.5, -0.5, 0)},
        TransformCase{"Model2dParentIgnored", false, false, true,
                      Position(-0.5, -0.5, 0)},
        TransformCase{"Model3dParentComposed", true, false, true,
                      Position(2999.5, -0.5, 0)},
        TransformCase{"SharedCell2dParentAlone", false, true, true,
                      Position(3000, 0, 0)},
        TransformCase{"SharedCellWithoutParent", false, true, false,
                      Position(0, 0, 0)}),
    [](const auto &param) { return std::string(param.param.name); });

// Records of different units, one after the other: each object takes the
// compensation of its own record's units, not of the units asked before.
TEST(Creators, EachObjectTakesTheCompensationOfItsRecordsUnits) {
  // The first row returns after a row with a zero origin, and then again with only the scale
  // changed, so a shift remembered from an earlier record would show. The shift is the negated
  // origin divided by the scale: 500 / 2000 gives -0.25, and an origin of -500 at 1000 gives +0.5.
  struct Case {
    double scale;
    Position origin, expected;
  } cases[] = {
      {1000, Position(500, 500, 0), Position(-0.5, -0.5, 0)},
      {1000, Position(0, 0, 0), Position(0, 0, 0)},
      {1000, Position(500, 500, 0), Position(-0.5, -0.5, 0)},
      {2000, Position(500, 500, 0), Position(-0.25, -0.25, 0)},
      {1000, Position(500, -500, 100), Position(-0.5, 0.5, -0.1)},
  };
  build::FileBuilder file = DesignFile();
  ModelBuilder &model = file.Model(0, L"Default").Is3d(false).TreatAs3d(false);
  const ElementId first = 30;
  // One line per case, so each curve is made from an element of its own.
  for (ElementId id = first; id < first + std::size(cases); ++id)
    model.Line(id, {0, 0, 0}, {1000, 0, 0});
  ElementWalk walk(file, true);
  ElementId id = first;
  for (const Case &c : cases) {
    // Scale and origin are set on the walk's record before MakeCurve reads it. They differ from
    // case to case although the file itself stays the same.
    walk.info.unitInfo.scale = c.scale;
    walk.info.unitInfo.origin = c.origin;
    DGNCurve *curve = MakeCurve(walk, id++);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(Origin(curve), c.expected) << c.scale << " " << c.origin.X();
  }
}

TEST(Creators, ADroppedCurveTakesTheOriginCompensationAlone) {
  build::FileBuilder file = DesignFile();
  file.Model(0, L"Default")
      .Is3d(true)
      .TreatAs3d(true)
      .UorPerMeter(1000)
      .GlobalOrigin({500, 500, 0})
      .MultiLine(20, {{0, 0, 0}, {1000, 0, 0}}, {0, 100});
  ElementWalk walk(file, false);
  const Transform parent = Transform::FromTranslation(DPoint3d{3000, 0, 0});
  DGNCurve *curve = nullptr;
  // A parent is passed although it must have no effect. In a 3D model an ordinary curve would end
  // up at 2999.5, as in Model3dParentComposed, while this one stays at -0.5.
  DGNGeometryUtil::CreateDroppedCurveObject(
      &walk.Record(20), walk.levelMembers, walk.pendingSymbology,
      walk.pendingStyleSets, curve, &parent);
  ASSERT_NE(curve, nullptr);
  EXPECT_EQ(curve->CurveDataCount(), 2u) << "one line per profile";
  EXPECT_EQ(Origin(curve), Position(-0.5, -0.5, 0));
}

struct MeshCase {
  const char *name;
  // A function instead of a finished builder, so each test run creates its own element.
  std::function<ElementBuilder()> element;
  bool treatedAs2d, candidate;
};

void PrintTo(const MeshCase &c, std::ostream *out) { *out << c.name; }

class MeshCandidate : public ::testing::TestWithParam<MeshCase> {};

TEST_P(MeshCandidate, IsAClosedRegionFilledIn2dOrAnyIn3d) {
  const MeshCase &c = GetParam();
  build::FileBuilder file = DesignFile();
  // The model's own dimension settings are left alone. Shape2d and Shape3d use the same element
  // and differ only in the flag given to the walk.
  file.Model(0, L"Default").Add(c.element().Id(30));
  ElementWalk walk(file, c.treatedAs2d);
  const auto element = walk.design.Element(30);
  EXPECT_EQ(
      DGNGeometryUtil::IsMeshCandidate(
          Bentley::DgnPlatform::ICurvePathQuery::ElementToCurveVector(element),
          element),
      c.candidate);
}

// The first point is repeated at the end to close the outline. As a line string the same points
// are still no region, which the LineString3d row checks.
const std::vector<DPoint3d> kSquare{
    {0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
// A closed triangle that lies wholly inside kSquare, so it can serve as its hole.
const std::vector<DPoint3d> kHole{{2, 2, 0}, {4, 2, 0}, {4, 4, 0}, {2, 2, 0}};

// Treated as 2D, the square qualifies only once it has a fill; treated as 3D, it qualifies without
// one, and so does a region with a hole.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeshCandidate,
    ::testing::Values(
        MeshCase{"Shape2d", [] { return Shape(kSquare); }, true, false},
        MeshCase{"FilledShape2d", [] { return Shape(kSquare).SolidFill(2); },
                 true, true},
        MeshCase{"Shape3d", [] { return Shape(kSquare); }, false, true},
        MeshCase{"LineString3d", [] { return LineString(kSquare); }, false,
                 false},
        MeshCase{"GroupedHole3d",
                 [] { return GroupedHole(Shape(kSquare), {Shape(kHole)}); },
                 false, true}),
    [](const auto &param) { return std::string(param.param.name); });

} // namespace
