//===- DGNGeometryUtilCurveExtraction.h - An element's curves -------------===//
//
// The platform's curve extraction (ICurvePathQuery::ElementToCurveVector) can
// fault on a damaged element; the builders and the merge groups reach it only
// through the guarded forms below, so that one damaged element costs only its
// curves:
//
//   ElementToCurveVectorGuarded  the curves of GeometryInfo::element, or null
//                                (no curves, or a fault in the call)
//   CanConvertToCurveVector      the element yields curves; false after a
//                                fault
//
// A fault inside the call prints the crash guard's two console lines
// ("Signal %d \n", then "Exception Caught: %s\n" with "!Access Violation!";
// model/DGNCrashGuard.h) and counts as no curves; nothing reaches the event
// manager. Any C++ exception passes to the caller.
//
// With them, the other element-level services the builders and walks share:
//
//   ElementTypeName           the handler's type name (at most 30
//                             characters), empty without a handler
//   HasOutOfRangeCoordinates  a point list the host cannot take: null, empty,
//                             or a coordinate at or beyond +-2^63 (a NaN
//                             coordinate counts as inside)
//   DropToCurveVector         drops the element (multi-line option) and adds
//                             the curves of each piece to a target curve
//                             vector as a child; a failed drop, or a piece
//                             without curves, adds nothing
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCURVEEXTRACTION_H
#define VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCURVEEXTRACTION_H

#include "model/GeometryInfo.h"

#include "vesk/api/Strings.h"

#include "Bentley/bvector.h"
#include "DgnPlatform/ElementHandle.h"
#include "Geom/CurveVector.h"
#include "Geom/DPoint3d.h"

namespace Vesk {

namespace DGNGeometryUtil {

Bentley::CurveVectorPtr ElementToCurveVectorGuarded(const GeometryInfo *info);
bool CanConvertToCurveVector(
    const Bentley::DgnPlatform::ElementHandle &element);
UTF16String ElementTypeName(const GeometryInfo *info);
bool HasOutOfRangeCoordinates(
    const Bentley::bvector<Bentley::DPoint3d> *points);
void DropToCurveVector(const Bentley::DgnPlatform::ElementHandle &element,
                       Bentley::CurveVectorPtr target);

} // namespace DGNGeometryUtil

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_DGNGEOMETRYUTILCURVEEXTRACTION_H
