// DSegment3d: a line segment, its two end points in `point[0]` and `point[1]`.
#pragma once

#include "Geom/DPoint3d.h"

namespace Bentley {

struct DSegment3d {
  DPoint3d point[2];

  static constexpr DSegment3d From(const DPoint3d& start, const DPoint3d& end) {
    return DSegment3d{{start, end}};
  }
  static constexpr DSegment3d From(double x0, double y0, double z0, double x1,
                                   double y1, double z1) {
    return DSegment3d{{DPoint3d{x0, y0, z0}, DPoint3d{x1, y1, z1}}};
  }
  double Length() const { return point[0].Distance(point[1]); }
};

} // namespace Bentley
