// Meshes end to end on V7 files: the writer's filled shapes and complex
// shapes in 2D (with and without merging), its cones, surfaces, solids and
// B-spline surfaces in 3D, and GDAL's 3D polygons.

#include "HostViewSupport.h"

#include "OgrInfo.h"
#include "TemporaryFolder.h"

#include "vesk/dgn_producer/DGNProducerOptions.h"

#include "vesk/api/Polygon.h"
#include "vesk/api/interfaces/IPolygonMesh.h"

#include "DgnV7/Writer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace Vesk;
using namespace Vesk::testing;
using json = nlohmann::json;
namespace T = DgnV7::ElementType;

namespace {

// Writes V7 files from small shapes, with the V7 writer or through ogr2ogr, runs the producer over
// them and measures the meshes that come out. How a region is cut into triangles is left open; the
// tests compare areas, volumes, triangle counts and positions. The writer's builders take metres
// and scale them by this constant to the file's units, while Triangles returns placed positions in
// metres, so both sides are compared in one unit. Unmerged meshes are picked by index, which ties
// the checks to the order of the elements in the file.
constexpr double kUorPerMetre = 10000.0; // master m, 1000 mm of 10 UOR
constexpr double kPi = 3.14159265358979323846;

// Holds metres, unlike the points in the writer's payloads, which are in UOR; ClosedPoints
// converts between them.
struct Corner {
  double x, y, z;
};

/// The triangles of a mesh in metres, placed by its transform.
std::vector<std::array<Position, 3>> Triangles(const IPolygonMesh &mesh) {
  std::vector<std::array<Position, 3>> out;
  for (std::uint32_t i = 0; i < mesh.PolygonCount(); ++i) {
    const EditablePolygon *polygon = nullptr;
    // A polygon that cannot be read is left out, so it shows up as a missing area or a wrong
    // triangle count in the caller.
    if (!mesh.PolygonAt(i, polygon))
      continue;
    std::array<Position, 3> t;
    // Takes the first three corners only, which is the whole polygon as long as the mesh is made
    // of triangles; a larger polygon would lose area and fail the callers' checks.
    for (int k = 0; k < 3; ++k) {
      const PolygonVertex v =
          mesh.VertexAt(polygon->VertexIndices()[static_cast<std::size_t>(k)]);
      t[static_cast<std::size_t>(k)] = Place(mesh, v.X(), v.Y(), v.Z());
    }
    out.push_back(t);
  }
  return out;
}

// Half the length of the cross product of two edges, so it holds for triangles tilted in space:
// (0,0,0), (2,0,0), (0,2,0) gives 4 / 2 = 2. It is never negative and so says nothing about
// winding; SignedVolume does that.
double Area(const std::array<Position, 3> &t) {
  const double ux = t[1].X() - t[0].X(), uy = t[1].Y() - t[0].Y(),
               uz = t[1].Z() - t[0].Z();
  const double vx = t[2].X() - t[0].X(), vy = t[2].Y() - t[0].Y(),
               vz = t[2].Z() - t[0].Z();
  return 0.5 * std::sqrt(std::pow(uy * vz - uz * vy, 2) +
                         std::pow(uz * vx - ux * vz, 2) +
                         std::pow(ux * vy - uy * vx, 2));
}

// Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the parts
// outside the body cancel, and the sum is positive when the triangles run counter-clockwise seen
// from outside; a unit cube turned inside out gives -1. For an open mesh the result depends on
// where the origin lies, so use it on closed ones only.
double SignedVolume(const std::vector<std::array<Position, 3>> &triangles) {
  double sum = 0;
  for (const auto &t : triangles)
    sum += t[0].X() * (t[1].Y() * t[2].Z() - t[1].Z() * t[2].Y()) -
           t[0].Y() * (t[1].X() * t[2].Z() - t[1].Z() * t[2].X()) +
           t[0].Z() * (t[1].X() * t[2].Y() - t[1].Y() * t[2].X());
  return sum / 6;
}

/// Shoelace area of a polygon in the xy plane, relative to its first point.
double PolygonArea(const std::vector<Corner> &polygon) {
  double sum = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The modulo joins the last corner to the first, so the polygon is given without a repeated
    // end point. For kSquare the terms are 0, 4, 4 and 0, which gives an area of 4.
    const Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    sum += (a.x - polygon[0].x) * (b.y - polygon[0].y) -
           (a.y - polygon[0].y) * (b.x - polygon[0].x);
  }
  return std::fabs(sum) / 2;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside.
// For (2, 2) in kSquare only the edge at x = 3 lies to the right, so the point is inside.
bool Inside(const std::vector<Corner> &polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Corner &a = polygon[i], &b = polygon[j];
    // One end must lie above y and the other not. That skips horizontal edges, which would divide
    // by zero below, and counts a corner at exactly this height once instead of twice.
    if ((a.y > y) != (b.y > y) &&
        x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
      inside = !inside;
  }
  return inside;
}

/// Checks that the triangles cover the polygons (metres, xy) exactly and
/// lie inside them.
void ExpectCovers(const std::vector<std::array<Position, 3>> &triangles,
                  const std::vector<std::vector<Corner>> &polygons) {
  // Two checks work together: equal total area alone would accept a triangle across a notch that
  // makes up for a gap elsewhere, and the centroid test alone would not notice a gap. The polygons
  // must not overlap, because their areas are simply added.
  double area = 0, expected = 0;
  for (const auto &polygon : polygons)
    expected += PolygonArea(polygon);
  for (const auto &t : triangles) {
    area += Area(t);
    const double x = (t[0].X() + t[1].X() + t[2].X()) / 3,
                 y = (t[0].Y() + t[1].Y() + t[2].Y()) / 3;
    bool inSome = false;
    for (const auto &polygon : polygons)
      inSome = inSome || Inside(polygon, x, y);
    EXPECT_TRUE(inSome) << "a triangle lies outside at " << x << ", " << y;
  }
  // The tolerance scales with the area, so the same check serves shapes of a few square metres and
  // GDAL's of some thousand.
  EXPECT_NEAR(area, expected, 1e-9 * expected);
}

/// A production run of a written or converted file, curves merged or not.
struct MeshRun {
  MeshRun(const std::string &path, bool merging)
      : run(path, Merging(options, merging)) {}

