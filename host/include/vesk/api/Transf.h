//===- vesk/api/Transf.h - Affine transform in parts ----------------------===//
//
// A Transf is an affine map x -> L x + t, kept as its 3x3 linear part L
// (row-major, acting on column vectors) and its translation t. It answers
// the two questions the producer asks of a placement: whether it rotates and
// by which factor it scales.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_TRANSF_H
#define VESK_API_TRANSF_H

#include "vesk/Export.h"
#include "vesk/api/Vectors.h"

namespace Vesk {

class VESK_API_EXPORT Transf {
public:
  /// The identity.
  Transf();

  /// The translation by \p offset.
  static Transf TranslateTransf(const Vector &offset);
  /// The uniform scaling by \p factor about the origin.
  static Transf ScaleTransf(double factor);

  /// Element (row, column) of the linear part; row and column in 0..2.
  double Linear(int row, int column) const;
  void SetLinear(int row, int column, double value);
  const Vector &Translation() const { return translation; }
  void SetTranslation(const Vector &offset) { translation = offset; }

  /// The scale factor: the cube root of |det L|, so 1.0 for every rigid
  /// motion and f for a uniform scaling by f (mirroring does not change it).
  double Scaling() const;
  /// Whether the linear part, divided by Scaling(), differs from the
  /// identity by more than MathUtil::kZEROTOLERANCE in any element: true
  /// for every rotation or mirroring, false for pure translations and
  /// uniform scalings.
  bool Rotate() const;

private:
  double linear[3][3];
  Vector translation;
};

/// Exact equality of all twelve numbers.
VESK_API_EXPORT bool operator==(const Transf &a, const Transf &b);
inline bool operator!=(const Transf &a, const Transf &b) { return !(a == b); }

} // namespace Vesk

#endif // VESK_API_TRANSF_H
