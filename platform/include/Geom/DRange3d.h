// DRange3d: an axis-aligned box given by its low and high corners.
//
// A range is null (empty) when low exceeds high on any axis; `NullRange`
// gives the empty range that any `Extend` turns into a real one.
#pragma once

#include <limits>

#include "Bentley/Bentley.h"
#include "Geom/DPoint3d.h"

namespace Bentley {

struct DGNPLATFORM_EXPORT DRange3d {
  DPoint3d low;
  DPoint3d high;

  /// The empty range: low = +max, high = -max on every axis.
  static DRange3d NullRange();
  static DRange3d From(const DPoint3d& point) { return DRange3d{point, point}; }
  /// The smallest range holding both points (in any order).
  static DRange3d From(const DPoint3d& a, const DPoint3d& b);
  static DRange3d From(const DPoint3d* points, size_t count);

  /// Sets the range to the null range.
  void Init() { *this = NullRange(); }
  /// True when low exceeds high on some axis.
  bool IsNull() const {
    return low.x > high.x || low.y > high.y || low.z > high.z;
  }
  void Extend(const DPoint3d& point);
  void Extend(double x, double y, double z) { Extend(DPoint3d{x, y, z}); }
  /// Extends by a range; a null range changes nothing.
  void Extend(const DRange3d& range);

  /// True when the closed boxes overlap; with `dimensions` 2 only x and y are
  /// compared (z is ignored). A null range intersects nothing.
  bool IntersectsWith(const DRange3d& other, int dimensions = 3) const;
  /// True when the point lies in the closed box.
  bool Contains(const DPoint3d& point) const;

  /// The eight corners; corner i takes high x when bit 0 of i is set, high y
  /// for bit 1 and high z for bit 2 (corner 0 is low, corner 7 is high).
  void Get8Corners(DPoint3d corners[8]) const;

  double XLength() const { return high.x - low.x; }
  double YLength() const { return high.y - low.y; }
  double ZLength() const { return high.z - low.z; }
  /// The length of the diagonal; 0 for a null range.
  double DiagonalLength() const;
  bool IsEqual(const DRange3d& other) const {
    return low.IsEqual(other.low) && high.IsEqual(other.high);
  }
};

} // namespace Bentley
