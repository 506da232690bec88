//===- DGNParentTransformRestore.h - Put the walk's transform back --------===//
//
// The cell and reference steps compose a placement into the walk's parent
// transform for what they produce below them, and must hand the transform
// back unchanged on every way out. ParentTransformRestore keeps a copy when
// it is made and puts it back when it goes; a null transform is left alone.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNPARENTTRANSFORMRESTORE_H
#define VESK_DGN_MODEL_DGNPARENTTRANSFORMRESTORE_H

#include "Geom/Transform.h"

#include <optional>

namespace Vesk {

class ParentTransformRestore {
public:
  explicit ParentTransformRestore(Bentley::Transform *walkTransform)
      : transform(walkTransform),
        saved(walkTransform ? std::optional<Bentley::Transform>(*walkTransform)
                            : std::nullopt) {}
  ~ParentTransformRestore() {
    if (transform)
      *transform = *saved;
  }
  ParentTransformRestore(const ParentTransformRestore &) = delete;
  ParentTransformRestore &operator=(const ParentTransformRestore &) = delete;

private:
  Bentley::Transform *transform;
  std::optional<Bentley::Transform> saved;
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNPARENTTRANSFORMRESTORE_H
