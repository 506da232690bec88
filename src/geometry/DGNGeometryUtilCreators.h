//===- DGNGeometryUtilCreators.h - One geometry object from one element ---===//
//
// The builders turn one element, described by its per-element record, into
// one host object through these makers. Each decides whether the object is
// wanted, gives it its id, label, styles, visibility and transform,
// registers it, files its id under its level and hands it back; the common
// course of the curve, dropped-curve, point and point-cloud makers is:
//
//   1. the element's levels, colours and transparencies (DGNAttributeCollector)
//   2. displayed = DGNUtil::IsGraphicAndDisplayed; visible = DGNUtil::
//      IsElementVisible with the record's cell and attachment flags
//   3. the filter (curves: IsCurveFilteredOut; points and point clouds:
//      IsPointFilteredOut) with visible; left out -> nothing, out unwritten
//   4. id = DGNUtil::MakeGeometryIdFor(record, parent transform); label =
//      the handler's description
//   5. the object is made and registered; GeometryInfo::geometryId = its id
//   6. styles = ResolveElementStyleSet (skipFill only for curves); a pending
//      style pass stores the set under the geometry id
//   7. visible flag = displayed (visibility decides only the filter)
//   8. transform: outside a shared cell the origin compensation; with a
//      parent transform and (in a shared cell or a 3D model) composed with
//      the full parent transform (ElementLocalTransform, true, false); the
//      dropped curve takes the origin compensation alone; set unless it is
//      the identity
//   9. the id goes under the first valid level into levelMembers
//  10. out = the object.
//
// Points and point clouds also take the record's display length unit (a
// curve takes it through its constructor). A point cloud is not made of an
// empty list. The dropped curve is made of the pieces of a multi-line
// dropped with the multi-line option; no piece, nothing. The geometric set
// (type 106 only) gets no filter, style or transform of its own; its
// children carry their own.
//
// IsMeshCandidate: the curves are a closed region and, in a model treated as
// 2D, the element has a solid fill; in 3D every closed region is one.
//
// Decision: without a current producer context there is no registry to own
// an object, so nothing is made.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCREATORS_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCREATORS_H

#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "Bentley/bvector.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/CurveVector.h"
#include "Geom/DPoint3d.h"
#include "Geom/DRange3d.h"
#include "Geom/FacetOptions.h"
#include "Geom/Transform.h"

#include <cstdint>

namespace Vesk {

class DGNCurve;
class DGNPoint;
class DGNPointCloud;
class IObject;

namespace DGNGeometryUtil {

void CreateCurveObject(Bentley::CurveVectorPtr curves, GeometryInfo *info,
                       LevelMemberMap &levelMembers,
                       ContainmentMap &pendingSymbology,
                       PendingStyleMap &pendingStyleSets, DGNCurve *&out,
                       const Bentley::Transform *parentTransform,
                       bool skipFill);

void CreateDroppedCurveObject(GeometryInfo *info, LevelMemberMap &levelMembers,
                              ContainmentMap &pendingSymbology,
                              PendingStyleMap &pendingStyleSets, DGNCurve *&out,
                              const Bentley::Transform *parentTransform);

void CreatePointObject(const Bentley::DPoint3d &point, GeometryInfo *info,
                       LevelMemberMap &levelMembers,
                       ContainmentMap &pendingSymbology,
                       PendingStyleMap &pendingStyleSets, DGNPoint *&out,
                       const Bentley::Transform *parentTransform);

void CreatePointCloudObject(const Bentley::bvector<Bentley::DPoint3d> &points,
                            GeometryInfo *info, LevelMemberMap &levelMembers,
                            ContainmentMap &pendingSymbology,
                            PendingStyleMap &pendingStyleSets,
                            DGNPointCloud *&out,
                            const Bentley::Transform *parentTransform);

/// The geometric set of an extended element (type 106; any other element
/// makes nothing, out unwritten); \p out null when its children cannot be
/// loaded. The set gets the record's display length unit, is filed under
/// the element's first valid level, visible as the element is displayed,
/// with the element's properties, and registered.
void CreateGeometricSetObject(GeometryInfo *info, LevelMemberMap &levelMembers,
                              ContainmentMap &pendingSymbology,
                              PendingStyleMap &pendingStyleSets, IObject *&out,
                              const Bentley::Transform *parentTransform,
                              std::int64_t displayPriority);

bool IsMeshCandidate(Bentley::CurveVectorPtr curves,
                     const Bentley::DgnPlatform::ElementHandle &element);

/// Facet tolerances for geometry of \p range: chord tolerance 0.001 of the
/// range's diagonal, angle tolerance pi / 12 (15 degrees), normals required.
void SetFacetTolerances(Bentley::IFacetOptionsPtr options,
                        const Bentley::DRange3d &range);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCREATORS_H
