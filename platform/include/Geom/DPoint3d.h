// DPoint3d and DVec3d: a point and a vector in space (three doubles each).
//
// Both are plain aggregates: `DPoint3d{1, 2, 3}` works, and the fields are
// read directly. `IsEqual` without a tolerance is exact equality; element
// conversion relies on it (a line whose two ends are exactly equal is a point).
#pragma once

#include <cmath>

namespace Bentley {

struct DVec3d;

struct DPoint3d {
  double x;
  double y;
  double z;

  static constexpr DPoint3d From(double x, double y, double z = 0.0) {
    return DPoint3d{x, y, z};
  }
  static constexpr DPoint3d FromZero() { return DPoint3d{0.0, 0.0, 0.0}; }
  static DPoint3d FromSumOf(const DPoint3d& origin, const DVec3d& vector,
                            double scale = 1.0);
  static DPoint3d FromInterpolate(const DPoint3d& a, double fraction,
                                  const DPoint3d& b) {
    return DPoint3d{a.x + fraction * (b.x - a.x), a.y + fraction * (b.y - a.y),
                    a.z + fraction * (b.z - a.z)};
  }

  /// Exact equality, no tolerance.
  constexpr bool IsEqual(const DPoint3d& other) const {
    return x == other.x && y == other.y && z == other.z;
  }
  /// Equality within `tolerance` on every coordinate.
  bool IsEqual(const DPoint3d& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance &&
           std::fabs(y - other.y) <= tolerance &&
           std::fabs(z - other.z) <= tolerance;
  }
  double Distance(const DPoint3d& other) const {
    return std::sqrt(DistanceSquared(other));
  }
  constexpr double DistanceSquared(const DPoint3d& other) const {
    return (x - other.x) * (x - other.x) + (y - other.y) * (y - other.y) +
           (z - other.z) * (z - other.z);
  }
  void Add(const DVec3d& vector);
  void Subtract(const DVec3d& vector);
  void Scale(double factor) {
    x *= factor;
    y *= factor;
    z *= factor;
  }
};

struct DVec3d {
  double x;
  double y;
  double z;

  static constexpr DVec3d From(double x, double y, double z = 0.0) {
    return DVec3d{x, y, z};
  }
  static constexpr DVec3d FromZero() { return DVec3d{0.0, 0.0, 0.0}; }
  static constexpr DVec3d From(const DPoint3d& p) {
    return DVec3d{p.x, p.y, p.z};
  }
  /// The vector from `start` to `end`.
  static constexpr DVec3d FromStartEnd(const DPoint3d& start,
                                       const DPoint3d& end) {
    return DVec3d{end.x - start.x, end.y - start.y, end.z - start.z};
  }
  static constexpr DVec3d FromCrossProduct(const DVec3d& a, const DVec3d& b) {
    return DVec3d{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z,
                  a.x * b.y - a.y * b.x};
  }
  /// a * s + b * t.
  static constexpr DVec3d FromSumOf(const DVec3d& a, double s, const DVec3d& b,
                                    double t) {
    return DVec3d{a.x * s + b.x * t, a.y * s + b.y * t, a.z * s + b.z * t};
  }
  static constexpr DVec3d FromScale(const DVec3d& v, double s) {
    return DVec3d{v.x * s, v.y * s, v.z * s};
  }

  constexpr bool IsEqual(const DVec3d& other) const {
    return x == other.x && y == other.y && z == other.z;
  }
  bool IsEqual(const DVec3d& other, double tolerance) const {
    return std::fabs(x - other.x) <= tolerance &&
           std::fabs(y - other.y) <= tolerance &&
           std::fabs(z - other.z) <= tolerance;
  }
  constexpr double DotProduct(const DVec3d& other) const {
    return x * other.x + y * other.y + z * other.z;
  }
  constexpr double MagnitudeSquared() const { return x * x + y * y + z * z; }
  double Magnitude() const { return std::sqrt(MagnitudeSquared()); }
  /// Scales the vector to unit length and returns its former length; a zero
  /// vector stays zero and 0 is returned.
  double Normalize() {
    double length = Magnitude();
    if (length > 0.0) {
      x /= length;
      y /= length;
      z /= length;
    }
    return length;
  }
  void Scale(double factor) {
    x *= factor;
    y *= factor;
    z *= factor;
  }
  void Negate() {
    x = -x;
    y = -y;
    z = -z;
  }
};

inline DPoint3d DPoint3d::FromSumOf(const DPoint3d& origin,
                                    const DVec3d& vector, double scale) {
  return DPoint3d{origin.x + vector.x * scale, origin.y + vector.y * scale,
                  origin.z + vector.z * scale};
}
inline void DPoint3d::Add(const DVec3d& vector) {
  x += vector.x;
  y += vector.y;
  z += vector.z;
}
inline void DPoint3d::Subtract(const DVec3d& vector) {
  x -= vector.x;
  y -= vector.y;
  z -= vector.z;
}

} // namespace Bentley
