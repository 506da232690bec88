//===- DGNGeometryUtilMergeGroups.h - Curve elements merged by symbology --===//
//
// When the options ask for it, curve elements of one walk join merge groups
// (WalkContext::curveGroups) instead of being converted one by one, and each
// group becomes one object when the walk flushes the groups
// (DGNObjectBuilder::FlushMergeGroups). The builder factory asks
// IsCurveMergeEnabled and inserts with the 2D or 3D variant:
//
//   IsCurveMergeEnabled  whether curve elements are merged
//   AddToCurveGroup2d    inserts the element of \p info (its curves
//                        extracted again) with the builder order number
//   AddToCurveGroup3d    inserts the element of \p info with \p curves
//   IsClosedRegion       the curves are a closed path, or the element is a
//                        grouped hole or an associative region; false
//                        without curves (also asked by the mesh test)
//
// The merging is not built yet: DGNGeometryUtilMergeGroupsStandIn.cpp answers
// IsCurveMergeEnabled with false, so no element joins a group, and the two
// insertions do nothing. IsClosedRegion is complete
// (DGNGeometryUtilClosedRegion.cpp).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILMERGEGROUPS_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILMERGEGROUPS_H

#include "geometry/CurveGroupMap.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "DgnPlatform/ElementHandle.h"
#include "Geom/CurveVector.h"
#include "Geom/Transform.h"

#include <cstdint>

namespace Vesk {

namespace DGNGeometryUtil {

bool IsCurveMergeEnabled();

void AddToCurveGroup2d(std::uint32_t order, GeometryInfo *info,
                       CurveGroupMap *groups, ContainmentMap &pendingSymbology,
                       const Bentley::Transform *parentTransform);

void AddToCurveGroup3d(GeometryInfo *info, Bentley::CurveVectorPtr curves,
                       CurveGroupMap *groups, ContainmentMap &pendingSymbology,
                       const Bentley::Transform *parentTransform);

bool IsClosedRegion(const Bentley::CurveVectorPtr &curves,
                    const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILMERGEGROUPS_H
