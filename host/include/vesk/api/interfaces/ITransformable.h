//===- vesk/api/interfaces/ITransformable.h - Object with a placement -----===//
//
// Slots: 0 Transform, 1 destructor.
//
// The member Transform hides any class named Transform (such as a geometry
// library's) inside every class derived from ITransformable: qualify such a
// class with its namespace there.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_INTERFACES_ITRANSFORMABLE_H
#define VESK_API_INTERFACES_ITRANSFORMABLE_H

#include "vesk/Export.h"
#include "vesk/api/Matrix3d.h"

namespace Vesk {

class VESK_API_EXPORT ITransformable {
public:
  ITransformable() = default;

  /// The object's placement; null (the default) means the identity. The
  /// matrix belongs to the object.
  virtual const Matrix3d *Transform() const;

  virtual ~ITransformable();
};

} // namespace Vesk

#endif // VESK_API_INTERFACES_ITRANSFORMABLE_H
