//===- vesk/extension_data/ComponentOrInstanceInfo.h ----------------------===//
//
// Says whether a part, assembly or instance comes from a model that is
// treated as 2D. Text: {"ComponentOrInstanceInfo":{"treatedAs2d":false}}.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_COMPONENTORINSTANCEINFO_H
#define VESK_EXTENSION_DATA_COMPONENTORINSTANCEINFO_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {
namespace DgnExtensionData {

class VESK_EXTENSION_DATA_EXPORT ComponentOrInstanceInfo {
public:
  void SetTreatedAs2d(bool value) { treatedAs2d = value; }
  bool TreatedAs2d() const { return treatedAs2d; }

  /// Compact JSON text; the same for equal records.
  UTF8String SerializeToString() const;

private:
  bool treatedAs2d = false;
};

} // namespace DgnExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_COMPONENTORINSTANCEINFO_H
