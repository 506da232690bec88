// The proof that a loop is simple, checked against GEOS's validity test:
// whatever it proves, GEOS must find valid (the triangulation skips GEOS's
// test on that word).
#include <gtest/gtest.h>

#include <geos_c.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "geom/SimpleLoopProof.h"

using namespace Bentley;
using namespace Bentley::planar;

namespace {

class Geos {
public:
  Geos() : m_handle(GEOS_init_r()) {}
  ~Geos() { GEOS_finish_r(m_handle); }
  // The destructor finishes the handle, so a copy would finish the same context twice.
  Geos(const Geos&) = delete;
  Geos& operator=(const Geos&) = delete;

  /// Whether GEOS finds the polygon of the loop (closed) valid.
  bool IsValidPolygon(const Loop& loop) const {
    GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(
        m_handle, static_cast<unsigned>(loop.size() + 1), 2);
    // The index runs one past the last point and wraps to 0, because a GEOS linear ring must end
    // on its starting point: four corners give five coordinates.
    for (size_t i = 0; i <= loop.size(); ++i) {
      const DPoint2d& p = loop[i % loop.size()];
      GEOSCoordSeq_setXY_r(m_handle, sequence, static_cast<unsigned>(i), p.x,
                           p.y);
    }
    // The ring takes over the sequence and the polygon takes over the ring, so destroying the
    // polygon frees all three.
    GEOSGeometry* ring = GEOSGeom_createLinearRing_r(m_handle, sequence);
    if (ring == nullptr)
      return false;
    GEOSGeometry* polygon =
        GEOSGeom_createPolygon_r(m_handle, ring, nullptr, 0);
    // GEOSisValid_r answers 2 when it fails, so comparing with 1 counts a failure as not valid.
    const bool valid = GEOSisValid_r(m_handle, polygon) == 1;
    GEOSGeom_destroy_r(m_handle, polygon);
    return valid;
  }

private:
  GEOSContextHandle_t m_handle;
};

struct LoopCase {
  const char* name;
  Loop loop;
  bool provable;
};

std::string Name(const testing::TestParamInfo<LoopCase>& info) {
  return info.param.name;
}

class SimpleLoopProof : public testing::TestWithParam<LoopCase> {};

TEST_P(SimpleLoopProof, ProvesOnlyWhatGeosFindsValid) {
  const LoopCase& c = GetParam();
  // Equality checks both directions: the proof must not claim too much, nor decline a loop marked
  // provable. A declined loop may still be valid, so GEOS is not asked about it.
  EXPECT_EQ(IsCertainlySimple(c.loop), c.provable);
  if (c.provable) {
    EXPECT_TRUE(Geos().IsValidPolygon(c.loop));
  }
}

// 2^-60 is so small that its square, 2^-120, vanishes when added to 2, yet that square is still
// far above the smallest double, so the products of TinyButClear do not underflow.
const double kTiny = std::ldexp(1.0, -60);

INSTANTIATE_TEST_SUITE_P(
    Loops, SimpleLoopProof,
    testing::Values(
        LoopCase{"Triangle", {{0, 0}, {1, 0}, {0, 1}}, true},
        LoopCase{"ClockwiseSquare", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, true},
        LoopCase{"Concave", {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}}, true},
        LoopCase{
            "PointOnAnEdge", {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {0, 1}}, true},
        LoopCase{
            "CollinearEdgesApart",
            {{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 2}, {0, 2}},
            true},
        LoopCase{"BowTie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, false},
        LoopCase{
            "Pentagram", {{0, 3}, {2, -3}, {-3, 1}, {3, 1}, {-2, -3}}, false},
        LoopCase{"TouchesItselfAtACorner",
                 {{0, 0}, {2, 0}, {1, 1}, {2, 2}, {0, 2}, {1, 1}},
                 false},
        LoopCase{"CornerOnAnotherEdge",
                 {{0, 0}, {4, 0}, {4, 2}, {2, 0}, {0, 2}},
                 false},
        LoopCase{"Spike", {{0, 0}, {2, 0}, {2, 2}, {2, 1}, {0, 2}}, false},
        LoopCase{"AllCollinear", {{0, 0}, {1, 0}, {2, 0}}, false},
        LoopCase{"TwoPoints", {{0, 0}, {1, 0}}, false},
        LoopCase{"TooThinToTell",
                 {{0, 0}, {1, 1}, {2, 2 + kTiny* kTiny}, {1, 3}},
                 false},
        LoopCase{"TinyButClear",
                 {{0, 0}, {kTiny, 0}, {kTiny, kTiny}, {0, kTiny}},
                 true}),
    Name);

TEST(SimpleLoopProofLimits, LongLoopsAndUnderflowAreLeftToGeos) {
  Loop circle;
  // One point over the limit must be declined even for a plain convex loop. Dropping the last
  // point leaves a convex loop of exactly the limit, with one longer closing edge, and that one
  // must be proved, so the limit itself is included.
  for (size_t i = 0; i < kMaxPointsProvedSimple + 1; ++i) {
    const double angle = 2 * M_PI * static_cast<double>(i) /
                         static_cast<double>(kMaxPointsProvedSimple + 1);
    circle.push_back({std::cos(angle), std::sin(angle)});
  }
  EXPECT_FALSE(IsCertainlySimple(circle));
  circle.resize(kMaxPointsProvedSimple);
  EXPECT_TRUE(IsCertainlySimple(circle));
  const double denormal = std::numeric_limits<double>::denorm_min();
  // The product of two such denormals underflows to 0, so this left turn cannot be told from a
  // straight line and has to come back as Unknown, not Collinear.
  EXPECT_EQ(CertainOrientation({0, 0}, {denormal, 0}, {0, denormal}),
            Orientation::Unknown);
  EXPECT_EQ(CertainOrientation({0, 0}, {1, 0}, {0, 1}),
            Orientation::CounterClockwise);
  EXPECT_EQ(CertainOrientation({0, 0}, {0, 1}, {1, 0}), Orientation::Clockwise);
  EXPECT_EQ(CertainOrientation({0, 0}, {0, 1}, {0, 5}), Orientation::Collinear);
  // These points do lie on the line y = x, but rounding leaves the computed result uncertain, so
  // Collinear may not be claimed.
  EXPECT_EQ(CertainOrientation({0.1, 0.1}, {0.2, 0.2}, {0.3, 0.3}),
            Orientation::Unknown);
}

TEST(SimpleLoopProofLimits, RandomLoopsItProvesAreValidForGeos) {
  // Small loops on a coarse grid (many touch, cross or run along each
  // other) and loops of random doubles.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> grid(0, 4);
  std::uniform_real_distribution<double> anywhere(-1, 1);
  std::uniform_int_distribution<int> sizes(3, 8);
  const Geos geos;
  int proved = 0;
  for (int round = 0; round < 3000; ++round) {
    Loop loop;
    const int size = sizes(random);
    for (int i = 0; i < size; ++i) {
      const DPoint2d p = round % 2 == 0
                             ? DPoint2d{static_cast<double>(grid(random)),
                                        static_cast<double>(grid(random))}
                             : DPoint2d{anywhere(random), anywhere(random)};
      // Repeated neighbours are dropped here and a last point equal to the first below, since the
      // loop closes implicitly. A, B, B, A shrinks to A, B and is then skipped as too short.
      if (loop.empty() || !loop.back().IsEqual(p))
        loop.push_back(p);
    }
    while (loop.size() > 1 && loop.back().IsEqual(loop.front()))
      loop.pop_back();
    if (loop.size() < 3 || !IsCertainlySimple(loop))
      continue;
    ++proved;
    EXPECT_TRUE(geos.IsValidPolygon(loop)) << "round " << round;
  }
  // Without a floor, a proof that declined everything would pass this test without a single check.
  EXPECT_GT(proved, 100) << "the proof should carry the plain loops";
}

} // namespace
