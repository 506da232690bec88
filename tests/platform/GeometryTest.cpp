#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Geom/GeomApi.h"

using namespace Bentley;

namespace {

constexpr double kPi = 3.14159265358979323846;

void ExpectExactlyEqual(const Transform& actual, const Transform& expected) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(actual.form3d[i][j], expected.form3d[i][j])
          << "entry " << i << "," << j;
}

// A quarter turn about z, scaled by (2, 4, 0.5), then moved by (3, -5, 7):
// every entry, the determinant and the inverse are exact in binary.
Transform QuarterTurnScaleShift() {
  Transform t;
  t.InitFromRowValues(0, -4, 0, 3, //
                      2, 0, 0, -5, //
                      0, 0, 0.5, 7);
  return t;
}

TEST(TransformTest, InverseIsExactForRepresentableTransforms) {
  Transform t = QuarterTurnScaleShift();
  Transform inverse;
  ASSERT_TRUE(inverse.InverseOf(t));
  ExpectExactlyEqual(inverse, Transform::FromRowValues(0, 0.5, 0, 2.5,    //
                                                       -0.25, 0, 0, 0.75, //
                                                       0, 0, 2, -14));
  ExpectExactlyEqual(Transform::FromProduct(t, inverse),
                     Transform::FromIdentity());
  ExpectExactlyEqual(Transform::FromProduct(inverse, t),
                     Transform::FromIdentity());

  Transform inPlace = t;
  ASSERT_TRUE(inPlace.InverseOf(inPlace));
  ExpectExactlyEqual(inPlace, inverse);
}

TEST(TransformTest, SingularTransformsAreRefusedAndLeaveTheTargetAlone) {
  Transform target = QuarterTurnScaleShift();
  const Transform before = target;
  struct Case {
    const char* name;
    Transform t;
  };
  const Case cases[] = {
      {"zero matrix",
       Transform::FromRowValues(0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3)},
      {"flattening",
       Transform::FromRowValues(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0)},
      {"equal rows",
       Transform::FromRowValues(1, 2, 3, 0, 1, 2, 3, 0, 0, 0, 1, 0)},
      {"nearly equal rows",
       Transform::FromRowValues(1, 2, 3, 0, 1, 2, 3 + 1e-16, 0, 0, 0, 1, 0)},
      {"not finite",
       Transform::FromRowValues(NAN, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0)},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(target.InverseOf(c.t)) << c.name;
    ExpectExactlyEqual(target, before);
  }
  // A tiny but well-conditioned scale is invertible.
  EXPECT_TRUE(target.InverseOf(
      Transform::From(RotMatrix::FromScaleFactors(1e-9, 1e-9, 1e-9))));
}

TEST(TransformTest, ProductAppliesTheRightFactorFirst) {
  Transform shift = Transform::FromTranslation(DPoint3d{10, 0, 0});
  Transform turn =
      Transform::From(RotMatrix::FromAxisAndRotationAngle(2, kPi / 2));
  DPoint3d p{1, 0, 0};
  Transform::FromProduct(shift, turn).Multiply(p); // turn, then shift
  EXPECT_TRUE(p.IsEqual(DPoint3d{10, 1, 0}));
  DPoint3d q{1, 0, 0};
  Transform::FromProduct(turn, shift).Multiply(q); // shift, then turn
  EXPECT_TRUE(q.IsEqual(DPoint3d{0, 11, 0}));

  Transform aliased = shift;
  aliased.InitProduct(aliased, turn);
  ExpectExactlyEqual(aliased, Transform::FromProduct(shift, turn));
}

