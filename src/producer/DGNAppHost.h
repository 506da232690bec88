//===- DGNAppHost.h - The library's host of the design-file platform ------===//
//
// The platform serves only a host application: before a file opens it is
// initialised with a host object, which it asks for administrators when it
// needs them. DGNAppHost supplies a font administrator that points the
// platform at font folders beside the library, and a solids-kernel
// administrator that keeps a solid's raw kernel bytes for the solid
// conversion; every other administrator is the platform's default.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PRODUCER_DGNAPPHOST_H
#define VESK_DGN_PRODUCER_DGNAPPHOST_H

#include "producer/DGNSolidsKernelAdmin.h"

#include "DgnPlatform/DgnPlatformLib.h"

namespace Vesk {

class DGNAppHost : public Bentley::DgnPlatform::DgnPlatformLib::Host {
public:
  constexpr DGNAppHost() noexcept = default;
  ~DGNAppHost() override;

  /// The one process-wide host; a static object that needs no construction
  /// code.
  static DGNAppHost &Instance();

  FontAdmin &_SupplyFontAdmin() override;
  SolidsKernelAdmin &_SupplySolidsKernelAdmin() override;

private:
  DGNSolidsKernelAdmin solidsKernelAdmin;
};

} // namespace Vesk

#endif // VESK_DGN_PRODUCER_DGNAPPHOST_H
