//===- DGNGeometryUtilMergeGroupsStandIn.cpp - No merging yet -------------===//
//
// Stand-in for the curve merge groups: merging is off whatever the options
// say, so every curve element is converted on its own. The merge groups
// replace this file (and DGNObjectBuilderMergeFlushStandIn.cpp).
//
//===----------------------------------------------------------------------===//

#include "geometry/DGNGeometryUtilMergeGroups.h"

namespace Vesk {

bool DGNGeometryUtil::IsCurveMergeEnabled() { return false; }

void DGNGeometryUtil::AddToCurveGroup2d(std::uint32_t, GeometryInfo *,
                                        CurveGroupMap *, ContainmentMap &,
                                        const Bentley::Transform *) {}

void DGNGeometryUtil::AddToCurveGroup3d(GeometryInfo *, Bentley::CurveVectorPtr,
                                        CurveGroupMap *, ContainmentMap &,
                                        const Bentley::Transform *) {}

} // namespace Vesk
