// Guarded curve extraction, the element-level services and the geometry of
// elements placed under a parent transform (cells, flattening).

#include "WalkSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNGeometryUtilCurveExtraction.h"
#include "geometry/DGNGeometryUtilElementGeometry.h"
#include "model/DGNCrashGuard.h"

#include "vesk/api/StringUtil.h"

#include "DgnPlatform/Handler.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformTesting/Faults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using Bentley::DPoint3d;
using Bentley::Transform;
using Bentley::DgnPlatform::ElementHandle;
using Bentley::DgnPlatform::ElementId;

namespace {

// --- Coordinates the host can take ---------------------------------------

TEST(HasOutOfRangeCoordinates,
     RefusesMagnitudesFromTwoToTheSixtyThirdAndEmptyLists) {
  // This is 2 to the 63rd, one more than the largest signed 64-bit integer. The limit itself is
  // refused on either side of zero, and the next double towards zero is accepted.
  const double limit = 9223372036854775808.0;
  const double below = std::nextafter(limit, 0.0);
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    // NaN passes because comparisons with it are false, so a magnitude test does not catch it.
    // Callers that must keep NaN out need a check of their own.
    DPoint3d point;
    bool refused;
  } cases[] = {{{limit, 0, 0}, true},    {{below, 0, 0}, false},
               {{0, -limit, 0}, true},   {{0, 0, -below}, false},
               {{nan, nan, nan}, false}, {{0, 0, limit * 2}, true}};
  for (const Case &c : cases) {
    // A harmless point comes first, so a function that looked at the first entry alone would miss
    // the refused ones.
    const Bentley::bvector<DPoint3d> points{{1, 2, 3}, c.point};
    EXPECT_EQ(DGNGeometryUtil::HasOutOfRangeCoordinates(&points), c.refused)
        << c.point.x << " " << c.point.y << " " << c.point.z;
  }
  // Between 2 to the 62nd and 2 to the 63rd neighbouring doubles are 1024 apart, so this is the
  // closest accepted value.
  EXPECT_EQ(below, limit - 1024.0);
  const Bentley::bvector<DPoint3d> none;
  EXPECT_TRUE(DGNGeometryUtil::HasOutOfRangeCoordinates(&none));
  EXPECT_TRUE(DGNGeometryUtil::HasOutOfRangeCoordinates(nullptr));
}

// --- Guarded extraction -----------------------------------------------------

build::FileBuilder Model2d(std::function<void(ModelBuilder &)> fill,
                           bool is3d = false) {
  // Builds a file with one model and lets the callback add the elements. At 1000 stored units per
  // metre a stored 100 reads as 0.1. Passing true for is3d makes the model 3D in spite of the
  // function's name.
  build::FileBuilder file = DesignFile();
  ModelBuilder &model =
      file.Model(0, L"Default").Is3d(is3d).TreatAs3d(is3d).UorPerMeter(1000);
  fill(model);
  return file;
}

