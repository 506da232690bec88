// The mesh builder on builder-made elements: curve mode and its fallback,
// merge groups, the handler queries with their faults and degenerate
// surfaces.

#include "WalkSupport.h"

#include "geometry/DGNCurve.h"
#include "geometry/DGNMeshBuilder.h"
#include "geometry/DGNPolygonMesh.h"
#include "model/DGNCrashGuard.h"

#include "vesk/api/ObjectCollector.h"
#include "vesk/api/Polygon.h"
#include "vesk/api/Options.h"
#include "vesk/testkit/RecordingEventManager.h"

#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/FaultInjection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using namespace standin::build;
using namespace Bentley;
using standin::Console;

namespace {

// Sends elements through the mesh builder and checks what comes out: a mesh, a fallback curve or
// nothing, and how the result is registered, filed and prioritised. Most tests wrap one element
// with OneElement, build it through an ElementWalk and cast the result. Merge groups work
// differently: building their members returns nothing, and the objects appear at the flush. The
// handler queries are also run with injected faults, which are armed for the element id before the
// build. Fault table and console capture are shared between tests, so the MeshQuery fixture resets
// them.
constexpr DgnPlatform::ElementId kId = 10;
// 1000 units a side at 1000 units per metre, so the expected area is 1 square metre; the repeated
// first point closes it.
const std::vector<DPoint3d> kSquare{
    {0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}, {0, 0, 0}};

// The level's priority of 3 is what the query tests later find in the upper half of the display
// priority.
build::FileBuilder OneElement(ElementBuilder element, bool is3d) {
  build::FileBuilder file = DesignFile();
  file.Level(5).Name(L"Walls").Priority(3);
  file.Model(0, L"Default")
      .Is3d(is3d)
      .TreatAs3d(is3d)
      .UorPerMeter(1000)
      .Add(element.Id(kId).Level(5));
  return file;
}

// Adds up half the length of each polygon's cross product. It reads three corners per polygon and
// so holds for triangles only: a unit square stored as one polygon would count 0.5 instead of 1.
double MeshArea(const DGNPolygonMesh &mesh) {
  double area = 0;
  for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
    const EditablePolygon *polygon = nullptr;
    mesh.PolygonAt(i, polygon);
    const auto &v = polygon->VertexIndices();
    const PolygonVertex a = mesh.VertexAt(v[0]), b = mesh.VertexAt(v[1]),
                        c = mesh.VertexAt(v[2]);
    const DVec3d n = DVec3d::FromCrossProduct(
        DVec3d{b.X() - a.X(), b.Y() - a.Y(), b.Z() - a.Z()},
        DVec3d{c.X() - a.X(), c.Y() - a.Y(), c.Z() - a.Z()});
    area += 0.5 * n.Magnitude();
  }
  return area;
}

TEST(MeshBuilderCurves, ClosedShapeBecomesARegisteredMeshFiledUnderItsLevel) {
  for (bool is3d : {false, true}) {
    SCOPED_TRACE(is3d ? "3D" : "2D");
    ElementBuilder shape = Shape(kSquare);
    // In 2D a closed shape goes to the mesh builder only when it is solid filled; in 3D it goes
    // there without fill.
    if (!is3d)
      shape.SolidFill(3);
    ElementWalk walk(OneElement(shape, is3d), !is3d);
    ObjectList made = walk.Build(kId);
    ASSERT_EQ(made.size(), 1u);
    auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[0]);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(mesh->Id()),
              mesh);
    EXPECT_EQ(walk.info.geometryId, mesh->Id());
    EXPECT_EQ(mesh->Label(), UTF16String("Shape"));
    EXPECT_NEAR(MeshArea(*mesh), 1.0, 1e-12);
    // The level has priority 3, and still none of it reaches a mesh made from curves. The meshes
    // of the handler queries below do carry it.
    EXPECT_EQ(mesh->DisplayPriority(), 0) << "curve mode gives no priority";
    EXPECT_EQ(walk.levelMembers[5], std::vector<UTF8String>{mesh->Id()});
    EXPECT_GT(mesh->NormalCount(), 0u);
  }
}

