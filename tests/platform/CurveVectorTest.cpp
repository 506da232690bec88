// Curve vectors and their primitives, ellipse ranges and transforms, and the
// graphics point array.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DgnPlatform/GPArray.h"
#include "Geom/GeomApi.h"

using namespace Bentley;
using Bentley::DgnPlatform::GPArray;

namespace {

constexpr double kPi = 3.14159265358979323846;

// Compares axis by axis, so the tolerance bounds each coordinate's difference and not the distance
// between the points. A failure names the coordinate but points at this helper, not at the calling
// test.
void ExpectNear(const DPoint3d& a, const DPoint3d& b,
                double tolerance = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

// Builds an open curve through Populate with no knots given. Leaving out the weights passes a null
// pointer and makes the curve non-rational; otherwise there must be one weight per pole. The
// caller frees the result with ReleaseMem.
MSBsplineCurve MakeCurve(std::vector<DPoint3d> poles, int order,
                         const std::vector<double>& weights = {}) {
  MSBsplineCurve curve{};
  curve.Populate(poles.data(), weights.empty() ? nullptr : weights.data(),
                 static_cast<int>(poles.size()), nullptr, order, false);
  return curve;
}

// Runs one primitive of each listed kind against all the typed accessors, then checks that a
// B-spline is copied and that unusable input gives a null pointer.
TEST(CurvePrimitiveTest, EachKindAnswersOnlyItsOwnAccessor) {
  MSBsplineCurve bspline = MakeCurve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 3);
  std::vector<DPoint3d> points = {{0, 0, 0}, {1, 0, 0}};
  struct Case {
    ICurvePrimitivePtr primitive;
    ICurvePrimitive::CurvePrimitiveType type;
  };
  const Case cases[] = {
      {ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 1, 0, 0)),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Line},
      {ICurvePrimitive::CreateLineString(points),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_LineString},
      {ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 1)),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc},
      {ICurvePrimitive::CreateBsplineCurve(bspline),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_BsplineCurve},
      {ICurvePrimitive::CreatePointString(points),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_PointString},
      {ICurvePrimitive::CreateChildCurveVector(
           CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open)),
       ICurvePrimitive::CURVE_PRIMITIVE_TYPE_CurveVector},
  };
  for (const Case& c : cases) {
    // Fatal, because the next line dereferences the pointer.
    ASSERT_TRUE(c.primitive.IsValid()) << c.type;
    const ICurvePrimitive& p = *c.primitive;
    EXPECT_EQ(p.GetCurvePrimitiveType(), c.type);
    // The accessors are compared with literal numbers, so these lines also pin the enumerators'
    // values: Line must be 1 and CurveVector 8. Renumbering the enum fails here even if the
    // accessors still work.
    EXPECT_EQ(p.GetLineCP() != nullptr, c.type == 1) << c.type;
    EXPECT_EQ(p.GetLineStringCP() != nullptr, c.type == 2) << c.type;
    EXPECT_EQ(p.GetArcCP() != nullptr, c.type == 3) << c.type;
    EXPECT_EQ(p.GetBsplineCurveCP() != nullptr, c.type == 4) << c.type;
    EXPECT_EQ(p.GetPointStringCP() != nullptr, c.type == 7) << c.type;
    EXPECT_EQ(p.GetChildCurveVectorCP() != nullptr, c.type == 8) << c.type;
  }
  // The primitive keeps its own copy of the B-spline.
  EXPECT_NE(cases[3].primitive->GetBsplineCurveCP()->poles, bspline.poles);
  // The source is freed before the next check, so the primitive's curve has to stand without it.
  bspline.ReleaseMem();
  EXPECT_TRUE(cases[3].primitive->GetBsplineCurveCP()->IsValid());
  // A zeroed curve has no poles. The factory answers with a null pointer, not with a primitive
  // that wraps an invalid curve, so callers must test the result before using it.
  MSBsplineCurve invalid{};
  EXPECT_TRUE(ICurvePrimitive::CreateBsplineCurve(invalid).IsNull());
  EXPECT_TRUE(ICurvePrimitive::CreateChildCurveVector(nullptr).IsNull());
}

