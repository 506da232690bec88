//===- DGNGeometryUtilSolidBodiesStandIn.cpp - No bodies yet --------------===//
//
// Stand-in for ConvertSolidKernelEntity: no body is made. The solid bodies
// replace this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNGeometryUtilSolidBodies.h"

namespace Vesk {

void DGNGeometryUtil::ConvertSolidKernelEntity(
    const Bentley::DgnPlatform::ISolidKernelEntity &, const Bentley::Transform &,
    GeometryInfo *, std::int32_t, std::vector<IBrep *> &, LevelMemberMap &,
    ContainmentMap &, PendingStyleMap &) {}

} // namespace Vesk
