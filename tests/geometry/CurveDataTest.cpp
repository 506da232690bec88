// The four kinds of curve data as the host reads them: values in output
// units, parameter ranges, the closed-curve pole reading and the index guards.

#include "geometry/DGNEllipseData.h"
#include "geometry/DGNLineData.h"
#include "geometry/DGNNurbsCrvData.h"
#include "geometry/DGNPolyLineData.h"

#include "vesk/api/MathUtil.h"

#include "Geom/MSBsplineCurve.h"

#include <gtest/gtest.h>

#include <ostream>

#include <array>
#include <cmath>
#include <vector>

using namespace Vesk;
using Bentley::DEllipse3d;
using Bentley::DPoint3d;
using Bentley::DSegment3d;
using Bentley::DVec3d;
using Bentley::MSBsplineCurve;

namespace {

constexpr double kPi = MathUtil::kPI;

// Starts from a default UnitInfo and sets just these two fields, so whatever else it holds keeps
// its default. Lengths come out divided by the scale: at 1000, a stored 3000 reads as 3.
UnitInfo Scale(double scale, Position origin = Position()) {
  UnitInfo unit;
  unit.scale = scale;
  unit.origin = origin;
  return unit;
}

// Commas inside bare braces would split a macro argument; the parentheses of this call keep three
// coordinates together inside EXPECT_EQ.
std::array<double, 3> Triple(double x, double y, double z) { return {x, y, z}; }

// The success check does not stop the test: after a failed read the three zeros, or whatever the
// getter wrote, still go back to the caller, so a second mismatch may follow the first.
template <class Getter> std::array<double, 3> Read(Getter getter) {
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(getter(x, y, z), DataReturnCodeEnum::Success);
  return {x, y, z};
}

// The tolerance is absolute, not relative, which suits the small output values used here. Large
// coordinates would need a wider one.
void ExpectNear(const std::array<double, 3> &actual,
                const std::array<double, 3> &expected) {
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(actual[i], expected[i], 1e-12) << "coordinate " << i;
}

// --- Line -------------------------------------------------------------------

TEST(LineData, AnswersOriginDirectionAndUnitRangeWhateverTheOrigin) {
  // An origin of (5, 6, 7) would shift the answer if it were applied; the expected origin stays
  // (0, 0, 0). The stored length of 1000 at scale 1000 gives the direction (1, 0, 0).
  DGNLineData line(DSegment3d::From(0, 0, 0, 1000, 0, 0),
                   Scale(1000, Position(5, 6, 7)), nullptr);
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return line.Origin(x, y, z);
             }),
             Triple(0, 0, 0));
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return line.Direction(x, y, z);
             }),
             Triple(1, 0, 0));
  // The range is 0 to 1 for a line of 1000 stored units, so the parameter is a fraction of the
  // line and not a length.
  Interval range;
  EXPECT_EQ(line.ParameterRange(range), DataReturnCodeEnum::Success);
  EXPECT_EQ(range, Interval(0.0, 1.0));
  bool closed = true;
  EXPECT_EQ(line.IsClosed(closed), DataReturnCodeEnum::NotAvailable)
      << "host default";
}

// --- Polyline ---------------------------------------------------------------

TEST(PolyLineData, ConvertsEachPointAndRefusesIndicesOutOfRange) {
  // The last point repeats the first on purpose: closedness must come from the flag given to Make,
  // never from comparing the points.
  const std::vector<DPoint3d> points{
      {1000, 2000, 0}, {3000, 4000, 500}, {1000, 2000, 0}};
  const auto made = DGNPolyLineData::Make(points.data(), points.size(), false,
                                          Scale(1000), nullptr);
  const DGNPolyLineData &polyline = *made;
  std::uint32_t count = 0;
  ASSERT_EQ(polyline.PointCount(count), DataReturnCodeEnum::Success);
  EXPECT_EQ(count, 3u);
  // Index 1 is the middle point: (3000, 4000, 500) divided by 1000 gives (3, 4, 0.5).
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return polyline.PointAt(1, x, y, z);
             }),
             Triple(3, 4, 0.5));
  bool closed = true;
  EXPECT_EQ(polyline.IsClosed(closed), DataReturnCodeEnum::Success);
  EXPECT_FALSE(closed)
      << "first and last point coincide, yet the flag says open";

  // With three points the valid indices are 0 to 2, so 3 is the first one past the end and -1
  // tests the signed lower bound. The sevens show that a refused read leaves the caller's
  // variables as they were.
  for (std::int32_t index : {-1, 3, 1000}) {
    double x = 7, y = 7, z = 7;
    EXPECT_EQ(polyline.PointAt(index, x, y, z), DataReturnCodeEnum::Failure)
        << index;
    EXPECT_EQ(Triple(x, y, z), Triple(7, 7, 7)) << index;
  }
}

