//===- DGNUtilExtensionData.cpp - The DGN extension-data records ----------===//

#include "model/DGNUtilExtensionData.h"

#include "geometry/DGNGeometryUtilUnits.h"
#include "model/DGNUtilUnits.h"
#include "producer/DGNProducerImpl.h"

#include "vesk/api/MathUtil.h"
#include "vesk/extension_data/DgnExtensionData.h"

using namespace Bentley::DgnPlatform;

namespace Vesk {

namespace {

// Fills DGN extension-data records and serializes them into the content object a caller passes in.
// Each setter builds or takes one record and ends in putRecord, which stores the serialized text
// and then the type id. A model-info record is prepared separately: MakeModelInfo asks the current
// producer whether one is wanted, FillModelInfo copies the model's values, and FillSheetDefinition
// adds the sheet part for sheet models. Nothing here keeps state between calls, and the producer
// context is only read.
template <class Record>
void putRecord(const UTF8String &typeId, const Record &record,
               ExtensionDataContent &content) {
  content.SetData(record.SerializeToString());
  content.SetTypeId(typeId);
}

// The platform and the record number their model types differently (a sheet is 1 there and 3 in
// the record), so a plain cast cannot replace this switch. Type 2 and anything above 3 end up as
// Other.
DgnExtensionData::ModelInfoModelTypeEnum modelTypeOf(DgnModelType type) {
  using ModelType = DgnExtensionData::ModelInfoModelTypeEnum;
  switch (static_cast<int>(type)) {
  case 0:
    return ModelType::Design;
  case 1:
    return ModelType::Sheet;
  case 3:
    return ModelType::Drawing;
  default:
    return ModelType::Other;
  }
}

/// The sheet's own unit, kept only when it is one the host's sheets know.
UnitTypeEnum sheetUnitType(const UnitDefinition &units) {
  // Meter is the answer if the conversion leaves the variable as it was.
  UnitTypeEnum unit = UnitTypeEnum::Meter;
  DGNUtil::MasterUnitToUnitType(units, unit);
  switch (static_cast<int>(unit)) {
  case 8:
  case 13:
  case 14:
  case 15:
  case 28:
  case 29:
  case 30:
  case 31:
  case 32:
  case 33:
    return unit;
  default:
    return UnitTypeEnum::Meter;
  }
}

} // namespace

void DGNUtil::SetActiveModelExtensionData(const UTF8String &typeId,
                                          bool isActive,
                                          ExtensionDataContent &content) {
  DgnExtensionData::ActiveModel record;
  record.SetIsActiveModel(isActive);
  putRecord(typeId, record, content);
}

void DGNUtil::SetComponentOrInstanceInfoExtensionData(
    const UTF8String &typeId, bool treatedAs2d, ExtensionDataContent &content) {
  DgnExtensionData::ComponentOrInstanceInfo record;
  record.SetTreatedAs2d(treatedAs2d);
  putRecord(typeId, record, content);
}

void DGNUtil::SetGeometryInfoExtensionData(const UTF8String &typeId,
                                           bool treatedAs2d,
                                           std::int64_t displayPriority,
                                           ExtensionDataContent &content) {
  DgnExtensionData::GeometryInfo record;
  record.SetTreatedAs2d(treatedAs2d);
  record.SetNewDisplayPriority(displayPriority);
  putRecord(typeId, record, content);
}

void DGNUtil::SetModelInfoExtensionData(
    const UTF8String &typeId, const DgnExtensionData::ModelInfo &record,
    ExtensionDataContent &content) {
  putRecord(typeId, record, content);
}

void DGNUtil::FillModelInfo(DgnModel *model, UnitInfo unit, bool isRoot,
                            DgnExtensionData::ModelInfo *record) {
  if (!model || !record)
    return;
  record->SetSrcDimentiontype(
      static_cast<DgnExtensionData::ModelInfoDimensionEnum>(
          1 + (model->Is3d() ? 1 : 0)));
  const ModelInfo &info = model->GetModelInfo();
  record->SetSrcModelType(modelTypeOf(info.GetModelType()));
  record->SetAnnotationScaleFactor(info.GetAnnotationScaleFactor());
  // Model type 1 is the one modelTypeOf maps to Sheet. For other types the sheet part of the
  // record is not touched.
  if (static_cast<int>(info.GetModelType()) == 1)
    FillSheetDefinition(&info, unit, record);
  record->SetIsRoot(isRoot);
}

void DGNUtil::FillSheetDefinition(const ModelInfo *info, UnitInfo unit,
                                  DgnExtensionData::ModelInfo *record) {
  if (!info || !record)
    return;
  const SheetDef *sheetDef = info->GetSheetDefCP();
  if (!sheetDef || !sheetDef->IsEnabled())
    return;

  DgnExtensionData::SheetDefinition &sheet = record->sheetdefinition();
  const UTF8String name(sheetDef->GetSheetName().ToUtf8());
  sheet.SetName(name);

  UnitTypeEnum masterUnit = UnitTypeEnum::Meter;
  MasterUnitToUnitType(info->GetMasterUnit(), masterUnit);
  // ScaleFactorToCM gives centimetres, hence the division by 100. With millimetres as the master
  // unit the factor is 0.1 / 100 = 0.001, so an origin at 0.5 m is written as 500.
  const double metresPerMasterUnit =
      UnitUtil::ScaleFactorToCM(masterUnit) / 100.0;
  Bentley::DPoint2d origin{0, 0};
  DGNGeometryUtil::ToOutputUnits(sheetDef->GetOrigin(), origin, unit, false);
  sheet.SetOrigin(origin.x / metresPerMasterUnit,
                  origin.y / metresPerMasterUnit);

  sheet.SetRotation(sheetDef->GetRotation());
  sheet.SetUnitType(sheetUnitType(sheetDef->GetUnits()));

  double width = 0.0;
  double height = 0.0;
  sheetDef->GetSize(width, height);
  // Starts as storage units per metre and becomes storage units per sheet unit when divided by the
  // sheet units per metre. With 10000 per metre and a 1000/1 unit it is 10, so a stored width of
  // 8410 is written as 841. Without a valid unit the division is skipped and the size comes out in
  // metres.
  double storagePerSheetUnit = info->GetUorPerMeter();
  const UnitDefinition &sheetUnits = sheetDef->GetUnits();
  if (sheetUnits.IsValid())
    storagePerSheetUnit /=
        sheetUnits.GetNumerator() / sheetUnits.GetDenominator();
  sheet.SetWidth(width / storagePerSheetUnit);
  sheet.SetHeight(height / storagePerSheetUnit);

  sheet.SetFormName(name);
  sheet.SetSheetNumber(sheetDef->GetSheetNumber());
}

std::unique_ptr<DgnExtensionData::ModelInfo>
DGNUtil::MakeModelInfo(DgnModel *model, const UnitInfo &unit, bool isRoot) {
  const DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (!producer || !producer->produceModelInfo)
    return nullptr;
  auto record = std::make_unique<DgnExtensionData::ModelInfo>();
  // A null model still gives a non-null record, left as constructed, because FillModelInfo returns
  // early. A non-null result therefore does not prove that a model was read.
  FillModelInfo(model, unit, isRoot, record.get());
  return record;
}

} // namespace Vesk