// The same filter has two outcomes: in 2D the filled shape is still delivered as a curve, in 3D it
// disappears.
TEST(MeshBuilderCurves, RefusedMeshFallsBackToACurveIn2dOnly) {
  FilterOptions noMeshes;
  noMeshes.SetWantPolygonMesh(false);
  for (bool is3d : {false, true}) {
    ElementBuilder shape = Shape(kSquare);
    if (!is3d)
      shape.SolidFill(3);
    ElementWalk walk(OneElement(shape, is3d), !is3d);
    // Set before the build, because the filter decides while the objects are being made.
    walk.Filter(&noMeshes);
    ObjectList made = walk.Build(kId);
    if (is3d) {
      EXPECT_TRUE(made.empty());
    } else {
      ASSERT_EQ(made.size(), 1u);
      EXPECT_NE(dynamic_cast<DGNCurve *>(made[0]), nullptr);
    }
  }
}

TEST(MeshBuilderCurves, AFilterDropsAnInvisibleMeshOnlyWhenAsked) {
  struct Case {
    const char *name;
    bool displayed;
    bool wantInvisible;
    bool kept;
  };
  const Case cases[] = {{"VisibleKept", true, false, true},
                        {"InvisibleDropped", false, false, false},
                        {"InvisibleWanted", false, true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    FilterOptions filter;
    // Meshes as such are wanted in all the cases, so the setting for invisible ones is all that
    // can drop one.
    filter.SetWantPolygonMesh(true);
    filter.SetWantInvisiblePolygonMesh(c.wantInvisible);
    ElementWalk walk(
        OneElement(Shape(kSquare).NotDisplayed(!c.displayed), true), false);
    walk.Filter(&filter);
    const ObjectList made = walk.Build(kId);
    // Merges size and type into one truth value, so a dropped case is met by an empty result as
    // well as by an object that is not a mesh.
    const bool meshMade =
        made.size() == 1 && dynamic_cast<DGNPolygonMesh *>(made[0]) != nullptr;
    EXPECT_EQ(meshMade, c.kept);
  }
}

TEST(MeshBuilderCurves, RegionWithHolesKeepsItsHoles) {
  // A grouped hole hands its outer loop and holes over as one parity region.
  const std::vector<DPoint3d> hole{{250, 250, 0},
                                   {500, 250, 0},
                                   {500, 500, 0},
                                   {250, 500, 0},
                                   {250, 250, 0}};
  ElementWalk walk(OneElement(GroupedHole(Shape(kSquare), {Shape(hole)}), true),
                   false);
  ObjectList made = walk.Build(kId);
  ASSERT_EQ(made.size(), 1u);
  auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[0]);
  ASSERT_NE(mesh, nullptr);
  // The hole is 250 units a side, which is 0.25 m and 0.0625 square metres. A filled hole would
  // give 1 instead of 0.9375.
  EXPECT_NEAR(MeshArea(*mesh), 1.0 - 0.0625, 1e-12);
}

// --- Merge groups ------------------------------------------------------------

class MergeGroupMesh : public ::testing::Test {
protected:
  // While merging is on, building an element just adds it to a group in the walk's context and
  // returns nothing. The flush turns all the groups collected there into objects, so every id has
  // to be built before it.
  ObjectList Flush(ElementWalk &walk, std::vector<DgnPlatform::ElementId> ids) {
    for (DgnPlatform::ElementId id : ids)
      EXPECT_TRUE(walk.Build(id).empty());
    GeometryList flushed;
    DGNObjectBuilder::FlushMergeGroups(walk.context.get(), &walk.info, nullptr,
                                       flushed);
    return ObjectList(flushed.begin(), flushed.end());
  }
  // Default options already merge. As a fixture member this outlives the walks that are given its
  // address.
  DGNProducerOptions merging;
};

