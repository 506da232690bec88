// Plane frames: the small geometry that faceting shares.
//
// A plane frame is an origin and three perpendicular unit vectors u, v and
// the normal n = u x v. Projecting a point gives its (u, v) coordinates, so a
// loop that runs counter-clockwise about n runs counter-clockwise in (u, v).
#pragma once

#include <vector>

#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"

namespace Bentley {
namespace geomdetail {

/// The normal of a loop by Newell's method: its length is twice the area of
/// the loop's projection onto the plane perpendicular to it, and it points
/// so that the loop runs counter-clockwise about it. Zero for a loop
/// without area.
DVec3d NewellNormal(const DPoint3d* points, size_t count);

struct PlaneFrame {
  DPoint3d origin;
  DVec3d u, v, normal;

  /// A frame through `origin` whose normal is `unitNormal`; u is the axis
  /// perpendicular to it taken from the coordinate axis it is least aligned
  /// with.
  static PlaneFrame FromOriginAndNormal(const DPoint3d& origin,
                                        const DVec3d& unitNormal);

  DPoint2d Project(const DPoint3d& point) const;
  DPoint3d Unproject(const DPoint2d& point) const;
};

/// Whether the loop is convex and runs counter-clockwise, with no three
/// consecutive corners in line.
bool IsStrictlyConvex(const std::vector<DPoint2d>& loop);

} // namespace geomdetail
} // namespace Bentley
