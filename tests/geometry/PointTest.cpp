// Points and point clouds: conversion, display priority, segments and the
// index guards.

#include "ContextSupport.h"

#include "geometry/DGNPoint.h"
#include "geometry/DGNPointCloud.h"
#include "model/DGNUtilExtensionData.h"

#include "vesk/api/MathUtil.h"

#include "Geom/CurveVector.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace Bentley;

namespace {

// The origin is optional, and tests that pass a non-zero one do so to show that converted
// coordinates are divided by the scale without subtracting it.
UnitInfo Unit(double scale, Position origin = Position()) {
  UnitInfo unit;
  unit.scale = scale;
  unit.origin = origin;
  return unit;
}

// Builds the expected record through DGNUtil, so tests compare whole strings without spelling out
// the record's format.
std::string GeometryRecord(bool treatedAs2d, std::int64_t priority) {
  ExtensionDataContent content;
  DGNUtil::SetGeometryInfoExtensionData(
      ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(), treatedAs2d,
      priority, content);
  return content.Data().Str();
}

// The -1 values mark outputs that PointAt never wrote. Its result is ignored here, so an index out
// of range shows up as {-1, -1, -1}, and tests must not use that as a real point.
std::array<double, 3> At(const DGNPointCloud &cloud, std::uint64_t i) {
  std::array<double, 3> p{-1, -1, -1};
  cloud.PointAt(i, p[0], p[1], p[2]);
  return p;
}

TEST(Point, IsConvertedOnceWithTheOriginKept) {
  ScopedProducerContext context(false);
  const UnitInfo unit = Unit(1000, Position(123, 456, 789));
  // 1000 / 1000 gives X = 1 and 2000 / 1000 gives Y = 2. Had the origin (123, 456, 789) been
  // applied, both would differ.
  DGNPoint point(DPoint3d{1000, 2000, 0}, "p", &unit, UTF16String("Line"), 0);
  EXPECT_EQ(point.X(), 1.0);
  EXPECT_EQ(point.Y(), 2.0);
  EXPECT_EQ(point.Z(), 0.0);
  EXPECT_EQ(point.Transform(), nullptr);
  UnitTypeEnum length = UnitTypeEnum::Unset;
  EXPECT_EQ(point.LengthUnit(length), IsValueSpecifiedEnum::Specified);
  EXPECT_EQ(length, UnitTypeEnum::Meter);
  EXPECT_EQ(point.AngularTolerance(), -1.0);
}

TEST(Point, KeepsItsPriorityAndAnswersGeometryInfoOnlyIn2d) {
  {
    // The inner block destroys this 3D context before the 2D one below is constructed, so the two
    // never overlap.
    ScopedProducerContext context(false);
    DGNPoint point(DPoint3d{0, 0, 0}, "p3", nullptr, UTF16String(), 7);
    // The constructor was given 7, but outside 2D the point reports 0 and has no geometry info to
    // answer.
    EXPECT_EQ(point.DisplayPriority(), 0);
    EXPECT_EQ(GeometryInfoData(point), std::nullopt);
  }
  ScopedProducerContext context(true);
  DGNPoint point(DPoint3d{0, 0, 0}, "p2", nullptr, UTF16String(), 7);
  EXPECT_EQ(point.DisplayPriority(), 7);
  EXPECT_EQ(GeometryInfoData(point), GeometryRecord(true, 7));
  EXPECT_EQ(CurveMergeData(point), std::nullopt);
}

// One line, one string of three points, a null entry and an empty vector. They yield 1 + 3 = 4
// points, and the last two check that entries without points are tolerated.
std::vector<CurveVectorPtr> MixedCurveVectors() {
  const std::vector<DPoint3d> three{{10, 0, 0}, {20, 0, 0}, {30, 0, 0}};
  return {CurveVector::Create(
              CurveVector::BOUNDARY_TYPE_Open,
              ICurvePrimitive::CreateLine(DSegment3d::From(1, 2, 3, 4, 5, 6))),
          CurveVector::Create(CurveVector::BOUNDARY_TYPE_None,
                              ICurvePrimitive::CreatePointString(three)),
          CurveVectorPtr(),
          CurveVector::Create(CurveVector::BOUNDARY_TYPE_None)};
}

TEST(PointCloud,
     FromCurveVectorsTakesPointStringsAndLineStartsWithSegmentsIn2d) {
  ScopedProducerContext context(true);
  const UnitInfo unit = Unit(1);
  DGNPointCloud cloud(MixedCurveVectors(), "c", &unit,
                      UTF16String("Point String"), {11, 22});
  ASSERT_EQ(cloud.PointCount(), 4u);
  EXPECT_EQ(At(cloud, 0), (std::array<double, 3>{1, 2, 3}))
      << "the line's start point first";
  EXPECT_EQ(At(cloud, 3), (std::array<double, 3>{30, 0, 0}));
  // Each segment pairs the running point count with a priority: 1 after the line with 11, then 1 +
  // 3 = 4 after the string with 22. The empty vector sits at position 3, past the two priorities,
  // so it falls back to the first one, 11, and the count stays 4.
  EXPECT_EQ(
      CurveMergeData(cloud),
      std::string(
          R"({"segments":[[1,11],[4,22],[4,11]],"segmentProperties":[]})"))
      << "the null entry records nothing; the empty one repeats the count with "
         "priority 0's "
         "entry";
}

TEST(PointCloud, FromCurveVectorsIn3dHoldsThePointsAndNoSegment) {
  ScopedProducerContext context(false);
  DGNPointCloud cloud(MixedCurveVectors(), "c", nullptr, UTF16String(),
                      {11, 22});
  EXPECT_EQ(cloud.PointCount(), 4u);
  EXPECT_EQ(CurveMergeData(cloud), std::nullopt);
  EXPECT_EQ(GeometryInfoData(cloud), std::nullopt);
}

TEST(PointCloud, ArcsAndBsplinesContributeNoPoint) {
  ScopedProducerContext context(true);
  CurveVectorPtr curves = CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open);
  curves->Add(
      ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({0, 0, 0}, 5)));
  MSBsplineCurve bspline{};
  bspline.Zero();
  const std::vector<DPoint3d> poles{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  ASSERT_EQ(bspline.Populate(poles.data(), nullptr, 3, nullptr, 3, false),
            SUCCESS);
  curves->Add(ICurvePrimitive::CreateBsplineCurve(bspline));
  // Frees the arrays that Populate allocated, which has to wait until the primitive has been
  // created from them.
  bspline.ReleaseMem();
  DGNPointCloud cloud({curves}, "c", nullptr, UTF16String(), {5});
  EXPECT_EQ(cloud.PointCount(), 0u);
  // A curve vector with unsupported primitives still records its segment, with a count of 0 and
  // its priority 5.
  EXPECT_EQ(CurveMergeData(cloud),
            std::string(R"({"segments":[[0,5]],"segmentProperties":[]})"));
}

