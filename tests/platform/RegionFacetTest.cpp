// Faceting closed regions: loops convex and concave, holes, arcs, regions
// off the xy plane, and what is refused.

#include "MeshTestSupport.h"

using namespace Bentley;
using namespace mesh_test;

namespace {

constexpr double kPi = 3.14159265358979323846;

CurveVectorPtr
Loop(const std::vector<DPoint3d>& points,
     CurveVector::BoundaryType type = CurveVector::BOUNDARY_TYPE_Outer) {
  // Callers list each corner once; the closing edge comes from repeating the first point here. An
  // empty list must not be passed, because front() needs an element.
  bvector<DPoint3d> closed(points.begin(), points.end());
  closed.push_back(points.front());
  return CurveVector::Create(type, ICurvePrimitive::CreateLineString(closed));
}

// Counterclockwise seen from +z, which the tests rely on for upward normals; reversing the list
// gives a clockwise loop.
std::vector<DPoint3d> Square(double x0, double y0, double size) {
  return {{x0, y0, 0},
          {x0 + size, y0, 0},
          {x0 + size, y0 + size, 0},
          {x0, y0 + size, 0}};
}

// A comb: concave, with teeth pointing up.
std::vector<DPoint3d> Comb() {
  std::vector<DPoint3d> points{{0, 0, 0}, {10, 0, 0}};
  // The teeth are walked from right to left to keep the loop counterclockwise: after (10, 0) the
  // first round adds (10, 5), (9.5, 5), (9.5, 1) and (8.5, 1).
  for (int tooth = 4; tooth >= 0; --tooth) {
    points.push_back({2.0 * tooth + 2, 5, 0});
    points.push_back({2.0 * tooth + 1.5, 5, 0});
    points.push_back({2.0 * tooth + 1.5, 1, 0});
    points.push_back({2.0 * tooth + 0.5, 1, 0});
  }
  // The last round ends in (1.5, 1) and (0.5, 1). One is dropped and the other becomes (0, 5), so
  // the leftmost tooth is solid and the loop closes down the line x = 0. The result has 21 points
  // and an area of 30.
  points.pop_back();
  points.back() = {0, 5, 0};
  return points;
}

PolyfaceHeaderPtr Facet(const CurveVector& region, bool normals = true) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  options->SetNormalsRequired(normals);
  options->SetAngleTolerance(kPi / 12);
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*options);
  if (!builder->AddRegion(region))
    return nullptr;
  return builder->GetClientMeshPtr();
}

struct PolygonCase {
  const char* name;
  std::vector<std::vector<DPoint3d>> loops; // outer first, then holes
};

class PolygonRegions : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(PolygonRegions, TrianglesCoverTheAreaExactlyAndStayInside) {
  const PolygonCase& c = GetParam();
  CurveVectorPtr region;
  // The expected area is the outer loop less its holes, taken as absolute values so that the
  // direction of a loop does not matter: 100 - 4 = 96 for square_with_hole.
  double area = std::fabs(ShoelaceArea(c.loops[0]));
  if (c.loops.size() == 1) {
    region = Loop(c.loops[0]);
  } else {
    region = CurveVector::Create(CurveVector::BOUNDARY_TYPE_ParityRegion);
    region->Add(Loop(c.loops[0]));
    for (size_t i = 1; i < c.loops.size(); ++i) {
      region->Add(Loop(c.loops[i], CurveVector::BOUNDARY_TYPE_Inner));
      area -= std::fabs(ShoelaceArea(c.loops[i]));
    }
  }
  PolyfaceHeaderPtr mesh = Facet(*region);
  ASSERT_TRUE(mesh.IsValid());
  ASSERT_TRUE(AllTriangles(*mesh));
  EXPECT_NEAR(mesh->SumFacetAreas(), area, 1e-9 * area);
  EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
  for (const auto& face : Faces(*mesh)) {
    // Equal area alone could hide one triangle across a notch or hole and a gap elsewhere, so the
    // centroid of each face, which lies inside it, is tested against every loop.
    const DPoint3d a = At(*mesh, face[0]), b = At(*mesh, face[1]),
                   d = At(*mesh, face[2]);
    const double x = (a.x + b.x + d.x) / 3, y = (a.y + b.y + d.y) / 3;
    EXPECT_TRUE(Inside(c.loops[0], x, y));
    for (size_t i = 1; i < c.loops.size(); ++i)
      EXPECT_FALSE(Inside(c.loops[i], x, y)) << "a triangle in hole " << i;
    EXPECT_GT(TriangleNormal(a, b, d).z, 0.0);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonRegions,
    ::testing::Values(
        PolygonCase{"square", {Square(0, 0, 10)}},
        PolygonCase{"comb", {Comb()}},
        PolygonCase{"square_with_hole", {Square(0, 0, 10), Square(3, 3, 2)}},
        PolygonCase{"comb_with_two_holes",
                    {Comb(),
                     {{1, 0.25, 0}, {2, 0.25, 0}, {2, 0.75, 0}},
                     Square(6, 0.2, 0.5)}},
        PolygonCase{"large_coordinates", {Square(4.5e8, -2.25e8, 12345)}}),
    [](const ::testing::TestParamInfo<PolygonCase>& p) {
      return std::string(p.param.name);
    });

TEST(RegionFacets, FacetsFaceTheWayTheOuterLoopRuns) {
  std::vector<DPoint3d> clockwise = Square(0, 0, 1);
  std::reverse(clockwise.begin(), clockwise.end());
  PolyfaceHeaderPtr mesh = Facet(*Loop(clockwise));
  ASSERT_TRUE(mesh.IsValid());
  for (const DVec3d& normal : mesh->Normal())
    EXPECT_EQ(normal.z, -1.0);
  EXPECT_TRUE(NormalsAgreeWithWinding(*mesh));
}

TEST(RegionFacets, RegionOffTheXyPlaneKeepsItsArea) {
  // The comb turned about x by 30 degrees and lifted.
  std::vector<DPoint3d> tilted;
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  for (const DPoint3d& p : Comb())
    tilted.push_back({p.x + 100, p.y * c + 50, p.y * s + 7});
  PolyfaceHeaderPtr mesh = Facet(*Loop(tilted));
  ASSERT_TRUE(mesh.IsValid());
  const double area = ShoelaceArea(Comb());
  EXPECT_NEAR(mesh->SumFacetAreas(), area, 1e-9 * area);
  // Turning and moving keep areas and send the normal (0, 0, 1) to (0, -s, c), that is about (0,
  // -0.5, 0.866).
  EXPECT_NEAR(mesh->Normal()[0].y, -s, 1e-12);
  EXPECT_NEAR(mesh->Normal()[0].z, c, 1e-12);
}

TEST(RegionFacets, CircleIsItsStrokedPolygon) {
  CurveVectorPtr disc = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Outer,
      ICurvePrimitive::CreateArc(DEllipse3d::FromCenterRadiusXY({5, 5, 0}, 2)));
  PolyfaceHeaderPtr mesh = Facet(*disc, false);
  ASSERT_TRUE(mesh.IsValid());
  // pi / 12 per step: 24 points, 22 triangles, the inscribed 24-gon's area.
  EXPECT_EQ(mesh->GetPointCount(), 24u);
  EXPECT_EQ(Faces(*mesh).size(), 22u);
  // 0.5 * 24 * 4 * sin(15 degrees) is about 12.423, below the disc's 12.566 because the chords cut
  // inside the circle.
  EXPECT_NEAR(mesh->SumFacetAreas(), 0.5 * 24 * 4 * std::sin(2 * kPi / 24),
              1e-12);
  EXPECT_FALSE(mesh->Normal().Active());
}

