//===- Vectors.cpp - Points, vectors, normals and intervals ---------------===//

#include "vesk/api/Vectors.h"

#include <cmath>

namespace Vesk {

double Vector::Len() const { return std::sqrt(x * x + y * y + z * z); }

UnitVector::UnitVector(double xValue, double yValue, double zValue)
    : x(xValue), y(yValue), z(zValue) {
  double length = std::sqrt(x * x + y * y + z * z);
  if (length > 0.0 && std::isfinite(length)) {
    x /= length;
    y /= length;
    z /= length;
  }
}

} // namespace Vesk