TEST(PolyLineData, WithoutPointsHasNone) {
  // A null array wins over the stated count of 4: the polyline has to report no points instead of
  // reading through the pointer.
  const auto made = DGNPolyLineData::Make(nullptr, 4, true, Scale(1), nullptr);
  const DGNPolyLineData &polyline = *made;
  // Seeded with 9 so that the zero below must have been written by PointCount.
  std::uint32_t count = 9;
  EXPECT_EQ(polyline.PointCount(count), DataReturnCodeEnum::Success);
  EXPECT_EQ(count, 0u);
  double x = 0, y = 0, z = 0;
  EXPECT_EQ(polyline.PointAt(0, x, y, z), DataReturnCodeEnum::Failure);
}

// --- Ellipse ----------------------------------------------------------------

struct EllipseCase {
  // Holds a stored ellipse with the answers expected for it. The ellipse is built from a start
  // angle and a sweep, whereas start and end here are the two ends of the answered range, so 0.25
  // with a sweep of 1.5 is expected as 0.25 to 1.75.
  const char *name;
  DEllipse3d ellipse;
  double scale;
  std::array<double, 3> center, normal, majorAxis;
  double ratio, start, end;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of EllipseCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const EllipseCase &c, std::ostream *out) { *out << c.name; }

// Parameterized tests register under the instantiation prefix, as Cases/EllipseData, so the plain
// TEST further down can use the same suite name without clashing with this fixture.
class EllipseData : public ::testing::TestWithParam<EllipseCase> {};

TEST_P(EllipseData, AnswersThePrincipalFrameAndTheAngles) {
  const EllipseCase &c = GetParam();
  // The unit origin of (100, 100, 100) appears in none of the expected centres: points are scaled
  // but not shifted by it.
  DGNEllipseData data(c.ellipse, false, Scale(c.scale, Position(100, 100, 100)),
                      nullptr);
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return data.Center(x, y, z);
             }),
             c.center);
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return data.Normal(x, y, z);
             }),
             c.normal);
  ExpectNear(Read([&](double &x, double &y, double &z) {
               return data.MajorAxis(x, y, z);
             }),
             c.majorAxis);
  // The ratio is minor over major and does not depend on the scale. Axis vectors of 4000 and 1000
  // stored units give 0.25.
  double ratio = 0;
  EXPECT_EQ(data.RadiusRatio(ratio), DataReturnCodeEnum::Success);
  EXPECT_NEAR(ratio, c.ratio, 1e-12);
  Interval range;
  EXPECT_EQ(data.ParameterRange(range), DataReturnCodeEnum::Success);
  EXPECT_NEAR(range.Start(), c.start, 1e-12);
  EXPECT_NEAR(range.End(), c.end, 1e-12);
}

// When the second vector is longer it becomes the major axis and the normal flips. For
// SecondRadiusLarger the stored point (cos t, 3 sin t) equals (sin p, 3 cos p) with p = pi/2 - t.
// Stored angles 0.5 to 1.5 thus become pi/2 - 1.5 to pi/2 - 0.5, and a full turn is added to both
// ends, giving 2.5 pi - 1.5 to 2.5 pi - 0.5. The full ellipse likewise runs from 0.5 pi to 2.5 pi.
// Two zero vectors fall back to the normal (0, 0, 1) and ratio 1, with the angles unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, EllipseData,
    ::testing::Values(
        EllipseCase{
            "CircleOfRadius2",
            DEllipse3d::FromVectors({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, 0.25, 1.5),
            1,
            {0, 0, 0},
            {0, 0, 1},
            {2, 0, 0},
            1.0,
            0.25,
            1.75},
        EllipseCase{"ScaledCentreAndAxis",
                    DEllipse3d::FromVectors({3000, 0, 1000}, {0, 4000, 0},
                                            {-1000, 0, 0}, 0, kPi),
                    1000,
                    {3, 0, 1},
                    {0, 0, 1},
                    {0, 4, 0},
                    0.25,
                    0,
                    kPi},
        EllipseCase{
            "SecondRadiusLarger",
            DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 3, 0}, 0.5, 1.0),
            1,
            {0, 0, 0},
            {0, 0, -1},
            {0, 3, 0},
            1.0 / 3.0,
            2.5 * kPi - 1.5,
            2.5 * kPi - 0.5},
        EllipseCase{"FullEllipseSecondLarger",
                    DEllipse3d::FromVectors({0, 0, 0}, {1, 0, 0}, {0, 2, 0}, 0,
                                            2 * kPi),
                    1,
                    {0, 0, 0},
                    {0, 0, -1},
                    {0, 2, 0},
                    0.5,
                    0.5 * kPi,
                    2.5 * kPi},
        EllipseCase{
            "Degenerate",
            DEllipse3d::FromVectors({5, 5, 5}, {0, 0, 0}, {0, 0, 0}, 0, 1),
            1,
            {5, 5, 5},
            {0, 0, 1},
            {0, 0, 0},
            1.0,
            0,
            1}),
    [](const auto &param) { return std::string(param.param.name); });

