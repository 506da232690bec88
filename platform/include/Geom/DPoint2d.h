// DPoint2d: a point or vector in the plane (two doubles).
#pragma once

namespace Bentley {

struct DPoint2d {
  double x;
  double y;

  static constexpr DPoint2d From(double x, double y) { return DPoint2d{x, y}; }
  /// Exact equality, no tolerance.
  constexpr bool IsEqual(const DPoint2d& other) const {
    return x == other.x && y == other.y;
  }
};

} // namespace Bentley
