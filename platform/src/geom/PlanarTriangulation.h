// Triangulating plane polygons with holes, through GEOS.
//
// Faces of meshes, filled regions and the trimmed cells of surfaces all come
// down to one problem: the triangles covering a plane region bounded by
// loops. GEOS (the Debian geometry library) solves it: its constrained
// Delaunay triangulation of a polygon triangulates the shell and its holes
// exactly, using only the polygon's own vertices, and its validity test and
// repair sort out loops that touch or cross.
//
// A region is given as loops of points (a loop is closed implicitly; a
// repeated closing point is dropped, as are consecutive duplicates). Its
// area is the parity combination of the loops: a point lies in the region
// when an odd number of loops encloses it, which is what an outer loop with
// holes, a surface's boundary loops and a grouped hole all mean.
//
// Decisions:
// - An outer loop with holes inside it (the common case) is triangulated as
//   it stands. Anything else (loops that cross, touch or nest otherwise, a
//   self-intersecting loop) is first made valid by GEOS (each loop repaired,
//   then combined by symmetric difference); the triangles may then have
//   corners that are no input vertex (where loops cross).
// - A single loop that geom/SimpleLoopProof.h proves simple skips GEOS's
//   validity test (it would pass); every other region takes it.
// - TriangulateRegion answers a small region it met before on the same
//   thread, with the very same bits, from geom/RegionTriangleCache.h.
// - Every triangle is answered counter-clockwise (positive area).
// - A region without area (fewer than three distinct points, collinear
//   loops) has no triangles: the result is false.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "Geom/DPoint2d.h"

namespace Bentley {
namespace planar {

using Loop = std::vector<DPoint2d>;
using Triangle = std::array<DPoint2d, 3>;

/// The triangles of the parity region of `loops`; false when it has none.
bool TriangulateRegion(const std::vector<Loop>& loops,
                       std::vector<Triangle>& triangles);

/// The triangles of one loop, which must be simple (no self-intersection):
/// false, with no triangles, when it is not or has no area. Every corner is
/// an input vertex.
bool TriangulateSimpleLoop(const Loop& loop, std::vector<Triangle>& triangles);

/// A parity region prepared once for many boxes (the cells of trimmed
/// surfaces): a box wholly inside it is two triangles, one outside it none,
/// and only the boxes its boundary crosses are clipped and triangulated.
class PreparedRegion {
public:
  explicit PreparedRegion(const std::vector<Loop>& loops);
  ~PreparedRegion();
  PreparedRegion(const PreparedRegion&) = delete;
  PreparedRegion& operator=(const PreparedRegion&) = delete;

  /// Whether the region has no area.
  bool IsEmpty() const;
  /// Appends the triangles of the region's part in the axis-aligned box from
  /// `low` to `high`.
  void TriangulateInBox(DPoint2d low, DPoint2d high,
                        std::vector<Triangle>& triangles) const;

private:
  struct State;
  State* m_state;
};

/// Appends the pieces of the segment from `a` to `b` that lie in the parity
/// region of `loops`, in order along the segment.
void ClipSegmentToRegion(const std::vector<Loop>& loops, DPoint2d a, DPoint2d b,
                         std::vector<std::pair<DPoint2d, DPoint2d>>& pieces);

/// Twice the signed area of a loop (positive counter-clockwise).
double TwiceSignedArea(const Loop& loop);

} // namespace planar
} // namespace Bentley
