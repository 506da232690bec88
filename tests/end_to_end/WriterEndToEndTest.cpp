// End to end on V7 files from the project's own writer: arcs, ellipses,
// curves, B-spline curves (open, rational, closed), complex chains and point
// strings come out as curve data and point clouds answering what the
// elements hold, in metres.

#include "HostViewSupport.h"

#include "TemporaryFolder.h"

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

#include "vesk/api/MathUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
namespace T = DgnV7::ElementType;

namespace {

// Master unit m, 1000 sub units of 10 storage units each: 10000 per metre.
constexpr double kUorPerMetre = 10000.0;
// In storage units, like every coordinate described here: 250000 / 10000 is 25 m and -120000 /
// 10000 is -12 m. The origin shows up in the objects' transforms, with its sign turned, and not in
// the curve data, so the other tests compare coordinates without it.
const DgnV7::Point3d kGlobalOrigin{250000, -120000, 0};

constexpr double kDegree = MathUtil::kPI / 180.0;

// The payload has to be the one that belongs to the type: nothing here ties the two together.
// Components are left empty, and composite elements add theirs afterwards.
DgnV7::ElementDescription Make(int type, DgnV7::Payload payload) {
  DgnV7::ElementDescription e;
  e.type = type;
  e.level = 3;
  e.payload = std::move(payload);
  return e;
}

DgnV7::ElementDescription Points(int type, std::vector<DgnV7::Point3d> points) {
  return Make(type, DgnV7::PointListPayload{std::move(points)});
}

// Start and sweep are degrees of the ellipse parameter, counted from the primary axis; the axes a
// and b and the centre are in storage units; the last angle turns the axes. Described() evaluates
// the payload by the same reading.
DgnV7::ArcPayload ArcOf(double start, double sweep, double a, double b,
                        double degrees, DgnV7::Point3d centre) {
  return DgnV7::ArcPayload{
      start, sweep, a, b, DgnV7::ExampleOrientation(false, degrees), centre};
}

/// A B-spline curve element with unweighted poles, optional weights and
/// interior knots (none: uniform).
DgnV7::ElementDescription Bspline(int order, bool closed,
                                  std::vector<DgnV7::Point3d> poles,
                                  std::vector<double> weights,
                                  std::vector<double> interiorKnots) {
  DgnV7::BsplineCurvePayload header;
  // The low bits hold the order less two, 0x40 says that weights follow and 0x80 that the curve is
  // closed. The open rational curve of order 3 gets 1 | 0x10 | 0x40 = 0x51, the closed one of
  // order 4 gets 2 | 0x10 | 0x80 = 0x92.
  header.flags = static_cast<std::uint8_t>(
      (order - 2) | 0x10 | (weights.empty() ? 0 : 0x40) | (closed ? 0x80 : 0));
  // Both counts are taken while the vectors are still full: the poles are moved out further down,
  // and the header has been copied into the element by then.
  header.poleCount = static_cast<int>(poles.size());
  header.knotCount = static_cast<int>(interiorKnots.size());
  DgnV7::ElementDescription e = Make(T::kBsplineCurveHeader, header);
  // Knots go in front of the poles and weights behind them. A missing list is left out as a
  // component, in step with the flags and the zero knot count in the header.
  if (!interiorKnots.empty())
    e.components.push_back(
        Make(T::kBsplineKnot, DgnV7::BsplineValuesPayload{interiorKnots}));
  e.components.push_back(Points(T::kBsplinePole, std::move(poles)));
  if (!weights.empty())
    e.components.push_back(
        Make(T::kBsplineWeight, DgnV7::BsplineValuesPayload{weights}));
  return e;
}

// Weights and knots are described as the number that comes out of the file format's fraction
// scale. The same constants serve as input and as expected values, which is what lets the tests
// compare them to 1e-12.
double Fraction(double value) {
  return DgnV7::Quantised(value, DgnV7::kUnitFractionScale);
}

// The described elements, in file order.
const DgnV7::ArcPayload kArc =
    ArcOf(30, 120, 20000, 10000, 45, {50000, 30000, 0});
// The second axis is the longer one on purpose: 1.5 m against 2.5 m. Read as major and minor axis,
// that is a ratio of 0.6 with the major axis at 10 + 90 degrees.
const DgnV7::EllipsePayload kEllipse{
    15000, 25000, DgnV7::ExampleOrientation(false, 10), {-20000, 10000, 0}};
// Seven points, of which the curve is expected to pass through the middle three, indices 2 to 4.
// The two at either end belong to the element but are not drawn points.
const std::vector<DgnV7::Point3d> kCurvePoints{
    {-1000, 0, 0},     {0, 0, 0},     {5000, 4000, 0}, {10000, 0, 0},
    {15000, -4000, 0}, {20000, 0, 0}, {21000, 0, 0}};
const std::vector<DgnV7::Point3d> kOpenPoles{
    {0, 0, 0}, {10000, 20000, 0}, {30000, 25000, 0}, {50000, 0, 0}};
// One weight for each open pole, in the same order. The inner ones differ from each other, so
// swapped or dropped weights are noticed.
const std::vector<double> kOpenWeights{Fraction(1.0), Fraction(0.75),
                                       Fraction(0.5), Fraction(1.0)};
// Four poles of order 3 leave room for one interior knot. Uniform spacing would put it at 0.5, so
// 0.25 proves that the stored knot is used.
const double kInteriorKnot = Fraction(0.25);
// The first pole is not repeated here: closing the curve is left to the flag in the header.
const std::vector<DgnV7::Point3d> kClosedPoles{{0, 0, 0},
                                               {10000, 0, 0},
                                               {15000, 10000, 0},
                                               {5000, 15000, 0},
                                               {-5000, 10000, 0}};
// The last point, (10000, 10000), is where the chain's arc begins: its centre (10000, 20000) less
// its radius of 10000 at -90 degrees. From there the half turn runs to (10000, 30000).
const std::vector<DgnV7::Point3d> kChainLine{
    {0, 0, 0}, {10000, 0, 0}, {10000, 10000, 0}};
const DgnV7::ArcPayload kChainArc =
    ArcOf(-90, 180, 10000, 10000, 0, {10000, 20000, 0});
const std::vector<DgnV7::Point3d> kPointString{
    {100, 200, 0}, {300, 400, 0}, {500, 600, 0}};

// The order of the elements is a contract with the tests, which address them by index: 0 arc, 1
// ellipse, 2 curve, 3 rational B-spline, 4 closed B-spline, 5 chain, 6 point string. Add new ones
// at the end and raise the count that SetUp() checks.
DgnV7::FileDescription Description() {
  DgnV7::FileDescription file;
  file.globalOrigin = kGlobalOrigin;
  file.elements.push_back(Make(T::kArc, kArc));
  file.elements.push_back(Make(T::kEllipse, kEllipse));
  file.elements.push_back(Points(T::kCurve, kCurvePoints));
  file.elements.push_back(
      Bspline(3, false, kOpenPoles, kOpenWeights, {kInteriorKnot}));
  file.elements.push_back(Bspline(4, true, kClosedPoles, {}, {}));
  // Line string and arc are components of the chain and not elements of the file, so they arrive
  // as two curve data of one child and do not add to the seven.
  DgnV7::ElementDescription chain =
      Make(T::kComplexChain, DgnV7::ComplexPayload{});
  chain.components.push_back(Points(T::kLineString, kChainLine));
  chain.components.push_back(Make(T::kArc, kChainArc));
  file.elements.push_back(chain);
  DgnV7::PointStringPayload points;
  points.points = kPointString;
  // The orientations run parallel to the points, so there must be as many of them.
  points.orientations.assign(kPointString.size(), {1, 0, 0, 1});
  file.elements.push_back(Make(T::kPointString, points));
  return file;
}

// Writes the file and reads it back anew for every test, so no test sees objects another one has
// touched. A fatal failure in SetUp() keeps the test body from running.
class WrittenFile : public ::testing::Test {
protected:
  void SetUp() override {
    path = dir.File("curves.dgn");
    ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(Description()).bytes));
    produced = std::make_unique<ProducedPart>(path);
    ASSERT_NE(produced->part, nullptr);
    children = produced->Children();
    // Data() and the point string test index the children without a check of their own and rely on
    // this count.
    ASSERT_EQ(children.size(), 7u);
  }

  // Null when the child is no curve or has too few curve data. A dynamic_cast of null is null
  // again, so callers can cast the result first and assert once afterwards.
  const ICurveData *Data(std::size_t child, std::size_t index = 0) {
    const auto *curve = dynamic_cast<const ICurve *>(children[child]);
    // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile in
    // a function that has to return a pointer.
    EXPECT_NE(curve, nullptr) << "child " << child;
    if (!curve || index >= curve->CurveDataCount())
      return nullptr;
    return curve->CurveDataAt(index);
  }

  // Declared first and therefore destroyed last, after the part that was produced from the file
  // inside it.
  TemporaryFolder dir;
  std::string path;
  std::unique_ptr<ProducedPart> produced;
  // Plain pointers obtained from the produced part; this vector does not delete them.
  std::vector<IObject *> children;
};

