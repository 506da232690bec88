//===- DgnExtensionData.cpp - Text of the DGN records --------------------===//

#include "vesk/extension_data/DgnExtensionData.h"

#include "RecordText.h"

namespace Vesk {
namespace DgnExtensionData {

using RecordText::Json;

namespace {

// Builds the JSON text of the DGN records. The model, component, geometry and active-model records
// wrap their body under a record name through RecordText::Named, while a sheet definition
// serialized by itself is the bare body. SheetBody serves both that case and the sheet nested in a
// ModelInfo, so the two cannot drift apart. Keys appear in the order they are assigned, so moving
// an assignment changes the text.
Json SheetBody(const SheetDefinition &sheet) {
  Json body = Json::object();
  body["name"] = sheet.Name().Str();
  body["origin"] = Json::array({sheet.OriginX(), sheet.OriginY()});
  body["rotation"] = sheet.Rotation();
  body["unitType"] = EnumValue(sheet.UnitType());
  body["width"] = sheet.Width();
  body["height"] = sheet.Height();
  body["formName"] = sheet.FormName().Str();
  body["sheetNumber"] = sheet.SheetNumber();
  return body;
}

} // namespace

UTF8String ActiveModel::SerializeToString() const {
  Json body = Json::object();
  body["isActiveModel"] = isActiveModel;
  return RecordText::Named("ActiveModel", std::move(body));
}

UTF8String ComponentOrInstanceInfo::SerializeToString() const {
  Json body = Json::object();
  body["treatedAs2d"] = treatedAs2d;
  return RecordText::Named("ComponentOrInstanceInfo", std::move(body));
}

UTF8String GeometryInfo::SerializeToString() const {
  Json body = Json::object();
  body["treatedAs2d"] = treatedAs2d;
  body["newDisplayPriority"] = newDisplayPriority;
  return RecordText::Named("GeometryInfo", std::move(body));
}

UTF8String SheetDefinition::SerializeToString() const {
  return RecordText::Compact(SheetBody(*this));
}

// Creates the sheet on first access, so merely calling this puts a sheet into the record; later
// calls give the same one.
SheetDefinition &ModelInfo::sheetdefinition() {
  if (!sheet)
    sheet.emplace();
  return *sheet;
}

UTF8String ModelInfo::SerializeToString() const {
  Json body = Json::object();
  body["srcDimentiontype"] = EnumValue(dimension);
  body["srcModelType"] = EnumValue(modelType);
  body["annotationScaleFactor"] = annotationScaleFactor;
  // Without a sheet the key is left out altogether rather than written as null.
  if (sheet)
    body["sheetdefinition"] = SheetBody(*sheet);
  body["isRoot"] = isRoot;
  return RecordText::Named("ModelInfo", std::move(body));
}

} // namespace DgnExtensionData
} // namespace Vesk