TEST(EllipseData, TracesTheStoredArc) {
  // Skewed conjugate vectors, the second one larger: the frame turns and the
  // angles run the other way, yet the point set must be the stored one.
  const DEllipse3d stored = DEllipse3d::FromVectors({10, 20, 30}, {1, 0.5, 0},
                                                    {-0.5, 3, 0}, 0.3, 2.0);
  DGNEllipseData data(stored, false, Scale(1), nullptr);
  // Return codes are dropped here because a failed read would leave zeros, and the distance check
  // below would then miss the arc.
  auto read = [](auto getter) {
    double x = 0, y = 0, z = 0;
    getter(x, y, z);
    return DVec3d::From(x, y, z);
  };
  const DVec3d c = read(
      [&](double &x, double &y, double &z) { return data.Center(x, y, z); });
  const DVec3d n = read(
      [&](double &x, double &y, double &z) { return data.Normal(x, y, z); });
  const DVec3d major = read(
      [&](double &x, double &y, double &z) { return data.MajorAxis(x, y, z); });
  double ratio = 0;
  data.RadiusRatio(ratio);
  // The minor axis is not answered directly. It follows as normal cross major, shortened by the
  // ratio, so the sign of the normal decides which way the angle runs.
  const DVec3d minor =
      DVec3d::FromScale(DVec3d::FromCrossProduct(n, major), ratio);
  Interval range;
  data.ParameterRange(range);
  // Nine evenly spaced samples, including both ends of the range, where a wrong start or end angle
  // would leave the stored arc.
  for (int i = 0; i <= 8; ++i) {
    const double phi = range.Start() + (range.End() - range.Start()) * i / 8.0;
    const DPoint3d p{c.x + major.x * std::cos(phi) + minor.x * std::sin(phi),
                     c.y + major.y * std::cos(phi) + minor.y * std::sin(phi),
                     c.z + major.z * std::cos(phi) + minor.z * std::sin(phi)};
    // The same point lies on the stored arc at some parameter in its sweep.
    double best = 1e300;
    // The sweep of 2.0 in 20000 steps moves 0.0001 radians at a time. With a largest radius of
    // about 3.06 neighbouring points lie some 0.0003 apart, well within the 0.001 allowed, so the
    // sampling itself cannot fail the check.
    for (int k = 0; k <= 20000; ++k) {
      const DPoint3d q =
          stored.Evaluate(stored.start + stored.sweep * k / 20000.0);
      best = std::min(best, p.Distance(q));
    }
    EXPECT_LT(best, 1e-3) << "phi " << phi;
  }
}

// --- NURBS ------------------------------------------------------------------

MSBsplineCurve Curve(int order, int poles, bool closed, bool rational = false) {
  // Pole i is (100i, 10i, i), which makes each pole recognizable: a reading of x = 400 can come
  // from pole 4 alone.
  std::vector<DPoint3d> points;
  std::vector<double> weights;
  for (int i = 0; i < poles; ++i) {
    points.push_back(DPoint3d{100.0 * i, 10.0 * i, 1.0 * i});
    weights.push_back(1.0);
  }
  MSBsplineCurve curve{};
  curve.Zero();
  // The null knot array leaves the knots to Populate. The filled curve goes back by value, and the
  // tests that call this helper release its memory with ReleaseMem once they are done.
  EXPECT_EQ(curve.Populate(points.data(), rational ? weights.data() : nullptr,
                           poles, nullptr, order, closed),
            Bentley::SUCCESS);
  return curve;
}

// The list called stored gives, for each pole index the host may ask for, the index of the stored
// pole expected there. It must have poleCount entries, since the test uses the same index for
// both.
struct ClosedPoleCase {
  int order, poles;
  std::uint32_t degree, poleCount;
  std::vector<int> stored;
};

