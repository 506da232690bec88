//===- vesk/api/Matrix3d.h - Homogeneous 4x4 transform --------------------===//
//
// A Matrix3d is a homogeneous 4x4 matrix, row-major, that maps column
// vectors: a point p goes to M p, and the offset stands in column 3 with the
// last row (0, 0, 0, 1). A default Matrix3d is the identity.
//
// Composition order (this library's decision, which the producer's geometry
// follows): A.Transform(B) means "apply A, then B", that is A becomes B x A;
// TransformUtil::ConcatenateTransforms(first, second) is "first, then
// second", second x first.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_MATRIX3D_H
#define VESK_API_MATRIX3D_H

#include "vesk/Export.h"
#include "vesk/api/Transf.h"
#include "vesk/api/Vectors.h"

namespace Vesk {

class VESK_API_EXPORT Matrix3d {
public:
  /// The identity.
  Matrix3d();
  explicit Matrix3d(const Transf &transf);

  /// Whether every element is within MathUtil::kZEROTOLERANCE of the
  /// identity's.
  bool IsIdentity() const;

  /// Sets the 16 elements from \p values, row-major. Refuses (answers false
  /// and leaves the matrix unchanged) a null pointer, a non-finite element,
  /// and a last row that is not exactly (0, 0, 0, 1): such a matrix is not
  /// an affine transform.
  bool SetHomogeneousTransf(const double *values);
  bool SetHomogeneousTransf(const double (&values)[4][4]);

  /// Sets the matrix to the affine map \p transf.
  void SetTransf(const Transf &transf);
  /// The affine part of the matrix.
  Transf VeskTransf() const;

  /// Element (row, column), both in 0..3; throws std::out_of_range outside.
  double Element(int row, int column) const;
  void SetElement(int row, int column, double value);
  /// The 16 elements, row-major.
  const double *Data() const { return &elements[0][0]; }

  /// Composes in place: this matrix becomes "this, then \p next"
  /// (next x this). Returns this matrix.
  Matrix3d &Transform(const Matrix3d &next);

  /// The plain matrix product this x \p right ("right, then this").
  Matrix3d operator*(const Matrix3d &right) const;

  /// \p point mapped by the matrix.
  ::Vesk::Position Apply(const ::Vesk::Position &point) const;

private:
  double elements[4][4];
};

/// Exact equality of all sixteen elements.
VESK_API_EXPORT bool operator==(const Matrix3d &a, const Matrix3d &b);
inline bool operator!=(const Matrix3d &a, const Matrix3d &b) {
  return !(a == b);
}

} // namespace Vesk

#endif // VESK_API_MATRIX3D_H
