// Solid-kernel entities and face-material records, as the solids
// administrator makes them.
//
// Virtual operations stand in the slot order the producer's overrides rely on
// (slot numbers in the comments count the destructor as one slot).
#pragma once

#include "Bentley/RefCounted.h"
#include "Bentley/bvector.h"
#include "Geom/Transform.h"

namespace Bentley {
namespace DgnPlatform {

/// A solid body held by a solids kernel. The platform restores one through
/// `SolidsKernelAdmin::RestoreEntityFromMemory` and reads its transform.
class ISolidKernelEntity : public IRefCounted {
public:
  // slot 0: destructor; slots 1 and 2: AddRef, Release (IRefCounted).
  ~ISolidKernelEntity() override = default;
  /// Slot 3: a reserved flag query; the platform does not rely on its answer.
  virtual bool ReservedFlag() const = 0;
  /// Slot 4: a reserved query; the platform does not rely on its answer.
  virtual UInt32 ReservedQuery() const = 0;
  /// Slot 5: the entity's transform (from kernel coordinates to storage units).
  virtual const Transform& GetEntityTransform() const = 0;
  /// Slot 6: sets the entity's transform.
  virtual void SetEntityTransform(const Transform& transform) = 0;
  /// Slot 7: a reserved action; the platform never needs its effect.
  virtual void ReservedAction() = 0;
};

using ISolidKernelEntityPtr = RefCountedPtr<ISolidKernelEntity>;

/// One material attached to faces of a body: the material's element id and
/// the face identifiers it covers. The platform never fills these records for
/// the producer; they exist so that the interface has its containers.
struct FaceMaterialAttachment {
  UInt64 materialId = 0;
  bvector<UInt32> faceIds;
};

/// Per-face material attachments of a solid body.
class IFaceMaterialAttachments : public IRefCounted {
public:
  using AttachmentList = bvector<FaceMaterialAttachment>;
  /// Face index to attachment index.
  using FaceIndexList = bvector<UInt32>;

  // slot 0: destructor; slots 1 and 2: AddRef, Release (IRefCounted).
  ~IFaceMaterialAttachments() override = default;
  /// Slots 3 and 4: two queries; both answer false by default.
  virtual bool ReservedQuery1() const { return false; }
  virtual bool ReservedQuery2() const { return false; }
  /// Slot 5: the first container (attachments).
  virtual AttachmentList& FirstContainer() = 0;
  /// Slot 6: the second container (face to attachment index).
  virtual FaceIndexList& SecondContainer() = 0;
  /// Slot 7: the first container, read-only.
  virtual const AttachmentList& FirstContainer() const = 0;
  /// Slot 8: the second container, read-only.
  virtual const FaceIndexList& SecondContainer() const = 0;
  /// Slot 9: a reserved action.
  virtual void ReservedAction() = 0;
};

using IFaceMaterialAttachmentsPtr = RefCountedPtr<IFaceMaterialAttachments>;

} // namespace DgnPlatform
} // namespace Bentley
