//===- DGNSolidsKernelAdmin.h - Keeping a solid's kernel bytes ------------===//
#ifndef VESK_DGN_PRODUCER_DGNSOLIDSKERNELADMIN_H
#define VESK_DGN_PRODUCER_DGNSOLIDSKERNELADMIN_H

#include "DgnPlatform/DgnPlatformLib.h"

namespace Vesk {

/// The solids-kernel administrator: it does not restore bodies itself but
/// keeps the kernel bytes in a DGNSolidKernelEntity, for the solid
/// conversion to hand to a kernel.
class DGNSolidsKernelAdmin
    : public Bentley::DgnPlatform::DgnPlatformLib::Host::SolidsKernelAdmin {
public:
  constexpr DGNSolidsKernelAdmin() noexcept = default;
  ~DGNSolidsKernelAdmin() override;

  /// Sets \p attachments to a new, empty record and returns it.
  Bentley::DgnPlatform::IFaceMaterialAttachmentsPtr
  CreateFaceMaterialAttachments(
      Bentley::DgnPlatform::IFaceMaterialAttachmentsPtr &attachments) override;

  /// Fills \p entity when it holds a DGNSolidKernelEntity (any other class is
  /// refused with ERROR), or makes a new one when it is null.
  Bentley::BentleyStatus
  RestoreEntityFromMemory(Bentley::DgnPlatform::ISolidKernelEntityPtr &entity,
                          const Bentley::Byte *data, Bentley::UInt32 size,
                          Bentley::UInt32 kind,
                          const Bentley::Transform &transform) override;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNSOLIDSKERNELADMIN_H
