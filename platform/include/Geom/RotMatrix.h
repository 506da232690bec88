// RotMatrix: a 3x3 matrix, stored by rows in `form3d[row][column]`.
//
// Despite its name it holds any linear map (rotation, scale, shear); the
// columns are the images of the unit axes. Products and inverses are computed
// directly from the entries (inverse by cofactors), so matrices whose entries
// and determinant are exactly representable (quarter turns, scales by powers
// of two, permutations) invert and multiply exactly.
#pragma once

#include "Bentley/Bentley.h"
#include "Geom/DPoint3d.h"

namespace Bentley {

struct DGNPLATFORM_EXPORT RotMatrix {
  double form3d[3][3];

  static RotMatrix FromIdentity();
  /// The nine values row by row.
  static RotMatrix FromRowValues(double x00, double x01, double x02, double x10,
                                 double x11, double x12, double x20, double x21,
                                 double x22);
  static RotMatrix FromRowVectors(const DVec3d& row0, const DVec3d& row1,
                                  const DVec3d& row2);
  static RotMatrix FromColumnVectors(const DVec3d& column0,
                                     const DVec3d& column1,
                                     const DVec3d& column2);
  static RotMatrix FromScaleFactors(double sx, double sy, double sz);
  /// A rotation by `radians` about the x (0), y (1) or z (2) axis. Angles that
  /// are whole quarter turns give exact entries 0, 1 and -1.
  static RotMatrix FromAxisAndRotationAngle(int axis, double radians);

  void InitIdentity() { *this = FromIdentity(); }
  DVec3d GetRow(int row) const;
  DVec3d GetColumn(int column) const;
  void SetRow(int row, const DVec3d& values);
  void SetColumn(int column, const DVec3d& values);

  /// this = a * b. `a` or `b` may be this matrix.
  void InitProduct(const RotMatrix& a, const RotMatrix& b);
  /// this = the transpose of `m` (`m` may be this matrix).
  void TransposeOf(const RotMatrix& m);
  /// this = the inverse of `m`, when `m` is invertible (see Transform.h for the
  /// test); otherwise false, and this matrix is left unchanged.
  bool InverseOf(const RotMatrix& m);
  double Determinant() const;

  /// point = M * point.
  void Multiply(DPoint3d& point) const;
  void Multiply(DVec3d& vector) const;
  /// point = transpose(M) * point.
  void MultiplyTranspose(DVec3d& vector) const;

  bool IsIdentity() const;
  /// Exact equality, entry by entry.
  bool IsEqual(const RotMatrix& other) const;
  bool IsEqual(const RotMatrix& other, double tolerance) const;
};

} // namespace Bentley
