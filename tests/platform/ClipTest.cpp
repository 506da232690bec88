// Clip planes, prisms and the exact clipping of curves; clip vectors with
// masks, their ranges and point classification.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "DgnPlatform/ClipVector.h"
#include "Geom/ClipPlaneSet.h"
#include "Geom/GeomApi.h"

using namespace Bentley;
using Bentley::DgnPlatform::ClipVector;
using Bentley::DgnPlatform::ClipVectorPtr;

namespace {

constexpr double kPi = 3.14159265358979323846;

// The square [0, 10] x [0, 10], counter-clockwise.
const std::vector<DPoint2d> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
// An L: the square without its upper right quarter [5, 10] x [5, 10].
const std::vector<DPoint2d> kEll = {{0, 0}, {10, 0}, {10, 5},
                                    {5, 5}, {5, 10}, {0, 10}};

// With low and high left null the prism has no limit in z, which is why a point at z = 100 can be
// inside it.
ClipPlaneSet Prism(const std::vector<DPoint2d>& polygon,
                   const double* low = nullptr, const double* high = nullptr) {
  return ClipPlaneSet::FromPrism(polygon.data(), polygon.size(), low, high);
}

CurveVectorPtr Open(ICurvePrimitivePtr primitive) {
  return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                             std::move(primitive));
}

CurveVectorPtr Line(DPoint3d a, DPoint3d b) {
  return Open(ICurvePrimitive::CreateLine(DSegment3d{{a, b}}));
}

// For input the clipper is expected to accept. A refusal is recorded as a test failure, but the
// pieces gathered so far are still returned, so a test that expects refusal must call
// ClipCurveVector directly.
bvector<CurveVectorPtr> Clip(const ClipPlaneSet& set,
                             const CurveVector& curves) {
  bvector<CurveVectorPtr> pieces;
  EXPECT_TRUE(set.ClipCurveVector(curves, pieces));
  return pieces;
}

// Reads lines and line strings only; arcs, curves and point strings add nothing. Two separate
// lines that meet would list their shared point twice, so the number of points also shows whether
// a run was merged into one line string.
std::vector<DPoint3d> PointsOf(const CurveVector& piece) {
  std::vector<DPoint3d> points;
  for (const ICurvePrimitivePtr& p : piece) {
    if (const DSegment3d* s = p->GetLineCP())
      points.insert(points.end(), {s->point[0], s->point[1]});
    else if (const bvector<DPoint3d>* ls = p->GetLineStringCP())
      points.insert(points.end(), ls->begin(), ls->end());
  }
  return points;
}

// Exact equality of point lists.
void ExpectPoints(const std::vector<DPoint3d>& actual,
                  const std::vector<DPoint3d>& expected) {
  // A fatal assertion leaves only this helper, not the calling test. It comes first because the
  // loop indexes both lists by the same i.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(actual[i].IsEqual(expected[i]))
        << i << ": " << actual[i].x << ", " << actual[i].y;
}

// The caller owns the arrays of the returned curve and must call ReleaseMem. The status of
// Populate is dropped, so a caller has to check IsValid. With null knots, four poles form a single
// Bezier span and five poles form two spans.
MSBsplineCurve Cubic(std::vector<DPoint3d> poles,
                     const std::vector<double>& weights = {}) {
  MSBsplineCurve curve{};
  curve.Populate(poles.data(), weights.empty() ? nullptr : weights.data(),
                 static_cast<int>(poles.size()), nullptr, 4, false);
  return curve;
}

