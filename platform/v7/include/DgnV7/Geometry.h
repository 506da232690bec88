// Geometry values of decoded elements.
//
// Coordinates stay in the file's storage units (UOR), exactly as stored: the
// 32-bit integers of the file become doubles without loss. In 2D files z is 0.
// Converting to master units or metres is the caller's business (see Units.h).
#pragma once

#include <array>
#include <cstdint>

namespace DgnV7 {

struct Point3d {
  double x = 0, y = 0, z = 0;
};
inline bool operator==(const Point3d& a, const Point3d& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const Point3d& a, const Point3d& b) { return !(a == b); }

struct Point2d {
  double x = 0, y = 0;
};
inline bool operator==(const Point2d& a, const Point2d& b) {
  return a.x == b.x && a.y == b.y;
}

// A 3x3 matrix, row-major: m[3 * row + column].
using Matrix3 = std::array<double, 9>;

Matrix3 IdentityMatrix();

// Orientation of an arc, ellipse, text, text node or cone.
//
// 2D files store one angle (counter-clockwise about z, in 1/360000 degree);
// 3D files store a quaternion of four 32-bit integers scaled by 2^31, in the
// order (w, x, y, z). The stored quaternion is the conjugate of the element's
// local-to-world rotation: a rotation of +theta about z is stored as
// (cos theta/2, 0, 0, -sin theta/2), as files written by other tools show.
struct Orientation {
  bool isQuaternion = false;
  double angleDegrees = 0;                      // 2D files
  std::array<double, 4> quaternion{1, 0, 0, 0}; // 3D files: w, x, y, z

  // The local-to-world rotation: columns are the element's x, y and z axes in
  // world coordinates.
  Matrix3 Matrix() const;
};
inline bool operator==(const Orientation& a, const Orientation& b) {
  return a.isQuaternion == b.isQuaternion && a.angleDegrees == b.angleDegrees &&
         a.quaternion == b.quaternion;
}

// Stored units of angles and quaternion parts.
constexpr double kAngleUnitsPerDegree = 360000.0;
constexpr double kQuaternionScale = 2147483648.0; // 2^31
// Scale of knots, weights, boundary points and point-string orientations.
constexpr double kUnitFractionScale = 2147483647.0; // 2^31 - 1
// Cell matrices: a stored 214748 (= 2^31 / 10000) is 1.0.
constexpr double kCellMatrixScale = 2147483648.0 / 10000.0;

// The quaternion of a rotation of `degrees` about z, in the stored convention.
std::array<double, 4> QuaternionAboutZ(double degrees);

} // namespace DgnV7
