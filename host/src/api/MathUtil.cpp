//===- MathUtil.cpp - Tolerances, composition and unit scales -------------===//

#include "vesk/api/MathUtil.h"

#include <cmath>

namespace Vesk {

bool MathUtil::IsEqual(double a, double b, double tolerance) {
  return std::fabs(a - b) <= tolerance;
}

::Vesk::Position MathUtil::TransformPosition(const ::Vesk::Position &point,
                                             const Matrix3d &matrix) {
  return matrix.Apply(point);
}

Matrix3d TransformUtil::ConcatenateTransforms(const Matrix3d &first,
                                              const Matrix3d &second) {
  return second * first;
}

double UnitUtil::ScaleFactorToCM(UnitTypeEnum unit) {
  switch (unit) {
  case UnitTypeEnum::Kilometer:
    return 100000.0;
  case UnitTypeEnum::Hectometer:
    return 10000.0;
  case UnitTypeEnum::Decameter:
    return 1000.0;
  case UnitTypeEnum::Meter:
    return 100.0;
  case UnitTypeEnum::Decimeter:
    return 10.0;
  case UnitTypeEnum::Centimeter:
    return 1.0;
  case UnitTypeEnum::Millimeter:
    return 0.1;
  case UnitTypeEnum::Micrometer:
    return 1.0e-4;
  case UnitTypeEnum::Nanometer:
    return 1.0e-7;
  case UnitTypeEnum::Inch:
    return 2.54;
  case UnitTypeEnum::Mil:
    return 2.54e-3;
  case UnitTypeEnum::Microinch:
    return 2.54e-6;
  case UnitTypeEnum::Foot:
    return 30.48;
  case UnitTypeEnum::Yard:
    return 91.44;
  case UnitTypeEnum::Mile:
    return 160934.4;
  case UnitTypeEnum::Unset:
    break;
  }
  return 0.0;
}

} // namespace Vesk