// The point of `curve` nearest to `point`, by sampling then bisection on the
// parameter; the distance to it.
double DistanceToCurve(const MSBsplineCurve& curve, const DPoint3d& point) {
  // The coarse pass over 2001 parameters picks the neighbourhood of the nearest point. Without it
  // the refinement could settle on another part of the curve that merely comes close.
  double best = 1e300;
  double bestF = 0;
  for (int i = 0; i <= 2000; ++i) {
    double f = i / 2000.0;
    double d = curve.FractionToPoint(f).Distance(point);
    if (d < best) {
      best = d;
      bestF = f;
    }
  }
  // Each round halves the step and tries one point on either side of the best parameter. All steps
  // together add up to less than 1/2000, so the search stays within one sample spacing of where it
  // began. Clamping keeps the parameter on the curve.
  double step = 1.0 / 2000.0;
  for (int i = 0; i < 60; ++i) {
    step /= 2;
    for (double f : {bestF - step, bestF + step}) {
      double d = curve.FractionToPoint(std::clamp(f, 0.0, 1.0)).Distance(point);
      if (d < best) {
        best = d;
        bestF = std::clamp(f, 0.0, 1.0);
      }
    }
  }
  return best;
}

} // namespace

TEST(ClipPlaneTest, PrismsKeepTheirInsideAndTheirBoundary) {
  double low = -1, high = 2;
  struct Case {
    const char* name;
    ClipPlaneSet set;
    DPoint3d point;
    // The two flags differ only for points on the boundary: inside by default, outside when
    // IsPointInside gets true as its second argument. The edge point (10, 5, 0) is such a case.
    bool inside;
    bool insideWhenOnIsOutside;
  };
  // The reverse iterators give the same square in clockwise order, which must not turn the prism
  // inside out.
  std::vector<DPoint2d> clockwise(kSquare.rbegin(), kSquare.rend());
  // Still the plain square, with its start doubled, its end closed and an extra point at (5, 10)
  // on a straight edge.
  std::vector<DPoint2d> closedWithRepeats = {
      {0, 0}, {0, 0}, {10, 0}, {10, 10}, {5, 10}, {0, 10}, {0, 0}};
  // The depth cases use the limits -1 and 2, so z = -2 and z = 3 fall outside while z = 1 is kept.
  // Polygons without area give a set that contains nothing, not even a point on the polygon
  // itself.
  const Case cases[] = {
      {"centre", Prism(kSquare), {5, 5, 100}, true, true},
      {"outside", Prism(kSquare), {11, 5, 0}, false, false},
      {"on an edge", Prism(kSquare), {10, 5, 0}, true, false},
      {"a corner", Prism(kSquare), {0, 0, 0}, true, false},
      {"clockwise polygon", Prism(clockwise), {5, 5, 0}, true, true},
      {"clockwise, outside", Prism(clockwise), {-1, 5, 0}, false, false},
      {"repeats and a straight corner",
       Prism(closedWithRepeats),
       {9, 9, 0},
       true,
       true},
      {"below the depth",
       Prism(kSquare, &low, &high),
       {5, 5, -2},
       false,
       false},
      {"above the depth", Prism(kSquare, &low, &high), {5, 5, 3}, false, false},
      {"within the depth", Prism(kSquare, &low, &high), {5, 5, 1}, true, true},
      {"L: an arm", Prism(kEll), {8, 2, 0}, true, true},
      {"L: the notch", Prism(kEll), {8, 8, 0}, false, false},
      {"L: the inner corner's edge", Prism(kEll), {7, 5, 0}, true, false},
      {"no area", Prism({{0, 0}, {5, 0}, {10, 0}}), {5, 0, 0}, false, false},
      {"two corners", Prism({{0, 0}, {5, 5}}), {1, 1, 0}, false, false},
  };
  for (const Case& c : cases) {
    // Adds the case's name to each failure message within the loop body.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.set.IsPointInside(c.point), c.inside);
    EXPECT_EQ(c.set.IsPointInside(c.point, true), c.insideWhenOnIsOutside);
  }
  EXPECT_EQ(Prism(kSquare).size(), 1u);
  EXPECT_GT(Prism(kEll).size(), 1u); // concave: one convex set per triangle
}

