//===- DGNGeometryUtilSolidBodies.h - Bodies from element graphics --------===//
//
// ConvertSolidKernelEntity turns one solid-kernel entity that the
// element-graphics collector meets into body objects, appended to
// \p bodies (the collector's list, which the consumer registers): the
// entity, the collector's transform when it arrived, the element's record,
// the entity's index among the element's entities and the three walk maps.
//
// The solid bodies are not built yet: DGNGeometryUtilSolidBodiesStandIn.cpp
// makes no body, so a solid-kernel entity in element graphics yields
// nothing.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILSOLIDBODIES_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILSOLIDBODIES_H

#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "DgnPlatform/SolidKernel.h"
#include "Geom/Transform.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class IBrep;

namespace DGNGeometryUtil {

void ConvertSolidKernelEntity(
    const Bentley::DgnPlatform::ISolidKernelEntity &entity,
    const Bentley::Transform &transform, GeometryInfo *info,
    std::int32_t index, std::vector<IBrep *> &bodies,
    LevelMemberMap &levelMembers, ContainmentMap &pendingSymbology,
    PendingStyleMap &pendingStyleSets);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILSOLIDBODIES_H
