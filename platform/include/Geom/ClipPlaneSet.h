// Clip planes: half-spaces, their convex intersections, and unions of those.
//
// A ClipPlane keeps the points x with normal . x >= distance (its inside);
// EvaluatePoint answers normal . x - distance. A ConvexClipPlaneSet keeps the
// points inside all of its planes (an empty set keeps everything); a
// ClipPlaneSet the points inside any of its convex sets (an empty one keeps
// nothing). A prism clip (a polygon in the xy plane, optionally bounded in z)
// becomes one convex set when the polygon is convex, and one per triangle of
// its ear-clipping triangulation when it is not.
//
// On the boundary: a point counts as on a plane when its distance is within
// a tolerance relative to the size of the numbers: 1e-12 of |normal| times
// the sum of the point's coordinates' magnitudes, plus |distance|. On the boundary is inside,
// unless a test says that on is outside.
//
// Clipping curves (ClipCurveVector) is exact for lines, line strings, arcs
// and B-spline curves: each primitive is cut where it crosses a plane (lines
// where the segment meets it, arcs where a cos t + b sin t + c = 0, B-splines
// at the roots of the signed distance's numerator, isolated in Bernstein
// form), and the pieces whose middle lies inside the set are kept as the
// same kind of curve over the kept parameter range (an arc with its start
// and sweep, a B-spline by its exact segment), so a piece traces exactly the
// points of the curve it comes from. The cut points of lines and line
// strings are projected onto the plane that cuts them, so a cut at an
// axis-aligned plane lands exactly on it.
//
// How curve vectors come out (one curve vector per piece):
//  - a path (open, or a closed loop) gives its kept runs in order, each an
//    open path; a run that goes on from one primitive into the next stays one
//    piece (consecutive linear pieces join into one line string, consecutive
//    pieces of one arc into one arc); in a closed loop a run through the
//    loop's start joins the run that ends it. A loop wholly inside gives one
//    piece, itself (still closed); nothing of a loop wholly outside remains.
//  - regions (parity and union regions) give the pieces of each of their
//    loops: the outline that survives, not a clipped area.
//  - a point string gives one point string of the points inside, loose
//    curves (boundary type none) the pieces of each curve.
// Zero-length runs (a curve that only touches the set) are not kept, unless
// the curve itself is a single point.
#pragma once

#include "Bentley/Bentley.h"
#include "Bentley/bvector.h"
#include "Geom/CurveVector.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/Transform.h"

namespace Bentley {

/// How a set of points lies against a clip.
enum class ClipPlaneContainment : int {
  StronglyInside = 1,  ///< every point inside
  Ambiguous = 2,       ///< some inside, some outside
  StronglyOutside = 3, ///< every point outside
};

struct DGNPLATFORM_EXPORT ClipPlane {
  DVec3d normal;
  double distance;

  /// The plane through `point` whose inside lies along `normal` (which need
  /// not be a unit vector; a zero normal keeps everything).
  static ClipPlane FromPointAndNormal(const DPoint3d& point,
                                      const DVec3d& normal);

  /// normal . point - distance: >= 0 inside.
  double EvaluatePoint(const DPoint3d& point) const;
  /// Whether the point is inside (on the plane counts as inside unless
  /// `onIsOutside`), within the header's tolerance.
  bool IsPointInside(const DPoint3d& point, bool onIsOutside = false) const;
  /// Whether the point lies within the tolerance of the plane.
  bool IsPointOn(const DPoint3d& point) const;
  /// The point moved along the normal onto the plane.
  DPoint3d ProjectPoint(const DPoint3d& point) const;
  /// The plane after mapping space by `transform` (the points x it keeps
  /// become the points transform(x)); false when the transform is not
  /// invertible.
  bool TransformInPlace(const Transform& transform);
};

class DGNPLATFORM_EXPORT ConvexClipPlaneSet : public bvector<ClipPlane> {
public:
  ConvexClipPlaneSet() = default;
  /// The convex polygon (in the xy plane, in either turning sense, closed
  /// or not) swept along z, bounded below by `zLow` and above by `zHigh`
  /// when given. Empty (keeping everything) when the polygon has fewer than
  /// three corners; the caller tests convexity.
  static ConvexClipPlaneSet FromConvexPrism(const DPoint2d* points,
                                            size_t count, const double* zLow,
                                            const double* zHigh);

  bool IsPointInside(const DPoint3d& point, bool onIsOutside = false) const;
  bool TransformInPlace(const Transform& transform);
};

class DGNPLATFORM_EXPORT ClipPlaneSet : public bvector<ConvexClipPlaneSet> {
public:
  ClipPlaneSet() = default;
  /// The prism of a polygon in the xy plane (either turning sense, closed or
  /// not, repeated corners allowed), bounded in z by `zLow` and `zHigh` when
  /// given: one convex set for a convex polygon, else one per triangle of
  /// its triangulation. A polygon without area (fewer than three distinct
  /// corners, all on a line) or one that crosses itself so that it cannot
  /// be triangulated gives an empty set, which keeps nothing.
  static ClipPlaneSet FromPrism(const DPoint2d* points, size_t count,
                                const double* zLow, const double* zHigh);

  bool IsPointInside(const DPoint3d& point, bool onIsOutside = false) const;
  ClipPlaneContainment ClassifyPointContainment(const DPoint3d* points,
                                                size_t count,
                                                bool onIsOutside) const;
  bool TransformInPlace(const Transform& transform);

  /// Appends to `pieces` the parts of `curves` inside the set (see the
  /// header comment). False, with nothing appended, for a curve vector that
  /// holds a primitive of another kind (a child vector of a path, say) that
  /// cannot be clipped; true otherwise, also when nothing is inside.
  bool ClipCurveVector(const CurveVector& curves,
                       bvector<CurveVectorPtr>& pieces) const;
};

} // namespace Bentley
