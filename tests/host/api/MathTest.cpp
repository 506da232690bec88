//===- MathTest.cpp - Matrices, transforms and tolerances -----------------===//

#include "vesk/api/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using namespace Vesk;

namespace {

// Checks matrices, their composition, unit vectors, tolerances and unit factors. The helpers build
// one translation, scaling or quarter turn each, and the tests combine them and follow a single
// point through the result, since its final position shows which operand was applied first. Points
// are treated as columns, so the offset sits in the fourth column of a matrix. Other cases pin
// down what is refused or answered neutrally: bad indices, arrays that are not affine, zero
// vectors and unknown units.
Matrix3d Translation(double x, double y, double z) {
  return Matrix3d(Transf::TranslateTransf(Vector(x, y, z)));
}

Matrix3d Scaling(double factor) {
  return Matrix3d(Transf::ScaleTransf(factor));
}

/// A quarter turn about z: (1, 0, 0) goes to (0, 1, 0).
Matrix3d QuarterTurn() {
  const double values[4][4] = {
      {0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
  Matrix3d turn;
  // A failed check in this helper is reported but does not stop it; the caller would then go on
  // with whatever the matrix holds.
  EXPECT_TRUE(turn.SetHomogeneousTransf(values));
  return turn;
}

void ExpectPosition(const Position &actual, double x, double y, double z) {
  EXPECT_NEAR(actual.X(), x, 1e-12);
  EXPECT_NEAR(actual.Y(), y, 1e-12);
  EXPECT_NEAR(actual.Z(), z, 1e-12);
}

TEST(MathTest, DefaultMatrixIsTheIdentity) {
  Matrix3d identity;
  EXPECT_TRUE(identity.IsIdentity());
  EXPECT_FALSE(Translation(1, 0, 0).IsIdentity());
  EXPECT_EQ(identity.Element(3, 3), 1.0);
  EXPECT_THROW(identity.Element(4, 0), std::out_of_range);
  // Indices are signed, so the lower bound needs a check as well as the upper one.
  EXPECT_THROW(identity.Element(0, -1), std::out_of_range);
}

TEST(MathTest, TransformComposesThisThenTheArgument) {
  // Scale by 2, then move by (10, 0, 0): (1, 0, 0) -> (2, 0, 0) -> (12, 0, 0).
  Matrix3d m = Scaling(2.0);
  m.Transform(Translation(10, 0, 0));
  ExpectPosition(m.Apply(Position(1, 0, 0)), 12, 0, 0);
  // The other way round gives (22, 0, 0).
  Matrix3d n = Translation(10, 0, 0);
  n.Transform(Scaling(2.0));
  ExpectPosition(n.Apply(Position(1, 0, 0)), 22, 0, 0);
}

TEST(MathTest, ConcatenateAppliesTheFirstOperandFirst) {
  Matrix3d r =
      TransformUtil::ConcatenateTransforms(QuarterTurn(), Translation(5, 0, 0));
  // (1, 0, 0) turns to (0, 1, 0) and then moves by 5 in x.
  ExpectPosition(r.Apply(Position(1, 0, 0)), 5, 1, 0);
  Matrix3d s =
      TransformUtil::ConcatenateTransforms(Translation(5, 0, 0), QuarterTurn());
  // The move comes first, to (6, 0, 0), and the turn carries it to (0, 6, 0).
  ExpectPosition(s.Apply(Position(1, 0, 0)), 0, 6, 0);
  ExpectPosition(MathUtil::TransformPosition(Position(1, 0, 0), s), 0, 6, 0);
}

TEST(MathTest, SetHomogeneousTransfRefusesNonAffineArrays) {
  // The flat form is read row by row, so the offsets 7, 8 and 9 stand at indices 3, 7 and 11.
  double values[16] = {1, 0, 0, 7, 0, 1, 0, 8, 0, 0, 1, 9, 0, 0, 0, 1};
  Matrix3d m;
  EXPECT_TRUE(m.SetHomogeneousTransf(values));
  EXPECT_EQ(m.Element(0, 3), 7.0);
  EXPECT_EQ(m.Element(2, 3), 9.0);

  Matrix3d before = m;
  // The 0.5 is in the bottom row, which must be 0, 0, 0, 1 for an affine matrix.
  double projective[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0.5, 1};
  EXPECT_FALSE(m.SetHomogeneousTransf(projective));
  double notFinite[16] = {std::numeric_limits<double>::quiet_NaN(),
                          0,
                          0,
                          0,
                          0,
                          1,
                          0,
                          0,
                          0,
                          0,
                          1,
                          0,
                          0,
                          0,
                          0,
                          1};
  EXPECT_FALSE(m.SetHomogeneousTransf(notFinite));
  EXPECT_FALSE(m.SetHomogeneousTransf(static_cast<const double *>(nullptr)));
  // A refusal must leave the matrix as it was; after three of them it still holds the offsets 7,
  // 8, 9.
  EXPECT_EQ(m, before);
}

TEST(MathTest, TransfTellsRotationAndScale) {
  EXPECT_FALSE(Translation(3, 4, 5).VeskTransf().Rotate());
  EXPECT_DOUBLE_EQ(Translation(3, 4, 5).VeskTransf().Scaling(), 1.0);
  EXPECT_FALSE(Scaling(2.5).VeskTransf().Rotate());
  EXPECT_NEAR(Scaling(2.5).VeskTransf().Scaling(), 2.5, 1e-12);
  EXPECT_TRUE(QuarterTurn().VeskTransf().Rotate());
  // The diagonal of a quarter turn starts with zeros, so a scale read off the diagonal would be
  // wrong here.
  EXPECT_NEAR(QuarterTurn().VeskTransf().Scaling(), 1.0, 1e-12);

  Transf moved = Transf::TranslateTransf(Vector(1, 2, 3));
  EXPECT_EQ(Matrix3d(moved).VeskTransf(), moved);
}

TEST(MathTest, ToleranceComparisonIncludesTheBound) {
  EXPECT_TRUE(MathUtil::IsEqual(1.0, 1.0 + 0.5e-10, MathUtil::kZEROTOLERANCE));
  EXPECT_FALSE(MathUtil::IsEqual(1.0, 1.001, MathUtil::kZEROTOLERANCE));
  // All three numbers are exact in binary, so the difference is precisely the tolerance and tests
  // the bound itself.
  EXPECT_TRUE(MathUtil::IsEqual(0.25, 0.5, 0.25));
  EXPECT_NEAR(MathUtil::kPI, std::acos(-1.0), 1e-15);
}

TEST(MathTest, VectorsAndUnitVectors) {
  EXPECT_DOUBLE_EQ(Vector(3, 4, 0).Len(), 5.0);
  UnitVector up(0, 0, 7);
  EXPECT_DOUBLE_EQ(up.Z(), 1.0);
  // A zero vector has no direction; it stays zero, where dividing by its length would give NaN.
  UnitVector zero(0, 0, 0);
  EXPECT_EQ(zero.X(), 0.0);
  EXPECT_EQ(zero.Z(), 0.0);
  // y decides, 0 against 1, before the larger z is looked at.
  EXPECT_TRUE(Normal(0, 0, 1) < Normal(0, 1, 0));
  EXPECT_TRUE(PolygonVertex(1, 2, 3) < PolygonVertex(1, 2, 4));
  // Equal vertices must not be less than each other, or ordered containers would break.
  EXPECT_FALSE(PolygonVertex(1, 2, 3) < PolygonVertex(1, 2, 3));
}

TEST(MathTest, CentimetresPerUnit) {
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(UnitTypeEnum::Meter), 100.0);
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(UnitTypeEnum::Millimeter), 0.1);
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(UnitTypeEnum::Foot), 30.48);
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(UnitTypeEnum::Mile), 160934.4);
  // Units without a known length give 0, so a caller must check before dividing by the factor.
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(UnitTypeEnum::Unset), 0.0);
  EXPECT_DOUBLE_EQ(UnitUtil::ScaleFactorToCM(static_cast<UnitTypeEnum>(999)),
                   0.0);
}

} // namespace
