/*
 * Turns EC values into display text through small adapters. A caller asks for the adapter of a
 * property or of an array member and gets one of two shared objects: one writes primitive values,
 * the other has text for null values alone. For primitives, the type of the value picks the
 * format, and helpers build the number, date and point texts. A false result means that the value
 * has no text, while a null value succeeds with an empty one.
 */
#include "DgnPlatform/DgnECTypeAdapter.h"

#include <charconv>
#include <cstdio>
#include <cwchar>

#include "ECObjects/ECInstance.h"

namespace Bentley {
namespace DgnPlatform {

using ECObjects::ECValue;
using ECObjects::IECTypeAdapterContext;
using ECObjects::PrimitiveType;

namespace {

// --- Texts of primitive values ---------------------------------------------------

WString Widen(const char* text) {
  WString out;
  for (const char* c = text; *c != '\0'; ++c)
    out += static_cast<wchar_t>(*c);
  return out;
}

// Writes the shortest digits that read back as the same double, whatever the locale: 0.1 gives
// "0.1" and 2.0 gives "2".
WString DoubleText(double value) {
  char buffer[64];
  // One byte is held back because to_chars does not write the terminator; it is added by hand
  // below.
  std::to_chars_result result =
      std::to_chars(buffer, buffer + sizeof buffer - 1, value);
  *result.ptr = '\0';
  return Widen(buffer);
}

WString DateTimeText(const DateTime& value) {
  // An invalid date gives empty text, which the caller still treats as success.
  if (!value.IsValid())
    return WString();
  char buffer[64];
  // The length is kept because the optional parts are appended at that offset.
  int length =
      std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02u:%02u:%02u",
                    int(value.GetYear()), unsigned(value.GetMonth()),
                    unsigned(value.GetDay()), unsigned(value.GetHour()),
                    unsigned(value.GetMinute()), unsigned(value.GetSecond()));
  // Milliseconds appear only when they are not zero: 45 adds ".045".
  if (value.GetMillisecond() != 0)
    length += std::snprintf(buffer + length, sizeof buffer - size_t(length),
                            ".%03u", unsigned(value.GetMillisecond()));
  // Times that are not UTC get no suffix, so the text does not show which kind they are.
  if (value.GetInfo().GetKind() == DateTime::Kind::Utc)
    std::snprintf(buffer + length, sizeof buffer - size_t(length), "Z");
  return Widen(buffer);
}

// The text of a non-null primitive value; false for one without text.
bool PrimitiveText(WString& text, const ECValue& value) {
  switch (value.GetPrimitiveType()) {
  case ECObjects::PRIMITIVETYPE_String:
    text = value.GetString();
    return true;
  case ECObjects::PRIMITIVETYPE_Integer:
    text = Widen(std::to_string(value.GetInteger()).c_str());
    return true;
  case ECObjects::PRIMITIVETYPE_Long:
    text = Widen(std::to_string(value.GetLong()).c_str());
    return true;
  case ECObjects::PRIMITIVETYPE_Double:
    text = DoubleText(value.GetDouble());
    return true;
  case ECObjects::PRIMITIVETYPE_Boolean:
    text = value.GetBoolean() ? L"True" : L"False";
    return true;
  case ECObjects::PRIMITIVETYPE_DateTime:
    text = DateTimeText(value.GetDateTime());
    return true;
  case ECObjects::PRIMITIVETYPE_Point2D: {
    DPoint2d p = value.GetPoint2D();
    // Coordinates are joined by a comma without a space: 1.5 and 2 give "1.5,2". The decimal sign
    // is a point in every locale, so the two cannot be confused.
    text = DoubleText(p.x) + L"," + DoubleText(p.y);
    return true;
  }
  case ECObjects::PRIMITIVETYPE_Point3D: {
    DPoint3d p = value.GetPoint3D();
    text = DoubleText(p.x) + L"," + DoubleText(p.y) + L"," + DoubleText(p.z);
    return true;
  }
  // Binary data has no text form, so the conversion fails and text stays empty.
  case ECObjects::PRIMITIVETYPE_Binary:
    return false;
  }
  // Reached when the type matches none of the cases above.
  return false;
}

// --- The adapters ----------------------------------------------------------------

// Primitive values of any type: each value is written by its own type.
class PrimitiveAdapter : public IDgnECTypeAdapter {
public:
  bool ConvertToString(WString& text, const ECValue& value,
                       const IECTypeAdapterContext&,
                       const ECObjects::IECInstance*) const override {
    text.clear();
    // Null is handled before the type is looked at, so PrimitiveText can rely on a real value.
    // Non-primitive values fail here even though this adapter was chosen.
    if (value.IsNull())
      return true;
    return value.IsPrimitive() && PrimitiveText(text, value);
  }
};

// Structs and whole arrays: only null values have a text (the empty one).
class NoTextAdapter : public IDgnECTypeAdapter {
public:
  bool ConvertToString(WString& text, const ECValue& value,
                       const IECTypeAdapterContext&,
                       const ECObjects::IECInstance*) const override {
    text.clear();
    return value.IsNull();
  }
};

// One instance serves all callers. It has no fields, so sharing it carries no state from one
// conversion to the next, and callers must not delete it.
PrimitiveAdapter& ThePrimitiveAdapter() {
  static PrimitiveAdapter adapter;
  return adapter;
}

NoTextAdapter& TheNoTextAdapter() {
  static NoTextAdapter adapter;
  return adapter;
}

// Keeps references, not copies, so the property and the instance must outlive the context.
// GetValueAsString meets this by using the context within a single call.
class StandaloneContext : public IDgnECTypeAdapterContext {
public:
  StandaloneContext(const ECObjects::ECProperty& property,
                    const ECObjects::IECInstance& instance)
      : m_property(property), m_instance(instance) {}
  const ECObjects::ECProperty& GetProperty() const override {
    return m_property;
  }
  const ECObjects::IECInstance& GetInstance() const override {
    return m_instance;
  }

private:
  const ECObjects::ECProperty& m_property;
  const ECObjects::IECInstance& m_instance;
};

} // namespace

// Uses the property and the instance alone; the other arguments are accepted and ignored.
RefCountedPtr<IDgnECTypeAdapterContext>
IDgnECTypeAdapterContext::CreateStandalone(
    const ECObjects::ECProperty& property,
    const ECObjects::IECInstance& instance, const wchar_t*, UInt32, DgnFile*,
    DgnModelRef*, ElementRef*) {
  return RefCountedPtr<IDgnECTypeAdapterContext>(
      new StandaloneContext(property, instance));
}

IDgnECTypeAdapter&
IDgnECTypeAdapter::GetForProperty(const ECObjects::ECProperty& property) {
  // Structs and whole arrays are not primitive and end up with the adapter that has no text for
  // them.
  if (property.GetIsPrimitive())
    return ThePrimitiveAdapter();
  return TheNoTextAdapter();
}

IDgnECTypeAdapter& IDgnECTypeAdapter::GetForArrayMember(
    const ECObjects::ArrayECProperty& property) {
  // Looks at the kind of the members, not at the array as a whole, so single members of a
  // primitive array do get text.
  if (property.GetKind() == ECObjects::ARRAYKIND_Primitive)
    return ThePrimitiveAdapter();
  return TheNoTextAdapter();
}

} // namespace DgnPlatform
} // namespace Bentley
