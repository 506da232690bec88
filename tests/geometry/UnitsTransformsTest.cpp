// Storage units to metres, and the transforms between the platform's and the
// host's forms.

#include "geometry/DGNGeometryUtilUnits.h"

#include "vesk/api/MathUtil.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatformStandIn/DesignFileData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Vesk;
using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::Transform;
namespace Geometry = Vesk::DGNGeometryUtil;

namespace {

// Checks how storage coordinates become output units and how transforms pass between Transform and
// Matrix3d. A point is divided by the unit's scale; the origin is either subtracted first or left
// in, and OriginCompensationTransform then supplies the missing shift. The ModelUnits fixture
// reads scale and origin back from a model built over a record. The other cases fix the order of
// composition and the outcome for a null transform, a scale near zero or a refused matrix.
UnitInfo Units(double scale, Position origin) {
  UnitInfo unit;
  unit.scale = scale;
  unit.origin = origin;
  return unit;
}

const UnitInfo Site = Units(1000.0, Position(10, 20, 30));

/// A rotation by 90 degrees about z, then the offset.
Transform QuarterTurn(double x, double y, double z) {
  return Transform::FromRowValues(0, -1, 0, x, 1, 0, 0, y, 0, 0, 1, z);
}

void ExpectPosition(const Position &actual, double x, double y, double z) {
  EXPECT_NEAR(actual.X(), x, 1e-12);
  EXPECT_NEAR(actual.Y(), y, 1e-12);
  EXPECT_NEAR(actual.Z(), z, 1e-12);
}

TEST(OutputUnits, TheOriginIsSubtractedOrCarriedApart) {
  DPoint3d subtracted{}, carried{};
  Geometry::ToOutputUnits(DPoint3d{1010, 2020, 3030}, subtracted, Site, false);
  Geometry::ToOutputUnits(DPoint3d{1010, 2020, 3030}, carried, Site, true);
  EXPECT_TRUE(subtracted.IsEqual(DPoint3d{1, 2, 3}, 1e-12));
  EXPECT_TRUE(carried.IsEqual(DPoint3d{1.01, 2.02, 3.03}, 1e-12));

  // The compensation shifts by (-0.01, -0.02, -0.03), onto the first form.
  const Matrix3d shift = Geometry::OriginCompensationTransform(Site);
  // Each component is the negated origin over the scale, -10 / 1000 = -0.01, because the carried
  // point is already divided when the shift is applied.
  ExpectPosition(shift.Apply(Position(0, 0, 0)), -0.01, -0.02, -0.03);
  ExpectPosition(shift.Apply(Position(carried.x, carried.y, carried.z)), 1, 2,
                 3);

  DPoint2d flat{};
  Geometry::ToOutputUnits(DPoint2d{1010, 2020}, flat, Site, false);
  EXPECT_NEAR(flat.x, 1.0, 1e-12);
  EXPECT_NEAR(flat.y, 2.0, 1e-12);
}

class ModelUnits : public ::testing::Test {
protected:
  standin::ModelRecord record;
  UnitInfo Read(double uorPerMeter) {
    record.info.SetUorPerMeter(uorPerMeter);
    record.info.SetGlobalOrigin({1, 2, 3});
    Bentley::DgnPlatform::DgnModel model(nullptr, record);
    UnitInfo unit;
    Geometry::GetModelUnitInfo(&model, unit);
    return unit;
  }
};

TEST_F(ModelUnits, TheModelGivesScaleAndOrigin) {
  const UnitInfo unit = Read(10000.0);
  EXPECT_EQ(unit.scale, 10000.0);
  EXPECT_EQ(unit.origin, Position(1, 2, 3));

  // Starts from Site, not from a default, so that a write on the null path would show.
  UnitInfo untouched = Site;
  Geometry::GetModelUnitInfo(nullptr, untouched);
  EXPECT_EQ(untouched.scale, 1000.0);
}

TEST_F(ModelUnits, AScaleThatCannotDivideBecomesOne) {
  // NaN compares false with every bound, so a plain test for too small a scale would let it
  // through.
  const double bad[] = {0.0, -5.0, 1e-12,
                        std::numeric_limits<double>::quiet_NaN(),
                        std::numeric_limits<double>::infinity()};
  for (double scale : bad)
    EXPECT_EQ(Read(scale).scale, 1.0) << scale;
  EXPECT_EQ(Read(1e-9).scale, 1e-9) << "above the zero tolerance it is kept";
}

TEST(ElementLocalTransform, OffsetOnlyFormKeepsXAndYOfTheOffset) {
  const Transform t = QuarterTurn(5, 6, 7);
  // With both flags false the quarter turn and the z offset 7 are dropped; only 5 and 6 remain.
  const Matrix3d offsetOnly =
      Geometry::ElementLocalTransform(Matrix3d(), &t, false, false);
  Matrix3d shift;
  shift.SetElement(0, 3, 5);
  shift.SetElement(1, 3, 6);
  EXPECT_EQ(offsetOnly, shift);
  // Without a transform the result is the identity, even though a shift is passed in and both
  // flags are set.
  EXPECT_TRUE(
      Geometry::ElementLocalTransform(shift, nullptr, true, true).IsIdentity());
}

TEST(ElementLocalTransform, FullFormIsTheTransformAfterTheGivenMatrix) {
  const Transform t = QuarterTurn(5, 6, 7);
  const Matrix3d full =
      Geometry::ElementLocalTransform(Matrix3d(), &t, false, true);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(full.Element(row, column), t.form3d[row][column]);
  // Either flag alone selects the full form.
  EXPECT_EQ(Geometry::ElementLocalTransform(Matrix3d(), &t, true, false), full);

  Matrix3d first;
  first.SetElement(0, 3, 1); // shift x by 1, then t
  const Matrix3d composed =
      Geometry::ElementLocalTransform(first, &t, true, false);
  // The shift takes the zero point to (1, 0, 0), the turn to (0, 1, 0) and the offset to (5, 7,
  // 7); the reverse order would give (6, 6, 7).
  ExpectPosition(composed.Apply(Position(0, 0, 0)), 5, 7, 7);
}

TEST(EntityTransform, LinearPartAndOffsetInOutputUnits) {
  const Transform t =
      Transform::FromRowValues(2, 0, 0, 1010, 0, 2, 0, 2020, 0, 0, 2, 3030);
  Matrix3d out;
  Geometry::EntityTransformToMatrix(t, Site, false, out);
  // The linear part is only divided by the scale, 2 / 1000, while the offset is treated as a
  // point: (1010 - 10) / 1000 = 1.
  EXPECT_DOUBLE_EQ(out.Element(0, 0), 0.002);
  EXPECT_DOUBLE_EQ(out.Element(0, 3), 1.0);
  EXPECT_DOUBLE_EQ(out.Element(2, 3), 3.0);
  Geometry::EntityTransformToMatrix(t, Site, true, out);
  EXPECT_DOUBLE_EQ(out.Element(1, 3), 2.02);
}

TEST(EntityTransform, AZeroScaleKeepsTheLinearPartButStillDividesTheOffset) {
  const Transform t =
      Transform::FromRowValues(2, 0, 0, 5, 0, 2, 0, 0, 0, 0, 2, 0);
  // A scale of 1e-11 counts as zero for the linear part, which stays 2, yet the offset becomes 5 /
  // 1e-11 = 5e11.
  const UnitInfo tiny = Units(1e-11, Position());
  Matrix3d out;
  Geometry::EntityTransformToMatrix(t, tiny, true, out);
  EXPECT_EQ(out.Element(0, 0), 2.0);
  EXPECT_DOUBLE_EQ(out.Element(0, 3), 5e11);
}

TEST(EntityTransform, ARefusedMatrixLeavesTheHostsMatrix) {
  const Transform t =
      Transform::FromRowValues(1, 0, 0, 5, 0, 1, 0, 0, 0, 0, 1, 0);
  Matrix3d out;
  // The infinite offset makes the matrix unacceptable, so out keeps the value it had before the
  // call, here the identity.
  Geometry::EntityTransformToMatrix(t, Units(0.0, Position()), true, out);
  EXPECT_TRUE(out.IsIdentity()) << "5 / 0 is no matrix element";
}

TEST(TransformToMatrix, OnlyTheOffsetIsScaled) {
  const Matrix3d out = TransformToMatrix3d(QuarterTurn(1010, 2020, 3030), Site);
  EXPECT_EQ(out.Element(0, 1), -1.0);
  EXPECT_EQ(out.Element(1, 0), 1.0);
  EXPECT_DOUBLE_EQ(out.Element(0, 3), 1.01);
  EXPECT_DOUBLE_EQ(out.Element(2, 3), 3.03);
}

TEST(ComposeTransform, TheMatrixIsAppliedFirst) {
  Transform t = Transform::FromRowValues(1, 0, 0, 10, 0, 1, 0, 0, 0, 0, 1, 0);
  Matrix3d quarter;
  // The matrix starts as the identity, so the ones in the turned rows have to be cleared.
  quarter.SetElement(0, 0, 0);
  quarter.SetElement(0, 1, -1);
  quarter.SetElement(1, 0, 1);
  quarter.SetElement(1, 1, 0);
  // t is changed in place. (1, 0, 0) turns to (0, 1, 0) and then shifts to (10, 1, 0); shifting
  // first would give (0, 11, 0).
  Geometry::ComposeTransform(t, quarter);
  DPoint3d point{1, 0, 0};
  t.Multiply(point);
  EXPECT_TRUE(point.IsEqual(DPoint3d{10, 1, 0}, 1e-12))
      << "turned, then shifted";
}

TEST(NeedsTransform, ATransformAndAnyFlag) {
  const Transform t = Transform::FromIdentity();
  // A null transform outweighs all the flags, while an identity gets no special treatment: one
  // flag is enough for it.
  EXPECT_FALSE(Geometry::NeedsTransform(nullptr, true, true, true));
  EXPECT_FALSE(Geometry::NeedsTransform(&t, false, false, false));
  EXPECT_TRUE(Geometry::NeedsTransform(&t, false, false, true));
  EXPECT_TRUE(Geometry::NeedsTransform(&t, true, false, false));
}

} // namespace
