// The curve object: curve data from curve vectors, merged segments, the
// curve-merge answer and the graphics-point-array path.

#include "ContextSupport.h"

#include "geometry/DGNCurve.h"
#include "model/DGNUtilExtensionData.h"

#include "vesk/api/MathUtil.h"
#include "vesk/testkit/HostSwitches.h"

#include "DgnPlatformStandIn/ElementData.h"
#include "Geom/CurveVector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace Bentley;

namespace {

const UnitInfo kUnit{};

// A vector with a single line primitive. That makes it the simplest input for the one-primitive
// path, where it becomes line data and not a polyline.
CurveVectorPtr LineVector(double length = 1.0) {
  return CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open,
      ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, length, 0, 0)));
}

// Whether the result counts as closed is decided by the boundary type passed here; the points go
// in as given, without a closing point being added.
CurveVectorPtr LineStringVector(
    std::vector<DPoint3d> points,
    CurveVector::BoundaryType type = CurveVector::BOUNDARY_TYPE_Open) {
  return CurveVector::Create(type, ICurvePrimitive::CreateLineString(points));
}

// The radius is 2 and the arc starts at angle 0. The sweep and the boundary type vary separately,
// because an ellipse is reported closed just when both a full turn and a closed path are given.
CurveVectorPtr ArcVector(double sweep, CurveVector::BoundaryType type) {
  return CurveVector::Create(type,
                             ICurvePrimitive::CreateArc(DEllipse3d::FromVectors(
                                 {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0, sweep)));
}

/// A chain of a line and an arc: several primitives.
CurveVectorPtr ChainVector() {
  // The arc has its centre at (1, 1, 0) and its first vector is (0, -1, 0), so it starts at (1, 0,
  // 0), exactly where the unit line ends.
  CurveVectorPtr chain = LineVector();
  chain->Add(ICurvePrimitive::CreateArc(
      DEllipse3d::FromVectors({1, 1, 0}, {0, -1, 0}, {1, 0, 0}, 0, 1)));
  return chain;
}

// Names the data by the first interface a dynamic_cast finds. A null pointer fails all four casts
// and gives "?", as does data of some other kind.
std::string Kind(const ICurveData *data) {
  if (dynamic_cast<const IStraightData *>(data))
    return "Line";
  if (dynamic_cast<const IPolyLineData *>(data))
    return "PolyLine";
  if (dynamic_cast<const IEllipseData *>(data))
    return "Ellipse";
  if (dynamic_cast<const INurbsCurveData *>(data))
    return "Nurbs";
  return "?";
}

std::vector<std::string> Kinds(const DGNCurve &curve) {
  std::vector<std::string> kinds;
  for (std::size_t i = 0; i < curve.CurveDataCount(); ++i)
    kinds.push_back(Kind(curve.CurveDataAt(i)));
  return kinds;
}

// Not meant for line data, which answers NotAvailable to this question and would fail the check.
// On failure the initial false is what comes back.
bool Closed(const DGNCurve &curve, std::size_t i) {
  bool closed = false;
  EXPECT_EQ(curve.CurveDataAt(i)->IsClosed(closed),
            DataReturnCodeEnum::Success);
  return closed;
}

// Uses the constructor that takes one curve vector and no priorities. Merged curves go through the
// other one, which takes a pointer to a list of vectors.
DGNCurve Single(CurveVectorPtr curves) {
  return DGNCurve(std::move(curves), "c", UTF16String("Curve"),
                  UnitTypeEnum::Meter, kUnit);
}

TEST(Curve, OneCurveVectorGivesOneDataObjectPerSinglePrimitive) {
  ScopedProducerContext context(false);
  struct Case {
    const char *name;
    CurveVectorPtr curves;
    const char *kind;
    bool closed;
  };
  const DPoint3d p0{0, 0, 0}, p1{1, 0, 0}, p2{1, 1, 0};
  MSBsplineCurve bspline{};
  bspline.Zero();
  const std::vector<DPoint3d> poles{p0, p1, p2};
  ASSERT_EQ(bspline.Populate(poles.data(), nullptr, 3, nullptr, 3, false),
            SUCCESS);
  // The three ellipse rows separate the two conditions for being closed: a full turn on an outer
  // boundary is closed, while a full turn on an open path and a sweep of 1.0 on an outer boundary
  // are both open. For line strings the boundary type alone decides.
  const Case cases[] = {
      {"line", LineVector(), "Line", false},
      {"open line string", LineStringVector({p0, p1, p2}), "PolyLine", false},
      {"shape",
       LineStringVector({p0, p1, p2, p0}, CurveVector::BOUNDARY_TYPE_Outer),
       "PolyLine", true},
      {"full circle, closed path",
       ArcVector(2 * MathUtil::kPI, CurveVector::BOUNDARY_TYPE_Outer),
       "Ellipse", true},
      {"full circle, open path",
       ArcVector(2 * MathUtil::kPI, CurveVector::BOUNDARY_TYPE_Open), "Ellipse",
       false},
      {"arc, closed path", ArcVector(1.0, CurveVector::BOUNDARY_TYPE_Outer),
       "Ellipse", false},
      {"B-spline",
       CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                           ICurvePrimitive::CreateBsplineCurve(bspline)),
       "Nurbs", false},
  };
  // The primitive was built from this curve and must not depend on its arrays any longer, since
  // the B-spline row is read after this release.
  bspline.ReleaseMem();
  for (const Case &c : cases) {
    DGNCurve curve = Single(c.curves);
    ASSERT_EQ(curve.CurveDataCount(), 1u) << c.name;
    EXPECT_EQ(Kind(curve.CurveDataAt(0)), c.kind) << c.name;
    // A single line does not answer whether it is closed, so the Closed helper would report a
    // failure for it.
    if (std::string(c.kind) != "Line") {
      EXPECT_EQ(Closed(curve, 0), c.closed) << c.name;
    }
  }
}

