//===- DGNObjectTransform.h - The placement of a produced object ----------===//
//
// Two forms, as the classes need them:
//
// - WithOwnedTransform (polygon meshes, curves, points, point clouds): a
//   heap matrix that is absent for the identity, so Transform answers null
//   for an unplaced object. SetTransform drops the matrix held so far and
//   keeps the new one unless it is the identity (Matrix3d::IsIdentity); the
//   objects of a run placed alike share one matrix (ShareTransform,
//   DGNRunCaches.h), as all the curves of a model with one global origin do.
//   SetSharedTransform takes such a shared matrix as it is.
// - WithEmbeddedTransform (instances, geometric sets): an embedded matrix,
//   the identity until set, so Transform never answers null. SetTransform
//   stores the matrix as given.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTTRANSFORM_H
#define VESK_DGN_MODEL_DGNOBJECTTRANSFORM_H

#include "model/DGNRunCaches.h"

#include "vesk/api/Matrix3d.h"

#include <memory>
#include <utility>

namespace Vesk {

template <class Base> class WithOwnedTransform : public Base {
public:
  using Base::Base;

  const Matrix3d *Transform() const override { return transform.get(); }

  void SetTransform(const Matrix3d &matrix) {
    transform.reset();
    if (!matrix.IsIdentity())
      transform = ShareTransform(matrix);
  }
  /// Takes a matrix shared already, which is not the identity; null for the
  /// identity.
  void SetSharedTransform(std::shared_ptr<const Matrix3d> shared) {
    transform = std::move(shared);
  }

protected:
  /// Null for the identity; shared with the run's objects of equal matrix.
  std::shared_ptr<const Matrix3d> transform;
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
