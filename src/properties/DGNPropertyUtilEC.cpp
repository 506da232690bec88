//===- DGNPropertyUtilEC.cpp - An element's EC instances as property tables ===//

#include "properties/DGNPropertyUtilEC.h"

#include "model/DGNCrashGuard.h"
#include "producer/DGNProducerImpl.h"
#include "properties/DGNPropertyUtilTime.h"

#include "vesk/api/NumericConverter.h"
#include "vesk/api/Property.h"
#include "vesk/api/PropertyValues.h"
#include "vesk/api/StringUtil.h"

#include "DgnPlatform/DgnECManager.h"
#include "DgnPlatform/DgnECTypeAdapter.h"

#include <map>
#include <memory>

namespace Vesk {

using namespace Bentley::DgnPlatform;
using ECObjects::ECObjectsStatus;
using ECObjects::ECProperty;
using ECObjects::ECValue;
using ECObjects::IECInstance;
using ECObjects::IECInstancePtr;

namespace {

// Searches an element for EC instances and converts each into one-row tables, one per property
// group. CollectECInstances picks the flags and runs the search, ReadFoundInstances walks the
// results, and ReadECInstance sorts the properties of one instance into groups. Arrays and structs
// recurse through ReadECArray, ReadECStructProperty and ReadECStruct, so a cell may itself hold a
// table. An id prefix is passed down and lengthened at each level. Values that cannot be read
// mostly come back as null or false, and the callers then leave out the column.
constexpr ECObjectsStatus Success = ECObjects::ECOBJECTS_STATUS_Success;

UTF16String Utf16(const std::wstring &text) { return UTF16String(text); }
UTF8String Utf8(const std::wstring &text) { return UTF16String(text).ToUTF8(); }

// --- The search -------------------------------------------------------------

// The query flags the options select.
std::uint32_t QueryFlags() {
  // The options belong to the current producer, so the answer can differ between calls; without a
  // producer or options it equals that of Scope3.
  DGNProducerImpl *producer = DGNProducerImpl::Current();
  if (producer == nullptr || producer->options == nullptr)
    return 4;
  switch (producer->options->PropertySearchScope()) {
  case PropertySearchScopeEnum::Scope1:
    return 6;
  case PropertySearchScopeEnum::Scope2:
    return 2;
  case PropertySearchScopeEnum::Scope3:
    return 4;
  default:
    return 0;
  }
}

// Whether the element carries an instance of the civil geometry class.
bool HasCivilGeometry(const DgnECManager &manager,
                      const FindInstancesScope &scope) {
  // Only the presence of a first result matters here; the instances found by this probe are not
  // read.
  ECQueryPtr probe = ECQuery::CreateQuery(L"Bentley_Civil__Model_Geometry",
                                          L"LinearEntity2dInPlan", false);
  DgnECInstanceIterable found = manager.FindInstances(scope, *probe, nullptr);
  return found.begin() != found.end();
}

PropertySingle *ElementIdProperty(const UTF8String &prefix,
                                  const ElementHandle &element) {
  const UTF16String label("Element ID");
  auto *property = new PropertySingle(
      prefix, label,
      new ValueLong(static_cast<std::int64_t>(element.GetElementId())));
  property->SetLabel(label);
  return property;
}

// Appends the tables of every element instance the search finds; stops at a
// memory fault in the search or in taking an instance from it.
void ReadFoundInstances(const UTF8String &prefix,
                        const FindInstancesScope &scope, const ECQuery &query,
                        std::vector<IProperty *> &out) {
  const DgnECManager &manager = DgnECManager::GetManager();
  // Declared outside the guarded lambda so that the result outlives it. If the search faults, the
  // function returns with the list as the caller passed it, for example still holding the Element
  // ID.
  DgnECInstanceIterable found;
  if (!DGNCrashGuard::Run(
          [&] { found = manager.FindInstances(scope, query, nullptr); }))
    return;
  const DgnECInstanceIterable::const_iterator end = found.end();
  for (DgnECInstanceIterable::const_iterator it = found.begin(); it != end;
       ++it) {
    DgnECInstance *instance = nullptr;
    // Dereferencing the iterator is what fetches the instance, so it is guarded. A fault ends the
    // whole walk, while an instance that is merely not an element instance is skipped below.
    if (!DGNCrashGuard::Run([&] { instance = *it; }))
      return;
    DgnElementECInstance *elementInstance =
        instance != nullptr ? instance->GetAsElementInstance() : nullptr;
    if (elementInstance == nullptr)
      continue;
    // With prefix "P" and instance id "I" this gives "P_I"; ReadECInstance then adds the group, as
    // in "P_I_General".
    const UTF8String instancePrefix =
        prefix + "_" + Utf8(elementInstance->GetInstanceId());
    for (IProperty *property :
         DGNPropertyUtil::ReadECInstance(elementInstance, instancePrefix))
      out.push_back(property);
  }
}

// --- One instance -------------------------------------------------------------

// The columns and values gathered for one property group.
struct PropertyGroup {
  // Both vectors grow only through Add, so labels[i] always describes values[i]; GroupTable relies
  // on their equal length.
  std::vector<UTF16String> labels;
  std::vector<std::unique_ptr<IValue>> values;