TEST(Curve, RefusesALineStringWithANaNAndCurveVectorsWithoutPrimitives) {
  ScopedProducerContext context(false);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One NaN coordinate rejects the whole line string; the good first point is not kept as a
  // shortened curve.
  EXPECT_EQ(Single(LineStringVector({{0, 0, 0}, {1, nan, 0}})).CurveDataCount(),
            0u);
  EXPECT_EQ(Single(CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open))
                .CurveDataCount(),
            0u);
  // A null curve vector has to give an empty curve object instead of a crash, the same result as a
  // vector without primitives.
  EXPECT_EQ(Single(CurveVectorPtr()).CurveDataCount(), 0u);
}

TEST(Curve, CurveDataAtPastTheEndThrowsTheStandardError) {
  ScopedProducerContext context(false);
  DGNCurve curve = Single(LineVector());
  // Caught by hand and not with EXPECT_THROW, because the message text is compared as well as the
  // type.
  try {
    curve.CurveDataAt(1);
    FAIL() << "expected std::out_of_range";
  } catch (const std::out_of_range &error) {
    EXPECT_STREQ(error.what(), "invalid vector subscript");
  }
}

TEST(Curve, SeveralPrimitivesGoThroughTheGraphicsPointArrayEachOpen) {
  ScopedProducerContext context(false);
  // The outer boundary would make a lone line string closed. Once further primitives follow, that
  // mark is lost and each piece is reported open.
  CurveVectorPtr chain = LineStringVector({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}},
                                          CurveVector::BOUNDARY_TYPE_Outer);
  // A full circle, again reported open on this path, although on its own with an outer boundary it
  // would be closed.
  chain->Add(
      ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 3)));
  MSBsplineCurve bspline{};
  bspline.Zero();
  const std::vector<DPoint3d> poles{{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
  const std::vector<double> weights{1, 0.5, 0.5, 1};
  ASSERT_EQ(
      bspline.Populate(poles.data(), weights.data(), 4, nullptr, 4, false),
      SUCCESS);
  // The primitive has to hold its own copy of the poles and weights: the local curve is released
  // next, and pole 1 is still read further down.
  chain->Add(ICurvePrimitive::CreateBsplineCurve(bspline));
  bspline.ReleaseMem();
  // On this path a plain line comes out as a polyline, not as line data as it would alone.
  chain->Add(ICurvePrimitive::CreateLine(DSegment3d::From(4, 0, 0, 5, 0, 0)));

  DGNCurve curve = Single(chain);
  EXPECT_EQ(Kinds(curve), (std::vector<std::string>{"PolyLine", "Ellipse",
                                                    "Nurbs", "PolyLine"}));
  for (std::size_t i = 0; i < curve.CurveDataCount(); ++i)
    EXPECT_FALSE(Closed(curve, i)) << i;

  // The rational B-spline's poles come back unweighted.
  auto *nurbs = dynamic_cast<INurbsCurveData *>(curve.CurveDataAt(2));
  // Fatal, because the pointer is used next and the cast gives null if the third piece is not a
  // B-spline.
  ASSERT_NE(nurbs, nullptr);
  double x = 0, y = 0, z = 0, w = 0;
  ASSERT_EQ(nurbs->PoleAt(1, x, y, z, w), DataReturnCodeEnum::Success);
  // The weight at pole 1 is 0.5, so one division too few or too many would show as x = 0.5 or x =
  // 2 in place of 1.
  EXPECT_DOUBLE_EQ(x, 1.0);
  EXPECT_DOUBLE_EQ(y, 2.0);
  EXPECT_EQ(w, 0.5);
}

TEST(Curve, ReadsLineStringsLongerThanAnyFixedBufferWhole) {
  ScopedProducerContext context(false);
  std::vector<DPoint3d> points;
  for (int i = 0; i < 12000; ++i)
    points.push_back(DPoint3d{double(i), double(i % 7), 0});
  CurveVectorPtr chain = LineStringVector(points);
  // A second primitive forces the graphics point array; a vector holding the line string alone
  // would take the single-primitive path and leave the array untested.
  chain->Add(
      ICurvePrimitive::CreateLine(DSegment3d::From(11999, 0, 0, 0, 0, 0)));
  DGNCurve curve = Single(chain);
  ASSERT_EQ(Kinds(curve), (std::vector<std::string>{"PolyLine", "PolyLine"}));
  auto *polyline = dynamic_cast<IPolyLineData *>(curve.CurveDataAt(0));
  std::uint32_t count = 0;
  polyline->PointCount(count);
  // The exact count and the last point together show that nothing was cut off or split into
  // several polylines.
  EXPECT_EQ(count, 12000u);
  double x = 0, y = 0, z = 0;
  ASSERT_EQ(polyline->PointAt(11999, x, y, z), DataReturnCodeEnum::Success);
  EXPECT_EQ(x, 11999.0);
}

TEST(Curve, ALonePointInTheArrayEndsTheReadingAndKeepsWhatCameBefore) {
  ScopedProducerContext context(false);
  HostSwitches::ScopedAssertEnabled asserts(true);
  CurveVectorPtr mixed = LineVector();
  // The lone point sits between two lines. The line before it survives, while the one added after
  // it never reaches the curve, so a single polyline remains.
  mixed->Add(
      ICurvePrimitive::CreatePointString(std::vector<DPoint3d>{{5, 5, 0}}));
  mixed->Add(ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 2, 0, 0)));
  EXPECT_EQ(Kinds(Single(mixed)), (std::vector<std::string>{"PolyLine"}));
}

