//===- vesk/api/ExtensionDataContent.h - Answer to an extension query -----===//
//
// Objects answer extension-data queries by type id with one of these: the
// type id, the serialized record, and how the record's lengths and paths are
// to be read.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_EXTENSIONDATACONTENT_H
#define VESK_API_EXTENSIONDATACONTENT_H

#include "vesk/Export.h"
#include "vesk/api/Enums.h"
#include "vesk/api/Strings.h"

namespace Vesk {

class VESK_API_EXPORT ExtensionDataContent {
public:
  /// Empty type id and data, unit Unset, path type Unspecified.
  ExtensionDataContent() = default;
  ExtensionDataContent(const UTF8String &typeIdValue,
                       const UTF8String &dataValue, UnitTypeEnum unitValue,
                       ObjectPathTypeEnum pathTypeValue)
      : typeId(typeIdValue), data(dataValue), unit(unitValue),
        pathType(pathTypeValue) {}

  void SetTypeId(const UTF8String &value) { typeId = value; }
  void SetData(const UTF8String &value) { data = value; }
  void SetUnit(UnitTypeEnum value) { unit = value; }
  void SetPathType(ObjectPathTypeEnum value) { pathType = value; }

  const UTF8String &TypeId() const { return typeId; }
  const UTF8String &Data() const { return data; }
  UnitTypeEnum Unit() const { return unit; }
  ObjectPathTypeEnum PathType() const { return pathType; }

  friend bool operator==(const ExtensionDataContent &a,
                         const ExtensionDataContent &b) {
    return a.typeId == b.typeId && a.data == b.data && a.unit == b.unit &&
           a.pathType == b.pathType;
  }
  friend bool operator!=(const ExtensionDataContent &a,
                         const ExtensionDataContent &b) {
    return !(a == b);
  }

private:
  UTF8String typeId;
  UTF8String data;
  UnitTypeEnum unit = UnitTypeEnum::Unset;
  ObjectPathTypeEnum pathType = ObjectPathTypeEnum::Unspecified;
};

} // namespace Vesk

#endif // VESK_API_EXTENSIONDATACONTENT_H
