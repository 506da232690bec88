//===- DGNAppHost.cpp - The library's host of the design-file platform ----===//

#include "producer/DGNAppHost.h"

#include "producer/DGNFontAdmin.h"

namespace Vesk {

// Constant-initialised: the platform may ask for it before any dynamic
// initialisation of this library has run.
static DGNAppHost appHost;

DGNAppHost::~DGNAppHost() = default;

DGNAppHost &DGNAppHost::Instance() { return appHost; }

DGNAppHost::FontAdmin &DGNAppHost::_SupplyFontAdmin() {
  static DGNFontAdmin fontAdmin;
  return fontAdmin;
}

DGNAppHost::SolidsKernelAdmin &DGNAppHost::_SupplySolidsKernelAdmin() {
  return solidsKernelAdmin;
}

} // namespace Vesk