TEST(CurveVectorTest, SinglePrimitiveAndBoundaryQueries) {
  CurveVectorPtr empty = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  // Invalid stands for "not exactly one primitive". It is the answer here for an empty vector and
  // again below once the loop holds two.
  EXPECT_EQ(empty->HasSingleCurvePrimitive(),
            ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Invalid);
  DRange3d range;
  // With no curves there is no extent, and GetRange says so by its return value. The range must
  // not be used after a false.
  EXPECT_FALSE(empty->GetRange(range));

  CurveVectorPtr loop = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Outer,
      ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 2)));
  EXPECT_EQ(loop->HasSingleCurvePrimitive(),
            ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Arc);
  loop->Add(ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 1, 0, 0)));
  EXPECT_EQ(loop->HasSingleCurvePrimitive(),
            ICurvePrimitive::CURVE_PRIMITIVE_TYPE_Invalid);
  loop->Add(ICurvePrimitivePtr()); // ignored
  EXPECT_EQ(loop->size(), 2u);

  // A closed path is a single loop, while a region may also be a set of loops. Parity and union
  // regions are therefore regions without being closed paths themselves.
  struct Case {
    CurveVector::BoundaryType type;
    bool closedPath, region;
  };
  const Case cases[] = {{CurveVector::BOUNDARY_TYPE_None, false, false},
                        {CurveVector::BOUNDARY_TYPE_Open, false, false},
                        {CurveVector::BOUNDARY_TYPE_Outer, true, true},
                        {CurveVector::BOUNDARY_TYPE_Inner, true, true},
                        {CurveVector::BOUNDARY_TYPE_ParityRegion, false, true},
                        {CurveVector::BOUNDARY_TYPE_UnionRegion, false, true}};
  for (const Case& c : cases) {
    CurveVectorPtr curves = CurveVector::Create(c.type);
    EXPECT_EQ(curves->IsClosedPath(), c.closedPath) << c.type;
    EXPECT_EQ(curves->IsAnyRegionType(), c.region) << c.type;
  }

  CurveVectorPtr region =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
  // Adding a curve vector, not a primitive, stores it as a child primitive. That is why the
  // region's single primitive has the CurveVector kind.
  region->Add(loop);
  EXPECT_EQ(region->HasSingleCurvePrimitive(),
            ICurvePrimitive::CURVE_PRIMITIVE_TYPE_CurveVector);
  // Counts the leaves, the arc and the line. The wrapper around the loop is left out, or the
  // answer would be 3.
  EXPECT_EQ(region->CountPrimitivesBelow(), 2u);
  // The arc of radius 2 sets the whole box, since the line from x = 0 to 1 lies inside it.
  ASSERT_TRUE(region->GetRange(range));
  EXPECT_TRUE(
      range.IsEqual(DRange3d::From(DPoint3d{-2, -2, 0}, DPoint3d{2, 2, 0})));

  // Clones are deep: transforming one leaves the other.
  CurveVectorPtr copy = region->Clone();
  ASSERT_TRUE(copy->TransformInPlace(Transform::FromTranslation({10, 0, 0})));
  ASSERT_TRUE(region->GetRange(range));
  EXPECT_EQ(range.low.x, -2);
  ASSERT_TRUE(copy->GetRange(range));
  // The copy's low x is -2 + 10 = 8, while the region checked just above still has -2.
  EXPECT_EQ(range.low.x, 8);
}

// An arc's point at angle t is centre + cos t * first vector + sin t * second vector. Its box
// depends on the two ends and on those axis extremes that the sweep passes.
TEST(EllipseTest, ArcRangesAreExactInAnyPlane) {
  struct Case {
    DEllipse3d arc;
    DRange3d range;
  };
  double r = std::sqrt(0.5);
  // The last two numbers of each arc are the start angle and the sweep, not the end angle. In the
  // second case the arc stops at 225 degrees, short of the bottom at 270, so its low y is -r and
  // not -1.
  const Case cases[] = {
      // A quarter circle: the ends only.
      {DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, kPi / 2),
       {{0, 0, 0}, {1, 1, 0}}},
      // 45 to 225 degrees: through the top and the left.
      {DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, kPi / 4, kPi),
       {{-1, -r, 0}, {r, 1, 0}}},
      // Clockwise from 0 to -90 degrees.
      {DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 0, -kPi / 2),
       {{0, -1, 0}, {1, 0, 0}}},
      // A full circle tilted about x by 45 degrees: z spans +- sqrt(1/2).
      {DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, r, r}, 0, 2 * kPi),
       {{-1, -r, -r}, {1, r, r}}},
      // Conjugate, not perpendicular, vectors: x = cos t + sin t peaks at sqrt 2.
      {DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0, 2 * kPi),
       {{-std::sqrt(2.0), -1, 0}, {std::sqrt(2.0), 1, 0}}},
  };
  for (const Case& c : cases) {
    DRange3d range = c.arc.GetRange();
    // Tighter than the helper's default: at values near 1 this leaves room for just a few rounding
    // steps.
    ExpectNear(range.low, c.range.low, 1e-15);
    ExpectNear(range.high, c.range.high, 1e-15);
  }
}

TEST(EllipseTest, TransformKeepsAnglesAndMapsTheCurve) {
  DEllipse3d arc =
      DEllipse3d::FromVectors({1, 2, 3}, {2, 0, 0}, {0, 1, 0}, 0.3, 1.9);
  // Each group of four is a matrix row with its translation: x' = x + 2y + 5, y' = y + 6, z' = 3z
  // + 7. The shear turns the vectors (2,0,0) and (0,1,0) into (2,0,0) and (2,1,0), which are no
  // longer perpendicular.
  Transform t = Transform::FromRowValues(1, 2, 0, 5, 0, 1, 0, 6, 0, 0, 3, 7);
  DEllipse3d image;
  t.Multiply(image, arc);
  // An affine map acts on the centre and the two vectors alone, so the angles must come through
  // unchanged and are compared exactly.
  EXPECT_EQ(image.start, arc.start);
  EXPECT_EQ(image.sweep, arc.sweep);
  // The values are the arc's start angle, one inside the sweep, and the end angle 0.3 + 1.9 = 2.2.
  for (double u : {0.3, 1.0, 2.2}) {
    DPoint3d expected = arc.Evaluate(u);
    t.Multiply(expected);
    ExpectNear(image.Evaluate(u), expected);
  }
  // Through its principal form and back.
  DPoint3d center;
  RotMatrix matrix;
  double r0, r1, theta0, sweep;
  // The principal form has perpendicular axes, so its start angle and vectors may differ from
  // those of the sheared image. Only the end points are compared after the round trip.
  ASSERT_TRUE(image.GetScaledRotMatrix(center, matrix, r0, r1, theta0, sweep));
  DEllipse3d again =
      DEllipse3d::FromScaledRotMatrix(center, matrix, r0, r1, theta0, sweep);
  ExpectNear(again.StartPoint(), image.StartPoint(), 1e-12);
  ExpectNear(again.EndPoint(), image.EndPoint(), 1e-12);
}

TEST(CurveVectorTest, RangeUnderATransformIsTheTransformedCurvesExtent) {
  // A unit circle under a 2:1 scale turned by 30 degrees: an ellipse whose
  // box half-widths are sqrt((2 cos a)^2 + (sin a)^2) and the like.
  CurveVectorPtr circle = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Outer,
      ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 1)));
  double a = kPi / 6;
  RotMatrix scaled;
  // The right-hand factor acts first: stretch x by 2, then turn about z. The other order would
  // stretch along the fixed x axis and give a different ellipse.
  scaled.InitProduct(RotMatrix::FromAxisAndRotationAngle(2, a),
                     RotMatrix::FromScaleFactors(2, 1, 1));
  DRange3d range;
  ASSERT_TRUE(circle->GetRange(range, Transform::From(scaled)));
  // With a = 30 degrees the half-widths are about 1.803 and 1.323. Transforming the circle's box
  // instead of the curve would give 2 cos a + sin a, about 2.232, in x.
  double hx = std::hypot(2 * std::cos(a), std::sin(a));
  double hy = std::hypot(2 * std::sin(a), std::cos(a));
  EXPECT_NEAR(range.high.x, hx, 1e-14);
  EXPECT_NEAR(range.low.y, -hy, 1e-14);
  ASSERT_TRUE(circle->GetRange(range));
  EXPECT_EQ(range.high.x, 1); // the vector itself is unchanged
}