// Holds one merge with its expected segments as JSON text. Each pair is the running number of data
// objects so far, followed by the priority of the vector that added them.
struct MergeCase {
  const char *name;
  std::vector<CurveVectorPtr> curves;
  std::vector<std::int64_t> priorities;
  const char *segments;
};

TEST(Curve, MergedCurvesRecordCumulativeSegments) {
  ScopedProducerContext context(true);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // In the first case the chain adds two objects, so the totals run 1, 3, 4. In the second the
  // priorities wrap around: vector 2 takes entry 2 mod 2 = 0, which is 10. In the third the
  // refused vector writes no segment yet still uses up 20, so the last line gets 30 and not 20.
  const MergeCase cases[] = {
      {"1, 2 and 1 data objects",
       {LineVector(), ChainVector(), LineVector()},
       {10, 20, 30},
       R"([[1,10],[3,20],[4,30]])"},
      {"more vectors than priorities",
       {LineVector(), LineVector(), LineVector()},
       {10, 20},
       R"([[1,10],[2,20],[3,10]])"},
      {"a NaN line string adds nothing but takes its priority",
       {LineVector(), LineStringVector({{0, 0, 0}, {nan, 0, 0}}), LineVector()},
       {10, 20, 30},
       R"([[1,10],[2,30]])"},
  };
  for (const MergeCase &c : cases) {
    DGNCurve curve(&c.curves, "m", UTF16String("Line"), UnitTypeEnum::Meter,
                   kUnit, c.priorities);
    EXPECT_TRUE(curve.IsMerged()) << c.name;
    // Compared as complete text, so key order and spacing count too. No properties have been
    // collected here, which is why the second list is empty.
    EXPECT_EQ(CurveMergeData(curve), std::string(R"({"segments":)") +
                                         c.segments +
                                         R"(,"segmentProperties":[]})")
        << c.name;
  }
}