void PrintTo(const ClosedPoleCase &c, std::ostream *out) {
  *out << "order " << c.order << ", " << c.poles << " poles";
}

class ClosedNurbsPoles : public ::testing::TestWithParam<ClosedPoleCase> {};

// A closed curve answers poles + order - 1 poles. Index i reads stored pole (i - order / 2) modulo
// the pole count, with integer division, so the sequence starts before stored pole 0 and runs on
// past the last one.
TEST_P(ClosedNurbsPoles, ReadAsAnOpenCurveWhoseFirstPolesRepeat) {
  const ClosedPoleCase &c = GetParam();
  MSBsplineCurve curve = Curve(c.order, c.poles, true);
  DGNNurbsCrvData data(curve, Scale(1), nullptr);
  std::uint32_t degree = 0, poleCount = 0;
  data.Degree(degree);
  data.PoleCount(poleCount);
  EXPECT_EQ(degree, c.degree);
  // Fatal on a mismatch, because the loop below indexes the expected list by i and a larger count
  // would run past its end.
  ASSERT_EQ(poleCount, c.poleCount);
  for (std::uint32_t i = 0; i < poleCount; ++i) {
    double x = 0, y = 0, z = 0, w = 0;
    ASSERT_EQ(data.PoleAt(static_cast<std::int32_t>(i), x, y, z, w),
              DataReturnCodeEnum::Success);
    // Exact comparison is fine: the scale is 1 and the coordinates are whole numbers that a double
    // represents exactly.
    EXPECT_EQ(x, 100.0 * c.stored[i]) << "pole " << i;
    EXPECT_EQ(w, 1.0);
  }
  curve.ReleaseMem();
}

// Order 4 over 6 poles gives 6 + 3 = 9 answers starting at (0 - 2) mod 6 = 4, and its first three
// poles 4, 5, 0 come again at the end. Order 3 over 5 poles gives 7 answers starting at (0 - 1)
// mod 5 = 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosedNurbsPoles,
    ::testing::Values(ClosedPoleCase{4, 6, 3, 9, {4, 5, 0, 1, 2, 3, 4, 5, 0}},
                      ClosedPoleCase{3, 5, 2, 7, {4, 0, 1, 2, 3, 4, 0}}));

TEST(NurbsData, WrapsWithATrueModuloWhenOrderExceedsThePoles) {
  // A closed curve of order 6 over 2 stored poles (as a damaged source could
  // hold): every index must read a stored pole.
  MSBsplineCurve curve{};
  curve.Zero();
  // The arrays belong to these vectors, not to the curve, so this test must not call ReleaseMem on
  // it.
  std::vector<DPoint3d> poles{{1, 0, 0}, {2, 0, 0}};
  std::vector<double> knots(20, 0.0);
  curve.params.order = 6;
  curve.params.closed = 1;
  curve.params.numPoles = 2;
  curve.poles = poles.data();
  curve.knots = knots.data();
  DGNNurbsCrvData data(curve, Scale(1), nullptr);
  std::uint32_t poleCount = 0;
  data.PoleCount(poleCount);
  // 2 poles + order 6 - 1 = 7.
  ASSERT_EQ(poleCount, 7u);
  for (std::int32_t i = 0; i < 7; ++i) {
    double x = 0, y = 0, z = 0, w = 0;
    ASSERT_EQ(data.PoleAt(i, x, y, z, w), DataReturnCodeEnum::Success) << i;
    // The C++ remainder of a negative number is negative: -3 % 2 is -1, which would index before
    // the array. The true modulo gives 1, so index 0 reads the second pole, x = 2.
    EXPECT_EQ(x, (i + 1) % 2 == 0 ? 1.0 : 2.0) << i; // j = (i - 3) mod 2
  }
}

TEST(NurbsData, RefusesEveryPoleWhenNoneIsStored) {
  MSBsplineCurve curve{};
  curve.Zero();
  curve.params.order = 4;
  curve.params.closed = 1;
  // The parameters alone would promise 6 + 4 - 1 = 9 poles. The missing array has to bring both
  // counts down to zero.
  curve.params.numPoles = 6; // but no array
  DGNNurbsCrvData data(curve, Scale(1), nullptr);
  std::uint32_t poleCount = 9, knotCount = 9;
  data.PoleCount(poleCount);
  data.KnotCount(knotCount);
  EXPECT_EQ(poleCount, 0u);
  EXPECT_EQ(knotCount, 0u);
  // The weight of -1 must survive: with no poles the read is refused before anything is written,
  // unlike a read that is refused for a zero weight.
  double x = 0, y = 0, z = 0, w = -1;
  EXPECT_EQ(data.PoleAt(0, x, y, z, w), DataReturnCodeEnum::Failure);
  EXPECT_EQ(w, -1.0);
}

