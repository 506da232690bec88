//===- DGNGeometryUtilElementGeometry.h - Geometry of placed elements -----===//
//
// CollectElementGeometry is the entry through which the walks of cells and
// references turn one element placed under a parent transform, or each child
// of a cell, into geometry objects by way of the build entry
// (DGNObjectBuilder::BuildElement). Without a parent transform or a walk
// context it does nothing. Otherwise, with the source element's handler a
// display handler:
//
//   1. GeometryInfo::canConvertToCurveVector = the source yields curves.
//   2. An element that yields no curves and is not an extended element
//      (type 106) is flattened into the xy plane: the x and y rows of the
//      parent transform's linear part, no offset, no z row, projected along
//      (0, 0, 1); the flattened copy becomes GeometryInfo::element.
//   3. displayed = the source is graphic and displayed.
//   4. Not a cell: the working element is marked not displayed when the
//      source is not; GeometryInfo::geometryId = the source's element id
//      ("%llu"); one build.
//   5. A cell: each child of the working element in turn (n from 0) becomes
//      GeometryInfo::element (marked not displayed when the source is not),
//      with geometryId = source id "_" n and elementVisible = displayed; one
//      build each.
//
// Only geometry reaches \p out; any other object the build entry returns
// passes the assertion point and is skipped.
//
// Decision (flattening): the copy flattened is a copy of the source handle
// itself, so a piece that is not persistent (from a drop or a clip)
// flattens as the piece it is; the element is read anew by id from the
// model reference only when the handle holds no element at all.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILELEMENTGEOMETRY_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILELEMENTGEOMETRY_H

#include "geometry/DGNObjectBuilder.h"
#include "model/GeometryInfo.h"
#include "model/WalkContext.h"

#include "DgnPlatform/DgnModelRef.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/Transform.h"

namespace Vesk {

namespace DGNGeometryUtil {

void CollectElementGeometry(Bentley::DgnPlatform::DgnModelRef *modelRef,
                            const Bentley::Transform *parentTransform,
                            const Bentley::DgnPlatform::ElementHandle &source,
                            GeometryInfo *info, GeometryList &out,
                            WalkContext *context);

/// The flattening transform of \p parentTransform (step 2 above).
Bentley::Transform
FlatteningTransform(const Bentley::Transform &parentTransform);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILELEMENTGEOMETRY_H
