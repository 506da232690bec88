// B-spline curves: knot conventions, de Boor evaluation, exact ranges and
// transforms, checked against values known in closed form.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Geom/GeomApi.h"

using namespace Bentley;

namespace {

// The cosine of 45 degrees, which is the middle weight that turns a three-pole quadratic into an
// exact quarter circle.
const double kSqrtHalf = std::sqrt(0.5);

// Owns a curve for the length of a test.
struct Curve {
  // Value-initialised, so the destructor's ReleaseMem meets null pointers when Make was refused or
  // never called. A plain copy of an MSBsplineCurve shares its arrays, so a Curve must not be
  // copied either: both destructors would release the same memory.
  MSBsplineCurve c{};
  ~Curve() { c.ReleaseMem(); }
  // Empty weights or knots are passed on as null, which gives a non-rational curve or uniform
  // knots. Populate is not told how many weights or knots there are, so a vector that is given
  // must have the full length: 3 poles of order 2 need 3 weights and, when open, 5 knots.
  BentleyStatus Make(std::vector<DPoint3d> poles, int order, bool closed,
                     const std::vector<double>& weights = {},
                     const std::vector<double>& knots = {}) {
    return c.Populate(poles.data(), weights.empty() ? nullptr : weights.data(),
                      static_cast<int>(poles.size()),
                      knots.empty() ? nullptr : knots.data(), order, closed);
  }
};

// Compares each coordinate on its own; a tolerance of 0 demands equal values.
void ExpectNear(const DPoint3d& a, const DPoint3d& b,
                double tolerance = 1e-12) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(BsplineKnotsTest, AllocatedKnotCountsAndUniformKnots) {
  struct Case {
    int poles, order;
    bool closed;
    int knots;
  };
  const Case cases[] = {{4, 4, false, 8},
                        {6, 4, false, 10},
                        {6, 4, true, 13},
                        {5, 3, true, 10},
                        {2, 2, false, 4}};
  // Open curves need poles + order knots, as in 6 + 4 = 10. Closed ones need poles + 2 * order -
  // 1, as in 6 + 8 - 1 = 13.
  for (const Case& c : cases)
    EXPECT_EQ(bSplineParam::NumberAllocatedKnots(
                  bSplineParam{c.order, c.closed ? 1 : 0, c.poles}),
              c.knots)
        << c.poles << " poles, order " << c.order;

  Curve open;
  ASSERT_EQ(open.Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}},
                      3, false),
            SUCCESS);
  // Five poles of order 3 give 8 knots: each end value three times, which pins the curve to its
  // end poles, and two interior knots at the thirds.
  const double clamped[] = {0, 0, 0, 1.0 / 3, 2.0 / 3, 1, 1, 1};
  for (int i = 0; i < 8; ++i)
    EXPECT_DOUBLE_EQ(open.c.GetKnot(i), clamped[i]) << i;

  Curve closed;
  ASSERT_EQ(closed.Make({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 3, true),
            SUCCESS);
  ASSERT_EQ(closed.c.GetNumKnots(), 9);
  // The knots run evenly from -0.5 to 1.5 in steps of a quarter. Index order - 1 = 2 holds 0 and
  // index 6 holds 1, which is the range read back below.
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(closed.c.GetKnot(i), (i - 2) / 4.0) << i;
  double start, end;
  closed.c.GetKnotRange(start, end);
  EXPECT_EQ(start, 0.0);
  EXPECT_EQ(end, 1.0);
}

