//===- DGNInstance.cpp - A placed occurrence of a part, assembly or file --===//

#include "model/DGNInstance.h"

namespace Vesk {

DGNInstance::DGNInstance(const UTF8String &objectId, const UTF16String &name,
                         const Matrix3d &placement,
                         const InstanceChildId &prototype,
                         bool sharedCellInstance, bool withSecondMarker)
    : Base(objectId, name), instanceChild(prototype) {
  // The three fields set here are inherited, and an initializer list cannot name inherited
  // members. The forwarded base constructor takes only the id and label, so they are assigned once
  // the base is built.
  transform = placement;
  isSharedCellInstance = sharedCellInstance;
  secondMarker = withSecondMarker;
}

DGNInstance::~DGNInstance() = default;

InstanceChildId DGNInstance::InstanceChild() const { return instanceChild; }

} // namespace Vesk
