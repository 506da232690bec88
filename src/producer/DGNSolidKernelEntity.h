//===- DGNSolidKernelEntity.h - A solid's raw kernel bytes ----------------===//
//
// The platform hands a solid's kernel bytes to the host's solids-kernel
// administrator, which keeps a copy here, with the kernel kind and the entity
// transform; the solid conversion then reads data, size and kind directly and
// hands the bytes to the right kernel (kind 1 is Zeph, any other Parasolid).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_DGNSOLIDKERNELENTITY_H
#define VESK_DGN_PRODUCER_DGNSOLIDKERNELENTITY_H

#include "Bentley/RefCounted.h"
#include "DgnPlatform/SolidKernel.h"

#include <atomic>
#include <cstdint>

namespace Vesk {

class DGNSolidKernelEntity
    : public Bentley::RefCounted<Bentley::DgnPlatform::ISolidKernelEntity> {
public:
  DGNSolidKernelEntity() = default;
  ~DGNSolidKernelEntity() override;

  DGNSolidKernelEntity(const DGNSolidKernelEntity &) = delete;
  DGNSolidKernelEntity &operator=(const DGNSolidKernelEntity &) = delete;

  /// The entity keeps a count of its own; the base's count is not used.
  Bentley::UInt32 AddRef() const override;
  /// At 0 the entity deletes itself.
  Bentley::UInt32 Release() const override;

  bool ReservedFlag() const override;
  Bentley::UInt32 ReservedQuery() const override;
  const Bentley::Transform &GetEntityTransform() const override;
  void SetEntityTransform(const Bentley::Transform &value) override;
  void ReservedAction() override;

  /// Keeps a copy of \p size bytes; null bytes or size 0 keep none.
  void SetData(const std::uint8_t *bytes, std::uint32_t byteCount);

  mutable std::atomic<std::uint32_t> referenceCount{0};
  std::uint8_t *data = nullptr;
  std::uint32_t size = 0;
  std::uint32_t kind = 0;
  std::uint32_t spare = 0;
  Bentley::Transform transform;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNSOLIDKERNELENTITY_H
