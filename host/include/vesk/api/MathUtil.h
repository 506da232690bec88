//===- vesk/api/MathUtil.h - Tolerances, composition and unit scales ------===//
#ifndef VESK_API_MATHUTIL_H
#define VESK_API_MATHUTIL_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Matrix3d.h"
#include "vesk/api/Vectors.h"

namespace Vesk {

class VESK_API_EXPORT MathUtil {
public:
  MathUtil() = delete;

  /// The tolerance under which two lengths or matrix elements count as
  /// equal.
  static constexpr double kZEROTOLERANCE = 1.0e-10;
  static constexpr double kPI = 3.14159265358979323846;

  /// |a - b| <= tolerance (so a tolerance of 0 is exact equality).
  static bool IsEqual(double a, double b, double tolerance = kZEROTOLERANCE);

  /// \p point mapped by \p matrix.
  static ::Vesk::Position TransformPosition(const ::Vesk::Position &point,
                                            const Matrix3d &matrix);
};

class VESK_API_EXPORT TransformUtil {
public:
  TransformUtil() = delete;

  /// "Apply \p first, then \p second": the product second x first.
  static Matrix3d ConcatenateTransforms(const Matrix3d &first,
                                        const Matrix3d &second);
};

class VESK_API_EXPORT UnitUtil {
public:
  UnitUtil() = delete;

  /// Centimetres per one \p unit; 0.0 for Unset and every value that is no
  /// length unit of UnitTypeEnum.
  static double ScaleFactorToCM(UnitTypeEnum unit);
};

} // namespace Vesk

#endif // VESK_API_MATHUTIL_H