/// The point of the described arc at \p degrees, in metres (origin kept).
Position Described(const DgnV7::ArcPayload &arc, double degrees) {
  // The angle is the ellipse parameter, not the direction seen from the centre: the axes scale
  // cosine and sine before the rotation turns the result. For kArc at 30 degrees u is 17320.5 and
  // v is 5000, which turned by 45 degrees and added to the centre gives about (5.871, 4.578) m.
  const double t = degrees * kDegree,
               rotation = arc.orientation.angleDegrees * kDegree;
  const double u = arc.primaryAxis * std::cos(t),
               v = arc.secondaryAxis * std::sin(t);
  return Position(
      (arc.centre.x + u * std::cos(rotation) - v * std::sin(rotation)) /
          kUorPerMetre,
      (arc.centre.y + u * std::sin(rotation) + v * std::cos(rotation)) /
          kUorPerMetre,
      0);
}

/// The point of ellipse data at parameter \p phi.
Position OnEllipse(const IEllipseData &e, double phi) {
  double cx, cy, cz, nx, ny, nz, mx, my, mz, ratio;
  e.Center(cx, cy, cz);
  e.Normal(nx, ny, nz);
  e.MajorAxis(mx, my, mz);
  e.RadiusRatio(ratio);
  // The minor axis is not stored but follows as normal x major axis, times the ratio: normal (0,
  // 0, 1), major (2, 0, 0) and ratio 0.5 give (0, 1, 0). This needs a normal of unit length, and a
  // reversed normal reverses the direction of travel.
  const double ax = (ny * mz - nz * my) * ratio,
               ay = (nz * mx - nx * mz) * ratio,
               az = (nx * my - ny * mx) * ratio;
  return Position(cx + mx * std::cos(phi) + ax * std::sin(phi),
                  cy + my * std::cos(phi) + ay * std::sin(phi),
                  cz + mz * std::cos(phi) + az * std::sin(phi));
}