  // Takes ownership of the value, which stays with the group until GroupTable hands it to a row.
  void Add(const UTF16String &label, IValue *value) {
    labels.push_back(label);
    values.emplace_back(value);
  }
};

PropertyTable *MakeTable(const UTF8String &id, const UTF16String &label) {
  auto *table = new PropertyTable(id, label);
  table->SetLabel(label);
  return table;
}

// A table of one row from a group's columns and values.
PropertyTable *GroupTable(const UTF8String &id, const UTF16String &label,
                          PropertyGroup &group) {
  PropertyTable *table = MakeTable(id, label);
  auto *row = new ValueSet;
  for (std::size_t i = 0; i < group.labels.size(); ++i) {
    table->AddColumnName(group.labels[i]);
    // Releasing moves the value out of the group and leaves a null behind, so a group can be
    // turned into a table only once.
    row->AddValue(group.values[i].release());
  }
  table->AddRow(row);
  return table;
}

// The comparison is exact and case-sensitive, and it applies to the properties of the top-level
// instance only; members of nested structs are not filtered by name.
bool IsLeftOut(const std::wstring &name) {
  return name == L"Faces" || name == L"Vertices" || name == L"Normals" ||
         name == L"Params";
}

// Whether the instance's null test says the property is null; a failing
// test or a memory fault inside it says it is not.
bool IsKnownNull(const IECInstance &instance, const wchar_t *name) {
  // Both the status and the flag must agree before a property is dropped. When the test is
  // inconclusive, ReadECInstance goes on and checks the value itself.
  bool isNull = false;
  ECObjectsStatus status = ECObjects::ECOBJECTS_STATUS_Error;
  if (!DGNCrashGuard::Run(
          [&] { status = instance.IsPropertyNull(isNull, name); }))
    return false;
  return status == Success && isNull;
}

// The value of one property for its group's row, or null to leave it out.
IValue *PropertyValue(const IECInstancePtr &instance,
                      const ECProperty &property, std::uint32_t index,
                      const ECValue &value, const UTF8String &instancePrefix) {
  // The order of the tests decides the form of the cell: array, struct, date-time, and text for
  // all the rest. ReadECArray appends the property name to the prefix itself, whereas the struct
  // reader expects the finished id, which is why only that call adds the name.
  if (value.IsArray())
    return DGNPropertyUtil::ReadECArray(instance, &property, instancePrefix);
  if (value.IsStruct()) {
    if (value.GetStruct() == nullptr)
      return nullptr;
    return DGNPropertyUtil::ReadECStructProperty(
        instance, &property, instancePrefix + Utf8(property.GetName()));
  }
  if (value.IsDateTime())
    return new ValueTime(
        Time(DGNPropertyUtil::DateTimeFields(value.GetDateTime())));
  // The text comes from the platform instance and is looked up by property index. An instance of
  // another kind still yields a cell, with empty text, so its column remains.
  Bentley::WString text;
  if (const auto *dgnInstance =
          dynamic_cast<const DgnECInstance *>(instance.get()))
    dgnInstance->GetValueAsString(text, index, false,
                                  0); // a failure leaves the empty text
  return new ValueWString(Utf16(text));
}

} // namespace

std::vector<IProperty *>
DGNPropertyUtil::CollectECInstances(const UTF8String &prefix,
                                    const ElementHandle &element) {
  std::vector<IProperty *> out;
  if (!element.IsValid())
    return out;
  const DgnECManager &manager = DgnECManager::GetManager();
  FindInstancesScopePtr scope = FindInstancesScope::CreateScope(
      element, FindInstancesScopeOption(1, true));
  // The civil geometry probe runs after the options are read and overrides them. This also affects
  // the Element ID: options giving 4 would add it, but a civil element changes to 6 and goes
  // without.
  std::uint32_t flags = QueryFlags();
  if (HasCivilGeometry(manager, *scope))
    flags = 6;
  ECQueryPtr query =
      ECQuery::CreateQuery(static_cast<ECQueryProcessFlags>(flags));
  // Must come before the search so that the Element ID is first in the list; it is added even if
  // the search finds nothing or faults.
  if (flags == 4)
    out.push_back(ElementIdProperty(prefix, element));
  ReadFoundInstances(prefix, *scope, *query, out);
  return out;
}

std::vector<IProperty *>
DGNPropertyUtil::ReadECInstance(IECInstancePtr instance,
                                const UTF8String &instancePrefix) {
  std::vector<IProperty *> out;
  if (instance == nullptr)
    return out;
  const ECObjects::ECClass &ecClass = instance->GetClass();
  const UTF16String defaultGroup = Utf16(ecClass.GetDisplayLabel());
  // An ordered map, so the tables come out sorted by group name, while the columns inside each
  // keep the order in which the class lists its properties.
  std::map<UTF16String, PropertyGroup> groups;
  for (const ECProperty *property : ecClass.GetProperties()) {
    const wchar_t *name = property->GetName().c_str();
    if (IsLeftOut(property->GetName()) || IsKnownNull(*instance, name))
      continue;
    // Starts with the class label because GetPropertyCategory leaves the group untouched when it
    // finds no name; its return value is therefore not needed here.
    UTF16String group = defaultGroup;
    GetPropertyCategory(property, group);
    std::uint32_t index = 0;
    if (instance->GetEnabler().GetPropertyIndex(index, name) != Success)
      continue;
    ECValue value;
    // Null is tested again because IsKnownNull answers false when its own test fails.
    if (instance->GetValue(value, name) != Success || value.IsUninitialized() ||
        value.IsNull())
      continue;
    // The group entry is created only once there is a cell for it, so a group whose properties
    // were all left out produces no empty table.
    if (IValue *cell =
            PropertyValue(instance, *property, index, value, instancePrefix))
      groups[group].Add(Utf16(property->GetDisplayLabel()), cell);
  }
  for (auto &[name, group] : groups)
    out.push_back(
        GroupTable(instancePrefix + "_" + name.ToUTF8(), name, group));
  return out;
}

bool DGNPropertyUtil::GetPropertyCategory(const ECProperty *property,
                                          UTF16String &group) {
  if (property == nullptr)
    return false;
  IECInstancePtr category = property->GetCustomAttribute(L"Category");
  if (category == nullptr)
    return false;
  bool isNull = true;
  ECValue value;
  // A readable, non-null text label wins. If any of these checks fails, control falls through to
  // the standard number instead of giving up.
  if (category->IsPropertyNull(isNull, L"DisplayLabel") == Success && !isNull &&
      category->GetValue(value, L"DisplayLabel") == Success &&
      value.IsString()) {
    group = Utf16(value.GetString());
    return true;
  }
  if (category->IsPropertyNull(isNull, L"Standard") != Success || isNull)
    return false;
  if (category->GetValue(value, L"Standard") != Success || !value.IsInteger())
    return false;
  static const std::map<int, const char *> standardGroups = {
      {-1, "All"},     {0, "Uncategorized"}, {1, "General"},
      {2, "Extended"}, {4, "Raw Data"},      {8, "Geometry"},
      {16, "Groups"},  {32, "Material"},     {64, "Relationships"}};
  // The numbers are looked up as whole values, not as combined bits: 8 gives "Geometry", but 9 is
  // not in the table. In that case the group keeps its name and the result is still true.
  auto standard = standardGroups.find(value.GetInteger());
  if (standard != standardGroups.end())
    group = UTF16String(standard->second);
  return true;
}

IValue *DGNPropertyUtil::ReadECArray(IECInstancePtr instance,
                                     const ECProperty *property,
                                     const UTF8String &ownerPrefix) {
  if (instance == nullptr || property == nullptr)
    return nullptr;
  const wchar_t *name = property->GetName().c_str();
  ECValue value;
  if (instance->GetValue(value, name) != Success || value.IsUninitialized() ||
      value.IsNull())
    return nullptr;
  const std::uint32_t count = value.GetArrayInfo().GetCount();
  if (count == 0)
    return nullptr;
  Bentley::WString text;
  // A single member becomes plain text before the kind of array is looked at, so this path serves
  // arrays of any kind. If its text cannot be formatted, there is no cell at all.
  if (count == 1)
    return FormatECValue(text, *instance, name, true, 0)
               ? new ValueWString(Utf16(text))
               : nullptr;
  // No separator is added: owner "P_I" and property "Points" give "P_IPoints".
  const UTF8String arrayId = ownerPrefix + Utf8(property->GetName());
  const ECObjects::ArrayECProperty *array = property->GetAsArrayProperty();
  if (array == nullptr)
    return nullptr;
  if (array->GetKind() == ECObjects::ARRAYKIND_Struct) {
    IECInstancePtr structInstance = value.GetStruct();
    return structInstance != nullptr ? ReadECStruct(structInstance, arrayId)
                                     : nullptr;
  }
  if (array->GetKind() != ECObjects::ARRAYKIND_Primitive)
    return nullptr;
  PropertyGroup members;
  for (std::uint32_t i = 0; i < count; ++i) {
    // The text is reused between members, so it is cleared first; otherwise a member that fails to
    // format could show the text of the one before it.
    text.clear();
    FormatECValue(text, *instance, name, true,
                  NumericConverter::UIntToInt(i)); // a failure leaves ""
    // Every member gets a column, even one that failed, so the index in the heading matches the
    // position. Three members of "Points" give Points[0], Points[1] and Points[2].
    members.Add(Utf16(property->GetName()) + UTF16String("[") +
                    UTF16String(StringUtil::FromUnsignedlong(i, "%lu")) +
                    UTF16String("]"),
                new ValueWString(Utf16(text)));
  }
  return GroupTable(arrayId, Utf16(property->GetName()), members);
}

PropertyTable *DGNPropertyUtil::ReadECStructProperty(IECInstancePtr instance,
                                                     const ECProperty *property,
                                                     const UTF8String &id) {
  if (instance == nullptr || property == nullptr)
    return nullptr;
  ECValue value;
  // Only a failed read is tested here; a value that holds no struct is caught by the null instance
  // below.
  if (instance->GetValue(value, property->GetName().c_str()) != Success)
    return nullptr;
  IECInstancePtr structInstance = value.GetStruct();
  return structInstance != nullptr ? ReadECStruct(structInstance, id) : nullptr;
}

PropertyTable *DGNPropertyUtil::ReadECStruct(IECInstancePtr instance,
                                             const UTF8String &id) {
  Bentley::WString label;
  instance->GetDisplayLabel(label);
  // An instance without a display label falls back to its class name, so the table is not left
  // unlabelled in that case.
  if (label.empty())
    label = instance->GetClass().GetName();
  PropertyGroup columns;
  // Members nest to any depth, and each level lengthens the id: struct id "P_IShape" with a struct
  // member "Origin" gives "P_IShapeOrigin". A member without a value adds no column, and a struct
  // with none still yields a table with an empty row.
  for (const ECProperty *property : instance->GetClass().GetProperties()) {
    const UTF16String name = Utf16(property->GetName());
    if (property->GetIsArray()) {
      if (IValue *value = ReadECArray(instance, property, id))
        columns.Add(name, value);
    } else if (property->GetIsStruct()) {
      if (IValue *value = ReadECStructProperty(instance, property,
                                               id + Utf8(property->GetName())))
        columns.Add(name, value);
    } else {
      Bentley::WString text;
      if (FormatECValue(text, *instance, property->GetName().c_str(), false,
                        -1))
        columns.Add(name, new ValueWString(Utf16(text)));
    }
  }
  return GroupTable(id, Utf16(label), columns);
}

bool DGNPropertyUtil::FormatECValue(Bentley::WString &text,
                                    IECInstance &instance,
                                    const wchar_t *accessString,
                                    bool asArrayMember,
                                    std::int32_t arrayIndex) {
  const ECObjects::ECEnabler &enabler = instance.GetEnabler();
  std::uint32_t index = 0;
  if (enabler.GetPropertyIndex(index, accessString) != Success)
    return false;
  ECObjects::ECValueAccessor accessor;
  // The accessor combines the property index with the array position; callers pass -1 for a
  // property that is not an array and the zero-based member index otherwise.
  accessor.PushLocation(enabler, NumericConverter::UIntToInt(index),
                        arrayIndex);
  const ECProperty *property = accessor.DeepestLocation().GetECProperty();
  // The caller's expectation must match the property: an array asked for as a plain value, or a
  // plain property asked for as a member, is refused.
  if (property == nullptr || property->GetIsArray() != asArrayMember)
    return false;
  ECValue value;
  if (instance.GetValueUsingAccessor(value, accessor) != Success)
    return false;
  const ECObjects::ArrayECProperty *array = property->GetAsArrayProperty();
  // A member is formatted by the adapter for the array's members, not by the one for the array
  // property as a whole.
  IDgnECTypeAdapter &adapter =
      asArrayMember && array != nullptr
          ? IDgnECTypeAdapter::GetForArrayMember(*array)
          : IDgnECTypeAdapter::GetForProperty(*property);
  IDgnECTypeAdapterContextPtr context =
      IDgnECTypeAdapterContext::CreateStandalone(*property, instance,
                                                 accessString, 0xFFFFFFFF,
                                                 nullptr, nullptr, nullptr);
  return adapter.ConvertToString(text, value, *context, nullptr);
}

} // namespace Vesk
