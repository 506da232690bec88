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
//   CreateCurveGroupObjects
//                        makes the curve, point or point cloud of one group
//                        at the flush (the closed groups that become meshes
//                        go to DGNMeshBuilder instead)
//
// An element joins a group by the curve kind of its handler's type name:
// "Line" and "Line String" 1 (a zero-length line 9), "Ellipse" 2, "Arc" 3,
// "Bspline Curve" 4, "Shape" 5, "Complex Shape" 6, "Complex Chain" 7,
// "Multi-Line" 8 (its curves dropped anew), "Point" and "Point Cloud" 9,
// "Point String" 9 for a single point string (else 1), "Grouped Hole" 10,
// "Curve" 11, "Associative Region" 12. A name outside that list, an element
// without curves, or one the filter options refuse joins nothing.
// The 2D insertion keys also by solid fill and convertibility and keeps one
// curve vector and one display priority per element; the 3D insertion keeps
// one curve vector per element only for closed groups and merges the curves
// of an open group into its first vector; a joining element renames a 3D
// group "Line Set", "Point Set", "Ellipse Set" or "<its label> Set".
//
// Decisions:
// - A group labelled "Point" whose first curve primitive is not a line has no
//   start point to take; it becomes a point cloud like any other group of
//   kind 9.
// - Without a current producer context there is no registry to own an
//   object: CreateCurveGroupObjects then makes nothing.
// - A flush without an owner record makes nothing; it still empties the
//   groups.
//
// IsClosedRegion is implemented in DGNGeometryUtilClosedRegion.cpp.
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
#include <vector>

namespace Vesk {

class IGeometry;

namespace DGNGeometryUtil {

bool IsCurveMergeEnabled();

void AddToCurveGroup2d(std::uint32_t order, GeometryInfo *info,
                       CurveGroupMap *groups, ContainmentMap &pendingSymbology,
                       const Bentley::Transform *parentTransform);

void AddToCurveGroup3d(GeometryInfo *info, Bentley::CurveVectorPtr curves,
                       CurveGroupMap *groups, ContainmentMap &pendingSymbology,
                       const Bentley::Transform *parentTransform);

/// Makes the object of one group into \p out (see the file comment); the
/// record's element becomes a copy of the group's first element.
void CreateCurveGroupObjects(GeometryInfo *info, const CurveGroupKey &key,
                             CurveGroup &group, bool needsTransform,
                             const Bentley::Transform *parentTransform,
                             LevelMemberMap &levelMembers,
                             std::vector<IGeometry *> &out,
                             PendingStyleMap &pendingStyleSets);

bool IsClosedRegion(const Bentley::CurveVectorPtr &curves,
                    const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILMERGEGROUPS_H
