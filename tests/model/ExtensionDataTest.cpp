// The extension-data records: made from the given values, serialized the
// same way every time, and the model info filled from a model.

#include "model/DGNUtilExtensionData.h"

#include "vesk/extension_data/DgnExtensionData.h"

#include "DgnPlatform/DgnModel.h"
#include "DgnPlatformStandIn/DesignFileData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace Vesk;
using namespace Bentley::DgnPlatform;
using DgnExtensionData::ModelInfoDimensionEnum;
using DgnExtensionData::ModelInfoModelTypeEnum;

namespace {

// The two contents are filled independently and compared whole. Below, the first one is reused for
// other records, so each setter has to replace both the type id and the data that the previous
// call left there.
TEST(ExtensionDataRecords, EachRecordSerializesTheSameForTheSameValues) {
  ExtensionDataContent first, second;
  // The priority is -(2^40) = -1099511627776, which does not fit in 32 bits. Narrowing it anywhere
  // on the way to the text would change the digits expected below.
  DGNUtil::SetGeometryInfoExtensionData("T", true, -(std::int64_t(1) << 40),
                                        first);
  DGNUtil::SetGeometryInfoExtensionData("T", true, -(std::int64_t(1) << 40),
                                        second);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.TypeId(), "T");
  EXPECT_EQ(
      first.Data(),
      R"({"GeometryInfo":{"treatedAs2d":true,"newDisplayPriority":-1099511627776}})");

  DGNUtil::SetActiveModelExtensionData("A", false, first);
  EXPECT_EQ(first.TypeId(), "A");
  EXPECT_EQ(first.Data(), R"({"ActiveModel":{"isActiveModel":false}})");
  DGNUtil::SetComponentOrInstanceInfoExtensionData("C", true, first);
  EXPECT_EQ(first.Data(),
            R"({"ComponentOrInstanceInfo":{"treatedAs2d":true}})");

  // Only the root flag is set here; the other fields keep their defaults. The content must carry
  // exactly the text that the record itself serializes to, so the expectation does not depend on
  // the field layout.
  DgnExtensionData::ModelInfo record;
  record.SetIsRoot(true);
  DGNUtil::SetModelInfoExtensionData("M", record, first);
  DGNUtil::SetModelInfoExtensionData("M", record, second);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.Data(), record.SerializeToString());
}

/// A model without a file, with the given dimension and model info.
class ModelOf {
public:
  // The record is completed before the model is built from it. It is a member declared ahead of
  // the model, so it is constructed first and destroyed last; keep that order. The null file means
  // that a test using this model can reach only what the record holds.
  ModelOf(bool is3d, const ModelInfo &info) {
    record.is3d = is3d;
    record.info = info;
    model.emplace(nullptr, record);
  }
  DgnModel *operator->() { return &*model; }
  DgnModel *get() { return &*model; }

private:
  standin::ModelRecord record;
  std::optional<DgnModel> model;
};

// The number is cast without a check, so the table below can pass values such as 7 that must end
// up as Other. The scale 2.5 has an exact binary form, which lets the test compare it with plain
// equality.
ModelInfo InfoOfType(int type) {
  ModelInfo info;
  info.SetModelType(static_cast<DgnModelType>(type));
  info.SetAnnotationScaleFactor(2.5);
  return info;
}

// Dimension and type are mapped independently: type 0 gives Design in both 3D and 2D. The numbers
// 0, 1 and 3 have their own results, while 2 and 7 both become Other. The root flag is the
// caller's argument and is not read from the model.
TEST(ModelInfoRecord, DimensionTypeScaleAndRoot) {
  struct Case {
    bool is3d;
    int type;
    bool root;
    ModelInfoDimensionEnum dimension;
    ModelInfoModelTypeEnum modelType;
  } cases[] = {
      {true, 0, true, ModelInfoDimensionEnum::ThreeD,
       ModelInfoModelTypeEnum::Design},
      {false, 0, false, ModelInfoDimensionEnum::TwoD,
       ModelInfoModelTypeEnum::Design},
      {false, 1, true, ModelInfoDimensionEnum::TwoD,
       ModelInfoModelTypeEnum::Sheet},
      {false, 2, true, ModelInfoDimensionEnum::TwoD,
       ModelInfoModelTypeEnum::Other},
      {false, 3, true, ModelInfoDimensionEnum::TwoD,
       ModelInfoModelTypeEnum::Drawing},
      {false, 7, true, ModelInfoDimensionEnum::TwoD,
       ModelInfoModelTypeEnum::Other},
  };
  for (const Case &c : cases) {
    ModelOf model(c.is3d, InfoOfType(c.type));
    DgnExtensionData::ModelInfo record;
    // Default units are enough here because no model carries a sheet definition, so no length has
    // to be converted. Type 1 shows that being a sheet model does not by itself create a sheet
    // record.
    DGNUtil::FillModelInfo(model.get(), UnitInfo(), c.root, &record);
    EXPECT_EQ(record.SrcDimentiontype(), c.dimension) << "type " << c.type;
    EXPECT_EQ(record.SrcModelType(), c.modelType) << "type " << c.type;
    EXPECT_EQ(record.AnnotationScaleFactor(), 2.5);
    EXPECT_EQ(record.IsRoot(), c.root);
    EXPECT_FALSE(record.HasSheetDefinition())
        << "a sheet model without a sheet";
  }
}

