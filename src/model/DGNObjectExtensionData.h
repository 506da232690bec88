//===- DGNObjectExtensionData.h - Which extension data an object answers --===//
//
// An object answers an extension-data query by comparing the requested type
// id with the ids it knows (UTF8String equality), writing the record into the
// content and answering specified; for any other id it answers not
// specified and leaves the content untouched. The records themselves are
// made by the DGNUtil functions of DGNUtilExtensionData.h.
//
//   WithGeometryInfoWhen2d  curves, polygon meshes, points, point clouds,
//                           callouts: the geometry-info record (flag and
//                           display priority), only when treated as 2D.
//                           Needs WithDisplayPriority below it. (The camera
//                           answers the same with priority 0 through
//                           AnswerGeometryInfoWhen2d.)
//   WithGeometryInfoAlways  the geometric set: the geometry-info record
//                           whatever its flag, and MarkerTypeId1 with no
//                           content. Needs WithDisplayPriority below it.
//   WithComponentAnswers    parts and assemblies, in this order: model info
//                           (only when the object holds a record),
//                           component-or-instance info (only when treated as
//                           2D; the record says true), active model (always)
//                           and FreeorbitTypeId (the content "Freeorbit",
//                           unit 0, path type 0). Needs WithTreatedAs2d.
//   WithInstanceAnswers     instances: component-or-instance info (only when
//                           treated as 2D), MarkerTypeId1 (only for an
//                           instance of a shared cell) and MarkerTypeId2
//                           (only with the second marker), both with no
//                           content. Needs WithTreatedAs2d.
//
// A class that answers more ids (the curve-merge segments of curves, meshes
// and point clouds) overrides ExtensionDataByTypeId again and asks its base
// first.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_MODEL_DGNOBJECTEXTENSIONDATA_H
#define VESK_DGN_MODEL_DGNOBJECTEXTENSIONDATA_H

#include "model/DGNTypeIds.h"
#include "model/DGNUtilExtensionData.h"

#include "vesk/api/ExtensionDataContent.h"
#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"
#include "vesk/extension_data/ModelInfo.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace Vesk {

/// The geometry-info answer of an object that gives it only when treated as
/// 2D.
inline IsValueSpecifiedEnum
AnswerGeometryInfoWhen2d(const UTF8String &typeId, bool treatedAs2d,
                         std::int64_t displayPriority,
                         ExtensionDataContent &content) {
  if (!treatedAs2d ||
      typeId != ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId())
    return IsValueSpecifiedEnum::NotSpecified;
  DGNUtil::SetGeometryInfoExtensionData(typeId, treatedAs2d, displayPriority,
                                        content);
  return IsValueSpecifiedEnum::Specified;
}

template <class Base> class WithGeometryInfoWhen2d : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    return AnswerGeometryInfoWhen2d(typeId, this->treatedAs2d,
                                    this->displayPriority, content);
  }
};

template <class Base> class WithGeometryInfoAlways : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    if (typeId == ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId()) {
      DGNUtil::SetGeometryInfoExtensionData(typeId, this->treatedAs2d,
                                            this->displayPriority, content);
      return IsValueSpecifiedEnum::Specified;
    }
    if (typeId == MarkerTypeId1)
      return IsValueSpecifiedEnum::Specified;
    return IsValueSpecifiedEnum::NotSpecified;
  }
};

template <class Base> class WithComponentAnswers : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    if (typeId == ExtensionDataTypeIdDefinition::DGNModelInfoTypeId()) {
      if (!modelInfo)
        return IsValueSpecifiedEnum::NotSpecified;
      DGNUtil::SetModelInfoExtensionData(typeId, *modelInfo, content);
      return IsValueSpecifiedEnum::Specified;
    }
    if (typeId ==
        ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId()) {
      if (!this->treatedAs2d)
        return IsValueSpecifiedEnum::NotSpecified;
      DGNUtil::SetComponentOrInstanceInfoExtensionData(typeId, true, content);
      return IsValueSpecifiedEnum::Specified;
    }
    if (typeId == ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId()) {
      DGNUtil::SetActiveModelExtensionData(typeId, isActiveModel, content);
      return IsValueSpecifiedEnum::Specified;
    }
    if (typeId == FreeorbitTypeId) {
      content = ExtensionDataContent(FreeorbitTypeId, "Freeorbit",
                                     UnitTypeEnum::Unset,
                                     ObjectPathTypeEnum::Unspecified);
      return IsValueSpecifiedEnum::Specified;
    }
    return IsValueSpecifiedEnum::NotSpecified;
  }

  /// The object's model-info record (owned), or null when it has none.
  const DgnExtensionData::ModelInfo *ModelInfoRecord() const {
    return modelInfo.get();
  }
  void SetModelInfo(std::unique_ptr<DgnExtensionData::ModelInfo> record) {
    modelInfo = std::move(record);
  }
  void SetActiveModel(bool active) { isActiveModel = active; }

protected:
  std::unique_ptr<DgnExtensionData::ModelInfo> modelInfo;
  bool isActiveModel = false;
};

template <class Base> class WithInstanceAnswers : public Base {
public:
  using Base::Base;

  IsValueSpecifiedEnum
  ExtensionDataByTypeId(const UTF8String &typeId,
                        ExtensionDataContent &content) const override {
    if (typeId ==
        ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId()) {
      if (!this->treatedAs2d)
        return IsValueSpecifiedEnum::NotSpecified;
      DGNUtil::SetComponentOrInstanceInfoExtensionData(typeId, true, content);
      return IsValueSpecifiedEnum::Specified;
    }
    if (typeId == MarkerTypeId1)
      return Answer(isSharedCellInstance);
    if (typeId == MarkerTypeId2)
      return Answer(secondMarker);
    return IsValueSpecifiedEnum::NotSpecified;
  }

  void SetSharedCellInstance(bool on) { isSharedCellInstance = on; }
  void SetSecondMarker(bool on) { secondMarker = on; }

protected:
  bool isSharedCellInstance = false;
  bool secondMarker = false;

private:
  static IsValueSpecifiedEnum Answer(bool specified) {
    return specified ? IsValueSpecifiedEnum::Specified
                     : IsValueSpecifiedEnum::NotSpecified;
  }
};

} // namespace Vesk

#endif // VESK_DGN_MODEL_DGNOBJECTEXTENSIONDATA_H