TEST(PointCloud, FromPointsConvertsAtTheCallAndGuardsTheIndex) {
  ScopedProducerContext context(true);
  const std::vector<DPoint3d> points{{1000, 0, 0}, {0, 2000, 500}};
  const UnitInfo unit = Unit(1000, Position(9, 9, 9));
  // Reading converts and storage does not: index 1 answers {0, 2000, 500} / 1000 = {0, 2, 0.5},
  // while StoredPoints still holds 1000 for the first x. The origin (9, 9, 9) has no effect on
  // either.
  DGNPointCloud cloud(points.data(), "c", points.size(), &unit, UTF16String());
  ASSERT_EQ(cloud.PointCount(), 2u);
  EXPECT_EQ(At(cloud, 1), (std::array<double, 3>{0, 2, 0.5}));
  // Index 2 equals the point count, so it is the first invalid index.
  EXPECT_EQ(At(cloud, 2), (std::array<double, 3>{-1, -1, -1}))
      << "outputs untouched";
  EXPECT_EQ(cloud.StoredPoints()[0].x, 1000.0)
      << "stored points stay in storage units";
}

TEST(PointCloud, CountsOnlyThePointsItStored) {
  ScopedProducerContext context(true);
  // A null array with a claimed count of 5 must give 0 points, because later reads rely on the
  // stored count.
  DGNPointCloud none(nullptr, "n", 5, nullptr, UTF16String());
  EXPECT_EQ(none.PointCount(), 0u);
  EXPECT_EQ(At(none, 0), (std::array<double, 3>{-1, -1, -1}));
  DGNPointCloud empty(nullptr, "e", 0, nullptr, UTF16String());
  EXPECT_EQ(empty.PointCount(), 0u);
  EXPECT_EQ(CurveMergeData(empty),
            std::string(R"({"segments":[],"segmentProperties":[]})"));
}

TEST(PointCloud, SetDisplayPriorityIsKeptOnlyIn2d) {
  {
    ScopedProducerContext context(false);
    DGNPointCloud cloud(nullptr, "c", 0, nullptr, UTF16String());
    // Outside 2D the setter has no visible effect, and the priority stays 0.
    cloud.SetDisplayPriority(7);
    EXPECT_EQ(cloud.DisplayPriority(), 0);
  }
  ScopedProducerContext context(true);
  DGNPointCloud cloud(nullptr, "c", 0, nullptr, UTF16String());
  cloud.SetDisplayPriority(7);
  EXPECT_EQ(GeometryInfoData(cloud), GeometryRecord(true, 7));
}

} // namespace