TEST(TransformTest, RowValuesEntriesAndFourPoints) {
  Transform t = QuarterTurnScaleShift();
  EXPECT_EQ(t.GetFromMatrixByRowAndColumn(0, 1), -4);
  EXPECT_EQ(t.GetFromMatrixByRowAndColumn(2, 3), 7);
  DPoint3d points[4];
  t.Get4Points(points);
  EXPECT_TRUE(points[0].IsEqual(DPoint3d{3, -5, 7}));
  EXPECT_TRUE(
      points[1].IsEqual(DPoint3d{3, -3, 7})); // origin + column 0 (0, 2, 0)
  EXPECT_TRUE(
      points[2].IsEqual(DPoint3d{-1, -5, 7})); // origin + column 1 (-4, 0, 0)
  EXPECT_TRUE(
      points[3].IsEqual(DPoint3d{3, -5, 7.5})); // origin + column 2 (0, 0, 0.5)
  EXPECT_TRUE(Transform::FromIdentity().IsIdentity());
  EXPECT_FALSE(t.IsIdentity());
}

TEST(TransformTest, ManyPointsGetTheBitsOfOnePointAtATime) {
  // Entries and points whose products round, so that another order of the
  // sums would show in the last bits.
  const Transform transforms[] = {
      Transform::FromIdentity(),
      Transform::FromRowValues(0.1, 0.7, -0.3, 1e8 / 3, 1.0 / 3, 0.2, 0.9,
                               -7.77, 0.6, -0.11, 1.3, 0.1),
      Transform::FromRowValues(-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0)};
  const DPoint3d points[] = {
      {0.1, 0.2, 0.3}, {1e15 / 7, -3.3, 0}, {-0.0, 2.0 / 3, 1e-9}, {5, 5, 5}};
  constexpr size_t count = sizeof points / sizeof points[0];
  for (const Transform& t : transforms) {
    const auto& f = t.form3d;
    DPoint3d inPlace[count], copied[count];
    std::copy(points, points + count, inPlace);
    t.Multiply(inPlace, count);
    t.Multiply(copied, points, count);
    for (size_t i = 0; i < count; ++i) {
      const DPoint3d& p = points[i];
      const DPoint3d expected{
          f[0][0] * p.x + f[0][1] * p.y + f[0][2] * p.z + f[0][3],
          f[1][0] * p.x + f[1][1] * p.y + f[1][2] * p.z + f[1][3],
          f[2][0] * p.x + f[2][1] * p.y + f[2][2] * p.z + f[2][3]};
      DPoint3d single = p, out{};
      t.Multiply(single);
      t.Multiply(out, p);
      for (const DPoint3d& got : {single, out, inPlace[i], copied[i]}) {
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
            << "point " << i << ": " << got.x << " " << got.y << " " << got.z;
      }
    }
  }
}

TEST(RotMatrixTest, QuarterTurnsAreExact) {
  RotMatrix z = RotMatrix::FromAxisAndRotationAngle(2, kPi / 2);
  EXPECT_TRUE(z.IsEqual(RotMatrix::FromRowValues(0, -1, 0, 1, 0, 0, 0, 0, 1)));
  RotMatrix x = RotMatrix::FromAxisAndRotationAngle(0, -kPi);
  EXPECT_TRUE(x.IsEqual(RotMatrix::FromRowValues(1, 0, 0, 0, -1, 0, 0, 0, -1)));
  RotMatrix product;
  product.InitProduct(z, z);
  EXPECT_TRUE(product.IsEqual(RotMatrix::FromAxisAndRotationAngle(2, kPi)));
  RotMatrix inverse;
  ASSERT_TRUE(inverse.InverseOf(z));
  RotMatrix transpose;
  transpose.TransposeOf(z);
  EXPECT_TRUE(inverse.IsEqual(transpose));
  EXPECT_TRUE(z.GetColumn(0).IsEqual(DVec3d{0, 1, 0}));
  EXPECT_TRUE(z.GetRow(0).IsEqual(DVec3d{0, -1, 0}));
}

