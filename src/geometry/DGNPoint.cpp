//===- DGNPoint.cpp - One point
//--------------------------------------------===//

#include "geometry/DGNPoint.h"

#include "geometry/DGNGeometryUtilUnits.h"

namespace Vesk {

// Converts a stored point to output units while the object is being constructed, so the coordinate
// getters need no unit information later.
static Bentley::DPoint3d outputPoint(const Bentley::DPoint3d &stored,
                                     const UnitInfo *unitInfo) {
  Bentley::DPoint3d out{};
  DGNGeometryUtil::ToOutputUnits(stored, out, unitInfo ? *unitInfo : UnitInfo(),
                                 true);
  return out;
}

DGNPoint::DGNPoint(const Bentley::DPoint3d &stored, const UTF8String &objectId,
                   const UnitInfo *unitInfo, const UTF16String &name,
                   std::int64_t priority)
    : Base(objectId, name), sourcePoint(stored),
      point(outputPoint(stored, unitInfo)) {
  // Base is already constructed here, so its flag can be read; otherwise the priority argument is
  // dropped.
  if (treatedAs2d)
    displayPriority = priority;
}

} // namespace Vesk
