// Faceting solid primitives and B-spline surfaces: counts, closure,
// outward orientation, volumes and ranges.

#include "MeshTestSupport.h"

using namespace Bentley;
using namespace mesh_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

IFacetOptionsPtr Options() {
  IFacetOptionsPtr options = IFacetOptions::Create();
  options->SetAngleTolerance(kPi / 12); // 24 steps a turn
  options->SetNormalsRequired(true);
  return options;
}

PolyfaceHeaderPtr Facet(const ISolidPrimitive& primitive) {
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*Options());
  if (!builder->AddSolidPrimitive(primitive))
    return nullptr;
  return builder->GetClientMeshPtr();
}

CurveVectorPtr Rectangle(double x0, double y0, double x1, double y1,
                         double z = 0) {
  bvector<DPoint3d> points{
      {x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, {x0, y0, z}};
  return CurveVector::Create(CurveVector::BOUNDARY_TYPE_Outer,
                             ICurvePrimitive::CreateLineString(points));
}

// The volume of a prism over a regular n-gon inscribed in radius r.
double PolygonArea(size_t n, double r) {
  // The sum of n triangles from the centre, each with the area r * r * sin(2 pi / n) / 2: for n =
  // 24 and r = 2 that is about 12.42, against 12.57 for the circle.
  return 0.5 * static_cast<double>(n) * r * r *
         std::sin(2 * kPi / static_cast<double>(n));
}

struct SolidCase {
  const char* name;
  ISolidPrimitivePtr primitive;
  size_t points;    // 0: not checked
  size_t triangles; // 0: not checked
  // False also skips the volume check, so the volume columns of open cases have no effect.
  bool closed;
  double volume; // checked when closed
  // A share of the volume, not an absolute amount. A negative value skips the comparison and
  // leaves just the check that the volume is positive.
  double volumeTolerance;
};

ISolidPrimitivePtr Cone(DPoint3d a, DPoint3d b, double ra, double rb,
                        bool capped, DVec3d v0 = {1, 0, 0},
                        DVec3d v90 = {0, 1, 0}) {
  // v0 and v90 span the section circle. Swapping them reverses the direction in which the section
  // runs, which must not turn the faces inwards.
  return ISolidPrimitive::CreateDgnCone(
      DgnConeDetail{a, b, v0, v90, ra, rb, capped});
}

// Where the volume of the faceted solid is known exactly, the tolerance is tight. The sphere and
// the ellipsoid are compared with the smooth solid, which flat facets only approximate, and so
// allow 5 percent.
std::vector<SolidCase> SolidCases() {
  const double prism = PolygonArea(24, 2) * 5;
  CurveVectorPtr ring =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
  ring->Add(Rectangle(0, 0, 4, 4));
  ring->Add(Rectangle(1, 1, 2, 3));
  // Rectangle makes every loop an outer one, so the hole has to be marked after it is added.
  // back() is the child curve, and the curve vector inside it carries the type. The region covers
  // 16 - 2 = 14 square units.
  ring->back()->GetChildCurveVectorP()->SetBoundaryType(
      CurveVector::BOUNDARY_TYPE_Inner);
  // The whole turn has 24 sections of 4 corners, 96 points, and 24 * 4 faces of 2 triangles, 192.
  // The quarter turn has 6 steps, hence 7 sections and 28 points; its 24 faces give 48 triangles
  // and the two caps 4 more. The extruded ring has 8 corners at each end, 16 points.
  return {
      // 24 sides: 48 side triangles and 22 per cap.
      {"capped_cylinder", Cone({0, 0, 0}, {0, 0, 5}, 2, 2, true), 48, 92, true,
       prism, 1e-9},
      {"cylinder_with_reversed_section_axes",
       Cone({0, 0, 0}, {0, 0, 5}, 2, 2, true, {0, 1, 0}, {1, 0, 0}), 48, 92,
       true, prism, 1e-9},
      {"cylinder_along_minus_z", Cone({0, 0, 5}, {0, 0, 0}, 2, 2, true), 48, 92,
       true, prism, 1e-9},
      {"open_cylinder", Cone({0, 0, 0}, {0, 0, 5}, 2, 2, false), 48, 48, false,
       0, 0},
      // An apex: 24 side triangles, one cap of 22.
      {"cone_to_apex", Cone({0, 0, 0}, {0, 0, 3}, 2, 0, true), 25, 46, true,
       PolygonArea(24, 2) * 3 / 3, 1e-9},
      {"skewed_frustum", Cone({0, 0, 0}, {1, 1, 4}, 2, 1, true), 48, 92, true,
       0, -1},
      {"box",
       ISolidPrimitive::CreateDgnBox(DgnBoxDetail{
           {0, 0, 0}, {0, 0, 3}, {1, 0, 0}, {0, 1, 0}, 2, 4, 2, 4, true}),
       8, 12, true, 24, 1e-12},
      {"sphere",
       ISolidPrimitive::CreateDgnSphere(DgnSphereDetail{
           Transform::FromRowValues(3, 0, 0, 1, 0, 3, 0, 2, 0, 0, 3, 3), true}),
       0, 0, true, 4.0 / 3 * kPi * 27, 0.05},
      {"mirrored_ellipsoid",
       ISolidPrimitive::CreateDgnSphere(DgnSphereDetail{
           Transform::FromRowValues(-1, 0, 0, 0, 0, 2, 0, 0, 0, 0, 1, 0),
           true}),
       0, 0, true, 4.0 / 3 * kPi * 2, 0.05},
      {"extruded_ring",
       ISolidPrimitive::CreateDgnExtrusion(
           DgnExtrusionDetail{ring, {0, 0, -2}, true}),
       16, 0, true, (16 - 2) * 2, 1e-12},
      {"extruded_open_path",
       ISolidPrimitive::CreateDgnExtrusion(DgnExtrusionDetail{
           CurveVector::Create(
               CurveVector::BOUNDARY_TYPE_Open,
               ICurvePrimitive::CreateLineString(
                   bvector<DPoint3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}})),
           {0, 0, 1},
           true}),
       6, 4, false, 0, 0},
      // A rectangle 1 wide at radius 2..3 turned a whole way: a ring of
      // 24 sections, 4 faces each.
      {"whole_turn",
       ISolidPrimitive::CreateDgnRotationalSweep(DgnRotationalSweepDetail{
           Rectangle(2, 0, 3, 1), {0, 0, 0}, {0, 1, 0}, 2 * kPi, false}),
       96, 192, true, PolygonArea(24, 1) * (9 - 4), 1e-9},
      {"quarter_turn_capped",
       ISolidPrimitive::CreateDgnRotationalSweep(DgnRotationalSweepDetail{
           Rectangle(2, 0, 3, 1), {0, 0, 0}, {0, 1, 0}, -kPi / 2, true}),
       28, 52, true, 0, -1},
  };
}

