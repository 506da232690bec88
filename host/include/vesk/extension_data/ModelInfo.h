//===- vesk/extension_data/ModelInfo.h - Model-info record ---------------===//
//
// What a part or assembly tells about the DGN model it was made from: its
// dimension, its kind, its annotation scale, whether it is a root model and,
// for a sheet model, its sheet.
//
// Text, in this key order (setter order):
//   {"ModelInfo":{"srcDimentiontype":0,"srcModelType":0,
//                 "annotationScaleFactor":1.0,"sheetdefinition":{...},
//                 "isRoot":false}}
// Decision: "sheetdefinition" is written only once sheetdefinition() has
// been called (the producer calls it only for a sheet model with an enabled
// sheet), so a host can tell a sheet model without a sheet from one with a
// default sheet.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_MODELINFO_H
#define VESK_EXTENSION_DATA_MODELINFO_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"
#include "vesk/extension_data/SheetDefinition.h"

#include <cstdint>
#include <optional>

namespace Vesk {
namespace DgnExtensionData {

/// The dimension of a model.
enum class ModelInfoDimensionEnum : std::int32_t {
  Unspecified = 0,
  TwoD = 1,
  ThreeD = 2,
};

/// The kind of a model; Other for every DGN model type without a kind here.
enum class ModelInfoModelTypeEnum : std::int32_t {
  Other = 0,
  Design = 1,
  Drawing = 2,
  Sheet = 3,
};

class VESK_EXTENSION_DATA_EXPORT ModelInfo {
public:
  void SetSrcDimentiontype(ModelInfoDimensionEnum value) { dimension = value; }
  ModelInfoDimensionEnum SrcDimentiontype() const { return dimension; }
  void SetSrcModelType(ModelInfoModelTypeEnum value) { modelType = value; }
  ModelInfoModelTypeEnum SrcModelType() const { return modelType; }
  void SetAnnotationScaleFactor(double value) { annotationScaleFactor = value; }
  double AnnotationScaleFactor() const { return annotationScaleFactor; }
  void SetIsRoot(bool value) { isRoot = value; }
  bool IsRoot() const { return isRoot; }

  /// The sheet of the model, made (empty) on the first call.
  SheetDefinition &sheetdefinition();
  /// Whether sheetdefinition() has been called.
  bool HasSheetDefinition() const { return sheet.has_value(); }

  /// Compact JSON text; the same for equal records.
  UTF8String SerializeToString() const;

private:
  ModelInfoDimensionEnum dimension = ModelInfoDimensionEnum::Unspecified;
  ModelInfoModelTypeEnum modelType = ModelInfoModelTypeEnum::Other;
  double annotationScaleFactor = 1.0;
  std::optional<SheetDefinition> sheet;
  bool isRoot = false;
};

} // namespace DgnExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_MODELINFO_H
