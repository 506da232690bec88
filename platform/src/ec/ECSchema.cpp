/*
 * Builds schemas, their classes and the properties of those, and finds each by name. A schema owns
 * its classes and a class owns its properties through unique pointers, so the raw pointers handed
 * out stay valid while the owner lives. Names are unique within their owner, which is checked by a
 * linear search before each addition. A class also carries an enabler that turns a property name
 * into its position, the index by which instances store values.
 */
#include "ECObjects/ECSchema.h"

#include <deque>
#include <mutex>

#include "ECObjects/ECInstance.h"

namespace ECObjects {

using Bentley::UInt32;
using Bentley::WString;

// --- Custom attributes ------------------------------------------------------

IECCustomAttributeContainer::IECCustomAttributeContainer() = default;
IECCustomAttributeContainer::~IECCustomAttributeContainer() = default;

// Attributes are matched by the name of their class alone, so equally named classes from two
// schemas count as the same attribute. The first match is the only one, since setting replaces an
// existing entry.
IECInstancePtr IECCustomAttributeContainer::GetCustomAttribute(
    const wchar_t* className) const {
  for (const IECInstancePtr& attribute : m_attributes)
    if (attribute->GetClass().GetName() == className)
      return attribute;
  return nullptr;
}

void IECCustomAttributeContainer::SetCustomAttribute(IECInstancePtr attribute) {
  // Dropping null here is what lets the loops over m_attributes dereference each entry without a
  // test.
  if (attribute == nullptr)
    return;
  for (IECInstancePtr& existing : m_attributes) {
    if (existing->GetClass().GetName() == attribute->GetClass().GetName()) {
      // Replacing in place keeps the position and leaves one entry per class name. The return is
      // needed because attribute has been moved from and must not be appended as well.
      existing = std::move(attribute);
      return;
    }
  }
  m_attributes.push_back(std::move(attribute));
}

// --- Properties ---------------------------------------------------------------

ECProperty::~ECProperty() = default;

// The cast gives null for a property of another kind, so callers use this method and the two below
// it as type tests.
const PrimitiveECProperty* ECProperty::GetAsPrimitiveProperty() const {
  return dynamic_cast<const PrimitiveECProperty*>(this);
}
const StructECProperty* ECProperty::GetAsStructProperty() const {
  return dynamic_cast<const StructECProperty*>(this);
}
const ArrayECProperty* ECProperty::GetAsArrayProperty() const {
  return dynamic_cast<const ArrayECProperty*>(this);
}

// Compares the whole access string with each property name, so a dotted path is not taken apart.
// The index is written only on success, and a null string ends as PropertyNotFound.
ECObjectsStatus ECEnabler::GetPropertyIndex(UInt32& index,
                                            const wchar_t* accessString) const {
  const Bentley::bvector<const ECProperty*>& properties =
      m_class.GetProperties();
  for (size_t i = 0; i < properties.size(); ++i) {
    if (accessString != nullptr && properties[i]->GetName() == accessString) {
      index = static_cast<UInt32>(i);
      return ECOBJECTS_STATUS_Success;
    }
  }
  return ECOBJECTS_STATUS_PropertyNotFound;
}

// The reverse of GetPropertyIndex: a position past the last property gives null instead of reading
// out of range.
const ECProperty* ECEnabler::GetProperty(UInt32 index) const {
  const Bentley::bvector<const ECProperty*>& properties =
      m_class.GetProperties();
  return index < properties.size() ? properties[index] : nullptr;
}

// --- Classes --------------------------------------------------------------------

ECClass::ECClass(const ECSchema& schema, WString name, bool isStruct)
    : m_schema(schema), m_name(std::move(name)), m_isStruct(isStruct),
      m_enabler(*this) {}

ECClass::~ECClass() = default;

// Add relies on this search to keep property names unique. A null name finds nothing.
const ECProperty* ECClass::GetPropertyP(const wchar_t* name) const {
  for (const ECProperty* property : m_order)
    if (name != nullptr && property->GetName() == name)
      return property;
  return nullptr;
}

// Common path of the four Create methods, which differ only in the property type and the extra
// constructor arguments. A name already taken by a property of whatever kind gives an error and
// leaves the caller's pointer as it was.
template <class Property, class... Args>
ECObjectsStatus ECClass::Add(Property*& property, const WString& name,
                             Args&&... args) {
  if (GetPropertyP(name.c_str()) != nullptr)
    return ECOBJECTS_STATUS_Error;
  auto made =
      std::make_unique<Property>(*this, name, std::forward<Args>(args)...);
  // The raw pointer must be read before the move below, which leaves made empty. m_order keeps the
  // creation order for lookups, while m_properties holds the ownership.
  property = made.get();
  m_order.push_back(made.get());
  m_properties.push_back(std::move(made));
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus ECClass::CreatePrimitiveProperty(PrimitiveECProperty*& property,
                                                 const WString& name,
                                                 PrimitiveType type) {
  return Add(property, name, type);
}

ECObjectsStatus ECClass::CreateStructProperty(StructECProperty*& property,
                                              const WString& name,
                                              const ECClass& structClass) {
  // A class not marked as a struct is refused before Add runs, so nothing is created and the
  // caller's pointer is unchanged.
  if (!structClass.GetIsStruct())
    return ECOBJECTS_STATUS_DataTypeMismatch;
  return Add(property, name, structClass);
}

ECObjectsStatus ECClass::CreateArrayProperty(ArrayECProperty*& property,
                                             const WString& name,
                                             PrimitiveType memberType) {
  return Add(property, name, memberType);
}

ECObjectsStatus ECClass::CreateStructArrayProperty(ArrayECProperty*& property,
                                                   const WString& name,
                                                   const ECClass& structClass) {
  if (!structClass.GetIsStruct())
    return ECOBJECTS_STATUS_DataTypeMismatch;
  // The type of the last argument, a class here and a PrimitiveType in CreateArrayProperty,
  // selects the constructor and with it the kind of member.
  return Add(property, name, structClass);
}

// --- Schemas ----------------------------------------------------------------------

ECSchema& ECSchema::CreateSchema(WString name) {
  // Every schema lives until the process ends; a deque never moves them.
  static std::mutex mutex;
  static std::deque<std::unique_ptr<ECSchema>> schemas;
  // The lock covers both the append and the call to back(), so a thread cannot receive a schema
  // that another one has just added.
  std::lock_guard<std::mutex> lock(mutex);
  // Names are not compared here: two calls with the same name create two separate schemas.
  schemas.emplace_back(new ECSchema(std::move(name)));
  return *schemas.back();
}

ECSchema::~ECSchema() = default;

// Struct and ordinary classes share one set of names, so creating a struct class fails if an
// ordinary class has its name. On failure ecClass is left untouched.
ECObjectsStatus ECSchema::Add(ECClass*& ecClass, const WString& name,
                              bool isStruct) {
  if (GetClassCP(name.c_str()) != nullptr)
    return ECOBJECTS_STATUS_Error;
  m_classes.push_back(std::make_unique<ECClass>(*this, name, isStruct));
  ecClass = m_classes.back().get();
  return ECOBJECTS_STATUS_Success;
}

ECObjectsStatus ECSchema::CreateClass(ECClass*& ecClass, const WString& name) {
  return Add(ecClass, name, false);
}

ECObjectsStatus ECSchema::CreateStructClass(ECClass*& ecClass,
                                            const WString& name) {
  return Add(ecClass, name, true);
}

// The schema keeps ownership of the class it returns. An unknown or null name gives null.
const ECClass* ECSchema::GetClassCP(const wchar_t* name) const {
  for (const std::unique_ptr<ECClass>& ecClass : m_classes)
    if (name != nullptr && ecClass->GetName() == name)
      return ecClass.get();
  return nullptr;
}

} // namespace ECObjects