class SolidFacets : public ::testing::TestWithParam<SolidCase> {};

TEST_P(SolidFacets, CountsClosureAndOutwardOrientation) {
  const SolidCase& c = GetParam();
  ASSERT_TRUE(c.primitive.IsValid());
  PolyfaceHeaderPtr mesh = Facet(*c.primitive);
  ASSERT_TRUE(mesh.IsValid());
  ASSERT_TRUE(AllTriangles(*mesh));
  if (c.points > 0) {
    EXPECT_EQ(mesh->GetPointCount(), c.points);
  }
  if (c.triangles > 0) {
    EXPECT_EQ(Faces(*mesh).size(), c.triangles);
  }
  EXPECT_EQ(IsClosedAndConsistent(*mesh), c.closed);
  EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
  if (c.closed) {
    // The signed volume is negative for a mesh turned inside out, so this catches faces that agree
    // with each other yet point inwards.
    EXPECT_GT(mesh->SignedVolume(), 0.0) << "faces point outwards";
    if (c.volumeTolerance >= 0) {
      EXPECT_NEAR(mesh->SignedVolume(), c.volume, c.volumeTolerance * c.volume);
    }
  }
  DRange3d range, facets = mesh->PointRange();
  ASSERT_TRUE(c.primitive->GetRange(range));
  // The facets may be smaller than the solid but must not leave its range. Testing the two extreme
  // corners is enough for boxes along the axes.
  EXPECT_TRUE(range.Contains(facets.low) && range.Contains(facets.high));
}

INSTANTIATE_TEST_SUITE_P(Cases, SolidFacets, ::testing::ValuesIn(SolidCases()),
                         [](const ::testing::TestParamInfo<SolidCase>& p) {
                           return std::string(p.param.name);
                         });

TEST(SolidPrimitiveRange, ConesAndSweepsAnswerTheirExactExtent) {
  DRange3d range;
  ASSERT_TRUE(Cone({0, 0, 0}, {0, 0, 5}, 2, 1, true)->GetRange(range));
  EXPECT_TRUE(
      range.IsEqual(DRange3d::From(DPoint3d{-2, -2, 0}, DPoint3d{2, 2, 5})));
  // A segment from (2, 0, 0) to (3, 1, 0) turned a quarter about y reaches
  // x = 3 and z = -3 at its far end.
  ISolidPrimitivePtr sweep =
      ISolidPrimitive::CreateDgnRotationalSweep(DgnRotationalSweepDetail{
          CurveVector::Create(CurveVector::BOUNDARY_TYPE_Open,
                              ICurvePrimitive::CreateLine(
                                  DSegment3d::From({2, 0, 0}, {3, 1, 0}))),
          {0, 0, 0},
          {0, 1, 0},
          kPi / 2,
          false});
  ASSERT_TRUE(sweep->GetRange(range));
  // A positive quarter turn about y takes (x, y, 0) to (0, y, -x), so the end (3, 1, 0) arrives at
  // (0, 1, -3). The cosine of pi / 2 is not exactly 0 in doubles, hence the tolerance.
  EXPECT_NEAR(range.low.x, 0, 1e-12);
  EXPECT_NEAR(range.high.x, 3, 1e-12);
  EXPECT_NEAR(range.low.z, -3, 1e-12);
  EXPECT_NEAR(range.high.z, 0, 1e-12);
}