TEST(RegionFacets, ArcStepsFollowBothTolerances) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  options->SetAngleTolerance(kPi / 12);
  options->SetChordTolerance(0.0);
  // A chord tolerance of 0 sets no limit, so the angle alone decides, whatever the radius: (pi /
  // 2) / (pi / 12) = 6.
  EXPECT_EQ(IPolyfaceConstruction::ArcStepCount(1000, kPi / 2, *options), 6u);
  // A chord tolerance of 0.001 of a radius of 1000 asks for steps of
  // 2 acos(1 - 1e-6) radians.
  options->SetChordTolerance(1.0);
  // acos(0.999) is about 0.0447, so a step is about 0.0894 radians and the quarter turn needs
  // 17.56 steps, rounded up to 18. That is more than the 6 of the angle tolerance, so the finer
  // demand wins.
  EXPECT_EQ(
      IPolyfaceConstruction::ArcStepCount(1000, kPi / 2, *options),
      static_cast<size_t>(std::ceil((kPi / 2) / (2 * std::acos(1 - 1e-3)))));
  // With an angle tolerance of 0 and a chord tolerance far above the radius, neither limits the
  // step, and a full turn still gets 16 steps.
  options->SetAngleTolerance(0);
  options->SetChordTolerance(1e9);
  EXPECT_EQ(IPolyfaceConstruction::ArcStepCount(1, 2 * kPi, *options), 16u);
}

TEST(RegionFacets, WhatIsNotAClosedRegionIsRefused) {
  IFacetOptionsPtr options = IFacetOptions::Create();
  IPolyfaceConstructionPtr builder = IPolyfaceConstruction::Create(*options);
  CurveVectorPtr open = CurveVector::Create(
      CurveVector::BOUNDARY_TYPE_Open,
      ICurvePrimitive::CreateLine(DSegment3d::From({0, 0, 0}, {1, 1, 0})));
  EXPECT_FALSE(builder->AddRegion(*open));
  EXPECT_FALSE(builder->AddRegion(*Loop({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}})));
  const double nan = std::nan("");
  EXPECT_FALSE(builder->AddRegion(*Loop({{0, 0, 0}, {1, 0, 0}, {nan, 1, 0}})));
  // The same builder met all three refusals, so this shows that a refused region leaves nothing
  // behind in the mesh.
  EXPECT_EQ(builder->GetClientMeshPtr()->GetPointIndexCount(), 0u);
}

TEST(RegionFacets, UnionRegionFacetsEachPart) {
  CurveVectorPtr both =
      CurveVector::Create(CurveVector::BOUNDARY_TYPE_UnionRegion);
  both->Add(Loop(Square(0, 0, 1)));
  both->Add(Loop(Square(5, 0, 2)));
  PolyfaceHeaderPtr mesh = Facet(*both);
  ASSERT_TRUE(mesh.IsValid());
  EXPECT_NEAR(mesh->SumFacetAreas(), 5.0, 1e-12);
}

TEST(RegionFacets, SelfIntersectingLoopIsRepairedNotLost) {
  // A bow tie: two triangles of area 1 each.
  PolyfaceHeaderPtr mesh =
      Facet(*Loop({{0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}}));
  ASSERT_TRUE(mesh.IsValid());
  // The halves run in opposite directions, so the signed area of the loop is 0. A total of 2 shows
  // that both were kept, split at the crossing (1, 1).
  EXPECT_NEAR(mesh->SumFacetAreas(), 2.0, 1e-12);
}

} // namespace
