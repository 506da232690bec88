/*
 * Wraps a stored EC instance together with the id of its host element and its position there.
 * Value, null and label queries go straight to the stored instance. Text conversion is the longer
 * path: it finds the property by index, reads the value, picks a type adapter and lets that
 * adapter write the text. The element variant also reports each null query on a known property
 * before passing it on.
 */
#include "DgnPlatform/DgnECInstance.h"

#include <string>

#include "DgnPlatform/DgnECTypeAdapter.h"
#include "DgnPlatformStandIn/FaultInjection.h"

namespace Bentley {
namespace DgnPlatform {

using ECObjects::ECObjectsStatus;
using ECObjects::ECValue;

DgnECInstance::DgnECInstance(ECObjects::IECInstancePtr stored, ElementId hostId,
                             size_t position)
    : m_stored(std::move(stored)), m_hostId(hostId), m_position(position) {}

DgnECInstance::~DgnECInstance() = default;

// The base class is not an element instance, so callers must be ready for null.
DgnElementECInstance* DgnECInstance::GetAsElementInstance() { return nullptr; }

WString DgnECInstance::GetInstanceId() const {
  WString id = m_stored->GetInstanceId();
  if (!id.empty())
    return id;
  // Fallback for a stored instance without an id: host 42 and position 0 give "42:0". It relies on
  // the position staying the same between queries.
  return WString::FromUtf8(std::to_string(m_hostId) + ":" +
                           std::to_string(m_position));
}

ECObjectsStatus
DgnECInstance::IsPropertyNull(bool& isNull, const wchar_t* accessString) const {
  return m_stored->IsPropertyNull(isNull, accessString);
}

ECObjectsStatus DgnECInstance::GetValue(ECValue& value,
                                        const wchar_t* accessString) const {
  return m_stored->GetValue(value, accessString);
}

ECObjectsStatus DgnECInstance::GetValue(ECValue& value,
                                        const wchar_t* accessString,
                                        UInt32 arrayIndex) const {
  return m_stored->GetValue(value, accessString, arrayIndex);
}

ECObjectsStatus DgnECInstance::GetDisplayLabel(WString& label) const {
  return m_stored->GetDisplayLabel(label);
}

StatusInt DgnECInstance::GetValueAsString(WString& text, UInt32 propertyIndex,
                                          bool useArrayIndex,
                                          UInt32 arrayIndex) const {
  // Cleared first, so that a failure before conversion does not leave the caller's old text
  // behind.
  text.clear();
  const ECObjects::ECProperty* property =
      GetEnabler().GetProperty(propertyIndex);
  if (property == nullptr)
    return ERROR;
  const wchar_t* name = property->GetName().c_str();
  ECValue value;
  ECObjectsStatus status =
      useArrayIndex ? GetValue(value, name, arrayIndex) : GetValue(value, name);
  if (status != ECObjects::ECOBJECTS_STATUS_Success)
    return ERROR;
  const ECObjects::ArrayECProperty* array = property->GetAsArrayProperty();
  // A single array member needs the adapter for its member kind; the adapter for the whole array
  // has no text for a non-null value. An array index given for a property that is not an array
  // falls back to the property's own adapter.
  IDgnECTypeAdapter& adapter =
      useArrayIndex && array != nullptr
          ? IDgnECTypeAdapter::GetForArrayMember(*array)
          : IDgnECTypeAdapter::GetForProperty(*property);
  IDgnECTypeAdapterContextPtr context =
      IDgnECTypeAdapterContext::CreateStandalone(
          *property, *this, name, 0xFFFFFFFF, nullptr, nullptr, nullptr);
  // A null value converts to empty text with SUCCESS, so callers cannot tell it from an empty
  // string here.
  return adapter.ConvertToString(text, value, *context) ? SUCCESS : ERROR;
}

ECObjectsStatus
DgnElementECInstance::IsPropertyNull(bool& isNull,
                                     const wchar_t* accessString) const {
  UInt32 index = 0;
  // The index is looked up just for the report. An unknown name skips the report, and the base
  // call still supplies the status.
  if (GetEnabler().GetPropertyIndex(index, accessString) ==
      ECObjects::ECOBJECTS_STATUS_Success)
    standin::faults::Hit(standin::faults::Site::IsPropertyNull,
                         GetHostElementId(), index);
  return DgnECInstance::IsPropertyNull(isNull, accessString);
}

} // namespace DgnPlatform
} // namespace Bentley