// --- B-spline surfaces -------------------------------------------------------

MSBsplineSurface Patch(double size) {
  MSBsplineSurface surface;
  // The poles run along u first, so u follows x and v follows y, and du x dv points to +z.
  bvector<DPoint3d> poles{
      {0, 0, 0}, {size, 0, 0}, {0, size, 0}, {size, size, 0}};
  // EXPECT is used because the ASSERT macros of GoogleTest work only in functions that return
  // void.
  EXPECT_EQ(surface.Populate(poles, nullptr, nullptr, 2, 2, false, nullptr, 2,
                             2, false),
            SUCCESS);
  return surface;
}

PolyfaceHeaderPtr Facet(const MSBsplineSurface& surface) {
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*Options());
  if (!builder->AddBsplineSurface(surface))
    return nullptr;
  return builder->GetClientMeshPtr();
}

TEST(BsplineSurfaceFacets, BoundaryLoopsKeepTheirParityRegion) {
  struct Case {
    const char* name;
    std::vector<bvector<DPoint2d>> loops;
    // The loops are given in the surface's parameters, 0 to 1 each way, so an area there grows by
    // 100: the triangle's 0.5 becomes 50, and the square with a hole gives 0.64 - 0.09 = 0.55,
    // that is 55.
    double area; // of the 10 x 10 patch
  };
  const bvector<DPoint2d> triangle{{0, 0}, {1, 0}, {0, 1}};
  const bvector<DPoint2d> outer{{0.1, 0.1}, {0.9, 0.1}, {0.9, 0.9}, {0.1, 0.9}};
  const bvector<DPoint2d> hole{{0.3, 0.3}, {0.3, 0.6}, {0.6, 0.6}, {0.6, 0.3}};
  const std::vector<Case> cases = {
      {"no_loops", {}, 100},
      {"triangle", {triangle}, 50},
      {"square_with_hole", {outer, hole}, 64 - 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MSBsplineSurface surface = Patch(10);
    surface.boundaries.assign(c.loops.begin(), c.loops.end());
    PolyfaceHeaderPtr mesh = Facet(surface);
    ASSERT_TRUE(mesh.IsValid());
    EXPECT_NEAR(mesh->SumFacetAreas(), c.area, 1e-9 * c.area);
    EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
    for (const DVec3d& n : mesh->Normal())
      EXPECT_NEAR(n.z, 1.0, 1e-9) << "facets face du x dv";
  }
}

TEST(BsplineSurfaceFacets, RationalQuarterCylinderLiesOnTheCylinder) {
  // A quarter circle of radius 5 in u (rational, order 3), straight in v.
  const double w = std::sqrt(0.5);
  bvector<DPoint3d> poles{{5, 0, 0}, {5, 5, 0}, {0, 5, 0},
                          {5, 0, 7}, {5, 5, 7}, {0, 5, 7}};
  bvector<double> weights{1, w, 1, 1, w, 1};
  MSBsplineSurface surface;
  ASSERT_EQ(surface.Populate(poles, &weights, nullptr, 3, 3, false, nullptr, 2,
                             2, false),
            SUCCESS);
  PolyfaceHeaderPtr mesh = Facet(surface);
  ASSERT_TRUE(mesh.IsValid());
  for (const DPoint3d& p : mesh->Point())
    EXPECT_NEAR(std::hypot(p.x, p.y), 5.0, 1e-12);
  DRange3d poleRange;
  ASSERT_TRUE(surface.GetPoleRange(poleRange));
  EXPECT_TRUE(
      poleRange.IsEqual(DRange3d::From(DPoint3d{0, 0, 0}, DPoint3d{5, 5, 7})));
}

TEST(BsplineSurface, LoopAreasAreSignedAndInvalidSurfacesAreRefused) {
  MSBsplineSurface surface = Patch(1);
  // The two halves of a square of side 0.5: the first runs counterclockwise, the second clockwise,
  // hence equal areas with opposite signs. Index 2 is past the last loop and answers 0.
  surface.boundaries = {{{0, 0}, {0.5, 0}, {0.5, 0.5}},
                        {{0, 0}, {0, 0.5}, {0.5, 0.5}}};
  EXPECT_DOUBLE_EQ(surface.BoundaryLoopArea(0), 0.125);
  EXPECT_DOUBLE_EQ(surface.BoundaryLoopArea(1), -0.125);
  EXPECT_EQ(surface.BoundaryLoopArea(2), 0.0);

  MSBsplineSurface broken;
  // Two poles each way need four points, so three are refused, and the surface left after that
  // must be refused by the faceting too.
  bvector<DPoint3d> three{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  EXPECT_EQ(broken.Populate(three, nullptr, nullptr, 2, 2, false, nullptr, 2, 2,
                            false),
            ERROR);
  EXPECT_FALSE(Facet(broken).IsValid());
}

} // namespace
