//===- vesk/api/CustomProperty.h - A named text property of a file --------===//
#ifndef VESK_API_CUSTOMPROPERTY_H
#define VESK_API_CUSTOMPROPERTY_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

namespace Vesk {

/// One user-defined (name, value) entry of a file's properties.
class VESK_API_EXPORT CustomProperty {
public:
  CustomProperty() = default;
  CustomProperty(const UTF16String &nameValue, const UTF16String &initialValue)
      : name(nameValue), value(initialValue) {}

  const UTF16String &Name() const { return name; }
  const UTF16String &Value() const { return value; }
  void SetName(const UTF16String &newName) { name = newName; }
  void SetValue(const UTF16String &newValue) { value = newValue; }

  friend bool operator==(const CustomProperty &a, const CustomProperty &b) {
    return a.name == b.name && a.value == b.value;
  }
  friend bool operator!=(const CustomProperty &a, const CustomProperty &b) {
    return !(a == b);
  }

private:
  UTF16String name;
  UTF16String value;
};

} // namespace Vesk

#endif // VESK_API_CUSTOMPROPERTY_H