  // Keeps the order of the children and drops those that are not meshes, so the tests can pick a
  // mesh by the place of its element in the file.
  std::vector<const IPolygonMesh *> Meshes() {
    std::vector<const IPolygonMesh *> meshes;
    for (IObject *child : run.Children())
      if (auto *mesh = dynamic_cast<const IPolygonMesh *>(child))
        meshes.push_back(mesh);
    return meshes;
  }

  // Static because it runs in the initialiser list, before the object is complete; it returns the
  // address so that setting the option and passing it on fit into one expression.
  static DGNProducerOptions *Merging(DGNProducerOptions &options,
                                     bool merging) {
    options.SetMergeCurveStrategyType(
        merging ? MergeCurveStrategyEnum::MergeBySymbology
                : MergeCurveStrategyEnum::NoMerge);
    return &options;
  }

  // Must stay declared before run: members are built in this order, and run's initialiser already
  // writes to the options and passes them on.
  DGNProducerOptions options;
  ProducedPart run;
};

// Everything is put on level 3 and in class 0 unless told otherwise; only the rule lines and arcs
// of surfaces and solids pass a class of their own.
DgnV7::ElementDescription Make(int type, DgnV7::Payload payload,
                               int elementClass = 0) {
  DgnV7::ElementDescription e;
  e.type = type;
  e.level = 3;
  e.elementClass = elementClass;
  e.payload = std::move(payload);
  return e;
}

/// A closed point list in UOR from corners in metres.
DgnV7::PointListPayload ClosedPoints(const std::vector<Corner> &corners) {
  DgnV7::PointListPayload list;
  for (const Corner &c : corners)
    list.points.push_back(
        {c.x * kUorPerMetre, c.y * kUorPerMetre, c.z * kUorPerMetre});
  // Repeats the first point as a V7 shape needs, so four corners become five points. The list must
  // not be empty, as front() would then have nothing to refer to.
  list.points.push_back(list.points.front());
  return list;
}

// The square, the comb and the arrow lie apart from each other, which lets one check add up their
// areas: 4 + 12 + 6 = 22 square metres.
const std::vector<Corner> kSquare{{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}};
// Concave on purpose of the check: a base of 6 by 1 m with two teeth of 1 by 3 m, so a fan from
// one corner would cover the gap between the teeth.
const std::vector<Corner> kComb{{4, 0, 0}, {10, 0, 0}, {10, 4, 0}, {9, 4, 0},
                                {9, 1, 0}, {7, 1, 0},  {7, 4, 0},  {6, 4, 0},
                                {6, 1, 0}, {4, 1, 0}};
// A complex shape of two line strings: a concave arrow head.
const std::vector<Corner> kArrow{
    {0, 6, 0}, {4, 6, 0}, {2, 7, 0}, {4, 8, 0}, {0, 8, 0}};

DgnV7::FileDescription FilledShapes() {
  DgnV7::FileDescription file;
  file.is3d = false;
  for (const auto *corners : {&kSquare, &kComb}) {
    DgnV7::ElementDescription shape = Make(T::kShape, ClosedPoints(*corners));
    // The fill makes the difference here: the 2D polygons that GDAL writes without one come out as
    // curves.
    shape.linkages.push_back(DgnV7::ShapeFillLinkage(4));
    file.elements.push_back(shape);
  }
  DgnV7::ElementDescription complex =
      Make(T::kComplexShape, DgnV7::ComplexPayload{});
  // The outline is cut at its third corner, (2, 7), which both halves contain; the second half
  // then returns to the first corner, so the chain of the two closes.
  std::vector<Corner> first(kArrow.begin(), kArrow.begin() + 3),
      second(kArrow.begin() + 2, kArrow.end());
  second.push_back(kArrow.front());
  DgnV7::PointListPayload a = ClosedPoints(first), b = ClosedPoints(second);
  // ClosedPoints has closed each half on itself, but these are open line strings: without the
  // extra point they have 3 and 4 points, and each ends where the other begins.
  a.points.pop_back();
  b.points.pop_back();
  complex.components.push_back(Make(T::kLineString, a));
  complex.components.push_back(Make(T::kLineString, b));
  complex.linkages.push_back(DgnV7::ShapeFillLinkage(4));
  file.elements.push_back(complex);
  return file;
}

TEST(MeshEndToEnd,
     FilledShapesAndComplexShapesIn2dCoverTheirAreaWithAndWithoutMerging) {
  TemporaryFolder dir;
  const std::string path = dir.File("filled.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(FilledShapes()).bytes));
  for (bool merging : {false, true}) {
    SCOPED_TRACE(merging ? "merging" : "not merging");
    MeshRun run(path, merging);
    std::vector<const IPolygonMesh *> meshes = run.Meshes();
    // Merging keys by kind: the two shapes make one mesh, the complex shape
    // another.
    ASSERT_EQ(meshes.size(), merging ? 2u : 3u);
    std::vector<std::array<Position, 3>> all;
    for (const IPolygonMesh *mesh : meshes)
      for (const auto &t : Triangles(*mesh))
        all.push_back(t);
    ExpectCovers(all, {kSquare, kComb, kArrow});
    // Only without merging does a mesh stand for one element, so that index 1 is the comb and
    // index 2 the arrow.
    if (!merging) {
      ExpectCovers(Triangles(*meshes[1]), {kComb});
      ExpectCovers(Triangles(*meshes[2]), {kArrow});
    }
  }
}

// --- 3D solids and surfaces ----------------------------------------------------

DgnV7::ElementDescription Cone(bool surface) {
  // A frustum 2 m high that narrows from a radius of 1 m to 0.5 m. The flag in coneType is the
  // only difference between the capped solid and the open surface.
  DgnV7::ConePayload cone;
  cone.coneType = surface ? 0x8000 : 0;
  cone.orientation.isQuaternion = true;
  cone.centre1 = {0, 0, 0};
  cone.centre2 = {0, 0, 2 * kUorPerMetre};
  cone.radius1 = 1 * kUorPerMetre;
  cone.radius2 = 0.5 * kUorPerMetre;
  return Make(T::kCone, cone);
}

/// A solid of projection: a unit square lifted by 3 m, with its four rule
/// lines.
DgnV7::ElementDescription Prism() {
  DgnV7::SurfacePayload header;
  DgnV7::ElementDescription solid = Make(T::kSolid, header);
  const std::vector<Corner> base{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  std::vector<Corner> top;
  for (const Corner &c : base)
    top.push_back({c.x, c.y, 3});
  // The two outlines come first and the lines joining their corners after them; the class
  // kPrimaryRule marks those lines as rules and not as further outlines.
  solid.components.push_back(Make(T::kShape, ClosedPoints(base)));
  solid.components.push_back(Make(T::kShape, ClosedPoints(top)));
  for (const Corner &c : base)
    solid.components.push_back(
        Make(T::kLine,
             DgnV7::LinePayload{
                 {c.x * kUorPerMetre, c.y * kUorPerMetre, 0},
                 {c.x * kUorPerMetre, c.y * kUorPerMetre, 3 * kUorPerMetre}},
             DgnV7::ElementClass::kPrimaryRule));
  return solid;
}

/// A surface of revolution: the line from (1, 0, 0) to (1, 0, 1) m turned a
/// half turn about z (an open half cylinder), its rule arcs given.
DgnV7::ElementDescription HalfCylinder() {
  DgnV7::SurfacePayload header;
  header.surfaceType = 8;
  DgnV7::ElementDescription surface = Make(T::kSurface, header);
  surface.components.push_back(
      Make(T::kLine, DgnV7::LinePayload{{kUorPerMetre, 0, 0},
                                        {kUorPerMetre, 0, kUorPerMetre}}));
  surface.components.push_back(
      Make(T::kLine, DgnV7::LinePayload{{-kUorPerMetre, 0, 0},
                                        {-kUorPerMetre, 0, kUorPerMetre}}));
  // The arcs carry the curvature: the two lines alone would fit a flat strip of 2 by 1 m, with an
  // area of 2, whereas the test expects pi.
  for (double z : {0.0, kUorPerMetre}) {
    DgnV7::ArcPayload arc{
        0, 180, kUorPerMetre, kUorPerMetre, DgnV7::Orientation{}, {0, 0, z}};
    arc.orientation.isQuaternion = true;
    surface.components.push_back(
        Make(T::kArc, arc, DgnV7::ElementClass::kPrimaryRule));
  }
  return surface;
}

/// A flat 2 x 2 m B-spline patch, trimmed to a triangle half its area when
/// `trimmed`.
DgnV7::ElementDescription Patch(bool trimmed) {
  DgnV7::BsplineSurfacePayload header;
  header.uFlags = 0; // order 2
  header.vFlags = 0;
  header.uPoles = 2;
  header.vPoles = 2;
  // Has to match the number of boundary components added below.
  header.boundaryCount = trimmed ? 1 : 0;
  DgnV7::ElementDescription e = Make(T::kBsplineSurfaceHeader, header);
  // One component for each row of poles, two poles in each; with order 2 in both directions the
  // surface is linear between them and therefore flat.
  e.components.push_back(
      Make(T::kBsplinePole,
           DgnV7::PointListPayload{{{0, 0, 0}, {2 * kUorPerMetre, 0, 0}}}));
  e.components.push_back(
      Make(T::kBsplinePole,
           DgnV7::PointListPayload{{{0, 2 * kUorPerMetre, 0},
                                    {2 * kUorPerMetre, 2 * kUorPerMetre, 0}}}));
  // The boundary is given in the surface's parameters from 0 to 1, not in metres: the triangle
  // (0,0), (1,0), (0,1) covers half of that square and so 2 of the patch's 4 square metres.
  if (trimmed)
    e.components.push_back(
        Make(T::kBsplineBoundary,
             DgnV7::BsplineBoundaryPayload{1, {{0, 0}, {1, 0}, {0, 1}}}));
  return e;
}

TEST(MeshEndToEnd, ConesSurfacesSolidsAndBsplineSurfacesBecomeMeshes) {
  DgnV7::FileDescription file;
  file.is3d = true;
  // This order fixes the indices used below, from meshes[0] for the solid cone to meshes[5] for
  // the trimmed patch.
  for (auto element : {Cone(false), Cone(true), Prism(), HalfCylinder(),
                       Patch(false), Patch(true)})
    file.elements.push_back(element);
  TemporaryFolder dir;
  const std::string path = dir.File("solids.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(file).bytes));
  MeshRun run(path, false);
  std::vector<const IPolygonMesh *> meshes = run.Meshes();
  ASSERT_EQ(meshes.size(), 6u);

  // The solid cone: n sides of two triangles each and two caps of n - 2, so
  // 2n vertices and 4n - 4 triangles; outwards, close to the frustum's
  // volume pi h (R^2 + R r + r^2) / 3.
  const std::vector<std::array<Position, 3>> cone = Triangles(*meshes[0]);
  // The vertices form two rings of n and the caps add none of their own; with n = 32 that would be
  // 64 vertices and 124 triangles.
  const std::size_t n = meshes[0]->VertexCount() / 2;
  EXPECT_EQ(cone.size(), 4 * n - 4);
  // About 3.665. The flat sides only approximate the round cone, hence the wide tolerance; the
  // positive sign shows that the triangles face outwards.
  EXPECT_NEAR(SignedVolume(cone), kPi * 2 * (1 + 0.5 + 0.25) / 3, 0.02);
  EXPECT_EQ(meshes[1]->PolygonCount(), 2 * meshes[1]->VertexCount() / 2)
      << "the cone surface has no caps";

  const std::vector<std::array<Position, 3>> prism = Triangles(*meshes[2]);
  // Six faces of two triangles each. All are flat, so the volume can be compared almost exactly.
  EXPECT_EQ(prism.size(), 12u);
  EXPECT_NEAR(SignedVolume(prism), 3.0, 1e-9);

  double halfCylinder = 0;
  for (const auto &t : Triangles(*meshes[3]))
    halfCylinder += Area(t);
  EXPECT_NEAR(halfCylinder, kPi, 0.02) << "half of a unit cylinder's side";

  // Flat patches have no approximation error, unlike the half cylinder above, so a tight tolerance
  // holds for both.
  double whole = 0, half = 0;
  for (const auto &t : Triangles(*meshes[4]))
    whole += Area(t);
  for (const auto &t : Triangles(*meshes[5]))
    half += Area(t);
  EXPECT_NEAR(whole, 4.0, 1e-9);
  EXPECT_NEAR(half, 2.0, 1e-9);
}

// --- GDAL's polygons ------------------------------------------------------------

TEST(MeshEndToEnd, GdalPolygonsIn3dCoverTheirArea) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr is not installed";
  // A convex and a concave polygon at a height of 5 m.
  const std::vector<Corner> convex{
      {100, 100, 5}, {160, 100, 5}, {175, 140, 5}, {130, 170, 5}, {95, 140, 5}};
  // A U of 60 by 60 m with a notch of 20 by 40 m cut into its top, 2800 square metres in all.
  const std::vector<Corner> concave{{200, 100, 5}, {260, 100, 5}, {260, 160, 5},
                                    {240, 160, 5}, {240, 120, 5}, {220, 120, 5},
                                    {220, 160, 5}, {200, 160, 5}};
  json features = json::array();
  for (const auto *polygon : {&convex, &concave}) {
    json ring = json::array();
    for (const Corner &c : *polygon)
      ring.push_back(json::array({c.x, c.y, c.z}));
    // GeoJSON wants the first position repeated at the end of a ring; ExpectCovers gets the
    // polygon without it.
    ring.push_back(ring.front());
    features.push_back(
        json{{"type", "Feature"},
             {"properties", json::object()},
             {"geometry",
              {{"type", "Polygon"}, {"coordinates", json::array({ring})}}}});
  }
  TemporaryFolder dir;
  std::ofstream(dir.File("polygons.geojson"))
      << json{{"type", "FeatureCollection"}, {"features", features}}.dump();
  const std::string dgn = dir.File("polygons.dgn");
  ASSERT_EQ(
      DgnV7::RunCommand("ogr2ogr -f DGN -dsco 3D=YES -dsco ORIGIN=0,0,0 '" +
                            dgn + "' '" + dir.File("polygons.geojson") + "'",
                        dir.File("ogr2ogr.txt")),
      0);
  MeshRun run(dgn, false);
  std::vector<const IPolygonMesh *> meshes = run.Meshes();
  ASSERT_EQ(meshes.size(), 2u);
  ExpectCovers(Triangles(*meshes[0]), {convex});
  ExpectCovers(Triangles(*meshes[1]), {concave});
  // ExpectCovers places triangles by x and y only, so a mesh lying flat at the wrong height would
  // pass it; the height is checked here.
  for (const IPolygonMesh *mesh : meshes)
    for (const auto &t : Triangles(*mesh))
      for (const Position &p : t)
        EXPECT_NEAR(p.Z(), 5.0, 1e-9);
}

} // namespace