double Distance(const Position &a, const Position &b) {
  return std::hypot(a.X() - b.X(), a.Y() - b.Y(), a.Z() - b.Z());
}

/// The data's arc runs between the described end points (in either
/// direction) through the described middle.
void ExpectSameArc(const IEllipseData &data, const DgnV7::ArcPayload &arc) {
  // A fatal failure in here leaves just this helper; the calling test goes on.
  Interval range;
  ASSERT_EQ(data.ParameterRange(range), DataReturnCodeEnum::Success);
  const Position start = OnEllipse(data, range.Start()),
                 end = OnEllipse(data, range.End());
  const Position from = Described(arc, arc.startDegrees),
                 to = Described(arc, arc.startDegrees + arc.sweepDegrees);
  // Adding up both distances for one pairing before taking the smaller sum prevents a match of
  // both ends with the same described point.
  EXPECT_LT(std::min(Distance(start, from) + Distance(end, to),
                     Distance(start, to) + Distance(end, from)),
            1e-6);
  // The ends alone cannot tell an arc from the rest of its ellipse. kArc runs from 30 to 150
  // degrees with its middle at 90, while the remainder has the same ends but its middle at 270.
  // Travelling backwards does not move the middle.
  EXPECT_LT(Distance(OnEllipse(data, (range.Start() + range.End()) / 2),
                     Described(arc, arc.startDegrees + arc.sweepDegrees / 2)),
            1e-6);
}

TEST_F(WrittenFile, EveryObjectIsPlacedByTheGlobalOrigin) {
  for (IObject *child : children) {
    const auto *geometry = dynamic_cast<const IGeometry *>(child);
    ASSERT_NE(geometry, nullptr);
    ASSERT_NE(geometry->Transform(), nullptr);
    // Transforming the zero point leaves the bare translation, here (25, -12) with its signs
    // turned: (-25, 12).
    const Position shift = geometry->Transform()->Apply(Position());
    EXPECT_DOUBLE_EQ(shift.X(), -kGlobalOrigin.x / kUorPerMetre);
    EXPECT_DOUBLE_EQ(shift.Y(), -kGlobalOrigin.y / kUorPerMetre);
  }
}

