#include "geom/PlaneFrame.h"

#include <cmath>

namespace Bentley {
namespace geomdetail {

DVec3d NewellNormal(const DPoint3d* points, size_t count) {
  DVec3d normal = DVec3d::FromZero();
  if (count < 3)
    return normal;
  // Relative to the first point, so that large coordinates cost no precision.
  const DPoint3d& o = points[0];
  for (size_t i = 0; i < count; ++i) {
    const DPoint3d& a = points[i];
    const DPoint3d& b = points[(i + 1) % count];
    const double ax = a.x - o.x, ay = a.y - o.y, az = a.z - o.z;
    const double bx = b.x - o.x, by = b.y - o.y, bz = b.z - o.z;
    normal.x += (ay - by) * (az + bz);
    normal.y += (az - bz) * (ax + bx);
    normal.z += (ax - bx) * (ay + by);
  }
  return normal;
}

PlaneFrame PlaneFrame::FromOriginAndNormal(const DPoint3d& origin,
                                           const DVec3d& unitNormal) {
  PlaneFrame frame;
  frame.origin = origin;
  frame.normal = unitNormal;
  const double ax = std::fabs(unitNormal.x), ay = std::fabs(unitNormal.y),
               az = std::fabs(unitNormal.z);
  // The x axis unless the normal leans towards it (so a normal along z gives
  // u = x and v = y exactly), else the axis the normal is least aligned with.
  DVec3d axis = az >= ax && az >= ay   ? DVec3d{1, 0, 0}
                : ax <= ay && ax <= az ? DVec3d{1, 0, 0}
                : ay <= az             ? DVec3d{0, 1, 0}
                                       : DVec3d{0, 0, 1};
  frame.u =
      DVec3d::FromSumOf(axis, 1.0, unitNormal, -axis.DotProduct(unitNormal));
  frame.u.Normalize();
  frame.v = DVec3d::FromCrossProduct(unitNormal, frame.u);
  frame.v.Normalize();
  return frame;
}

DPoint2d PlaneFrame::Project(const DPoint3d& point) const {
  const DVec3d d = DVec3d::FromStartEnd(origin, point);
  return DPoint2d{d.DotProduct(u), d.DotProduct(v)};
}

DPoint3d PlaneFrame::Unproject(const DPoint2d& point) const {
  return DPoint3d{origin.x + u.x * point.x + v.x * point.y,
                  origin.y + u.y * point.x + v.y * point.y,
                  origin.z + u.z * point.x + v.z * point.y};
}

bool IsStrictlyConvex(const std::vector<DPoint2d>& loop) {
  const size_t n = loop.size();
  if (n < 3)
    return false;
  double turning = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const DPoint2d& a = loop[i];
    const DPoint2d& b = loop[(i + 1) % n];
    const DPoint2d& c = loop[(i + 2) % n];
    const double e1x = b.x - a.x, e1y = b.y - a.y, e2x = c.x - b.x,
                 e2y = c.y - b.y;
    const double cross = e1x * e2y - e1y * e2x;
    if (!(cross > 0.0))
      return false;
    turning += std::atan2(cross, e1x * e2x + e1y * e2y);
  }
  // Every turn to the left and one turn in all: a convex loop (a star
  // polygon turns more than once).
  return std::fabs(turning - 2.0 * 3.14159265358979323846) < 1e-6;
}

} // namespace geomdetail
} // namespace Bentley
