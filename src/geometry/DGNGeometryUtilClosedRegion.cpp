//===- DGNGeometryUtilClosedRegion.cpp - Closed curves and regions --------===//

#include "geometry/DGNGeometryUtilMergeGroups.h"

#include "model/DGNCast.h"

#include "DgnPlatform/Handler.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

// Accepts a region on any one of three signs: the path itself closes, the element is a grouped
// hole, or its handler answers the region query; null curves fail before the element is asked.
bool DGNGeometryUtil::IsClosedRegion(const Bentley::CurveVectorPtr &curves,
                                     const ElementHandle &element) {
  if (curves.IsNull())
    return false;
  return curves->IsClosedPath() || GroupedHoleHandler::IsGroupedHole(element) ||
         DGNCast<const IAssocRegionQuery>(element.GetHandler()) != nullptr;
}

} // namespace Vesk
