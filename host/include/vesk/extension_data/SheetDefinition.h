//===- vesk/extension_data/SheetDefinition.h - Sheet of a sheet model ----===//
//
// The sheet of a sheet model, part of a ModelInfo record and reached through
// ModelInfo::sheetdefinition(). Text, in this key order:
//   {"name":"","origin":[0.0,0.0],"rotation":0.0,"unitType":0,
//    "width":0.0,"height":0.0,"formName":"","sheetNumber":0}
// Lengths are in the units the producer chose (metres for the size, master
// units for the origin); the record stores what it is given.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_EXTENSION_DATA_SHEETDEFINITION_H
#define VESK_EXTENSION_DATA_SHEETDEFINITION_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

namespace Vesk {
namespace DgnExtensionData {

class VESK_EXTENSION_DATA_EXPORT SheetDefinition {
public:
  void SetName(const UTF8String &value) { name = value; }
  const UTF8String &Name() const { return name; }
  void SetOrigin(double x, double y) {
    originX = x;
    originY = y;
  }
  double OriginX() const { return originX; }
  double OriginY() const { return originY; }
  void SetRotation(double value) { rotation = value; }
  double Rotation() const { return rotation; }
  void SetUnitType(UnitTypeEnum value) { unitType = value; }
  UnitTypeEnum UnitType() const { return unitType; }
  void SetWidth(double value) { width = value; }
  double Width() const { return width; }
  void SetHeight(double value) { height = value; }
  double Height() const { return height; }
  void SetFormName(const UTF8String &value) { formName = value; }
  const UTF8String &FormName() const { return formName; }
  void SetSheetNumber(int value) { sheetNumber = value; }
  int SheetNumber() const { return sheetNumber; }

  /// Compact JSON text of the sheet alone; the same for equal sheets.
  UTF8String SerializeToString() const;

private:
  UTF8String name;
  double originX = 0.0;
  double originY = 0.0;
  double rotation = 0.0;
  UnitTypeEnum unitType = UnitTypeEnum::Unset;
  double width = 0.0;
  double height = 0.0;
  UTF8String formName;
  int sheetNumber = 0;
};

} // namespace DgnExtensionData
} // namespace Vesk

#endif // VESK_EXTENSION_DATA_SHEETDEFINITION_H
