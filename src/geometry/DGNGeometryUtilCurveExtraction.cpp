//===- DGNGeometryUtilCurveExtraction.cpp - An element's curves -----------===//

#include "geometry/DGNGeometryUtilCurveExtraction.h"

#include "model/DGNCrashGuard.h"

#include "Bentley/WString.h"
#include "DgnPlatform/DropGeometry.h"
#include "DgnPlatform/Handler.h"

using namespace Bentley;
using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

/// The element's curves inside the crash guard; null after a fault.
CurveVectorPtr extractGuarded(const ElementHandle &element) {
  CurveVectorPtr curves;
  // The lambda writes to the outer variable, so after a fault a fresh null pointer is returned
  // instead of whatever the interrupted call left there.
  if (!DGNCrashGuard::Run(
          [&] { curves = ICurvePathQuery::ElementToCurveVector(element); }))
    return CurveVectorPtr();
  return curves;
}

/// 2^63: the first magnitude the host's integer coordinates cannot hold.
constexpr double kCoordinateLimit = 9223372036854775808.0;

// Both ends are excluded, so -2^63 is refused as well: 9.3e18 is out of range, 9.2e18 is not.
bool outOfRange(double value) {
  return value >= kCoordinateLimit || value <= -kCoordinateLimit;
}

/// The multi-line drop option.
constexpr UInt32 kDropMultiLines = 4;

} // namespace

CurveVectorPtr
DGNGeometryUtil::ElementToCurveVectorGuarded(const GeometryInfo *info) {
  if (!info)
    return CurveVectorPtr();
  return extractGuarded(info->element);
}

// Performs the whole extraction and discards the curves, so a caller that needs them afterwards
// does the work twice.
bool DGNGeometryUtil::CanConvertToCurveVector(const ElementHandle &element) {
  return extractGuarded(element).IsValid();
}

UTF16String DGNGeometryUtil::ElementTypeName(const GeometryInfo *info) {
  if (!info)
    return UTF16String();
  const Handler *handler = info->element.GetHandler();
  if (!handler)
    return UTF16String();
  WString name;
  handler->GetTypeName(name, 30);
  if (name.empty())
    return UTF16String();
  return UTF16String(name.ToUtf16());
}

// A null or empty list answers true, so false promises at least one point to work with. One
// coordinate beyond the limit condemns the whole list.
bool DGNGeometryUtil::HasOutOfRangeCoordinates(
    const bvector<DPoint3d> *points) {
  if (!points || points->empty())
    return true;
  for (const DPoint3d &p : *points)
    if (outOfRange(p.x) || outOfRange(p.y) || outOfRange(p.z))
      return true;
  return false;
}

// Appends to the caller's vector through the shared pointer. With no display handler, a null
// target or a failed drop, the target stays as it was.
void DGNGeometryUtil::DropToCurveVector(const ElementHandle &element,
                                        CurveVectorPtr target) {
  const Handler *handler = element.GetHandler();
  const DisplayHandler *display =
      handler ? handler->GetDisplayHandler() : nullptr;
  DropGeometryPtr drop = DropGeometry::Create();
  if (!display || drop.IsNull() || target.IsNull())
    return;
  drop->SetOptions(kDropMultiLines);
  ElementAgenda pieces;
  if (display->Drop(element, pieces, *drop) != 0)
    return;
  for (const EditElementHandle &piece : pieces) {
    // Invalid pieces and pieces without curves are passed over, so the target may gain fewer
    // entries than the drop gave pieces, or none.
    if (!piece.IsValid())
      continue;
    CurveVectorPtr curves = ICurvePathQuery::ElementToCurveVector(piece);
    if (curves.IsValid())
      target->Add(curves);
  }
}

} // namespace Vesk