TEST_F(MergeGroupMesh, MembersFormOneMeshAndAnUnusableMemberStaysACurve) {
  // Three filled shapes of one symbology in 2D; the first has no area, so
  // it cannot be appended and becomes a curve carrying its own priority.
  build::FileBuilder file = DesignFile();
  ModelBuilder &m = file.Model(0, L"Default").Is3d(false).UorPerMeter(1000);
  // The three corners lie on one diagonal, so the shape is closed but encloses nothing.
  m.Shape(1, {{0, 0, 0}, {500, 500, 0}, {1000, 1000, 0}, {0, 0, 0}})
      .SolidFill(3)
      .Priority(4);
  m.Shape(2, kSquare).SolidFill(3);
  // Lies against the square of element 2 and shares its edge at x = 1000.
  m.Shape(3, {{1000, 0, 0},
              {2000, 0, 0},
              {2000, 1000, 0},
              {1000, 1000, 0},
              {1000, 0, 0}})
      .SolidFill(3);
  ElementWalk walk(file, true, &merging);
  ObjectList made = Flush(walk, {1, 2, 3});
  ASSERT_EQ(made.size(), 2u);
  auto *curve = dynamic_cast<DGNCurve *>(made[0]);
  auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[1]);
  ASSERT_NE(curve, nullptr) << "the fallback curve comes first";
  ASSERT_NE(mesh, nullptr);
  // The upper 32 bits hold the element's own priority, so shifting by 32 gives back the 4 set
  // above.
  EXPECT_EQ(curve->DisplayPriority() >> 32, 4);
  // Two squares have eight corners; the two on the common edge coincide, which leaves 6. Each
  // square is cut into two triangles, hence 4 polygons.
  EXPECT_EQ(mesh->VertexCount(), 6u)
      << "the shared edge's vertices are stored once";
  EXPECT_EQ(mesh->PolygonCount(), 4u);
  // One segment for each member in the mesh; the shape that became a curve has none.
  EXPECT_EQ(mesh->Segments().SegmentCount(), 2u);
  EXPECT_EQ(mesh->Label(), UTF16String("Shape"));
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(mesh->Id()), mesh);
}

// The same shape without area that falls back to a curve in 2D leaves nothing at all in 3D.
TEST_F(MergeGroupMesh, GroupWithoutAnyUsableMemberMakesNothingIn3d) {
  build::FileBuilder file = DesignFile();
  ModelBuilder &m =
      file.Model(0, L"Default").Is3d(true).TreatAs3d(true).UorPerMeter(1000);
  m.Shape(1, {{0, 0, 0}, {500, 500, 0}, {1000, 1000, 0}, {0, 0, 0}});
  ElementWalk walk(file, false, &merging);
  EXPECT_TRUE(Flush(walk, {1}).empty());
}

// --- Handler queries ---------------------------------------------------------

PolyfaceHeaderPtr Quad() {
  PolyfaceHeaderPtr quad = PolyfaceHeader::CreateVariableSizeIndexed();
  quad->Point().assign({DPoint3d{0, 0, 0}, DPoint3d{1000, 0, 0},
                        DPoint3d{1000, 1000, 0}, DPoint3d{0, 1000, 0}});
  // A single facet with four corners; the finished mesh has 2 polygons, because the facet is split
  // into triangles.
  quad->AddIndexedFacet(bvector<int>{1, 2, 3, 4});
  return quad;
}

// A flat square patch, 1 m a side. The loops that trim it are given in its parameter square, not
// in model units.
MSBsplineSurfacePtr Patch(std::vector<bvector<DPoint2d>> loops) {
  MSBsplineSurfacePtr surface = RefCountedMSBsplineSurface::Create();
  // Two poles and order 2 in each direction make the patch linear both ways; null weights leave it
  // non-rational.
  surface->Populate({{0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}},
                    nullptr, nullptr, 2, 2, false, nullptr, 2, 2, false);
  surface->boundaries.assign(loops.begin(), loops.end());
  return surface;
}

// A triangle of the parameter square with the given area (sign: its turn).
bvector<DPoint2d> Loop(double area) {
  // Both legs of the right triangle have this length. For 2e-6 it is the root of 4e-6, 0.002, and
  // half of 0.002 squared is 2e-6 again.
  const double side = std::sqrt(2 * std::fabs(area));
  // Both branches use the same three corners; a negative area lists the last two the other way
  // round, so the loop turns clockwise.
  if (area >= 0)
    return {{0, 0}, {side, 0}, {0, side}};
  return {{0, 0}, {0, side}, {side, 0}};
}

class MeshQuery : public ::testing::Test {
protected:
  void SetUp() override { Console::Clear(); }
  // Runs even when a test fails halfway, so a fault that was armed but never hit can't strike in a
  // later test.
  void TearDown() override { standin::faults::DisarmAll(); }
};

TEST_F(MeshQuery, EachQueryKindMakesOneMeshWithThePriorityOfItsOrderIn2d) {
  struct Case {
    const char *name;
    ElementBuilder element;
    // Zero means that the count is not checked, as for the cone, where it depends on how finely
    // the surface is divided.
    std::size_t polygons;
  };
  const std::vector<Case> cases = {
      {"mesh", Mesh(Quad()), 2},
      {"cone",
       SolidPrimitive(ISolidPrimitive::CreateDgnCone(DgnConeDetail{
           {0, 0, 0}, {0, 0, 1000}, {1, 0, 0}, {0, 1, 0}, 500, 500, true})),
       0},
      {"surface without loops", BsplineSurface(Patch({})), 2},
      {"surface with one loop above the tolerance",
       BsplineSurface(Patch({Loop(1e-7), Loop(2e-6)})), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ElementWalk walk(OneElement(c.element, false), true);
    // Read before the build, since the mesh must get exactly the next number.
    const std::uint32_t before = DGNObjectBuilder::LastOrderNumber();
    ObjectList made = walk.Build(kId);
    ASSERT_EQ(made.size(), 1u);
    auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[0]);
    ASSERT_NE(mesh, nullptr);
    if (c.polygons > 0) {
      EXPECT_EQ(mesh->PolygonCount(), c.polygons);
    }
    // The level's priority fills the upper half and the order number the lower. With 7 as the last
    // number the result is 3 * 4294967296 + 8 = 12884901896.
    EXPECT_EQ(mesh->DisplayPriority(),
              (std::int64_t(3) << 32) + std::int64_t(before + 1));
    EXPECT_EQ(walk.levelMembers[5].size(), 1u) << "only the kept mesh is filed";
    EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(mesh->Id()),
              mesh);
  }
}

TEST_F(MeshQuery, OfSeveralQueriesOnlyTheKeptMeshIsRegistered) {
  // The handler answers both the mesh and the solid-primitive query: the
  // solid's mesh, made last, is the one kept; the quad's is never
  // registered or filed.
  const DgnConeDetail cylinder{{0, 0, 0}, {0, 0, 1000}, {1, 0, 0}, {0, 1, 0},
                               500,       500,          true};
  ElementWalk walk(
      OneElement(MeshedSolidPrimitive(ISolidPrimitive::CreateDgnCone(cylinder),
                                      Quad()),
                 true),
      false);
  // A baseline, so that the check below counts just what this build adds: one object, although two
  // meshes were made.
  const std::size_t registeredBefore =
      walk.design.Producer().Collector()->OwnedCount();
  ObjectList made = walk.Build(kId);
  ASSERT_EQ(made.size(), 1u);
  auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[0]);
  ASSERT_NE(mesh, nullptr);
  // The quad's mesh would have exactly 2 polygons, so a larger count identifies the cylinder.
  EXPECT_GT(mesh->PolygonCount(), 2u) << "the solid's mesh, not the quad's";
  EXPECT_EQ(walk.design.Producer().Collector()->OwnedCount(),
            registeredBefore + 1);
  EXPECT_EQ(walk.design.Producer().Collector()->QueryObject(mesh->Id()), mesh);
  EXPECT_EQ(walk.levelMembers[5], std::vector<UTF8String>{mesh->Id()});
}

TEST_F(MeshQuery, ConeMeshIsClosedAndFacesOutwards) {
  // The first two axes are swapped compared with the cylinders above. Their cross product points
  // down while the cone rises, so faces oriented by the axes alone would look inwards. The top
  // radius is 0, which makes it a pointed cone.
  ElementWalk walk(
      OneElement(
          SolidPrimitive(ISolidPrimitive::CreateDgnCone(DgnConeDetail{
              {0, 0, 0}, {0, 0, 1000}, {0, 1, 0}, {1, 0, 0}, 500, 0, true})),
          true),
      false);
  ObjectList made = walk.Build(kId);
  ASSERT_EQ(made.size(), 1u);
  auto *mesh = dynamic_cast<DGNPolygonMesh *>(made[0]);
  ASSERT_NE(mesh, nullptr);
  // Every face's normal points away from the axis or down through the base.
  for (std::uint32_t i = 0; i < mesh->PolygonCount(); ++i) {
    const EditablePolygon *polygon = nullptr;
    mesh->PolygonAt(i, polygon);
    const auto &v = polygon->VertexIndices();
    const PolygonVertex a = mesh->VertexAt(v[0]), b = mesh->VertexAt(v[1]),
                        c = mesh->VertexAt(v[2]);
    const DVec3d n = DVec3d::FromCrossProduct(
        DVec3d{b.X() - a.X(), b.Y() - a.Y(), b.Z() - a.Z()},
        DVec3d{c.X() - a.X(), c.Y() - a.Y(), c.Z() - a.Z()});
    // The vector from an inner point on the axis, 0.25 m above the base, to the middle of the
    // face. For a base face it has z = -0.25, so a normal that points down gives a positive
    // product.
    const DVec3d out{(a.X() + b.X() + c.X()) / 3, (a.Y() + b.Y() + c.Y()) / 3,
                     (a.Z() + b.Z() + c.Z()) / 3 - 0.25};
    // Strictly greater, so a face without area fails as well: its normal is zero.
    EXPECT_GT(n.DotProduct(out), 0.0) << "face " << i;
  }
}

// The size of a loop counts, not its turn: -1e-6 is still tiny, whereas the 2e-6 loop in the
// earlier test is enough to keep a surface.
TEST_F(MeshQuery, SurfaceWhoseLoopsAreAllTinyIsSkippedWithAWarning) {
  ElementWalk walk(
      OneElement(BsplineSurface(Patch({Loop(1e-7), Loop(-1e-6)})), true),
      false);
  RecordingEventManager events;
  walk.design.Producer().eventManager = &events;
  EXPECT_TRUE(walk.Build(kId).empty());
  // One warning for the surface, not one for each of its two loops.
  ASSERT_EQ(events.CountOf("GeneralWarning"), 1u);
  // The recorder is declared after the walk and so destroyed before it; the producer must not keep
  // its address.
  walk.design.Producer().eventManager = nullptr;
}

TEST_F(MeshQuery, AccessFaultsInTheQueriesCostTheMeshOnly) {
  // Where the guard doesn't catch faults, the injected one would get through and end the test run.
  if (!DGNCrashGuard::CatchesFaults)
    GTEST_SKIP() << "faults pass the guard in this build";
  for (auto [site, element] :
       {std::pair{standin::faults::Site::GetMeshData, Mesh(Quad())},
        std::pair{standin::faults::Site::GetBsplineSurface,
                  BsplineSurface(Patch({}))}}) {
    // Needed in each round, as the lines captured for the first site would otherwise add to those
    // of the second.
    Console::Clear();
    standin::faults::Fault fault;
    fault.site = site;
    // Ties the fault to this element's id.
    fault.key = kId;
    fault.effect = standin::faults::Effect::MemoryFault;
    standin::faults::Arm(fault);
    ElementWalk walk(OneElement(element, true), false);
    EXPECT_TRUE(walk.Build(kId).empty());
    // Both lines are compared in full, with the space and the line breaks, so any further console
    // output fails too.
    EXPECT_EQ(Console::CapturedLines(),
              (std::vector<std::string>{
                  "Signal 11 \n", "Exception Caught: !Access Violation!\n"}));
    // The armed fault strikes once, so the same walk can build the same element normally
    // afterwards.
    EXPECT_TRUE(walk.Build(kId).size() == 1u)
        << "the next query of the element succeeds";
  }
}

// The counterpart of the test above: an access fault costs the mesh and is reported, but any other
// structured exception has to travel up through BuildElement to the caller.
TEST_F(MeshQuery, OtherExceptionsOfTheSurfaceQueryAreNotSwallowed) {
  standin::faults::Fault fault;
  fault.site = standin::faults::Site::GetBsplineSurface;
  fault.key = kId;
  fault.code = 0xC0000094; // an integer division by zero
  standin::faults::Arm(fault);
  ElementWalk walk(OneElement(BsplineSurface(Patch({})), true), false);
  ObjectList out;
  EXPECT_THROW(DGNObjectBuilder::BuildElement(walk.context.get(),
                                              &walk.Record(kId), out, nullptr),
               standin::StructuredException);
}

} // namespace