TEST(Curve, AnswersCurveMergeDataOnlyWhenMergedIn2dAndNothingIn3d) {
  std::vector<CurveVectorPtr> two{LineVector(), LineVector()};
  {
    // Passing false selects the 3D case: even a curve built with priorities answers no extension
    // data, and setting its display priority has no effect.
    ScopedProducerContext context(false);
    DGNCurve merged(&two, "m", UTF16String(), UnitTypeEnum::Meter, kUnit,
                    {1, 2});
    EXPECT_EQ(CurveMergeData(merged), std::nullopt);
    EXPECT_EQ(GeometryInfoData(merged), std::nullopt);
    merged.SetDisplayPriority(7);
    EXPECT_EQ(merged.DisplayPriority(), 0);
  }
  ScopedProducerContext context(true);
  // An empty priority list is what makes a curve unmerged; two vectors still give two data
  // objects. It then answers geometry info but no merge data.
  DGNCurve unmerged(&two, "u", UTF16String(), UnitTypeEnum::Meter, kUnit, {});
  EXPECT_FALSE(unmerged.IsMerged());
  EXPECT_EQ(unmerged.CurveDataCount(), 2u);
  EXPECT_EQ(CurveMergeData(unmerged), std::nullopt);
  EXPECT_TRUE(GeometryInfoData(unmerged).has_value());
  // A null list with one priority still counts as merged, so the answer is an empty segment list
  // and not a missing value.
  DGNCurve empty(nullptr, "e", UTF16String(), UnitTypeEnum::Meter, kUnit, {1});
  EXPECT_EQ(empty.CurveDataCount(), 0u);
  EXPECT_EQ(CurveMergeData(empty),
            std::string(R"({"segments":[],"segmentProperties":[]})"));
}

TEST(Curve, TheCurveMergeAnswerIsTheSameAtEveryQuery) {
  ScopedProducerContext context(true);
  std::vector<CurveVectorPtr> two{LineVector(), LineVector()};
  DGNCurve curve(&two, "m", UTF16String(), UnitTypeEnum::Meter, kUnit, {1, 2});
  // Without source elements there is nothing to collect, so the property list must stay empty and
  // the answer must not change between queries.
  curve.CollectSegmentProperties();
  const auto first = CurveMergeData(curve);
  EXPECT_EQ(CurveMergeData(curve), first);
  EXPECT_EQ(curve.Segments().SegmentProperties().size(), 0u);
  EXPECT_TRUE(curve.IsThreadSafe());
}

TEST(Curve, LetsGoOfItsSourceElementsOnceTheirPropertiesAreCollected) {
  ScopedProducerContext context(true);
  std::vector<CurveVectorPtr> two{LineVector(), LineVector()};
  auto descr = DgnPlatform::MSElementDescr::Create(
      std::make_shared<standin::ElementData>(), nullptr);
  // Both handles share one descriptor, which brings its use count to 3: the local pointer and
  // these two.
  const std::vector<DgnPlatform::ElementHandle> sources{
      DgnPlatform::ElementHandle(descr, nullptr),
      DgnPlatform::ElementHandle(descr, nullptr)};
  // Both kinds must let go of their sources: an unmerged curve has no segments to describe, yet it
  // must not keep the elements alive either.
  for (bool merged : {true, false}) {
    DGNCurve curve(&two, "m", UTF16String(), UnitTypeEnum::Meter, kUnit,
                   merged ? std::vector<std::int64_t>{1, 2}
                          : std::vector<std::int64_t>{});
    curve.SetSourceElements(sources);
    EXPECT_EQ(curve.SourceElements().size(), 2u);
    curve.CollectSegmentProperties();
    EXPECT_TRUE(curve.SourceElements().empty()) << "merged " << merged;
  }
  // A handle left behind by either curve, in a cache for instance, would push the count above 3.
  EXPECT_EQ(descr.use_count(), 3) << "only the test's handles hold the element";
}

TEST(Curve, AnswersTheSharedGeometryBehaviour) {
  ScopedProducerContext context(true);
  DGNCurve curve = Single(LineVector());
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  EXPECT_EQ(curve.DisplayLengthUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Meter);
  // The variable still holds Meter from the call before, so reading Unset proves that the angle
  // unit was written, even though the answer is Specified.
  EXPECT_EQ(curve.DisplayAngleUnit(unit), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(unit, UnitTypeEnum::Unset);
  EXPECT_EQ(curve.LinearTolerance(), -1.0);
  EXPECT_EQ(curve.Transform(), nullptr);
  // In this 2D context the new priority takes effect, in contrast to the 3D case, where it stays
  // 0.
  curve.SetDisplayPriority(7);
  EXPECT_EQ(curve.DisplayPriority(), 7);
}

} // namespace