TEST(BsplineKnotsTest, BadShapesAreRefused) {
  Curve c;
  EXPECT_EQ(c.Make({{0, 0, 0}, {1, 0, 0}}, 3, false),
            ERROR); // fewer poles than the order
  EXPECT_EQ(c.Make({{0, 0, 0}, {1, 0, 0}}, 1, false), ERROR);
  EXPECT_EQ(c.Make({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 2, false, {1, 0, 1}),
            ERROR); // zero weight
  // Two poles of order 2 take four knots, so this list and the next have the right length and are
  // refused for their values alone.
  EXPECT_EQ(c.Make({{0, 0, 0}, {1, 0, 0}}, 2, false, {}, {0, 1, 0.5, 1}),
            ERROR); // decreasing knots
  EXPECT_EQ(c.Make({{0, 0, 0}, {1, 0, 0}}, 2, false, {}, {0, 0, 0, 0}),
            ERROR); // empty range
  // The same curve went through every refused call, and none of them may leave arrays behind.
  EXPECT_EQ(c.c.poles, nullptr);
  EXPECT_FALSE(c.c.IsValid());
}

TEST(BsplineEvaluationTest, BezierAndRationalCircleAreExact) {
  Curve quadratic;
  ASSERT_EQ(quadratic.Make({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}}, 3, false),
            SUCCESS);
  ExpectNear(quadratic.c.FractionToPoint(0.5),
             DPoint3d{2, 2, 0}); // (P0 + 2 P1 + P2) / 4
  ExpectNear(quadratic.c.StartPoint(), DPoint3d{0, 0, 0});
  ExpectNear(quadratic.c.EndPoint(), DPoint3d{4, 0, 0});

  // A quarter of the unit circle as a rational quadratic.
  Curve quarter;
  ASSERT_EQ(quarter.Make({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 3, false,
                         {1, kSqrtHalf, 1}),
            SUCCESS);
  EXPECT_TRUE(quarter.c.IsRational());
  ExpectNear(quarter.c.GetPole(1),
             DPoint3d{1, 1, 0}); // stored weighted, answered as a point
  // Poles are stored multiplied by their weight, so code that reads poles[] directly must divide
  // by the weight, as GetPole does.
  EXPECT_NEAR(quarter.c.poles[1].x, kSqrtHalf, 1e-15);
  for (double f : {0.1, 0.25, 0.5, 0.8}) {
    DPoint3d p = quarter.c.FractionToPoint(f);
    EXPECT_NEAR(p.x * p.x + p.y * p.y, 1.0, 1e-14) << f;
  }
  // The weights are symmetric, so the middle parameter falls on the middle of the arc, at 45
  // degrees.
  ExpectNear(quarter.c.FractionToPoint(0.5), DPoint3d{kSqrtHalf, kSqrtHalf, 0});
  // Parameters past the ends are clamped.
  ExpectNear(quarter.c.KnotToPoint(-3.0), DPoint3d{1, 0, 0});
}

// A closed curve is the open curve of its poles shifted by order / 2 (the
// first order - 1 repeated at the end) over the same knots.
TEST(BsplineEvaluationTest, ClosedCurveIsTheOpenCurveOfItsWrappedPoles) {
  struct Case {
    int order, poles;
  };
  // Covers odd and even orders, the fewest poles the order allows (4 and 4), and order 2, a plain
  // polygon.
  for (const Case& c : {Case{3, 5}, Case{4, 6}, Case{4, 4}, Case{2, 3}}) {
    std::vector<DPoint3d> poles;
    for (int i = 0; i < c.poles; ++i)
      poles.push_back(DPoint3d{std::cos(i * 1.1), std::sin(i * 0.7), 0.1 * i});
    Curve closed;
    ASSERT_EQ(closed.Make(poles, c.order, true), SUCCESS);
    std::vector<DPoint3d> wrapped;
    // For order 3 and 5 poles the indices are 4, 0, 1, 2, 3, 4, 0. Adding the pole count before
    // the second remainder is needed because % keeps the sign of a negative left side: -1 must
    // become 4.
    for (int i = 0; i < c.poles + c.order - 1; ++i)
      wrapped.push_back(poles[static_cast<size_t>(
          ((i - c.order / 2) % c.poles + c.poles) % c.poles)]);
    // The counts agree, so the knots can be reused unchanged: the open curve has poles + order - 1
    // poles and needs order more knots, which is the closed curve's poles + 2 * order - 1.
    std::vector<double> knots(closed.c.knots,
                              closed.c.knots + closed.c.GetNumKnots());
    Curve open;
    ASSERT_EQ(open.Make(wrapped, c.order, false, {}, knots), SUCCESS);
    // The step is a power of two, so the sum is exact and the loop does reach 1.0.
    for (double f = 0.0; f <= 1.0; f += 0.0625)
      ExpectNear(closed.c.FractionToPoint(f), open.c.FractionToPoint(f));
    ExpectNear(closed.c.StartPoint(),
               closed.c.EndPoint()); // uniform knots close it
  }
}

TEST(BsplineRangeTest, RangeIsTheTrueExtentNotThePoles) {
  // A cubic Bezier whose y is 6 t (1 - t) (1 - 2 t): extremes at t = (3 -+ sqrt 3) / 6.
  Curve cubic;
  ASSERT_EQ(cubic.Make({{0, 0, 0}, {1, 2, 0}, {2, -2, 0}, {3, 0, 0}}, 4, false),
            SUCCESS);
  double t = (3 - std::sqrt(3.0)) / 6;
  // At this t the product t (1 - t) is 1/6, so the peak is 1 - 2 t, about 0.577, far below the
  // pole at y = 2. The curve is antisymmetric about t = 0.5, hence -peak for the low side.
  double peak = 6 * t * (1 - t) * (1 - 2 * t);
  DRange3d range;
  ASSERT_TRUE(cubic.c.GetRange(range));
  EXPECT_NEAR(range.high.y, peak, 1e-14);
  EXPECT_NEAR(range.low.y, -peak, 1e-14);
  EXPECT_EQ(range.low.x, 0);
  EXPECT_EQ(range.high.x, 3);
  DRange3d poles;
  ASSERT_TRUE(cubic.c.GetPoleRange(poles));
  EXPECT_EQ(poles.high.y, 2);

  // The full unit circle from four rational quarters, rotated by 30 degrees
  // so that no extreme sits on a pole.
  std::vector<DPoint3d> circle = {{1, 0, 0},  {1, 1, 0},  {0, 1, 0},
                                  {-1, 1, 0}, {-1, 0, 0}, {-1, -1, 0},
                                  {0, -1, 0}, {1, -1, 0}, {1, 0, 0}};
  std::vector<double> weights = {1,         kSqrtHalf, 1,         kSqrtHalf, 1,
                                 kSqrtHalf, 1,         kSqrtHalf, 1};
  // Nine poles of order 3 take 12 knots. Each doubled interior knot makes the curve pass through
  // the pole where two quarters meet.
  std::vector<double> knots = {0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
  Curve full;
  ASSERT_EQ(full.Make(circle, 3, false, weights, knots), SUCCESS);
  // Turning a circle about its centre leaves its extent alone, so the box is the moved centre (10,
  // 20) plus and minus the radius 1.
  ASSERT_TRUE(full.c.TransformCurve(Transform::From(
      RotMatrix::FromAxisAndRotationAngle(2, 0.5235987755982988),
      DPoint3d{10, 20, 0})));
  ASSERT_TRUE(full.c.GetRange(range));
  EXPECT_NEAR(range.low.x, 9, 1e-13);
  EXPECT_NEAR(range.high.x, 11, 1e-13);
  EXPECT_NEAR(range.low.y, 19, 1e-13);
  EXPECT_NEAR(range.high.y, 21, 1e-13);
}

TEST(BsplineTransformTest, RationalCurveTransformsLikeItsPoints) {
  Curve quarter;
  ASSERT_EQ(quarter.Make({{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, 3, false,
                         {1, kSqrtHalf, 1}),
            SUCCESS);
  // Maps x to 2x + z + 5, y to 3y - 1 and z to 0.5x + z + 7, so (1, 0, 0) becomes (7, -1, 7.5).
  // The translation matters for a rational curve: on weighted poles it has to be scaled by each
  // weight.
  Transform t = Transform::FromRowValues(2, 0, 1, 5, 0, 3, 0, -1, 0.5, 0, 1, 7);
  // The expected points are computed first because TransformCurve changes the curve in place.
  std::vector<DPoint3d> before;
  for (double f : {0.0, 0.3, 0.7, 1.0}) {
    DPoint3d p = quarter.c.FractionToPoint(f);
    t.Multiply(p);
    before.push_back(p);
  }
  ASSERT_TRUE(quarter.c.TransformCurve(t));
  size_t i = 0;
  for (double f : {0.0, 0.3, 0.7, 1.0})
    ExpectNear(quarter.c.FractionToPoint(f), before[i++]);
  EXPECT_NEAR(quarter.c.GetWeight(1), kSqrtHalf, 0); // weights are kept
  Transform bad = Transform::FromIdentity();
  bad.form3d[0][0] = std::nan("");
  EXPECT_FALSE(quarter.c.TransformCurve(bad));
}

TEST(BsplineMemoryTest, CopyIsDeepAndReleaseZeroes) {
  Curve source;
  ASSERT_EQ(source.Make({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, 3, false, {1, 2, 1}),
            SUCCESS);
  Curve copy;
  ASSERT_EQ(copy.c.CopyFrom(source.c), SUCCESS);
  EXPECT_NE(copy.c.poles, source.c.poles);
  EXPECT_NE(copy.c.weights, source.c.weights);
  ExpectNear(copy.c.FractionToPoint(0.4), source.c.FractionToPoint(0.4), 0);

  // Copying into a shallow copy of itself leaves the source intact.
  MSBsplineCurve shallow = source.c;
  // At this point shallow shares its arrays with source. CopyFrom must allocate new ones and must
  // not free the old ones, which source still owns and will release itself.
  ASSERT_EQ(shallow.CopyFrom(shallow), SUCCESS);
  EXPECT_NE(shallow.poles, source.c.poles);
  ExpectNear(shallow.GetPole(1), source.c.GetPole(1), 0);
  // This curve is not wrapped in a Curve, so its new arrays have to be released by hand.
  shallow.ReleaseMem();
  EXPECT_EQ(shallow.poles, nullptr);
  EXPECT_EQ(shallow.params.numPoles, 0);
}

} // namespace