TEST(ClipPlaneTest, ClassifiesPointsAndTransformsPlanes) {
  ClipPlaneSet set = Prism(kSquare);
  std::vector<DPoint3d> in = {{1, 1, 0}, {9, 9, 0}},
                        out = {{-1, 1, 0}, {11, 9, 0}},
                        mixed = {{1, 1, 0}, {11, 9, 0}};
  // The answer is about all the points together: one point inside and one outside give Ambiguous.
  EXPECT_EQ(set.ClassifyPointContainment(in.data(), in.size(), false),
            ClipPlaneContainment::StronglyInside);
  EXPECT_EQ(set.ClassifyPointContainment(out.data(), out.size(), false),
            ClipPlaneContainment::StronglyOutside);
  EXPECT_EQ(set.ClassifyPointContainment(mixed.data(), mixed.size(), false),
            ClipPlaneContainment::Ambiguous);

  // Shifted by (100, 0, 0) and turned a quarter about z: the square becomes
  // [90, 100] x [0, 10].
  Transform turn = Transform::From(
      RotMatrix::FromAxisAndRotationAngle(2, kPi / 2), DPoint3d{100, 0, 0});
  ASSERT_TRUE(set.TransformInPlace(turn));
  EXPECT_TRUE(set.IsPointInside({95, 5, 0}));
  EXPECT_FALSE(set.IsPointInside({5, 5, 0}));
  // The image of the corner (0, 10). The turn is only accurate to rounding, and the corner must
  // count as inside all the same.
  EXPECT_TRUE(set.IsPointInside({90, 0, 0}));
  // The row for y is all zero, which flattens space onto a plane, so there is no inverse to carry
  // the planes over with.
  Transform flat = Transform::FromRowValues(1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  EXPECT_FALSE(set.TransformInPlace(flat)); // not invertible: unchanged
  EXPECT_TRUE(set.IsPointInside({95, 5, 0}));
}

TEST(ClipCurveTest, LinesAreCutExactlyAtTheBoundary) {
  ClipPlaneSet square = Prism(kSquare), ell = Prism(kEll);
  struct Case {
    const char* name;
    // A reference, so the two prisms must stay alive as long as the table does.
    const ClipPlaneSet& set;
    DPoint3d a, b;
    std::vector<std::vector<DPoint3d>> pieces;
  };
  // The slanted line climbs 7 over a width of 14, so from (-2, 3) it reaches y = 4 at x = 0 and y
  // = 9 at x = 10. Touching the square in a single corner yields no piece, yet a line of zero
  // length inside is kept. A line along an edge is kept whole, since the boundary belongs to the
  // inside.
  const Case cases[] = {
      {"inside", square, {1, 1, 0}, {9, 2, 0}, {{{1, 1, 0}, {9, 2, 0}}}},
      {"crossing once",
       square,
       {5, 3, 0},
       {15, 3, 0},
       {{{5, 3, 0}, {10, 3, 0}}}},
      {"crossing twice",
       square,
       {-7, 3, 0},
       {13, 3, 0},
       {{{0, 3, 0}, {10, 3, 0}}}},
      {"slanted through",
       square,
       {-2, 3, 0},
       {12, 10, 0},
       {{{0, 4, 0}, {10, 9, 0}}}},
      {"outside", square, {11, 0, 0}, {11, 10, 0}, {}},
      {"along an edge", square, {2, 0, 0}, {8, 0, 0}, {{{2, 0, 0}, {8, 0, 0}}}},
      {"touching a corner", square, {10, 10, 0}, {12, 12, 0}, {}},
      {"a point inside",
       square,
       {3, 3, 0},
       {3, 3, 0},
       {{{3, 3, 0}, {3, 3, 0}}}},
      {"across the notch",
       ell,
       {2, 8, 0},
       {12, 8, 0},
       {{{2, 8, 0}, {5, 8, 0}}}},
      {"along the L's arms",
       ell,
       {2, 3, 0},
       {12, 3, 0},
       {{{2, 3, 0}, {10, 3, 0}}}},
      {"in and out of the L",
       ell,
       {8, -1, 0},
       {8, 12, 0},
       {{{8, 0, 0}, {8, 5, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bvector<CurveVectorPtr> pieces = Clip(c.set, *Line(c.a, c.b));
    // The counts must be fatal checks, because the loops below index the expected lists with the
    // positions of the actual ones.
    ASSERT_EQ(pieces.size(), c.pieces.size());
    for (size_t i = 0; i < pieces.size(); ++i) {
      EXPECT_EQ(pieces[i]->GetBoundaryType(), CurveVector::BOUNDARY_TYPE_Open);
      std::vector<DPoint3d> points = PointsOf(*pieces[i]);
      ASSERT_EQ(points.size(), c.pieces[i].size());
      for (size_t j = 0; j < points.size(); ++j) {
        // Cuts at axis-aligned planes are exact; slanted ones to rounding.
        EXPECT_NEAR(points[j].x, c.pieces[i][j].x, 1e-12);
        EXPECT_NEAR(points[j].y, c.pieces[i][j].y, 1e-12);
      }
    }
  }
  // Repeats the "crossing once" case without a tolerance, which the loop above would not notice.
  bvector<CurveVectorPtr> cut = Clip(square, *Line({5, 3, 0}, {15, 3, 0}));
  EXPECT_EQ(cut[0]->front()->GetLineCP()->point[1].x,
            10.0); // exactly on the boundary
}

TEST(ClipCurveTest, LineStringsAndLoopsKeepTheirRunsJoined) {
  ClipPlaneSet square = Prism(kSquare);
  // In, out through the right edge, back in, out again.
  bvector<DPoint3d> zigzag = {{5, 1, 0}, {15, 2, 0}, {5, 3, 0}, {15, 4, 0}};
  bvector<CurveVectorPtr> pieces =
      Clip(square, *Open(ICurvePrimitive::CreateLineString(zigzag)));
  ASSERT_EQ(pieces.size(), 2u);
  // The first segment climbs from y = 1 to 2 and is cut halfway, at 1.5; the next two are cut at
  // 2.5 and 3.5. The second run keeps its inner vertex (5, 3) and stays one line string.
  ExpectPoints(PointsOf(*pieces[0]), {{5, 1, 0}, {10, 1.5, 0}});
  ExpectPoints(PointsOf(*pieces[1]), {{10, 2.5, 0}, {5, 3, 0}, {10, 3.5, 0}});

  // A closed shape whose start lies inside and whose right part lies out:
  // one run, through the shape's start.
  bvector<DPoint3d> shape = {{5, 5, 0},  {5, 2, 0}, {15, 2, 0},
                             {15, 8, 0}, {5, 8, 0}, {5, 5, 0}};
  // Walking from (5, 5), the loop leaves the square at (10, 2) and returns at (10, 8). The part
  // after the return ends where the first part begins, so the joined run starts at (10, 8) and
  // ends at (10, 2).
  CurveVectorPtr loop =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                          ICurvePrimitive::CreateLineString(shape));
  pieces = Clip(square, *loop);
  ASSERT_EQ(pieces.size(), 1u);
  ASSERT_EQ(pieces[0]->size(), 1u);
  ExpectPoints(PointsOf(*pieces[0]),
               {{10, 8, 0}, {5, 8, 0}, {5, 5, 0}, {5, 2, 0}, {10, 2, 0}});

  // A loop wholly inside stays a closed loop; a complex chain keeps one run
  // through its components.
  bvector<DPoint3d> small = {{1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 1, 0}};
  pieces = Clip(square,
                *CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                                     ICurvePrimitive::CreateLineString(small)));
  ASSERT_EQ(pieces.size(), 1u);
  // Nothing was cut, so the result must still end where it starts.
  EXPECT_TRUE(pieces[0]->IsClosedPath());
  // The two lines share the point (8, 2), and only the second one crosses the edge. Three points
  // in the result, not four, show that the lines were merged.
  CurveVectorPtr chain = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  chain->Add(ICurvePrimitive::CreateLine(DSegment3d{{{2, 2, 0}, {8, 2, 0}}}));
  chain->Add(ICurvePrimitive::CreateLine(DSegment3d{{{8, 2, 0}, {14, 2, 0}}}));
  pieces = Clip(square, *chain);
  ASSERT_EQ(pieces.size(), 1u);
  ExpectPoints(PointsOf(*pieces[0]), {{2, 2, 0}, {8, 2, 0}, {10, 2, 0}});
}

TEST(ClipCurveTest, ArcsAreCutWhereTheyCrossAndKeepTheirEllipse) {
  ClipPlaneSet square = Prism(kSquare);
  struct Case {
    const char* name;
    DEllipse3d arc;
    size_t pieces;
    // The sum is signed, so an arc with a negative sweep must come back negative.
    double sweep; // of all pieces together
  };
  // For the quarter arc x is 9 + 2 cos(angle), which equals 10 at pi / 3 and leaves a sweep of pi
  // / 6. The clockwise half has x = 10 + 2 sin(angle), which never exceeds 10 between 0 and -pi,
  // so it comes back whole.
  const Case cases[] = {
      // Circles of radius 2 across the right and the left edge: half of each
      // lies inside; the left one's half runs through its start (angle 0)
      // and is joined into one arc.
      {"circle across the right edge",
       DEllipse3d::FromCenterRadiusXY({10, 5, 0}, 2), 1, kPi},
      {"circle across the left edge",
       DEllipse3d::FromCenterRadiusXY({0, 5, 0}, 2), 1, kPi},
      {"circle inside", DEllipse3d::FromCenterRadiusXY({5, 5, 0}, 2), 1,
       2 * kPi},
      {"circle outside", DEllipse3d::FromCenterRadiusXY({20, 5, 0}, 2), 0, 0},
      // A quarter arc about (9, 0) from (11, 0), outside, to (9, 2): inside
      // from where x = 10 (angle pi / 3) on.
      {"quarter arc",
       DEllipse3d::FromVectors({9, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0, kPi / 2), 1,
       kPi / 2 - kPi / 3},
      {"clockwise half",
       DEllipse3d::FromVectors({10, 5, 0}, {0, 2, 0}, {2, 0, 0}, 0, -kPi), 1,
       -kPi},
      // A circle about the square's corner: a quarter of it is inside.
      {"corner", DEllipse3d::FromCenterRadiusXY({10, 10, 0}, 3), 1, kPi / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A full ellipse goes in as a closed outer loop and anything else as an open path. A run
    // through the start angle can only be joined when the curve closes on itself.
    CurveVectorPtr curves =
        c.arc.IsFullEllipse()
            ? CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                                  ICurvePrimitive::CreateArc(c.arc))
            : Open(ICurvePrimitive::CreateArc(c.arc));
    bvector<CurveVectorPtr> pieces = Clip(square, *curves);
    ASSERT_EQ(pieces.size(), c.pieces);
    double sweep = 0;
    for (const CurveVectorPtr& piece : pieces) {
      ASSERT_EQ(piece->size(), 1u);
      const DEllipse3d* arc = piece->front()->GetArcCP();
      ASSERT_NE(arc, nullptr);
      // Cutting changes only the start angle and the sweep. The centre and the axis vector must
      // stay those of the source arc, so angles on a piece can be compared with angles on the
      // source.
      EXPECT_TRUE(arc->center.IsEqual(c.arc.center));
      EXPECT_TRUE(arc->vector0.IsEqual(c.arc.vector0));
      sweep += arc->sweep;
      // The samples include both ends, which may lie on the boundary and then count as inside.
      for (double f : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        DPoint3d p = arc->Evaluate(arc->start + f * arc->sweep);
        EXPECT_TRUE(square.IsPointInside(p)) << f;
      }
      // An arc that was not cut has no end on the boundary: the circle inside the square starts
      // and ends at (7, 5).
      if (std::fabs(arc->sweep) == std::fabs(c.arc.sweep))
        continue; // the whole arc
      for (DPoint3d end : {arc->StartPoint(), arc->EndPoint()}) {
        bool onBoundary = std::fabs(end.x - 10) < 1e-9 ||
                          std::fabs(end.y - 10) < 1e-9 ||
                          std::fabs(end.x) < 1e-9 || std::fabs(end.y) < 1e-9;
        // The second test admits the end of the quarter arc, (9, 2), which lies inside the square.
        // Its start lies outside and can never be the end of a piece.
        EXPECT_TRUE(onBoundary || end.IsEqual(c.arc.EndPoint(), 1e-12));
      }
    }
    EXPECT_NEAR(sweep, c.sweep, 1e-12);
  }
}

TEST(ClipCurveTest, BsplinePiecesAreExactSegmentsEndingOnThePlanes) {
  ClipPlaneSet square = Prism(kSquare);
  struct Case {
    const char* name;
    // Each curve owns its arrays, and the loop below releases them at the end of its body.
    MSBsplineCurve curve;
    size_t pieces;
  };
  // The five-pole cubic starts at x = 5, swings beyond 10, and passes x = (25 - 30 + 25) / 4 = 5
  // at its middle knot before it swings out and returns. That gives one piece at each end and one
  // in the middle.
  Case cases[] = {
      {"cubic across the right edge",
       Cubic({{5, 2, 0}, {9, 8, 0}, {13, 2, 0}, {17, 8, 0}}), 1},
      {"cubic in, out and in again",
       Cubic({{5, 1, 0}, {25, 3, 0}, {-15, 5, 0}, {25, 7, 0}, {5, 9, 0}}), 3},
      {"rational",
       Cubic({{5, 2, 0}, {9, 8, 0}, {13, 2, 0}, {17, 8, 0}}, {1, 3, 0.5, 2}),
       1},
      {"inside", Cubic({{1, 1, 0}, {3, 8, 0}, {6, 2, 0}, {9, 9, 0}}), 1},
      {"outside", Cubic({{11, 1, 0}, {13, 8, 0}, {16, 2, 0}, {19, 9, 0}}), 0},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cubic does not report a refusal by Populate, so it would surface here.
    ASSERT_TRUE(c.curve.IsValid());
    bvector<CurveVectorPtr> pieces =
        Clip(square, *Open(ICurvePrimitive::CreateBsplineCurve(c.curve)));
    ASSERT_EQ(pieces.size(), c.pieces);
    for (const CurveVectorPtr& piece : pieces) {
      ASSERT_EQ(piece->size(), 1u);
      const MSBsplineCurve* segment = piece->front()->GetBsplineCurveCP();
      ASSERT_NE(segment, nullptr);
      // A piece is a B-spline of the same order, and it stays rational exactly when its source is,
      // so the cut is not an approximation by another kind of curve.
      EXPECT_EQ(segment->GetOrder(), 4);
      EXPECT_EQ(segment->IsRational(), c.curve.IsRational());
      // Steps of 1/8 are exact in binary, so the ninth sample is the end point itself.
      for (double f = 0; f <= 1.0; f += 0.125) {
        DPoint3d p = segment->FractionToPoint(f);
        EXPECT_LT(DistanceToCurve(c.curve, p), 1e-9)
            << f; // on the curve it comes from
        EXPECT_TRUE(square.IsPointInside(p)) << f;
      }
      for (DPoint3d end : {segment->StartPoint(), segment->EndPoint()}) {
        // Testing x alone is enough: the poles have y between 1 and 9 and the weights are
        // positive, so the curves cannot reach the lower or upper edge.
        bool onBoundary =
            std::fabs(end.x - 10) < 1e-9 || std::fabs(end.x) < 1e-9;
        bool curveEnd = end.IsEqual(c.curve.StartPoint(), 1e-12) ||
                        end.IsEqual(c.curve.EndPoint(), 1e-12);
        EXPECT_TRUE(onBoundary || curveEnd);
      }
    }
    c.curve.ReleaseMem();
  }
}

TEST(ClipCurveTest, PointStringsAndRegionsGivePiecesOfEachPart) {
  ClipPlaneSet square = Prism(kSquare);
  bvector<DPoint3d> points = {{1, 1, 0}, {11, 1, 0}, {5, 5, 0}};
  bvector<CurveVectorPtr> pieces = Clip(
      square, *CurveVector::Create(CurveVector::BOUNDARY_TYPE_None,
                                   ICurvePrimitive::CreatePointString(points)));
  ASSERT_EQ(pieces.size(), 1u);
  // The point outside is dropped and the other two stay together in one point string. PointsOf
  // does not read point strings, so the points are taken from the primitive directly.
  ExpectPoints(*pieces[0]->front()->GetPointStringCP(), {{1, 1, 0}, {5, 5, 0}});

  // A parity region: an outer loop crossing the right edge and a hole inside.
  bvector<DPoint3d> outer = {
      {5, 2, 0}, {15, 2, 0}, {15, 8, 0}, {5, 8, 0}, {5, 2, 0}};
  bvector<DPoint3d> hole = {{6, 4, 0}, {7, 4, 0}, {7, 5, 0}, {6, 4, 0}};
  // Each loop of the region is clipped on its own and the pieces come in the order of the loops.
  // The outer loop is cut into an open run, while the hole lies wholly inside and stays closed.
  CurveVectorPtr region =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
  region->Add(CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                                  ICurvePrimitive::CreateLineString(outer)));
  region->Add(CurveVector::Create(CurveVector::BOUNDARY_TYPE_Inner,
                                  ICurvePrimitive::CreateLineString(hole)));
  pieces = Clip(square, *region);
  ASSERT_EQ(pieces.size(), 2u);
  ExpectPoints(PointsOf(*pieces[0]),
               {{10, 8, 0}, {5, 8, 0}, {5, 2, 0}, {10, 2, 0}});
  EXPECT_TRUE(pieces[1]->IsClosedPath());

  // A path holding a child vector cannot be clipped.
  CurveVectorPtr odd = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  // Line returns a curve vector rather than a primitive, so this nests a vector inside an open
  // path.
  odd->Add(Line({1, 1, 0}, {2, 2, 0}));
  bvector<CurveVectorPtr> none;
  // Called directly because the Clip helper would count the refusal as a failure. A refused call
  // must also leave the output empty.
  EXPECT_FALSE(square.ClipCurveVector(*odd, none));
  EXPECT_TRUE(none.empty());
}

TEST(ClipVectorTest, MasksRangesAndPointClassification) {
  ClipVectorPtr clip;
  // The pointer is still null here; the first successful append creates the vector, and later
  // calls add to it.
  ASSERT_EQ(ClipVector::AppendShape(clip, kSquare.data(), kSquare.size(), false,
                                    nullptr, nullptr, nullptr, false),
            SUCCESS);
  std::vector<DPoint2d> hole = {{4, 4}, {6, 4}, {6, 6}, {4, 6}};
  // The fourth argument makes this shape a mask, which removes what lies inside it from the
  // square.
  ASSERT_EQ(ClipVector::AppendShape(clip, hole.data(), hole.size(), true,
                                    nullptr, nullptr, nullptr, false),
            SUCCESS);
  ASSERT_EQ(clip->size(), 2u);
  EXPECT_FALSE((*clip)[0]->IsMask());
  EXPECT_TRUE((*clip)[1]->IsMask());

  struct Case {
    DPoint3d point;
    bool kept;
  };
  // The point (4, 5) lies on the edge of the mask and is kept: just as the boundary of a shape
  // belongs to it, the edge of a hole belongs to what remains.
  const Case cases[] = {{{1, 1, 0}, true},
                        {{5, 5, 0}, false},
                        {{4, 5, 0}, true},
                        {{12, 5, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(clip->PointInside(c.point, false), c.kept)
        << c.point.x << "," << c.point.y;
  std::vector<DPoint3d> inHole = {{4.5, 4.5, 0}, {5.5, 5.5, 0}};
  // Both points are inside the square, so this answer comes from the mask alone.
  EXPECT_EQ(clip->ClassifyPointContainment(inHole.data(), 2, false),
            ClipPlaneContainment::StronglyOutside);

  DRange3d range;
  ASSERT_TRUE(clip->GetRange(range, nullptr)); // the mask adds nothing
  // The square has no depth limits, and the range then reports 0 for z instead of failing.
  EXPECT_TRUE(range.low.IsEqual({0, 0, 0}));
  EXPECT_TRUE(range.high.IsEqual({10, 10, 0}));
  // A mask on its own gives no range unless the third argument is true.
  EXPECT_FALSE((*clip)[1]->GetRange(range, nullptr, false));
  EXPECT_TRUE((*clip)[1]->GetRange(range, nullptr, true));

  // Curves are cut by the boundary and the mask alike.
  bvector<CurveVectorPtr> pieces;
  // Starts as true so that the false expected below must have been written by the call. The second
  // call then has to turn it back to true.
  bool whole = true;
  ASSERT_TRUE(
      clip->ClipCurveVector(*Line({-5, 5, 0}, {15, 5, 0}), pieces, &whole));
  EXPECT_FALSE(whole);
  ASSERT_EQ(pieces.size(), 2u);
  // Along y = 5 the square keeps x from 0 to 10 and the mask takes out 4 to 6, which leaves a
  // piece on either side.
  ExpectPoints(PointsOf(*pieces[0]), {{0, 5, 0}, {4, 5, 0}});
  ExpectPoints(PointsOf(*pieces[1]), {{6, 5, 0}, {10, 5, 0}});
  // Emptied so that the count below is that of the second call alone.
  pieces.clear();
  ASSERT_TRUE(
      clip->ClipCurveVector(*Line({1, 1, 0}, {9, 2, 0}), pieces, &whole));
  EXPECT_TRUE(whole);
  EXPECT_EQ(pieces.size(), 1u);

  // A second boundary overlapping the first: the vector keeps the overlap.
  std::vector<DPoint2d> shifted = {{5, -5}, {20, -5}, {20, 5}, {5, 5}};
  ASSERT_EQ(ClipVector::AppendShape(clip, shifted.data(), 4, false, nullptr,
                                    nullptr, nullptr, false),
            SUCCESS);
  ASSERT_TRUE(clip->GetRange(range, nullptr));
  // The overlap of [0, 10] x [0, 10] with [5, 20] x [-5, 5].
  EXPECT_TRUE(range.low.IsEqual({5, 0, 0}));
  EXPECT_TRUE(range.high.IsEqual({10, 5, 0}));

  // Depth limits and a tilted depth axis.
  double low = -1, high = 1;
  ClipVectorPtr tilted;
  Transform aboutX =
      Transform::From(RotMatrix::FromAxisAndRotationAngle(0, kPi / 4));
  ASSERT_EQ(ClipVector::AppendShape(tilted, kSquare.data(), 4, false, nullptr,
                                    nullptr, &aboutX, false),
            SUCCESS);
  // The axis now leans into both y and z, and without depth limits the prism runs on endlessly in
  // both directions.
  EXPECT_FALSE(
      tilted->GetRange(range, nullptr)); // unbounded along a tilted axis
  ClipVectorPtr bounded;
  ASSERT_EQ(ClipVector::AppendShape(bounded, kSquare.data(), 4, false, &low,
                                    &high, &aboutX, false),
            SUCCESS);
  ASSERT_TRUE(bounded->GetRange(range, nullptr));
  // The turn takes y to y cos - z sin. The greatest value comes from the corner with y = 10 at the
  // low depth z = -1, which is about 7.071 + 0.707 = 7.778.
  EXPECT_NEAR(range.high.y, 10 * std::cos(kPi / 4) + std::sin(kPi / 4), 1e-12);

  std::vector<DPoint2d> bad = {{0, 0}, {NAN, 1}, {1, 1}};
  // Starts as a second handle on the vector that already holds the square, the mask and the
  // shifted boundary.
  ClipVectorPtr unchanged = clip;
  EXPECT_EQ(ClipVector::AppendShape(unchanged, bad.data(), 3, false, nullptr,
                                    nullptr, nullptr, false),
            ERROR);
  // The coordinate that is not a number makes the append fail, and the three earlier shapes must
  // remain without a partial fourth.
  EXPECT_EQ(unchanged->size(), 3u);
}
