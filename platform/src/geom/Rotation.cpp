/*
 * Splits a point into its foot on the axis and a radial vector, then turns the radial part in the
 * plane it spans with the cross product of axis and radial.
 */
#include "geom/Rotation.h"

#include <cmath>

namespace Bentley {
namespace geomdetail {

DPoint3d AxisFoot(const DPoint3d& point, const DPoint3d& origin,
                  const DVec3d& axis) {
  // The dot product is a distance only for a unit axis: (3, 0, 5) about z through the origin gives
  // 5 and foot (0, 0, 5).
  const double along = DVec3d::FromStartEnd(origin, point).DotProduct(axis);
  return DPoint3d::FromSumOf(origin, axis, along);
}

DPoint3d RotateAboutAxis(const DPoint3d& point, const DPoint3d& origin,
                         const DVec3d& axis, double angle) {
  const DPoint3d foot = AxisFoot(point, origin, axis);
  const DVec3d radial = DVec3d::FromStartEnd(foot, point);
  if (radial.MagnitudeSquared() == 0.0)
    return point;
  // As long as radial and perpendicular to it, so cosine and sine weights keep the radius.
  const DVec3d side = DVec3d::FromCrossProduct(axis, radial);
  const DVec3d turned =
      DVec3d::FromSumOf(radial, std::cos(angle), side, std::sin(angle));
  return DPoint3d::FromSumOf(foot, turned);
}

DEllipse3d SweptArc(const DPoint3d& point, const DPoint3d& origin,
                    const DVec3d& axis, double sweep) {
  const DPoint3d foot = AxisFoot(point, origin, axis);
  const DVec3d radial = DVec3d::FromStartEnd(foot, point);
  return DEllipse3d::FromVectors(
      foot, radial, DVec3d::FromCrossProduct(axis, radial), 0.0, sweep);
}

} // namespace geomdetail
} // namespace Bentley