TEST(DRange3dTest, NullExtendIntersectAndCorners) {
  DRange3d range = DRange3d::NullRange();
  EXPECT_TRUE(range.IsNull());
  range.Extend(DRange3d::NullRange());
  EXPECT_TRUE(range.IsNull());
  range.Extend(DPoint3d{1, 2, 3});
  range.Extend(DPoint3d{-1, 5, 0});
  EXPECT_FALSE(range.IsNull());
  EXPECT_TRUE(range.low.IsEqual(DPoint3d{-1, 2, 0}));
  EXPECT_TRUE(range.high.IsEqual(DPoint3d{1, 5, 3}));

  DRange3d above = DRange3d::From(DPoint3d{0, 3, 10}, DPoint3d{2, 4, 11});
  EXPECT_TRUE(range.IntersectsWith(above, 2)); // overlap in x and y only
  EXPECT_FALSE(range.IntersectsWith(above));
  EXPECT_TRUE(range.IntersectsWith(
      DRange3d::From(DPoint3d{1, 5, 3}))); // touching counts
  EXPECT_FALSE(range.IntersectsWith(DRange3d::NullRange(), 2));

  DPoint3d corners[8];
  range.Get8Corners(corners);
  EXPECT_TRUE(corners[0].IsEqual(range.low));
  EXPECT_TRUE(corners[7].IsEqual(range.high));
  EXPECT_TRUE(corners[1].IsEqual(DPoint3d{1, 2, 0}));
  EXPECT_TRUE(corners[2].IsEqual(DPoint3d{-1, 5, 0}));
  EXPECT_TRUE(corners[4].IsEqual(DPoint3d{-1, 2, 3}));
}

TEST(DPoint3dTest, IsEqualWithoutToleranceIsExact) {
  DPoint3d a{1, 2, 3};
  EXPECT_TRUE(a.IsEqual(DPoint3d{1, 2, 3}));
  EXPECT_FALSE(a.IsEqual(DPoint3d{1, 2, std::nextafter(3.0, 4.0)}));
  EXPECT_TRUE(a.IsEqual(DPoint3d{1, 2, 3.0001}, 1e-3));
}

// Checks that the principal form traces the same points as the conjugate form.
void ExpectSameArc(const DEllipse3d& e) {
  DPoint3d center;
  RotMatrix m;
  double r0, r1, theta0, sweep;
  ASSERT_TRUE(e.GetScaledRotMatrix(center, m, r0, r1, theta0, sweep));
  DVec3d a = m.GetColumn(0), b = m.GetColumn(1), n = m.GetColumn(2);
  EXPECT_NEAR(a.Magnitude(), 1.0, 1e-15);
  EXPECT_NEAR(b.Magnitude(), 1.0, 1e-15);
  EXPECT_NEAR(a.DotProduct(b), 0.0, 1e-15);
  EXPECT_TRUE(DVec3d::FromCrossProduct(a, b).IsEqual(n, 1e-15));
  EXPECT_EQ(sweep, e.sweep);
  for (int k = 0; k <= 8; ++k) {
    double f = k / 8.0;
    DPoint3d expected = e.Evaluate(e.start + f * e.sweep);
    double t = theta0 + f * sweep;
    DPoint3d actual = DPoint3d::FromSumOf(
        DPoint3d::FromSumOf(center, a, r0 * std::cos(t)), b, r1 * std::sin(t));
    EXPECT_TRUE(actual.IsEqual(expected, 1e-12)) << "fraction " << f;
  }
}

TEST(DEllipse3dTest, PerpendicularAxesAreKeptExactly) {
  DEllipse3d e = DEllipse3d::FromVectors(DPoint3d{1, 2, 3}, DVec3d{0, 2, 0},
                                         DVec3d{-5, 0, 0}, 0.25, 1.5);
  DPoint3d center;
  RotMatrix m;
  double r0, r1, theta0, sweep;
  ASSERT_TRUE(e.GetScaledRotMatrix(center, m, r0, r1, theta0, sweep));
  EXPECT_TRUE(center.IsEqual(DPoint3d{1, 2, 3}));
  EXPECT_TRUE(m.IsEqual(RotMatrix::FromColumnVectors(
      DVec3d{0, 1, 0}, DVec3d{-1, 0, 0}, DVec3d{0, 0, 1})));
  EXPECT_EQ(r0,
            2.0); // the first axis stays vector0 although it is the shorter one
  EXPECT_EQ(r1, 5.0);
  EXPECT_EQ(theta0, 0.25);
  EXPECT_EQ(sweep, 1.5);
}