// Writes a chain of mixed curves into one array and reads it back with a single running index.
// Each successful read moves the index past what it read, so the reads must follow the order of
// the Add calls.
TEST(GPArrayTest, CurvesReadBackInOrderAndLongLineStringsJoin) {
  CurveVectorPtr chain = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  chain->Add(ICurvePrimitive::CreateLine(DSegment3d::From(0, 0, 0, 1, 0, 0)));
  // The quarter arc runs from (1,0), where the line ends, to (2,1), where the B-spline starts.
  chain->Add(ICurvePrimitive::CreateArc(
      DEllipse3d::FromVectors({1, 1, 0}, {0, -1, 0}, {1, 0, 0}, 0, kPi / 2)));
  // The middle weight of 0.5 makes the curve rational, which the array has to report as its own
  // curve type.
  MSBsplineCurve curve =
      MakeCurve({{2, 1, 0}, {3, 2, 0}, {4, 1, 0}}, 3, {1, 0.5, 1});
  chain->Add(ICurvePrimitive::CreateBsplineCurve(curve));
  std::vector<DPoint3d> many;
  for (int i = 0; i < 7; ++i)
    many.push_back(DPoint3d{4.0 + i, 1, 0});
  CurveVectorPtr child = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open, ICurvePrimitive::CreateLineString(many));
  // The child's line string is written in place among the other curves, with no entry for the
  // nesting.
  chain->Add(child);
  chain->Add(
      ICurvePrimitive::CreatePointString(std::vector<DPoint3d>{{9, 9, 9}}));

  GPArray* array = GPArray::Grab();
  ASSERT_NE(array, nullptr);
  ASSERT_TRUE(array->Add(*chain));
  EXPECT_EQ(array->GetCount(), 2 + 3 + 3 + 7 + 1);

  int index = 0;
  DPoint3d buffer[4];
  int n = 0;
  ASSERT_EQ(array->GetCurveType(index), GPArray::CURVE_TYPE_LineString);
  ASSERT_TRUE(array->GetLineString(&index, buffer, &n, 4));
  EXPECT_EQ(n, 2);
  EXPECT_EQ(index, 2);

  DEllipse3d ellipse;
  // A read of the wrong kind must leave the index where it is, because GetEllipse starts from the
  // same index next.
  EXPECT_FALSE(
      array->GetLineString(&index, buffer, &n, 4)); // an ellipse stands here
  ASSERT_TRUE(array->GetEllipse(&index, &ellipse));
  ExpectNear(ellipse.EndPoint(), DPoint3d{2, 1, 0});
  EXPECT_EQ(ellipse.sweep, kPi / 2);

  ASSERT_EQ(array->GetCurveType(index), GPArray::CURVE_TYPE_RationalBspline);
  MSBsplineCurve read{};
  ASSERT_TRUE(array->GetBCurve(&index, &read));
  ExpectNear(read.FractionToPoint(0.3), curve.FractionToPoint(0.3));
  read.ReleaseMem();
  curve.ReleaseMem();

  // Seven points through a four-point buffer: 4, then 4 from the shared
  // fourth point on.
  ASSERT_TRUE(array->GetLineString(&index, buffer, &n, 4));
  EXPECT_EQ(n, 4);
  EXPECT_EQ(buffer[3].x, 7);
  ASSERT_TRUE(array->GetLineString(&index, buffer, &n, 4));
  EXPECT_EQ(n, 4);
  // The fourth point comes back as the first of the next piece. Without the repeat, the segment
  // from x = 7 to 8 would be lost between the two reads; 4 + 4 - 1 = 7 points in all.
  EXPECT_EQ(buffer[0].x, 7);
  EXPECT_EQ(buffer[3].x, 10);
  EXPECT_EQ(array->GetCurveType(index),
            GPArray::CURVE_TYPE_None); // the lone point
  EXPECT_EQ(index, array->GetCount() - 1);
  EXPECT_FALSE(array->GetLineString(&index, buffer, &n, 1));
  // An index equal to the count is allowed and answers None. The lone point answers None as well,
  // so None by itself does not mean the end of the array.
  EXPECT_EQ(array->GetCurveType(array->GetCount()), GPArray::CURVE_TYPE_None);

  // Drop hands the array back to the pool, so the pointer must not be used after it. Each Grab
  // needs its Drop.
  GPArray::Drop(array);
  GPArray* again = GPArray::Grab();
  EXPECT_EQ(again->GetCount(), 0); // pooled arrays come back empty
  // Add reports whether it had something to write, so an empty curve vector gives false.
  EXPECT_FALSE(
      again->Add(*CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open)));
  GPArray::Drop(again);
}

// Changes one setting on the clone and resets the original, to show that the clone starts with the
// original's values but shares no state with it.
TEST(FacetOptionsTest, ClonesAreIndependentAndDefaultsRestore) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  options->SetChordTolerance(0.005);
  options->SetNormalsRequired(true);
  IFacetOptionsPtr copy = options->Clone();
  copy->SetChordTolerance(1.0);
  EXPECT_EQ(options->GetChordTolerance(), 0.005);
  EXPECT_TRUE(copy->GetNormalsRequired());
  options->SetDefaults();
  EXPECT_EQ(options->GetChordTolerance(), 0.0);
  EXPECT_FALSE(options->GetNormalsRequired());
  EXPECT_EQ(options->GetAngleTolerance(), kPi / 8);
  // Options for curves start with a finer angle, 15 degrees against the usual 22.5.
  EXPECT_EQ(IFacetOptions::CreateForCurves()->GetAngleTolerance(), kPi / 12);
}

} // namespace
