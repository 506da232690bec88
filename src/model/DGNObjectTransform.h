//===- DGNObjectTransform.h - The placement of a produced object ----------===//
//
// Two forms, as the classes need them:
//
// - WithOwnedTransform (polygon meshes, curves, points, point clouds): an
//   owned heap matrix that is absent for the identity, so Transform answers
//   null for an unplaced object. SetTransform drops the matrix held so far
//   and keeps a copy of the new one unless it is the identity
//   (Matrix3d::IsIdentity).
// - WithEmbeddedTransform (instances, geometric sets): an embedded matrix,
//   the identity until set, so Transform never answers null. SetTransform
//   stores the matrix as given.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTTRANSFORM_H
#define VESK_DGN_MODEL_DGNOBJECTTRANSFORM_H

#include "vesk/api/Matrix3d.h"

#include <memory>

namespace Vesk {

template <class Base> class WithOwnedTransform : public Base {
public:
  using Base::Base;

  const Matrix3d *Transform() const override { return transform.get(); }

  void SetTransform(const Matrix3d &matrix) {
    transform.reset();
    if (!matrix.IsIdentity())
      transform = std::make_unique<Matrix3d>(matrix);
  }

protected:
  std::unique_ptr<Matrix3d> transform;
};

template <class Base> class WithEmbeddedTransform : public Base {
public:
  using Base::Base;

  const Matrix3d *Transform() const override { return &transform; }

  void SetTransform(const Matrix3d &matrix) { transform = matrix; }

protected:
  Matrix3d transform;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTTRANSFORM_H
