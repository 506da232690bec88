//===- DGNGeometryUtilFilters.h - The host's filter options ---------------===//
//
// The host may hand BeginProcess filter options that say which kinds of
// geometry it wants at all and whether it wants the invisible ones too. Each
// predicate answers whether to leave a candidate out (true: not produced).
// Without filter options nothing is left out on their account.
//
// The kind rule, for a kind K: leave out when WantK is false; otherwise
// leave out when WantInvisibleK is false and the candidate is not visible.
//
//   IsFilteredOut          solid-kernel bodies by IBrep::SrcGeomType: 2 solid,
//                          3-4 surface, 5-6 curve; any other kind (negative
//                          values included) is left out only when invisible
//                          and WantAnyInvisible is false. A null body is
//                          always left out.
//   IsCurveFilteredOut     curves
//   IsPointFilteredOut     points and point clouds
//   IsGeometryFilteredOut  merge groups: meshes, else points
//                          (CurveKind::Point), else curves
//   IsSkippedAsInvisible   an element that is not visible, when the host
//                          does not want invisible objects at all
//   HasInvalidRange        the stored range is broken: no element, or
//                          low > high on x or y, or on z except the pair
//                          (INT64_MAX, INT64_MIN) of 2D elements. Element
//                          data too short to hold the range counts as no data
//                          (a valid range), as unreadable data does.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILFILTERS_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILFILTERS_H

#include "geometry/CurveKind.h"
#include "model/GeometryInfo.h"

#include "DgnPlatform/ElementHandle.h"

#include <cstdint>

namespace Vesk {

class IBrep;

namespace DGNGeometryUtil {

/// The merge-group kind of points.
constexpr std::int32_t PointCurveKind = CurveKind::Point;

bool IsFilteredOut(const IBrep *body, bool visible);
bool IsCurveFilteredOut(bool visible);
bool IsPointFilteredOut(bool visible);
bool IsGeometryFilteredOut(std::int32_t curveKind, bool isMesh, bool visible);
bool IsSkippedAsInvisible(const GeometryInfo *info);
bool HasInvalidRange(const Bentley::DgnPlatform::ElementHandle &element);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILFILTERS_H