TEST_F(WrittenFile, AnArcAnswersItsCentreAxesAndAngles) {
  const auto *arc = dynamic_cast<const IEllipseData *>(Data(0));
  ASSERT_NE(arc, nullptr);
  double x, y, z, ratio;
  arc->Center(x, y, z);
  EXPECT_NEAR(x, 5.0, 1e-12);
  EXPECT_NEAR(y, 3.0, 1e-12);
  arc->MajorAxis(x, y, z);
  EXPECT_NEAR(std::hypot(x, y, z), 2.0, 1e-12);
  // Without an absolute value, so the major axis has to point along the described primary axis and
  // not against it.
  EXPECT_NEAR(std::atan2(y, x), 45 * kDegree, 1e-6);
  arc->RadiusRatio(ratio);
  EXPECT_NEAR(ratio, 0.5, 1e-12);
  arc->Normal(x, y, z);
  EXPECT_NEAR(std::fabs(z), 1.0, 1e-12);
  // Starts with the wrong answer, so that a call that leaves the variable alone fails the test.
  // The other flags are seeded the same way.
  bool closed = true;
  arc->IsClosed(closed);
  EXPECT_FALSE(closed);
  ExpectSameArc(*arc, kArc);
}

TEST_F(WrittenFile, AnEllipseWhoseSecondAxisIsLongerIsTurnedAndClosed) {
  const auto *ellipse = dynamic_cast<const IEllipseData *>(Data(1));
  ASSERT_NE(ellipse, nullptr);
  double x, y, z, ratio;
  ellipse->MajorAxis(x, y, z);
  EXPECT_NEAR(std::hypot(x, y, z), 2.5, 1e-12);
  EXPECT_NEAR(std::fabs(std::atan2(y, x)), 100 * kDegree, 1e-6)
      << "the second axis, along 10 + 90 degrees";
  ellipse->RadiusRatio(ratio);
  EXPECT_NEAR(ratio, 0.6, 1e-12);
  bool closed = false;
  ellipse->IsClosed(closed);
  EXPECT_TRUE(closed);
  Interval range;
  ellipse->ParameterRange(range);
  EXPECT_NEAR(range.End() - range.Start(), 2 * MathUtil::kPI, 1e-12);
  for (double degrees : {0.0, 37.0, 90.0, 200.0}) {
    // Described() takes arcs, so the ellipse is dressed up as one; start and sweep play no part in
    // the evaluation.
    const Position p = Described(
        DgnV7::ArcPayload{0, 360, kEllipse.primaryAxis, kEllipse.secondaryAxis,
                          kEllipse.orientation, kEllipse.centre},
        degrees);
    // The data may count its parameter from the other axis than the description does, so equal
    // angles need not mean equal points. The nearest of 3601 samples is taken instead.
    double best = 1e9;
    for (int k = 0; k <= 3600; ++k)
      best = std::min(
          best,
          Distance(p, OnEllipse(*ellipse,
                                range.Start() +
                                    k * (range.End() - range.Start()) / 3600)));
    // Samples are a tenth of a degree apart and the angles are whole degrees, so a range beginning
    // on an axis has a sample on each. An angle between two samples could miss by 2.5 m * 0.00175
    // / 2, about 2.2 mm, and fail.
    EXPECT_LT(best, 1e-3) << degrees;
  }
}

TEST_F(WrittenFile, ACurveIsACubicThroughItsDrawnPoints) {
  const auto *nurbs = dynamic_cast<const INurbsCurveData *>(Data(2));
  ASSERT_NE(nurbs, nullptr);
  std::uint32_t degree = 0, poles = 0, knots = 0;
  nurbs->Degree(degree);
  nurbs->PoleCount(poles);
  nurbs->KnotCount(knots);
  EXPECT_EQ(degree, 3u);
  ASSERT_EQ(poles, 7u) << "two spans between the three drawn points";
  // Poles + degree + 1, so 7 + 3 + 1.
  EXPECT_EQ(knots, 11u);
  // Consecutive cubic spans share an end pole, which puts the drawn points at poles 0, 3 and 6,
  // that is at kCurvePoints 2, 3 and 4. The poles between them are control points and are not
  // compared.
  for (std::uint32_t k = 0; k < poles; k += 3) {
    double x, y, z, w;
    ASSERT_EQ(nurbs->PoleAt(static_cast<std::int32_t>(k), x, y, z, w),
              DataReturnCodeEnum::Success);
    const DgnV7::Point3d &drawn = kCurvePoints[2 + k / 3];
    EXPECT_NEAR(x, drawn.x / kUorPerMetre, 1e-12) << k;
    EXPECT_NEAR(y, drawn.y / kUorPerMetre, 1e-12) << k;
    EXPECT_EQ(w, 1.0);
  }
}