TEST(DEllipse3dTest, ConjugateVectorsGiveThePrincipalAxes) {
  // Principal axes 3 x and 1 y, described by conjugate vectors at shift s.
  double s = 0.3;
  DVec3d u = DVec3d::FromSumOf(DVec3d{3, 0, 0}, std::cos(s), DVec3d{0, 1, 0},
                               std::sin(s));
  DVec3d v = DVec3d::FromSumOf(DVec3d{3, 0, 0}, -std::sin(s), DVec3d{0, 1, 0},
                               std::cos(s));
  DEllipse3d e = DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, u, v, 0.5, -2.0);
  DPoint3d center;
  RotMatrix m;
  double r0, r1, theta0, sweep;
  ASSERT_TRUE(e.GetScaledRotMatrix(center, m, r0, r1, theta0, sweep));
  EXPECT_NEAR(r0, 3.0, 1e-14);
  EXPECT_NEAR(r1, 1.0, 1e-14);
  EXPECT_NEAR(theta0, 0.5 + s, 1e-14); // the principal axis is at parameter -s
  EXPECT_TRUE(m.GetColumn(0).IsEqual(DVec3d{1, 0, 0}, 1e-14));
  ExpectSameArc(e);
}

TEST(DEllipse3dTest, PrincipalFormTracesTheSameArc) {
  const DEllipse3d cases[] = {
      DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{2, 0, 0},
                              DVec3d{1, 1, 0}, 0, 2 * kPi),
      DEllipse3d::FromVectors(DPoint3d{5, -1, 2}, DVec3d{1, 2, 3},
                              DVec3d{-2, 0.5, 1}, 1, -3),
      DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{1, 1, 0},
                              DVec3d{-1, 1, 0.001}, -2, 1), // near circle
      DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{1, 0, 0},
                              DVec3d{0, -1, 0}, 0, kPi), // clockwise frame
  };
  for (const DEllipse3d& e : cases)
    ExpectSameArc(e);
}

TEST(DEllipse3dTest, CircularFullAndDegenerate) {
  DEllipse3d circle = DEllipse3d::FromCenterRadiusXY(DPoint3d{1, 1, 0}, 2);
  EXPECT_TRUE(circle.IsCircular());
  EXPECT_TRUE(circle.IsFullEllipse());
  DEllipse3d arc = DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{2, 0, 0},
                                           DVec3d{0, 2.0001, 0}, 0, kPi);
  EXPECT_FALSE(arc.IsCircular());
  EXPECT_FALSE(arc.IsFullEllipse());
  EXPECT_TRUE(DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{1, 0, 0},
                                      DVec3d{0, 1, 0}, 0, -2 * kPi)
                  .IsFullEllipse());

  DEllipse3d flat = DEllipse3d::FromVectors(DPoint3d{0, 0, 0}, DVec3d{0, 0, 4},
                                            DVec3d{0, 0, 0}, 0, kPi);
  DPoint3d center;
  RotMatrix m;
  double r0, r1, theta0, sweep;
  ASSERT_TRUE(flat.GetScaledRotMatrix(center, m, r0, r1, theta0, sweep));
  EXPECT_EQ(r0, 4.0);
  EXPECT_EQ(r1, 0.0);
  EXPECT_TRUE(m.GetColumn(0).IsEqual(DVec3d{0, 0, 1}));
  EXPECT_NEAR(m.GetColumn(0).DotProduct(m.GetColumn(1)), 0.0, 1e-15);
  EXPECT_NEAR(m.Determinant(), 1.0, 1e-15);

  DEllipse3d point = DEllipse3d::FromVectors(DPoint3d{1, 2, 3}, DVec3d{0, 0, 0},
                                             DVec3d{0, 0, 0}, 0, 1);
  EXPECT_FALSE(point.GetScaledRotMatrix(center, m, r0, r1, theta0, sweep));
  EXPECT_TRUE(m.IsIdentity());
}

} // namespace
