// Turning points about an axis, for rotational sweeps.
#pragma once

#include "Geom/DEllipse3d.h"
#include "Geom/DPoint3d.h"

namespace Bentley {
namespace geomdetail {

/// The foot of the perpendicular from `point` to the axis through `origin`
/// along the unit vector `axis`.
DPoint3d AxisFoot(const DPoint3d& point, const DPoint3d& origin,
                  const DVec3d& axis);

/// `point` turned by `angle` radians about the axis (right-handed about
/// `axis`, a unit vector). A point on the axis is returned unchanged.
DPoint3d RotateAboutAxis(const DPoint3d& point, const DPoint3d& origin,
                         const DVec3d& axis, double angle);

/// The arc that `point` traces when turned by `sweep` about the axis.
DEllipse3d SweptArc(const DPoint3d& point, const DPoint3d& origin,
                    const DVec3d& axis, double sweep);

} // namespace geomdetail
} // namespace Bentley
