#include "DgnV7/Geometry.h"

#include <cmath>

namespace DgnV7 {

namespace {

constexpr double kPi = 3.14159265358979323846;

Matrix3 RotationAboutZ(double degrees) {
  double radians = degrees * kPi / 180.0;
  double c = std::cos(radians), s = std::sin(radians);
  return {c, -s, 0, s, c, 0, 0, 0, 1};
}

// Standard rotation matrix of the unit quaternion (w, x, y, z), acting on
// column vectors.
Matrix3 RotationOfQuaternion(double w, double x, double y, double z) {
  return {1 - 2 * (y * y + z * z), 2 * (x * y - w * z),
          2 * (x * z + w * y),     2 * (x * y + w * z),
          1 - 2 * (x * x + z * z), 2 * (y * z - w * x),
          2 * (x * z - w * y),     2 * (y * z + w * x),
          1 - 2 * (x * x + y * y)};
}

} // namespace

Matrix3 IdentityMatrix() { return {1, 0, 0, 0, 1, 0, 0, 0, 1}; }

Matrix3 Orientation::Matrix() const {
  if (!isQuaternion)
    return RotationAboutZ(angleDegrees);
  double w = quaternion[0], x = quaternion[1], y = quaternion[2],
         z = quaternion[3];
  double norm = std::sqrt(w * w + x * x + y * y + z * z);
  if (norm == 0)
    return IdentityMatrix();
  // The file holds the conjugate of the local-to-world rotation.
  return RotationOfQuaternion(w / norm, -x / norm, -y / norm, -z / norm);
}

std::array<double, 4> QuaternionAboutZ(double degrees) {
  double half = degrees * kPi / 360.0;
  return {std::cos(half), 0, 0, -std::sin(half)};
}

} // namespace DgnV7