// The origin and the size are in different units: the origin is in storage units and still
// includes the model's global origin, while 297 by 210 is in the sheet's own units, 1000 to the
// metre.
SheetDef MillimetreSheet() {
  SheetDef sheet;
  sheet.SetSheetName(L"A4 Plan");
  sheet.SetOrigin({1010.0, 2020.0});
  sheet.SetRotation(0.25);
  sheet.SetUnits(UnitDefinition(UnitSystem::Metric, 1000.0, 1.0));
  sheet.SetSize(297.0, 210.0);
  sheet.SetSheetNumber(3);
  return sheet;
}

/// A sheet model of 1000 storage units per metre, origin (10, 20, 0), whose
/// master unit is the millimetre.
ModelInfo SheetModelInfo(std::optional<SheetDef> sheet) {
  // Type 1 is the number that the table above maps to Sheet. An empty optional gives a sheet model
  // without a definition.
  ModelInfo info = InfoOfType(1);
  info.SetUorPerMeter(1000.0);
  info.SetGlobalOrigin({10.0, 20.0, 0.0});
  info.SetMasterUnit(UnitDefinition(UnitSystem::Metric, 1000.0, 1.0));
  info.SetSheetDef(std::move(sheet));
  return info;
}

// Scale and origin are taken from the same model info that holds the sheet, so the conversion
// removes the very offset that was put into the sheet origin.
UnitInfo UnitsOf(const ModelInfo &info) {
  UnitInfo unit;
  unit.scale = info.GetUorPerMeter();
  unit.origin = Position(info.GetGlobalOrigin().x, info.GetGlobalOrigin().y,
                         info.GetGlobalOrigin().z);
  return unit;
}

TEST(ModelInfoRecord, ASheetInMillimetres) {
  const ModelInfo info = SheetModelInfo(MillimetreSheet());
  ModelOf model(false, info);
  DgnExtensionData::ModelInfo record;
  DGNUtil::FillModelInfo(model.get(), UnitsOf(info), true, &record);
  ASSERT_TRUE(record.HasSheetDefinition());
  const DgnExtensionData::SheetDefinition &sheet = record.sheetdefinition();
  EXPECT_EQ(sheet.Name(), "A4 Plan");
  EXPECT_EQ(sheet.FormName(), sheet.Name());
  // (1010 - 10) / 1000 = 1 m, in millimetres.
  EXPECT_DOUBLE_EQ(sheet.OriginX(), 1000.0);
  // The same steps for y: (2020 - 20) / 1000 = 2 m, which is 2000 mm. The size loses no offset:
  // 297 units at 1000 per metre are 0.297 m, written as 297 mm.
  EXPECT_DOUBLE_EQ(sheet.OriginY(), 2000.0);
  EXPECT_EQ(sheet.Rotation(), 0.25);
  EXPECT_EQ(sheet.UnitType(), UnitTypeEnum::Millimeter);
  EXPECT_DOUBLE_EQ(sheet.Width(), 297.0);
  EXPECT_DOUBLE_EQ(sheet.Height(), 210.0);
  EXPECT_EQ(sheet.SheetNumber(), 3);
}

TEST(ModelInfoRecord, SheetUnitsThatAreNoUnitLeaveTheSizeInMetres) {
  SheetDef sheet = MillimetreSheet();
  // A numerator of 0 gives no usable number of units per metre. The size is then written in
  // metres, 297 / 1000 = 0.297, and the unit type must say Meter so that number and unit still
  // agree.
  sheet.SetUnits(UnitDefinition(UnitSystem::Metric, 0.0, 1.0));
  const ModelInfo info = SheetModelInfo(sheet);
  DgnExtensionData::ModelInfo record;
  DGNUtil::FillSheetDefinition(&info, UnitsOf(info), &record);
  EXPECT_DOUBLE_EQ(record.sheetdefinition().Width(), 0.297);
  EXPECT_EQ(record.sheetdefinition().UnitType(), UnitTypeEnum::Meter);
}

TEST(ModelInfoRecord, ADisabledSheetWritesNoSheet) {
  SheetDef sheet = MillimetreSheet();
  sheet.SetEnabled(false);
  const ModelInfo info = SheetModelInfo(sheet);
  DgnExtensionData::ModelInfo record;
  // The sheet is complete apart from the enabled flag, so the flag alone decides. A reader has to
  // ask HasSheetDefinition first, as the record gets no sheet part at all.
  DGNUtil::FillSheetDefinition(&info, UnitsOf(info), &record);
  EXPECT_FALSE(record.HasSheetDefinition());
}

} // namespace
