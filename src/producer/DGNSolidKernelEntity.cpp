//===- DGNSolidKernelEntity.cpp - A solid's raw kernel bytes --------------===//

#include "producer/DGNSolidKernelEntity.h"

#include <cstring>

namespace Vesk {

DGNSolidKernelEntity::~DGNSolidKernelEntity() { delete[] data; }

Bentley::UInt32 DGNSolidKernelEntity::AddRef() const {
  // fetch_add answers the count before the addition, hence the + 1: the first AddRef on a new
  // entity goes from 0 and returns 1.
  return referenceCount.fetch_add(1, std::memory_order_relaxed) + 1;
}

Bentley::UInt32 DGNSolidKernelEntity::Release() const {
  // The acquire-release order makes writes done by other threads before their own Release visible
  // to the thread that deletes. The count is kept in a local because no member may be read after
  // the delete.
  const std::uint32_t count =
      referenceCount.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (count == 0)
    delete this;
  return count;
}

bool DGNSolidKernelEntity::ReservedFlag() const { return true; }

Bentley::UInt32 DGNSolidKernelEntity::ReservedQuery() const { return spare; }

const Bentley::Transform &DGNSolidKernelEntity::GetEntityTransform() const {
  return transform;
}

void DGNSolidKernelEntity::SetEntityTransform(const Bentley::Transform &value) {
  transform = value;
}

void DGNSolidKernelEntity::ReservedAction() {}

void DGNSolidKernelEntity::SetData(const std::uint8_t *bytes,
                                   std::uint32_t byteCount) {
  delete[] data;
  // Pointer and size are emptied before the allocation, so if new throws, the destructor does not
  // delete the old buffer again.
  data = nullptr;
  size = 0;
  if (!bytes || byteCount == 0)
    return;
  data = new std::uint8_t[byteCount];
  std::memcpy(data, bytes, byteCount);
  size = byteCount;
}

} // namespace Vesk
