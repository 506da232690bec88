/*
 * Stores the property values of one instance of an EC class and reads or writes them by access
 * string. A standalone instance keeps one slot per class property, in the class's order, so the
 * index the enabler finds for a name serves both the property list and the slots. A write is
 * checked against the property's type before the slot changes. Array members must first be added
 * and can then be set by index. An accessor of depth one is reduced to the same lookup by name.
 */
#include "ECObjects/ECInstance.h"

namespace ECObjects {

using Bentley::UInt32;
using Bentley::WString;

// --- ECValueAccessor -----------------------------------------------------------

const ECProperty* ECValueAccessor::Location::GetECProperty() const {
  // A negative index has to be caught before the cast, which would turn -1 into 4294967295.
  if (m_enabler == nullptr || m_propertyIndex < 0)
    return nullptr;
  return m_enabler->GetProperty(static_cast<UInt32>(m_propertyIndex));
}

const ECValueAccessor::Location& ECValueAccessor::DeepestLocation() const {
  // The static object gives an empty accessor something lasting to refer to; a reference to a
  // local would dangle on return.
  static const Location kNowhere;
  return m_locations.empty() ? kNowhere : m_locations.back();
}

// --- IECInstance -------------------------------------------------------------------

IECInstance::~IECInstance() = default;

ECObjectsStatus
IECInstance::GetValueUsingAccessor(ECValue& value,
                                   const ECValueAccessor& accessor) const {
  // Only a path of exactly one location is resolved; empty and deeper paths give an error.
  if (accessor.GetDepth() != 1)
    return ECOBJECTS_STATUS_Error;
  const ECValueAccessor::Location& location = accessor.DeepestLocation();
  // Enablers are compared by address, so an accessor built on another enabler is refused even if
  // it has a property of the same name.
  if (location.GetEnabler() != &GetEnabler())
    return ECOBJECTS_STATUS_Error;
  const ECProperty* property = location.GetECProperty();
  if (property == nullptr)
    return ECOBJECTS_STATUS_IndexOutOfRange;
  // A negative array index means the location names the property as a whole; zero and above pick
  // one member.
  if (location.GetArrayIndex() < 0)
    return GetValue(value, property->GetName().c_str());
  return GetValue(value, property->GetName().c_str(),
                  static_cast<UInt32>(location.GetArrayIndex()));
}

// --- StandaloneECInstance ----------------------------------------------------------

namespace {

// Whether `value` may be stored where values of the primitive `type` or of
// the struct class `structClass` (one of the two) go.
bool Fits(const ECValue& value, const PrimitiveType* type,
          const ECClass* structClass) {
  // The types must be equal, as nothing is converted: a value made from an Int32 is tagged Integer
  // and does not fit a Long property.
  if (type != nullptr)
    return value.IsPrimitive() && value.GetPrimitiveType() == *type;
  if (!value.IsStruct())
    return false;
  // A null struct fits whatever the struct class is. Otherwise both must be the very same class
  // object, so an equally named class from another schema is refused.
  IECInstancePtr instance = value.GetStruct();
  return instance == nullptr || &instance->GetClass() == structClass;
}

} // namespace

// Starts each primitive or struct slot as a null of its own kind, so a read before the first write
// still reports the right type. Array slots keep their content in members instead. The slots are
// sized once, here, so the class must have all its properties before an instance is created.
StandaloneECInstance::StandaloneECInstance(const ECClass& ecClass)
    : m_class(ecClass), m_slots(ecClass.GetProperties().size()) {
  for (size_t i = 0; i < m_slots.size(); ++i) {
    const ECProperty& property = *ecClass.GetProperties()[i];
    if (const PrimitiveECProperty* primitive =
            property.GetAsPrimitiveProperty())
      m_slots[i].value = ECValue(primitive->GetType());
    else if (property.GetIsStruct())
      m_slots[i].value = ECValue::FromStruct(nullptr);
  }
}

StandaloneECInstancePtr StandaloneECInstance::Create(const ECClass& ecClass) {
  return StandaloneECInstancePtr(new StandaloneECInstance(ecClass));
}

// Resolves an access string to its slot and, through the second parameter, its property. On
// failure it returns null and leaves property untouched, so callers must test the slot before
// using the property.
const StandaloneECInstance::Slot*
StandaloneECInstance::Find(const wchar_t* accessString,
                           const ECProperty*& property) const {
  UInt32 index = 0;
  if (GetEnabler().GetPropertyIndex(index, accessString) !=
      ECOBJECTS_STATUS_Success)
    return nullptr;
  property = m_class.GetProperties()[index];
  return &m_slots[index];
}

StandaloneECInstance::Slot*
StandaloneECInstance::Find(const wchar_t* accessString,
                           const ECProperty*& property) {
  // The const overload does the search. Casting const away again is valid because this overload is
  // called on a non-const object.
  return const_cast<Slot*>(static_cast<const StandaloneECInstance*>(this)->Find(
      accessString, property));
}

ECObjectsStatus StandaloneECInstance::SetValue(const wchar_t* accessString,
                                               const ECValue& value) {
  const ECProperty* property = nullptr;
  Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  // An array cannot be assigned as a whole; its members are set one by one through the overload
  // with an index.
  if (property->GetIsArray())
    return ECOBJECTS_STATUS_DataTypeMismatch;
  const PrimitiveECProperty* primitive = property->GetAsPrimitiveProperty();
  // The String fallback is never compared: for a property that is not primitive, Fits receives a
  // null type pointer and goes by the struct class.
  PrimitiveType type =
      primitive != nullptr ? primitive->GetType() : PRIMITIVETYPE_String;
  const StructECProperty* structProperty = property->GetAsStructProperty();
  if (!Fits(value, primitive != nullptr ? &type : nullptr,
            structProperty != nullptr ? &structProperty->GetType() : nullptr))
    return ECOBJECTS_STATUS_DataTypeMismatch;
  slot->value = value;
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus StandaloneECInstance::SetValue(const wchar_t* accessString,
                                               const ECValue& value,
                                               UInt32 arrayIndex) {
  const ECProperty* property = nullptr;
  Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  const ArrayECProperty* array = property->GetAsArrayProperty();
  if (array == nullptr)
    return ECOBJECTS_STATUS_DataTypeMismatch;
  // Setting never grows the array: after AddArrayElements with a count of 3 on an empty array,
  // indexes 0 to 2 can be set and 3 is out of range.
  if (arrayIndex >= slot->members.size())
    return ECOBJECTS_STATUS_IndexOutOfRange;
  PrimitiveType type = array->GetPrimitiveElementType();
  bool primitive = array->GetKind() == ARRAYKIND_Primitive;
  if (!Fits(value, primitive ? &type : nullptr, array->GetStructElementType()))
    return ECOBJECTS_STATUS_DataTypeMismatch;
  slot->members[arrayIndex] = value;
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus
StandaloneECInstance::AddArrayElements(const wchar_t* accessString,
                                       UInt32 count) {
  const ECProperty* property = nullptr;
  Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  const ArrayECProperty* array = property->GetAsArrayProperty();
  if (array == nullptr)
    return ECOBJECTS_STATUS_DataTypeMismatch;
  // New members are nulls of the member type, so they can be read before they are set. Existing
  // members keep their indexes: adding 2 to an array of 3 creates indexes 3 and 4.
  ECValue member = array->GetKind() == ARRAYKIND_Primitive
                       ? ECValue(array->GetPrimitiveElementType())
                       : ECValue::FromStruct(nullptr);
  slot->members.insert(slot->members.end(), count, member);
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus
StandaloneECInstance::IsPropertyNull(bool& isNull,
                                     const wchar_t* accessString) const {
  const ECProperty* property = nullptr;
  const Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  // An array never counts as null, not even with no members.
  isNull = !property->GetIsArray() && slot->value.IsNull();
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus
StandaloneECInstance::GetValue(ECValue& value,
                               const wchar_t* accessString) const {
  const ECProperty* property = nullptr;
  const Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  const ArrayECProperty* array = property->GetAsArrayProperty();
  if (array == nullptr) {
    value = slot->value;
    return ECOBJECTS_STATUS_Success;
  }
  // Without an index, an array yields only its description: kind, element type and current member
  // count. The members are fetched through the overload with an index.
  value = ECValue::FromArray(
      ArrayInfo(array->GetKind(), array->GetPrimitiveElementType(),
                static_cast<UInt32>(slot->members.size())));
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus StandaloneECInstance::GetValue(ECValue& value,
                                               const wchar_t* accessString,
                                               UInt32 arrayIndex) const {
  const ECProperty* property = nullptr;
  const Slot* slot = Find(accessString, property);
  if (slot == nullptr)
    return ECOBJECTS_STATUS_PropertyNotFound;
  if (!property->GetIsArray())
    return ECOBJECTS_STATUS_DataTypeMismatch;
  if (arrayIndex >= slot->members.size())
    return ECOBJECTS_STATUS_IndexOutOfRange;
  value = slot->members[arrayIndex];
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus StandaloneECInstance::GetDisplayLabel(WString& label) const {
  // The label is assigned before the status is chosen, so on NotFound the caller's string has been
  // overwritten with an empty one.
  label = m_label;
  return m_label.empty() ? ECOBJECTS_STATUS_NotFound : ECOBJECTS_STATUS_Success;
}

} // namespace ECObjects
