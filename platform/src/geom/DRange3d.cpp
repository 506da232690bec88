/*
 * Keeps an axis-aligned box as a low and a high corner. The null range has low above high in each
 * coordinate, so the first finite point added replaces both corners, and a box built from no
 * points stays null.
 */
#include "Geom/DRange3d.h"

#include <algorithm>

namespace Bentley {

DRange3d DRange3d::NullRange() {
  constexpr double kMax = std::numeric_limits<double>::max();
  return DRange3d{DPoint3d{kMax, kMax, kMax}, DPoint3d{-kMax, -kMax, -kMax}};
}

DRange3d DRange3d::From(const DPoint3d& a, const DPoint3d& b) {
  DRange3d range = From(a);
  range.Extend(b);
  return range;
}

DRange3d DRange3d::From(const DPoint3d* points, size_t count) {
  DRange3d range = NullRange();
  for (size_t i = 0; i < count; ++i)
    range.Extend(points[i]);
  return range;
}

void DRange3d::Extend(const DPoint3d& point) {
  low.x = std::min(low.x, point.x);
  low.y = std::min(low.y, point.y);
  low.z = std::min(low.z, point.z);
  high.x = std::max(high.x, point.x);
  high.y = std::max(high.y, point.y);
  high.z = std::max(high.z, point.z);
}

void DRange3d::Extend(const DRange3d& range) {
  // Adding a null range's inverted corners as points would stretch this box to the limits of
  // double.
  if (range.IsNull())
    return;
  Extend(range.low);
  Extend(range.high);
}

bool DRange3d::IntersectsWith(const DRange3d& other, int dimensions) const {
  if (IsNull() || other.IsNull())
    return false;
  // Touching counts as overlap: [0, 1] and [1, 2] intersect.
  bool overlap = low.x <= other.high.x && other.low.x <= high.x &&
                 low.y <= other.high.y && other.low.y <= high.y;
  // Only the value 2 ignores z.
  if (dimensions == 2)
    return overlap;
  return overlap && low.z <= other.high.z && other.low.z <= high.z;
}

bool DRange3d::Contains(const DPoint3d& point) const {
  return point.x >= low.x && point.x <= high.x && point.y >= low.y &&
         point.y <= high.y && point.z >= low.z && point.z <= high.z;
}

void DRange3d::Get8Corners(DPoint3d corners[8]) const {
  // The bits of i pick the sides: 5, binary 101, is high x, low y, high z.
  for (int i = 0; i < 8; ++i)
    corners[i] = DPoint3d{(i & 1) ? high.x : low.x, (i & 2) ? high.y : low.y,
                          (i & 4) ? high.z : low.z};
}

double DRange3d::DiagonalLength() const {
  return IsNull() ? 0.0 : low.Distance(high);
}

} // namespace Bentley
