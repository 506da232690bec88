//===- UnitInfo.h - A model's unit scale and global origin ----------------===//
//
// Design-file coordinates are stored in storage units relative to the model's
// global origin; the host wants metres. A UnitInfo carries the two numbers
// that turn one into the other, and is copied wherever it is held (the
// per-element record, parts, geometry objects, curve data, cameras):
//
//   origin subtracted:    out = (value - origin) / scale
//   origin carried apart: out = value / scale, and the holder's transform
//                         shifts by -origin / scale
//
// DGNGeometryUtil (DGNGeometryUtilUnits.h) does the conversions.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_UNITINFO_H
#define VESK_DGN_GEOMETRY_UNITINFO_H

#include "vesk/api/Vectors.h"

namespace Vesk {

struct UnitInfo {
  /// Storage units per output unit (the model's storage units per metre).
  double scale = 1.0;
  /// The model's global origin, in storage units.
  Position origin;
};

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_UNITINFO_H
