//===- vesk/extension_data/ActiveModel.h - Active-model record -----------===//
//
// Says whether a part or assembly was made from the design file's active
// model. Text: {"ActiveModel":{"isActiveModel":false}}.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_ACTIVEMODEL_H
#define VESK_EXTENSION_DATA_ACTIVEMODEL_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {
namespace DgnExtensionData {

class VESK_EXTENSION_DATA_EXPORT ActiveModel {
public:
  void SetIsActiveModel(bool value) { isActiveModel = value; }
  bool IsActiveModel() const { return isActiveModel; }

  /// Compact JSON text; the same for equal records.
  UTF8String SerializeToString() const;

private:
  bool isActiveModel = false;
};

} // namespace DgnExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_ACTIVEMODEL_H
