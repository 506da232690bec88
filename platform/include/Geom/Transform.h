// Transform: an affine map, 3 rows by 4 columns in `form3d[row][column]`.
//
// Columns 0 to 2 hold the linear part (a RotMatrix), column 3 the
// translation: p' = M p + t. `InitProduct(a, b)` is a * b, the map that
// applies b first. `InverseOf` inverts the linear part by cofactors and the
// translation as -M^-1 t, so transforms with exactly representable entries
// and determinant invert exactly.
//
// Invertibility: the linear part is taken as invertible when its entries are
// finite and |det| exceeds 1e-14 times the product of its row lengths (that
// product bounds |det|, Hadamard's inequality). A failed inversion answers
// false and leaves the target unchanged.
#pragma once

#include "Bentley/Bentley.h"
#include "Geom/DPoint3d.h"
#include "Geom/RotMatrix.h"

namespace Bentley {

struct DEllipse3d;

struct DGNPLATFORM_EXPORT Transform {
  double form3d[3][4];

  static Transform FromIdentity();
  /// The twelve values row by row: x00 x01 x02 tx, x10 x11 x12 ty, x20 x21 x22 tz.
  static Transform FromRowValues(double x00, double x01, double x02, double tx,
                                 double x10, double x11, double x12, double ty,
                                 double x20, double x21, double x22, double tz);
  static Transform From(const RotMatrix& matrix, const DPoint3d& translation);
  static Transform From(const RotMatrix& matrix);
  static Transform FromTranslation(const DPoint3d& translation);
  static Transform FromProduct(const Transform& a, const Transform& b);

  void InitIdentity() { *this = FromIdentity(); }
  void InitFromRowValues(double x00, double x01, double x02, double tx,
                         double x10, double x11, double x12, double ty,
                         double x20, double x21, double x22, double tz);
  void InitFrom(const RotMatrix& matrix, const DPoint3d& translation);
  /// this = a * b (b applied first). `a` or `b` may be this transform.
  void InitProduct(const Transform& a, const Transform& b);
  /// this = the inverse of `t`; false (and this unchanged) when `t` is not
  /// invertible. `t` may be this transform.
  bool InverseOf(const Transform& t);

  /// The entry at (row, column), row 0-2, column 0-3.
  double GetFromMatrixByRowAndColumn(int row, int column) const {
    return form3d[row][column];
  }
  void SetFromMatrixByRowAndColumn(int row, int column, double value) {
    form3d[row][column] = value;
  }
  void GetMatrix(RotMatrix& matrix) const;
  RotMatrix Matrix() const;
  void GetTranslation(DPoint3d& translation) const;
  DPoint3d Origin() const;
  void SetTranslation(const DPoint3d& translation);

  /// points[0] = the origin (translation), points[1..3] = origin + column 0..2.
  void Get4Points(DPoint3d points[4]) const;

  /// point = T * point.
  void Multiply(DPoint3d& point) const;
  /// out = T * in.
  void Multiply(DPoint3d& out, const DPoint3d& in) const;
  void Multiply(DPoint3d* points, size_t count) const;
  /// out[i] = T * in[i] for `count` points; `out` may be `in`.
  void Multiply(DPoint3d* out, const DPoint3d* in, size_t count) const;
  /// vector = M * vector (the linear part only).
  void MultiplyMatrixOnly(DVec3d& vector) const;
  /// out = T * in, exactly: the centre as a point, both vectors by the
  /// linear part (an affine image of an ellipse is the ellipse of the images
  /// of its conjugate vectors; angles are kept). `out` may be `in`.
  void Multiply(DEllipse3d& out, const DEllipse3d& in) const;
  /// True when every entry is finite.
  bool IsFinite() const;

  bool IsIdentity() const;
  /// Exact equality, entry by entry.
  bool IsEqual(const Transform& other) const;
  bool IsEqual(const Transform& other, double matrixTolerance,
               double pointTolerance) const;
};

} // namespace Bentley