TEST_F(WrittenFile, ARationalBsplineAnswersItsPolesWeightsAndKnots) {
  const auto *nurbs = dynamic_cast<const INurbsCurveData *>(Data(3));
  ASSERT_NE(nurbs, nullptr);
  std::uint32_t degree = 0, poles = 0, knots = 0;
  bool rational = false, closed = true;
  nurbs->Degree(degree);
  nurbs->PoleCount(poles);
  nurbs->KnotCount(knots);
  nurbs->IsRational(rational);
  nurbs->IsClosed(closed);
  EXPECT_EQ(degree, 2u);
  EXPECT_TRUE(rational);
  EXPECT_FALSE(closed);
  ASSERT_EQ(poles, 4u);
  for (std::int32_t k = 0; k < 4; ++k) {
    double x, y, z, w;
    ASSERT_EQ(nurbs->PoleAt(k, x, y, z, w), DataReturnCodeEnum::Success);
    // The poles have to come back free of their weights: the second is (1, 2) with weight 0.75
    // beside it, not (0.75, 1.5).
    EXPECT_NEAR(x, kOpenPoles[k].x / kUorPerMetre, 1e-9) << k;
    EXPECT_NEAR(y, kOpenPoles[k].y / kUorPerMetre, 1e-9) << k;
    EXPECT_NEAR(w, kOpenWeights[k], 1e-12) << k;
  }
  ASSERT_EQ(knots, 7u);
  // Each end is repeated order times, which clamps the curve to its end poles: 3 + 1 + 3 = 7, the
  // same as 4 poles + degree 2 + 1.
  const std::vector<double> expected{0, 0, 0, kInteriorKnot, 1, 1, 1};
  for (std::int32_t k = 0; k < 7; ++k) {
    double knot = -1;
    ASSERT_EQ(nurbs->KnotAt(k, knot), DataReturnCodeEnum::Success);
    EXPECT_NEAR(knot, expected[k], 1e-12) << k;
  }
}

TEST_F(WrittenFile, AClosedBsplineRepeatsItsFirstPolesAtTheEnd) {
  const auto *nurbs = dynamic_cast<const INurbsCurveData *>(Data(4));
  ASSERT_NE(nurbs, nullptr);
  std::uint32_t poles = 0;
  bool closed = false;
  nurbs->PoleCount(poles);
  nurbs->IsClosed(closed);
  EXPECT_TRUE(closed);
  ASSERT_EQ(poles, 8u) << "5 stored poles and order - 1 more";
  // Entry k is stored pole (k + 3) % 5. The first three entries, 3, 4 and 0, come again as the
  // last three, and this overlap of as many poles as the degree is what closes the cubic smoothly.
  const int stored[] = {3, 4, 0, 1, 2, 3, 4, 0};
  for (std::int32_t k = 0; k < 8; ++k) {
    double x, y, z, w;
    ASSERT_EQ(nurbs->PoleAt(k, x, y, z, w), DataReturnCodeEnum::Success);
    EXPECT_NEAR(x, kClosedPoles[stored[k]].x / kUorPerMetre, 1e-12) << k;
    EXPECT_NEAR(y, kClosedPoles[stored[k]].y / kUorPerMetre, 1e-12) << k;
  }
}

TEST_F(WrittenFile, AComplexChainGivesAPolylineAndAnArcBothOpen) {
  const auto *polyline = dynamic_cast<const IPolyLineData *>(Data(5, 0));
  const auto *arc = dynamic_cast<const IEllipseData *>(Data(5, 1));
  ASSERT_NE(polyline, nullptr);
  ASSERT_NE(arc, nullptr);
  std::uint32_t count = 0;
  polyline->PointCount(count);
  ASSERT_EQ(count, kChainLine.size());
  for (std::uint32_t k = 0; k < count; ++k) {
    double x, y, z;
    polyline->PointAt(static_cast<std::int32_t>(k), x, y, z);
    // Exact equality is meant: the expected value is the same single division, with no rotation
    // that could add rounding.
    EXPECT_EQ(x, kChainLine[k].x / kUorPerMetre);
    EXPECT_EQ(y, kChainLine[k].y / kUorPerMetre);
  }
  bool closed = true;
  arc->IsClosed(closed);
  EXPECT_FALSE(closed);
  ExpectSameArc(*arc, kChainArc);
}

TEST_F(WrittenFile, APointStringIsAPointCloudOfItsPoints) {
  // Taken from the children directly, because Data() would report a failure for an object that is
  // no curve.
  const auto *cloud = dynamic_cast<const IPointCloud *>(children[6]);
  ASSERT_NE(cloud, nullptr);
  ASSERT_EQ(cloud->PointCount(), kPointString.size());
  for (std::uint64_t k = 0; k < cloud->PointCount(); ++k) {
    double x = 0, y = 0, z = 0;
    cloud->PointAt(k, x, y, z);
    EXPECT_EQ(x, kPointString[k].x / kUorPerMetre);
    EXPECT_EQ(y, kPointString[k].y / kUorPerMetre);
  }
}

} // namespace
