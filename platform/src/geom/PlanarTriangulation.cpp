/*
 * Turns loops into GEOS polygons and reads triangles or clipped segments back out. Loops are first
 * cleaned, then joined by ParityRegion into one geometry, which TriangulateGeometry splits and
 * CollectTriangles copies out as counter-clockwise triangles. TriangulateSimpleLoop takes a
 * shorter way without repair, so that its corners remain input vertices. PreparedRegion keeps the
 * region between calls, while ClipSegmentToRegion builds it anew each time. GEOS calls go through
 * the calling thread's own context, and a GEOS failure shows up as a missing result, not as an
 * exception.
 */
#include "geom/PlanarTriangulation.h"

#include "geom/RegionTriangleCache.h"
#include "geom/SimpleLoopProof.h"

#include <geos_c.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Bentley {
namespace planar {

namespace {

// GEOS reports problems through these; the triangulation answers false
// instead, so the texts are not needed.
void IgnoreGeosMessage(const char*, void*) {}

// One GEOS context per thread, made on first use.
GEOSContextHandle_t Context() {
  // The handle is initialised before the constructor body installs the handlers on it, and is
  // released when the thread ends. A GEOS context must not be used by two threads at once, hence
  // one for each thread.
  struct Holder {
    GEOSContextHandle_t handle = GEOS_init_r();
    Holder() {
      GEOSContext_setNoticeMessageHandler_r(handle, IgnoreGeosMessage, nullptr);
      GEOSContext_setErrorMessageHandler_r(handle, IgnoreGeosMessage, nullptr);
    }
    ~Holder() { GEOS_finish_r(handle); }
  };
  thread_local Holder holder;
  return holder.handle;
}

struct GeometryDeleter {
  void operator()(GEOSGeometry* g) const {
    if (g != nullptr)
      GEOSGeom_destroy_r(Context(), g);
  }
};
using Geometry = std::unique_ptr<GEOSGeometry, GeometryDeleter>;

Geometry Own(GEOSGeometry* g) { return Geometry(g); }

bool IsFinite(const DPoint2d& p) {
  return std::isfinite(p.x) && std::isfinite(p.y);
}

// The loop without consecutive duplicates and without a repeated closing
// point; empty when a coordinate is not finite.
Loop Cleaned(const Loop& loop) {
  Loop out;
  out.reserve(loop.size());
  for (const DPoint2d& p : loop) {
    // One coordinate that is not finite discards the whole loop: ParityRegion then leaves it out,
    // and TriangulateSimpleLoop answers false.
    if (!IsFinite(p))
      return {};
    if (out.empty() || !out.back().IsEqual(p))
      out.push_back(p);
  }
  // A loop, not a single test, because several points at the end may equal the first one.
  while (out.size() > 1 && out.back().IsEqual(out.front()))
    out.pop_back();
  return out;
}

// A closed GEOS ring of the cleaned loop; null for fewer than 3 points.
GEOSGeometry* MakeRing(const Loop& loop) {
  static_assert(sizeof(DPoint2d) == 2 * sizeof(double),
                "a loop's points are x, y pairs of doubles one after another");
  if (loop.size() < 3)
    return nullptr;
  GEOSContextHandle_t ctx = Context();
  // The closed ring's coordinates handed over in one call.
  Loop closed;
  closed.reserve(loop.size() + 1);
  closed.assign(loop.begin(), loop.end());
  closed.push_back(loop.front());
  // Copies the points, so `closed` may go at the end of this function. The ring made below takes
  // over the sequence, which is why nothing here destroys it.
  GEOSCoordSequence* sequence = GEOSCoordSeq_copyFromBuffer_r(
      ctx, &closed.front().x, static_cast<unsigned>(closed.size()), 0, 0);
  if (sequence == nullptr)
    return nullptr;
  return GEOSGeom_createLinearRing_r(ctx, sequence);
}

// Makes a polygon from cleaned loops without checking how they lie to each other; that is left to
// IsValid. Null when the shell has fewer than three points, while a hole that gives no ring is
// left out.
Geometry MakePolygon(const Loop& shell, const std::vector<const Loop*>& holes) {
  GEOSContextHandle_t ctx = Context();
  GEOSGeometry* shellRing = MakeRing(shell);
  if (shellRing == nullptr)
    return nullptr;
  std::vector<GEOSGeometry*> holeRings;
  for (const Loop* hole : holes) {
    if (GEOSGeometry* ring = MakeRing(*hole))
      holeRings.push_back(ring);
  }
  // The polygon takes over the rings, but not the array that lists them, so the vector can simply
  // go out of scope.
  return Own(GEOSGeom_createPolygon_r(
      ctx, shellRing, holeRings.empty() ? nullptr : holeRings.data(),
      static_cast<unsigned>(holeRings.size())));
}

// GEOS answers 1 for valid, 0 for invalid and 2 when the test itself failed; comparing with 1
// makes a failed test count as invalid.
bool IsValid(const GEOSGeometry* g) {
  return g != nullptr && GEOSisValid_r(Context(), g) == 1;
}

// The polygonal part of a repaired geometry (lines and points of a
// collapsed loop have no area).
Geometry Repaired(Geometry g) {
  if (g == nullptr)
    return nullptr;
  if (IsValid(g.get()))
    return g;
  // The result can be a collection that still holds lines and points; TriangulateGeometry passes
  // over those later.
  return Own(GEOSMakeValid_r(Context(), g.get()));
}

// The parity region of the loops as one valid GEOS geometry.
Geometry ParityRegion(const std::vector<Loop>& loops) {
  std::vector<Loop> cleaned;
  for (const Loop& loop : loops) {
    Loop c = Cleaned(loop);
    if (c.size() >= 3)
      cleaned.push_back(std::move(c));
  }
  if (cleaned.empty())
    return nullptr;
  // The common case: the loop of largest area encloses the others, which
  // are disjoint holes.
  size_t outer = 0;
  // Loops may run either way round, so areas are compared without their sign. On a tie the earlier
  // loop stays the outer one.
  for (size_t i = 1; i < cleaned.size(); ++i) {
    if (std::fabs(TwiceSignedArea(cleaned[i])) >
        std::fabs(TwiceSignedArea(cleaned[outer])))
      outer = i;
  }
  std::vector<const Loop*> holes;
  for (size_t i = 0; i < cleaned.size(); ++i) {
    if (i != outer)
      holes.push_back(&cleaned[i]);
  }
  Geometry direct = MakePolygon(cleaned[outer], holes);
  // The shortcut holds for a lone loop only: with holes, their position relative to the shell has
  // to be tested as well.
  if (direct != nullptr && holes.empty() && IsCertainlySimple(cleaned[outer]))
    return direct;
  if (IsValid(direct.get()))
    return direct;
  // Otherwise each loop repaired alone, combined by parity.
  Geometry region;
  // Symmetric difference keeps what an odd number of loops covers. Nested squares of sides 4, 2
  // and 1 are no valid polygon, since one hole lies inside the other; here they give 16, then 16 -
  // 4 = 12, then 12 + 1 = 13 units of area. Two identical loops cancel out, so the result can be
  // an empty geometry as well as null.
  for (const Loop& loop : cleaned) {
    Geometry piece = Repaired(MakePolygon(loop, {}));
    if (piece == nullptr)
      continue;
    if (region == nullptr) {
      region = std::move(piece);
      continue;
    }
    Geometry combined =
        Own(GEOSSymDifference_r(Context(), region.get(), piece.get()));
    if (combined != nullptr)
      region = std::move(combined);
  }
  return region;
}

void AppendTriangle(const DPoint2d& a, const DPoint2d& b, const DPoint2d& c,
                    std::vector<Triangle>& triangles) {
  // The sign tells the direction: (0,0), (0,1), (1,0) gives -1, so the last two corners are
  // swapped. A zero area passes neither test and the triangle is dropped.
  double twiceArea = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  if (twiceArea > 0)
    triangles.push_back(Triangle{a, b, c});
  else if (twiceArea < 0)
    triangles.push_back(Triangle{a, c, b});
}

// Appends the triangles of a GEOS triangulation result (polygons of 4
// coordinates, possibly nested in collections).
void CollectTriangles(const GEOSGeometry* g, std::vector<Triangle>& triangles) {
  GEOSContextHandle_t ctx = Context();
  const int type = GEOSGeomTypeId_r(ctx, g);
  if (type == GEOS_POLYGON) {
    const GEOSGeometry* ring = GEOSGetExteriorRing_r(ctx, g);
    const GEOSCoordSequence* sequence =
        ring != nullptr ? GEOSGeom_getCoordSeq_r(ctx, ring) : nullptr;
    unsigned size = 0;
    if (sequence == nullptr ||
        GEOSCoordSeq_getSize_r(ctx, sequence, &size) == 0 || size < 3)
      return;
    // The ring's fourth coordinate repeats the first, so three are enough.
    DPoint2d corners[3];
    for (unsigned i = 0; i < 3; ++i)
      GEOSCoordSeq_getXY_r(ctx, sequence, i, &corners[i].x, &corners[i].y);
    AppendTriangle(corners[0], corners[1], corners[2], triangles);
    return;
  }
  if (type == GEOS_MULTIPOLYGON || type == GEOS_GEOMETRYCOLLECTION) {
    const int count = GEOSGetNumGeometries_r(ctx, g);
    for (int i = 0; i < count; ++i)
      CollectTriangles(GEOSGetGeometryN_r(ctx, g, i), triangles);
  }
}

// Appends the constrained Delaunay triangles of each polygon of `g`.
// Lines and points (of collapsed loops or clipped edges) have no area and
// are passed over.
void TriangulateGeometry(const GEOSGeometry* g,
                         std::vector<Triangle>& triangles) {
  GEOSContextHandle_t ctx = Context();
  if (g == nullptr || GEOSisEmpty_r(ctx, g) != 0)
    return;
  const int type = GEOSGeomTypeId_r(ctx, g);
  // Repair and intersection can return polygons mixed with lines and points, so each member is
  // judged by its own type.
  if (type == GEOS_GEOMETRYCOLLECTION) {
    const int count = GEOSGetNumGeometries_r(ctx, g);
    for (int i = 0; i < count; ++i)
      TriangulateGeometry(GEOSGetGeometryN_r(ctx, g, i), triangles);
    return;
  }
  if (type != GEOS_POLYGON && type != GEOS_MULTIPOLYGON)
    return;
  Geometry result = Own(GEOSConstrainedDelaunayTriangulation_r(ctx, g));
  if (result != nullptr)
    CollectTriangles(result.get(), triangles);
}

} // namespace

// Shoelace sum over the edges, including the closing one from the last point to the first. The
// unit square run counter-clockwise gives 2, run clockwise -2, and an empty loop 0.
double TwiceSignedArea(const Loop& loop) {
  double sum = 0;
  for (size_t i = 0, n = loop.size(); i < n; ++i) {
    const DPoint2d& a = loop[i];
    const DPoint2d& b = loop[(i + 1) % n];
    sum += a.x * b.y - a.y * b.x;
  }
  return sum;
}

bool TriangulateRegion(const std::vector<Loop>& loops,
                       std::vector<Triangle>& triangles) {
  triangles.clear();
  RegionTriangleCache& cache = RegionTriangleCache::ForThisThread();
  // The lookup uses the loops as given, before cleaning. The kept triangles are copied out, and a
  // kept empty result answers false just as the first computation did.
  if (const std::vector<Triangle>* kept = cache.Find(loops)) {
    triangles = *kept;
    return !triangles.empty();
  }
  Geometry region = ParityRegion(loops);
  TriangulateGeometry(region.get(), triangles);
  cache.Keep(loops, triangles);
  return !triangles.empty();
}

// No repair is tried, because it could add corners where edges cross, and TriangulateFace in
// Polyface.cpp finds its corners again by their exact coordinates. When IsCertainlySimple gives no
// proof, the GEOS validity test decides.
bool TriangulateSimpleLoop(const Loop& loop, std::vector<Triangle>& triangles) {
  triangles.clear();
  const Loop cleaned = Cleaned(loop);
  Geometry polygon = MakePolygon(cleaned, {});
  if (polygon == nullptr ||
      (!IsCertainlySimple(cleaned) && !IsValid(polygon.get())))
    return false;
  TriangulateGeometry(polygon.get(), triangles);
  return !triangles.empty();
}

// Intersects the segment with the region and appends to `pieces` without clearing it. For a square
// from 0 to 4 with a hole from 1 to 3, the segment (-1,2) to (5,2) gives (0,2)-(1,2) and
// (3,2)-(4,2).
void ClipSegmentToRegion(const std::vector<Loop>& loops, DPoint2d a, DPoint2d b,
                         std::vector<std::pair<DPoint2d, DPoint2d>>& pieces) {
  Geometry region = ParityRegion(loops);
  if (region == nullptr || !IsFinite(a) || !IsFinite(b) || a.IsEqual(b))
    return;
  GEOSContextHandle_t ctx = Context();
  GEOSCoordSequence* sequence = GEOSCoordSeq_create_r(ctx, 2, 2);
  if (sequence == nullptr)
    return;
  GEOSCoordSeq_setXY_r(ctx, sequence, 0, a.x, a.y);
  GEOSCoordSeq_setXY_r(ctx, sequence, 1, b.x, b.y);
  Geometry line = Own(GEOSGeom_createLineString_r(ctx, sequence));
  Geometry inside = line != nullptr
                        ? Own(GEOSIntersection_r(ctx, region.get(), line.get()))
                        : nullptr;
  if (inside == nullptr)
    return;
  // The pieces, each from its first to its last coordinate, ordered by
  // their distance from a.
  std::vector<std::pair<DPoint2d, DPoint2d>> found;
  // A lambda cannot name itself, so it is passed in as `self` to recurse into collections. Single
  // points, where the segment only touches the region, match neither branch and are dropped.
  auto collect = [&](const GEOSGeometry* g, auto& self) -> void {
    const int type = GEOSGeomTypeId_r(ctx, g);
    if (type == GEOS_LINESTRING) {
      const GEOSCoordSequence* coords = GEOSGeom_getCoordSeq_r(ctx, g);
      unsigned size = 0;
      if (coords == nullptr ||
          GEOSCoordSeq_getSize_r(ctx, coords, &size) == 0 || size < 2)
        return;
      DPoint2d first{}, last{};
      GEOSCoordSeq_getXY_r(ctx, coords, 0, &first.x, &first.y);
      GEOSCoordSeq_getXY_r(ctx, coords, size - 1, &last.x, &last.y);
      const double d0 =
          (first.x - a.x) * (first.x - a.x) + (first.y - a.y) * (first.y - a.y);
      const double d1 =
          (last.x - a.x) * (last.x - a.x) + (last.y - a.y) * (last.y - a.y);
      // GEOS may return a piece in either direction; the end nearer to `a` is put first. Squared
      // distances order the same way as distances.
      found.emplace_back(d0 <= d1 ? first : last, d0 <= d1 ? last : first);
    } else if (type == GEOS_MULTILINESTRING ||
               type == GEOS_GEOMETRYCOLLECTION) {
      for (int i = 0, n = GEOSGetNumGeometries_r(ctx, g); i < n; ++i)
        self(GEOSGetGeometryN_r(ctx, g, i), self);
    }
  };
  collect(inside.get(), collect);
  auto distance = [&](const DPoint2d& p) {
    return (p.x - a.x) * (p.x - a.x) + (p.y - a.y) * (p.y - a.y);
  };
  std::sort(found.begin(), found.end(), [&](const auto& x, const auto& y) {
    return distance(x.first) < distance(y.first);
  });
  pieces.insert(pieces.end(), found.begin(), found.end());
}

// The prepared geometry refers to `region` without owning it, so `region` must stay alive and
// unchanged as long as `prepared` is in use.
struct PreparedRegion::State {
  Geometry region;
  const GEOSPreparedGeometry* prepared = nullptr;
};

PreparedRegion::PreparedRegion(const std::vector<Loop>& loops)
    : m_state(new State) {
  m_state->region = ParityRegion(loops);
  if (m_state->region != nullptr &&
      GEOSisEmpty_r(Context(), m_state->region.get()) == 0)
    m_state->prepared = GEOSPrepare_r(Context(), m_state->region.get());
}

PreparedRegion::~PreparedRegion() {
  // Destroyed before the state, whose deletion frees the region it refers to.
  if (m_state->prepared != nullptr)
    GEOSPreparedGeom_destroy_r(Context(), m_state->prepared);
  delete m_state;
}

// A null `prepared` stands for a region that is null or empty, and also for one GEOS could not
// prepare.
bool PreparedRegion::IsEmpty() const { return m_state->prepared == nullptr; }

void PreparedRegion::TriangulateInBox(DPoint2d low, DPoint2d high,
                                      std::vector<Triangle>& triangles) const {
  // Written as a negated test so that a box with a NaN bound is refused along with flat and
  // inverted ones.
  if (IsEmpty() || !(low.x < high.x && low.y < high.y))
    return;
  Geometry box = MakePolygon({low, {high.x, low.y}, high, {low.x, high.y}}, {});
  if (box == nullptr)
    return;
  GEOSContextHandle_t ctx = Context();
  // The two prepared tests are cheap and come first, so the full intersection is left to boxes
  // that the boundary reaches. A contained box is cut along the diagonal from `low` to `high`,
  // both halves counter-clockwise.
  if (GEOSPreparedContains_r(ctx, m_state->prepared, box.get()) == 1) {
    AppendTriangle(low, {high.x, low.y}, high, triangles);
    AppendTriangle(low, high, {low.x, high.y}, triangles);
    return;
  }
  if (GEOSPreparedIntersects_r(ctx, m_state->prepared, box.get()) != 1)
    return;
  Geometry piece =
      Own(GEOSIntersection_r(ctx, m_state->region.get(), box.get()));
  TriangulateGeometry(piece.get(), triangles);
}

} // namespace planar
} // namespace Bentley