TEST(NurbsData, DividesRationalPolesByTheirWeightAndRefusesZeroWeights) {
  MSBsplineCurve curve{};
  curve.Zero();
  std::vector<DPoint3d> poles{{1, 2, 3}, {4, 4, 4}, {5, 5, 5}};
  // The middle weight is tiny but not zero, which shows that the zero test works with a tolerance.
  // Dividing by it would blow the coordinates up to around 4e12.
  std::vector<double> weights{0.5, 1e-12, 1.0};
  std::vector<double> knots{0, 0, 0, 1, 1, 1};
  // Populate is bypassed, so the rational flag, the order, the pole count and the three arrays
  // must be set by hand and agree: 3 poles of order 3 need 3 + 3 = 6 knots.
  curve.rational = 1;
  curve.params.order = 3;
  curve.params.numPoles = 3;
  curve.poles = poles.data();
  curve.weights = weights.data();
  curve.knots = knots.data();
  DGNNurbsCrvData data(curve, Scale(2), nullptr);

  double x = 0, y = 0, z = 0, w = 0;
  ASSERT_EQ(data.PoleAt(0, x, y, z, w), DataReturnCodeEnum::Success);
  EXPECT_EQ(Triple(x, y, z), Triple(1, 2, 3))
      << "(2, 4, 6) divided by the scale 2";
  EXPECT_EQ(w, 0.5);

  // Reset after the successful read, so that the sevens checked below prove the coordinates were
  // not touched.
  x = y = z = 7;
  EXPECT_EQ(data.PoleAt(1, x, y, z, w), DataReturnCodeEnum::Failure);
  EXPECT_EQ(w, 1e-12) << "the weight is written before the zero test";
  EXPECT_EQ(Triple(x, y, z), Triple(7, 7, 7));

  bool rational = false;
  data.IsRational(rational);
  EXPECT_TRUE(rational);
}

TEST(NurbsData, GuardsKnotAndPoleIndicesAndHasNoParameterRange) {
  // Five poles of order 4 on an open curve need 5 + 4 = 9 knots, so the last valid knot index is 8
  // and the last valid pole index is 4.
  MSBsplineCurve curve = Curve(4, 5, false);
  DGNNurbsCrvData data(curve, Scale(1), nullptr);
  std::uint32_t knotCount = 0, poleCount = 0;
  data.KnotCount(knotCount);
  data.PoleCount(poleCount);
  EXPECT_EQ(knotCount, 9u);
  EXPECT_EQ(poleCount, 5u);
  double knot = 42, x = 0, y = 0, z = 0, w = 42;
  EXPECT_EQ(data.KnotAt(0, knot), DataReturnCodeEnum::Success);
  EXPECT_EQ(knot, 0.0);
  EXPECT_EQ(data.KnotAt(8, knot), DataReturnCodeEnum::Success);
  EXPECT_EQ(knot, 1.0);
  // Each bound is tried at its nearest bad value: -1 below and the count itself above. Resetting
  // the knot on each pass keeps one index from hiding a write made by the other.
  for (std::int32_t bad : {-1, 9}) {
    knot = 42;
    EXPECT_EQ(data.KnotAt(bad, knot), DataReturnCodeEnum::Failure);
    EXPECT_EQ(knot, 42.0);
  }
  for (std::int32_t bad : {-1, 5}) {
    w = 42;
    EXPECT_EQ(data.PoleAt(bad, x, y, z, w), DataReturnCodeEnum::Failure);
    EXPECT_EQ(w, 42.0);
  }
  // Starts as 3 to 4 so that an unwanted write shows: NotAvailable must leave the caller's
  // interval alone.
  Interval range(3, 4);
  EXPECT_EQ(data.ParameterRange(range), DataReturnCodeEnum::NotAvailable);
  EXPECT_EQ(range, Interval(3, 4));
  std::int64_t reserved = 9;
  EXPECT_EQ(data.ReservedValue(reserved), DataReturnCodeEnum::Success);
  EXPECT_EQ(reserved, 0);
  // Released after the last read through data, so the test does not depend on whether data keeps
  // its own arrays or points into those of the curve.
  curve.ReleaseMem();
}

} // namespace
