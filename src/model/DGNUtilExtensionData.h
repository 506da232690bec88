//===- DGNUtilExtensionData.h - The DGN extension-data records ------------===//
//
// The DGN-specific extension-data answers are records of the extension-data
// library. The four Set...ExtensionData functions make one record from the
// given values (the model info: take the caller's filled record), serialize
// it and put text and type id into the content:
//
//   content.SetData(record.SerializeToString()); content.SetTypeId(typeId);
//
// The objects decide whether to answer and with which values
// (DGNObjectExtensionData.h). FillModelInfo and FillSheetDefinition fill a
// part's or assembly's model-info record from its model:
//
//   dimension   1 + Is3d (1 for 2D, 2 for 3D)
//   model type  design file type 0 -> 1, 1 (sheet) -> 3, 3 -> 2, any other -> 0
//   annotation scale factor, unchanged; is-root as given
//   sheet       (sheet models with an enabled sheet only) name and form name
//               (the same text), origin in master units with the global
//               origin subtracted, rotation unchanged, the sheet's own unit
//               (8, 13-15 and 28-33 pass, any other gives 11), width and
//               height in the sheet's units (in metres when those are not a
//               valid unit), sheet number.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNUTILEXTENSIONDATA_H
#define VESK_DGN_MODEL_DGNUTILEXTENSIONDATA_H

#include "geometry/UnitInfo.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/api/Strings.h"
#include "vesk/extension_data/ModelInfo.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatform/ModelInfo.h"

#include <cstdint>
#include <memory>

namespace Vesk {

namespace DGNUtil {

void SetActiveModelExtensionData(const UTF8String &typeId, bool isActive,
                                 ExtensionDataContent &content);
void SetComponentOrInstanceInfoExtensionData(const UTF8String &typeId,
                                             bool treatedAs2d,
                                             ExtensionDataContent &content);
void SetGeometryInfoExtensionData(const UTF8String &typeId, bool treatedAs2d,
                                  std::int64_t displayPriority,
                                  ExtensionDataContent &content);
void SetModelInfoExtensionData(const UTF8String &typeId,
                               const DgnExtensionData::ModelInfo &record,
                               ExtensionDataContent &content);

/// Fills \p record from \p model (nothing for a null model or record).
/// \p unit is the model's scale and origin as GetModelUnitInfo made them.
void FillModelInfo(Bentley::DgnPlatform::DgnModel *model, UnitInfo unit,
                   bool isRoot, DgnExtensionData::ModelInfo *record);

/// A new record filled by FillModelInfo when the current producer context
/// asks for model info (DGNProducerImpl::produceModelInfo); null otherwise.
std::unique_ptr<DgnExtensionData::ModelInfo>
MakeModelInfo(Bentley::DgnPlatform::DgnModel *model, const UnitInfo &unit,
              bool isRoot);

/// Writes the sheet of \p info into \p record when the model has an enabled
/// sheet definition; nothing otherwise.
void FillSheetDefinition(const Bentley::DgnPlatform::ModelInfo *info,
                         UnitInfo unit, DgnExtensionData::ModelInfo *record);

} // namespace DGNUtil

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNUTILEXTENSIONDATA_H
