//===- DGNGeometryUtilGeometricSetStandIn.cpp - No geometric sets yet -----===//
//
// Stand-in for CreateGeometricSetObject: an extended element makes no set, as
// if its children could not be loaded (out is null). The geometric sets
// replace this file.
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNGeometryUtilCreators.h"

namespace Vesk {

void DGNGeometryUtil::CreateGeometricSetObject(GeometryInfo *, LevelMemberMap &,
                                               ContainmentMap &,
                                               PendingStyleMap &, IObject *&out,
                                               const Bentley::Transform *,
                                               std::int64_t) {
  out = nullptr;
}

} // namespace Vesk
