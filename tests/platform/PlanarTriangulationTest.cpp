// Triangulated regions answered again from the per-thread cache: the same
// triangles as the first time, and never another region's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "geom/PlanarTriangulation.h"
#include "geom/RegionTriangleCache.h"

using namespace Bentley;
using namespace Bentley::planar;

namespace {

// Areas are signed, so a triangle wound clockwise subtracts from the sum and spoils the total.
double AreaOf(const std::vector<Triangle>& triangles) {
  double sum = 0;
  for (const Triangle& t : triangles)
    sum += TwiceSignedArea({t[0], t[1], t[2]}) / 2;
  return sum;
}

// Compares bytes, not values, so the order of triangles and corners counts and -0.0 differs from
// 0.0. The empty case is split off because data() may then be null, which memcmp must not be
// given.
bool SameBits(const std::vector<Triangle>& a, const std::vector<Triangle>& b) {
  return a.size() == b.size() &&
         (a.empty() ||
          std::memcmp(a.data(), b.data(), a.size() * sizeof(Triangle)) == 0);
}

// A comparison with == would take -0.0 for 0.0 and miss a corner that came from a nearly identical
// region.
bool HasCorner(const std::vector<Triangle>& triangles, const DPoint2d& p) {
  for (const Triangle& t : triangles)
    for (const DPoint2d& corner : t)
      if (std::memcmp(&corner, &p, sizeof p) == 0)
        return true;
  return false;
}

// Counter-clockwise from the lower left corner, which makes the signed area positive.
Loop Square(double side, double x = 0) {
  return {{x, 0}, {x + side, 0}, {x + side, side}, {x, side}};
}

struct RegionCase {
  const char* name;
  // The outer boundary comes first, followed by any holes, which are wound the other way.
  std::vector<Loop> loops;
  double area;
};

class RegionTriangles : public testing::TestWithParam<RegionCase> {};

TEST_P(RegionTriangles, AreTheSameWhenTheRegionComesAgain) {
  const RegionCase& c = GetParam();
  std::vector<Triangle> first, again;
  const bool any = TriangulateRegion(c.loops, first);
  // The answer tells whether the region has any area: the collinear case expects false, and the
  // repeated call must answer the same.
  EXPECT_EQ(any, c.area > 0);
  EXPECT_NEAR(AreaOf(first), c.area, 1e-12);
  EXPECT_EQ(TriangulateRegion(c.loops, again), any);
  EXPECT_TRUE(SameBits(first, again));
}

// GoogleTest builds the test name from this, so each case name must be unique and hold only
// letters and digits.
std::string Name(const testing::TestParamInfo<RegionCase>& info) {
  return info.param.name;
}

Loop Circle(size_t points) {
  Loop circle;
  for (size_t i = 0; i < points; ++i) {
    const double angle =
        2 * M_PI * static_cast<double>(i) / static_cast<double>(points);
    circle.push_back({std::cos(angle), std::sin(angle)});
  }
  return circle;
}

// A polygon inside the unit circle covers less than pi, so the expected area is computed from the
// same points.
double PolygonArea(const Loop& loop) { return TwiceSignedArea(loop) / 2; }

// Expected areas are worked out by hand where possible: the concave case is the 4 by 4 square less
// a notch of 4 * 3 / 2 = 6, which leaves 10, and the hole takes 1 from 16.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionTriangles,
    testing::Values(
        RegionCase{"Square", {Square(2)}, 4},
        RegionCase{"Concave", {{{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}}, 10},
        RegionCase{"SquareWithHole",
                   {Square(4), {{1, 1}, {1, 2}, {2, 2}, {2, 1}}},
                   15},
        RegionCase{
            "PointOnAnEdge", {{{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}}, 2},
        RegionCase{"Collinear", {{{0, 0}, {1, 0}, {2, 0}}}, 0},
        RegionCase{"LargerThanKept",
                   {Circle(RegionTriangleCache::kMaxPoints + 8)},
                   PolygonArea(Circle(RegionTriangleCache::kMaxPoints + 8))}),
    Name);

TEST(RegionTriangleCacheUse, RegionsThatDifferInOneBitKeepTheirOwnTriangles) {
  // The next double above 1.0, which differs from it in the last bit only. The third region
  // differs from the unit square just in the sign bit of a zero.
  const double nextToOne = std::nextafter(1.0, 2.0);
  const std::vector<std::vector<Loop>> regions = {
      {Square(1)},
      {{{0, 0}, {nextToOne, 0}, {1, 1}, {0, 1}}},
      {{{-0.0, 0}, {1, 0}, {1, 1}, {0, 1}}},
      {Square(1), {{0.25, 0.25}, {0.25, 0.5}, {0.5, 0.5}, {0.5, 0.25}}}};
  // The second pass asks for each region after all the others have been seen, so a mixed-up answer
  // would lack one of the region's exact corners.
  for (int pass = 0; pass < 2; ++pass) {
    for (const std::vector<Loop>& loops : regions) {
      std::vector<Triangle> triangles;
      ASSERT_TRUE(TriangulateRegion(loops, triangles));
      for (const Loop& loop : loops)
        for (const DPoint2d& p : loop)
          EXPECT_TRUE(HasCorner(triangles, p))
              << "pass " << pass << ": corner " << p.x << " " << p.y;
    }
  }
}

TEST(RegionTriangleCacheUse, AReplacedRegionIsTriangulatedAfresh) {
  std::vector<Triangle> first;
  ASSERT_TRUE(TriangulateRegion({Square(1, 1000)}, first));
  // The bound is inclusive, giving kMaxEntries + 1 further regions. None equals the first square,
  // which starts at x = 1000.
  for (size_t i = 0; i <= RegionTriangleCache::kMaxEntries; ++i) {
    std::vector<Triangle> other;
    ASSERT_TRUE(TriangulateRegion({Square(1 + static_cast<double>(i))}, other));
    // Every side length is different, so triangles left over from another square would give the
    // wrong area.
    EXPECT_NEAR(AreaOf(other), (1.0 + i) * (1.0 + i), 1e-9);
  }
  std::vector<Triangle> again;
  ASSERT_TRUE(TriangulateRegion({Square(1, 1000)}, again));
  EXPECT_TRUE(SameBits(first, again));
}

} // namespace
