// The filter predicates, with and without the host's filter options, and the
// stored-range test.

#include "DesignTestSupport.h"

#include "geometry/DGNGeometryUtilFilters.h"

#include "vesk/api/Options.h"
#include "vesk/api/interfaces/IBrep.h"

#include "DgnPlatformStandIn/DesignFileData.h"

#include <limits>

using namespace Vesk;
using namespace Vesk::testing;
using Bentley::DgnPlatform::ElementHandle;
namespace Geometry = Vesk::DGNGeometryUtil;

namespace {

// Checks which bodies, curves, points, merge groups and elements the filter predicates leave out,
// and when a stored range counts as invalid. The predicates are given no options, so the fixture
// makes a producer current and a test attaches options to it when it wants filtering. KernelBody
// supplies a body that reports whatever kind number the test chose. The range test stands apart
// from the fixture and reads elements of a design it opens itself.
class KernelBody : public IBrep {
public:
  explicit KernelBody(int bodyKind) : kind(bodyKind) {}
  ProducerGeometryTypeEnum SrcGeomType() const override {
    return static_cast<ProducerGeometryTypeEnum>(kind);
  }

private:
  int kind;
};

class Filters : public ::testing::Test {
protected:
  DGNProducerImpl producer{UTF16String("C:\\p\\plan.dgn"), nullptr};
  FilterOptions options;
  void SetUp() override { producer.MakeCurrent(); }
  // The producer keeps a pointer, not a copy, so setters called on the options afterwards take
  // effect at once.
  void UseOptions() { producer.filterOptions = &options; }
};

TEST_F(Filters, WithoutFilterOptionsNothingIsLeftOut) {
  for (int kind : {0, 2, 3, 5, 7}) {
    KernelBody body(kind);
    EXPECT_FALSE(Geometry::IsFilteredOut(&body, false)) << kind;
  }
  // Passed as visible and without options, so nothing but the null body can be the reason.
  EXPECT_TRUE(Geometry::IsFilteredOut(nullptr, true))
      << "a null body always is";
  EXPECT_FALSE(Geometry::IsCurveFilteredOut(false));
  EXPECT_FALSE(Geometry::IsPointFilteredOut(false));
  EXPECT_FALSE(Geometry::IsGeometryFilteredOut(1, true, false));
}

TEST_F(Filters, BodiesFollowTheRuleOfTheirKind) {
  UseOptions();
  struct Case {
    int kind;
    // A pointer to the one setter this row calls. All other options keep their defaults, so the
    // outcome can be put down to that setting and the row's visibility.
    void (FilterOptions::*set)(bool);
    bool value;
    bool visible;
    bool leftOut;
  } cases[] = {
      {2, &FilterOptions::SetWantSolid, false, true, true},
      {2, &FilterOptions::SetWantInvisibleSolid, false, false, true},
      {2, &FilterOptions::SetWantInvisibleSolid, false, true, false},
      {3, &FilterOptions::SetWantSurface, false, true, true},
      {4, &FilterOptions::SetWantInvisibleSurface, false, false, true},
      {4, &FilterOptions::SetWantSolid, false, true, false},
      {5, &FilterOptions::SetWantCurve, false, true, true},
      {6, &FilterOptions::SetWantInvisibleCurve, false, false, true},
      // Other kinds read only WantAnyInvisible.
      {0, &FilterOptions::SetWantAnyInvisible, false, false, true},
      {7, &FilterOptions::SetWantAnyInvisible, false, false, true},
      {-1, &FilterOptions::SetWantAnyInvisible, false, false, true},
      {7, &FilterOptions::SetWantAnyInvisible, false, true, false},
      {0, &FilterOptions::SetWantSolid, false, false, false},
      {1, &FilterOptions::SetWantCurve, false, true, false},
  };
  for (const Case &c : cases) {
    // Starts each row from the defaults again; otherwise a setting switched off by an earlier row
    // would still count in this one.
    options = FilterOptions();
    (options.*c.set)(c.value);
    KernelBody body(c.kind);
    EXPECT_EQ(Geometry::IsFilteredOut(&body, c.visible), c.leftOut)
        << "kind " << c.kind << (c.visible ? " visible" : " invisible");
  }
}

TEST_F(Filters, CurvesPointsAndMergeGroups) {
  UseOptions();
  options.SetWantInvisibleCurve(false);
  options.SetWantPoint(false);
  EXPECT_TRUE(Geometry::IsCurveFilteredOut(false));
  EXPECT_FALSE(Geometry::IsCurveFilteredOut(true));
  EXPECT_TRUE(Geometry::IsPointFilteredOut(true));
  // The arguments are the kind, whether it is a mesh group, and whether it is visible. The point
  // kind is left out even when visible, while kind 1 follows the curve rule and goes only when
  // invisible.
  EXPECT_TRUE(
      Geometry::IsGeometryFilteredOut(Geometry::PointCurveKind, false, true));
  EXPECT_FALSE(Geometry::IsGeometryFilteredOut(1, false, true));
  EXPECT_TRUE(Geometry::IsGeometryFilteredOut(1, false, false));
  // A mesh group reads only the mesh getters, whatever its kind.
  EXPECT_FALSE(
      Geometry::IsGeometryFilteredOut(Geometry::PointCurveKind, true, false));
  // Until here the mesh options were at their defaults, so the mesh group above stayed in even
  // though invisible and of the point kind.
  options.SetWantPolygonMesh(false);
  EXPECT_TRUE(Geometry::IsGeometryFilteredOut(1, true, true));
}

TEST_F(Filters, InvisibleElementsAreSkippedOnlyWhenNoInvisibleObjectIsWanted) {
  build::FileBuilder file = DesignFile(L"C:\\p\\filters.dgn");
  file.Model(0, L"Default").Line(10, {0, 0, 0}, {1, 0, 0}).NotDisplayed();
  file.Model(0).Line(11, {0, 0, 0}, {1, 0, 0});
  OpenedDesign design(file);
  GeometryInfo hidden, shown;
  hidden.BeginElement(design.Element(10));
  shown.BeginElement(design.Element(11));

  EXPECT_FALSE(Geometry::IsSkippedAsInvisible(&hidden)) << "no filter options";
  // The options go to the opened design's own producer, not to the fixture's.
  design.Producer().filterOptions = &options;
  // Default options still want invisible objects, so attaching them alone skips nothing.
  EXPECT_FALSE(Geometry::IsSkippedAsInvisible(&hidden));
  options.SetWantAnyInvisible(false);
  EXPECT_TRUE(Geometry::IsSkippedAsInvisible(&hidden));
  EXPECT_FALSE(Geometry::IsSkippedAsInvisible(&shown));
  EXPECT_FALSE(Geometry::IsSkippedAsInvisible(nullptr));
}

TEST(StoredRange, BrokenRanges) {
  constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();
  struct Case {
    // Three low values, then three high ones, in the order x, y, z. A low above its high is
    // invalid, as with 11 and 10, while equal values such as 5 and 5 are valid. The exception is z
    // with exactly Max and Min: with Min + 1 instead, the range is invalid again.
    std::int64_t values[6];
    bool invalid;
  } cases[] = {
      {{0, 0, 0, 10, 10, 10}, false},    {{0, 0, 5, 10, 10, 5}, false},
      {{11, 0, 0, 10, 10, 10}, true},    {{0, 11, 0, 10, 10, 10}, true},
      {{0, 0, Max, 10, 10, Min}, false}, // the z range of a 2D element
      {{0, 0, 11, 10, 10, 10}, true},    {{0, 0, Max, 10, 10, Min + 1}, true},
  };
  build::FileBuilder file = DesignFile(L"C:\\p\\ranges.dgn");
  Bentley::DgnPlatform::ElementId id = 10;
  for (const Case &c : cases) {
    const std::int64_t *v = c.values;
    file.Model(0, L"Default")
        .Line(id++, {0, 0, 0}, {1, 0, 0})
        .RangeValues(v[0], v[1], v[2], v[3], v[4], v[5]);
  }
  OpenedDesign design(file);
  // Back to the first id, so that the second loop meets the elements in the order the first one
  // created them, 10 to 16.
  id = 10;
  // The id has already moved on when the message is built, hence the minus one.
  for (const Case &c : cases)
    EXPECT_EQ(Geometry::HasInvalidRange(design.Element(id++)), c.invalid)
        << "element " << id - 1;

  EXPECT_TRUE(Geometry::HasInvalidRange(ElementHandle())) << "no element";
  auto descriptor = Bentley::DgnPlatform::MSElementDescr::Create(
      std::make_shared<standin::ElementData>(), nullptr);
  // Unlike a missing element, which counts as invalid, an element whose data ends before the range
  // is reported as not invalid.
  descriptor->GetDataR().bytes.resize(100);
  EXPECT_FALSE(Geometry::HasInvalidRange(ElementHandle(descriptor, nullptr)))
      << "data too short for the range counts as no data";
}

} // namespace
