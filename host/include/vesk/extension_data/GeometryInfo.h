//===- vesk/extension_data/GeometryInfo.h - Geometry-info record ---------===//
//
// The treated-as-2D flag and the display priority of a geometry object.
// Text: {"GeometryInfo":{"treatedAs2d":false,"newDisplayPriority":0}}; the
// priority is written as an exact 64-bit integer.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_GEOMETRYINFO_H
#define VESK_EXTENSION_DATA_GEOMETRYINFO_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstdint>

namespace Vesk {
namespace DgnExtensionData {

class VESK_EXTENSION_DATA_EXPORT GeometryInfo {
public:
  void SetTreatedAs2d(bool value) { treatedAs2d = value; }
  bool TreatedAs2d() const { return treatedAs2d; }
  void SetNewDisplayPriority(std::int64_t value) { newDisplayPriority = value; }
  std::int64_t NewDisplayPriority() const { return newDisplayPriority; }

  /// Compact JSON text; the same for equal records.
  UTF8String SerializeToString() const;

private:
  bool treatedAs2d = false;
  std::int64_t newDisplayPriority = 0;
};

} // namespace DgnExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_GEOMETRYINFO_H
