//===- DGNSolidsKernelAdmin.cpp - Keeping a solid's kernel bytes ----------===//

#include "producer/DGNSolidsKernelAdmin.h"

#include "producer/DGNFaceMaterialAttachments.h"
#include "producer/DGNSolidKernelEntity.h"

#include <new>

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

DGNSolidsKernelAdmin::~DGNSolidsKernelAdmin() = default;

IFaceMaterialAttachmentsPtr DGNSolidsKernelAdmin::CreateFaceMaterialAttachments(
    IFaceMaterialAttachmentsPtr &attachments) {
  try {
    attachments = new DGNFaceMaterialAttachments;
  } catch (const std::bad_alloc &) {
    // Running out of memory becomes a null result instead of an exception passing into the
    // platform. Callers have to test the pointer they get.
    attachments = nullptr;
  }
  return attachments;
}

// Overwrites kind, bytes and transform together, so a reused entity does not mix two solids. With
// null data or size 0 the entity ends up without bytes but still takes the new kind and transform.
static void fill(DGNSolidKernelEntity &entity, const Byte *data, UInt32 size,
                 UInt32 kind, const Transform &transform) {
  entity.kind = kind;
  entity.SetData(data, size);
  entity.SetEntityTransform(transform);
}

BentleyStatus DGNSolidsKernelAdmin::RestoreEntityFromMemory(
    ISolidKernelEntityPtr &entity, const Byte *data, UInt32 size, UInt32 kind,
    const Transform &transform) {
  if (entity.IsValid()) {
    // The cast tells whether the platform passed an entity of this library's class; one of another
    // class is refused and left as it was.
    auto *own = dynamic_cast<DGNSolidKernelEntity *>(entity.get());
    if (!own)
      return ERROR;
    fill(*own, data, size, kind, transform);
    return SUCCESS;
  }
  // A new entity starts with a count of 0, so it belongs to nobody until the assignment to the
  // counted pointer below.
  auto *created = new DGNSolidKernelEntity;
  fill(*created, data, size, kind, transform);
  entity = created;
  return SUCCESS;
}

} // namespace Vesk
