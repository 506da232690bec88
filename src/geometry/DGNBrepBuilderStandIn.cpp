//===- DGNBrepBuilderStandIn.cpp - No solid bodies yet --------------------===//
//
// Stand-in for the brep builder's Build: no body is made. The solid bodies
// replace this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNBrepBuilder.h"

namespace Vesk {

void DGNBrepBuilder::Build(GeometryInfo *, LevelMemberMap &, ContainmentMap &,
                           PendingStyleMap &, const Bentley::Transform *,
                           ObjectList &) {}

} // namespace Vesk