TEST(GuardedExtraction, AFaultCostsTheCurvesAndLeavesTheConsoleLines) {
  if (!DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "faults pass the guard in this build";
  ElementWalk walk(Model2d([](ModelBuilder &m) {
                     m.Line(10, {0, 0, 0}, {1, 0, 0});
                   }),
                   true);
  GeometryInfo &info = walk.Record(10);
  // Proves that the element converts while no fault is armed, so the null result below can be put
  // down to the fault.
  ASSERT_TRUE(DGNGeometryUtil::ElementToCurveVectorGuarded(&info).IsValid());

  standin::testing::ScopedFaults faults;
  // Arms two faults for element 10, one for each of the two guarded calls that follow.
  faults.Arm(standin::faults::Site::ElementToCurveVector, 10, 2);
  // Cleared here so that the captured lines come from the two faults alone.
  standin::Console::Clear();
  EXPECT_TRUE(DGNGeometryUtil::ElementToCurveVectorGuarded(&info).IsNull());
  EXPECT_FALSE(DGNGeometryUtil::CanConvertToCurveVector(info.element));
  const std::vector<std::string> lines = standin::Console::CapturedLines();
  // Two lines per fault make four. The check is fatal because the next lines index into the list.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Signal 11 \n");
  EXPECT_EQ(lines[1], "Exception Caught: !Access Violation!\n");

  // The build entry treats the element as one without curves.
  faults.Arm(standin::faults::Site::ElementToCurveVector, 10, 1);
  EXPECT_TRUE(walk.Build(10).empty());
}

TEST(ElementTypeName, IsTheHandlersTypeName) {
  ElementWalk walk(Model2d([](ModelBuilder &m) {
                     m.LineString(10, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
                   }),
                   true);
  EXPECT_EQ(DGNGeometryUtil::ElementTypeName(&walk.Record(10)),
            UTF16String("Line String"));
  // An empty element handle must give an empty name and must not reach for a handler.
  walk.info.BeginElement(ElementHandle());
  EXPECT_EQ(DGNGeometryUtil::ElementTypeName(&walk.info), UTF16String());
}

TEST(DropToCurveVector, AddsOneChildPerDroppedPieceAndNothingOnAFailedDrop) {
  ElementWalk walk(Model2d([](ModelBuilder &m) {
                     // Three offsets, 0, 5 and -5, make a multi-line of three parallel lines,
                     // hence three children in the target.
                     m.MultiLine(10, {{0, 0, 0}, {100, 0, 0}}, {0, 5, -5});
                     m.Line(11, {0, 0, 0}, {1, 0, 0});
                   }),
                   true);
  Bentley::CurveVectorPtr target =
      Bentley::CurveVector::Create(Bentley::CurveVector::BOUNDARY_TYPE_Open);
  DGNGeometryUtil::DropToCurveVector(walk.design.Element(10), target);
  ASSERT_EQ(target->size(), 3u);
  EXPECT_EQ(target->front()->GetCurvePrimitiveType(),
            Bentley::ICurvePrimitive::CURVE_PRIMITIVE_TYPE_CurveVector);
  // The target still holds the three earlier children, so the unchanged size shows that a failed
  // drop neither adds nor clears anything.
  DGNGeometryUtil::DropToCurveVector(walk.design.Element(11), target);
  EXPECT_EQ(target->size(), 3u)
      << "a line does not drop with the multi-line option";
}

// --- Geometry of placed elements ---------------------------------------------

constexpr ElementId kCell = 40;

build::FileBuilder CellFile(bool displayed) {
  return Model2d(
      [displayed](ModelBuilder &m) {
        // The first child rises from z = 100 to z = 300, which is what makes flattening visible
        // later. The display mark is set on the cell alone, so children can get it only by
        // inheriting it.
        m.NormalCell(kCell, L"C")
            .NotDisplayed(!displayed)
            .Child(Line({0, 0, 100}, {1000, 0, 300}))
            .Child(Line({0, 0, 0}, {0, 1000, 0}))
            .Child(LineString({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}));
      },
      true);
}

GeometryList Collect(ElementWalk &walk, const ElementHandle &source,
                     const Transform *parent) {
  GeometryList out;
  // The record has to be switched to the source before collecting: the collection reads it and
  // writes back, and the tests then look at its visibility and conversion flags.
  walk.info.BeginElement(source);
  DGNGeometryUtil::CollectElementGeometry(walk.model, parent, source,
                                          &walk.info, out, walk.context.get());
  return out;
}

TEST(CollectElementGeometry, NeedsAParentTransformAndAContext) {
  ElementWalk walk(CellFile(true), false);
  // Without a parent transform nothing is collected. An identity transform is enough to enable it,
  // as the other tests show.
  EXPECT_TRUE(Collect(walk, walk.design.Element(kCell), nullptr).empty());
  GeometryList out;
  const Transform identity = Transform::FromIdentity();
  DGNGeometryUtil::CollectElementGeometry(walk.model, &identity,
                                          walk.design.Element(kCell),
                                          &walk.info, out, nullptr);
  EXPECT_TRUE(out.empty());
}

TEST(CollectElementGeometry, NamesACellsChildrenAfterTheCellAndFlattensThem) {
  ElementWalk walk(CellFile(true), false);
  const Transform identity = Transform::FromIdentity();
  GeometryList out = Collect(walk, walk.design.Element(kCell), &identity);
  ASSERT_EQ(out.size(), 3u);
  for (std::size_t n = 0; n < out.size(); ++n) {
    // For the second child the geometry id is "40_1", and the object's id is the SHA1 of
    // "part_40_1". The number counts pieces from 0, so the order of the children matters.
    const UTF8String geometryId =
        UTF8String("40_") + StringUtil::FromSizet(n, "%zu");
    EXPECT_EQ(out[n]->Id(),
              StringUtil::AStringToSHA1(UTF8String("part_") + geometryId))
        << n;
    EXPECT_TRUE(out[n]->IsVisible()) << n;
  }
  EXPECT_TRUE(walk.info.elementVisible);
  EXPECT_FALSE(walk.info.canConvertToCurveVector) << "a cell yields no curves";

  // The cell was flattened: its first child lies in the plane z = 0.
  auto *line = dynamic_cast<IStraightData *>(
      dynamic_cast<DGNCurve *>(out[0])->CurveDataAt(0));
  ASSERT_NE(line, nullptr);
  // Both z values start at 9, so the zeros below must come from the reads. Flattened, the child
  // runs 1000 units along x, which gives a direction of (1, 0, 0) in metres.
  double x = 0, y = 0, z = 9, dx = 0, dy = 0, dz = 9;
  line->Origin(x, y, z);
  line->Direction(dx, dy, dz);
  EXPECT_EQ(z, 0.0);
  EXPECT_EQ(dz, 0.0);
  EXPECT_EQ(dx, 1.0);
}

TEST(CollectElementGeometry, PassesACellsNotDisplayedMarkToEveryChild) {
  ElementWalk walk(CellFile(false), false);
  const Transform identity = Transform::FromIdentity();
  GeometryList out = Collect(walk, walk.design.Element(kCell), &identity);
  ASSERT_EQ(out.size(), 3u);
  // None of the children carries a mark of its own, so each one must have taken it from the cell.
  for (const IGeometry *object : out)
    EXPECT_FALSE(object->IsVisible());
  EXPECT_FALSE(walk.info.elementVisible);
}

TEST(CollectElementGeometry,
     FlattensAPieceAsThePieceItIsNotAsTheStoredElement) {
  ElementWalk walk(CellFile(true), false);
  // A piece of the cell that is not persistent: the same element id, one
  // child fewer (as a clip or a drop makes).
  const ElementHandle stored = walk.design.Element(kCell);
  // Works on a copy, so removing a child leaves the stored cell with its three.
  auto piece = Bentley::DgnPlatform::MSElementDescr::CopyOf(*stored.GetData(),
                                                            walk.model);
  piece->GetDataR().children.pop_back();
  const ElementHandle pieceHandle(piece, walk.model);
  // These two conditions make the test meaningful: the piece shares the stored cell's id without
  // being that element.
  ASSERT_FALSE(pieceHandle.IsPersistent());
  ASSERT_EQ(pieceHandle.GetElementId(), kCell);

  const Transform identity = Transform::FromIdentity();
  // Two results mean that the piece itself was flattened. Looking the element up again by its id
  // would bring back the stored cell and give 3.
  EXPECT_EQ(Collect(walk, pieceHandle, &identity).size(), 2u);
}

TEST(CollectElementGeometry,
     NeverFlattensElementsWithCurvesNorExtendedElements) {
  ElementWalk walk(Model2d(
                       [](ModelBuilder &m) {
                         // Has the same slope as the first child of the cell, but as an element of
                         // its own it converts to a curve directly and keeps its height.
                         m.Line(10, {0, 0, 100}, {1000, 0, 300});
                         m.Element(11, standin::ElementKind::Extended);
                       },
                       true),
                   false);
  const Transform identity = Transform::FromIdentity();
  GeometryList out = Collect(walk, walk.design.Element(10), &identity);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_TRUE(walk.info.canConvertToCurveVector);
  double x = 0, y = 0, z = 0;
  dynamic_cast<IStraightData *>(
      dynamic_cast<DGNCurve *>(out[0])->CurveDataAt(0))
      ->Origin(x, y, z);
  // 100 stored units at 1000 per metre give 0.1; flattening would have made this 0.
  EXPECT_EQ(z, 0.1) << "z kept, in metres";

  // Yields no geometry. The record must still refer to the stored element, which the persistence
  // check shows, since a flattened replacement would not be persistent.
  EXPECT_TRUE(Collect(walk, walk.design.Element(11), &identity).empty());
  EXPECT_TRUE(walk.info.element.IsPersistent())
      << "the extended element was not replaced";
}

} // namespace
