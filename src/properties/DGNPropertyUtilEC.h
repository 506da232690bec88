//===- DGNPropertyUtilEC.h - An element's EC instances as property tables -===//
//
// CollectECInstances searches the element's EC instances through the
// platform's EC manager and turns each into property tables:
//
// - The search flags follow the options' PropertySearchScope: 1 gives 6, 2
//   gives 2, 3 gives 4, any other value 0; no options give 4. An element
//   that carries an instance of LinearEntity2dInPlan of the civil geometry
//   schema is searched with 6 whatever the options say.
// - With flags 4, the first property is the single "Element ID" whose id is
//   the prefix itself and whose value is the element id (signed 64-bit).
// - Each element instance I (others are passed over) gives one table per
//   property group, in ascending group-name order (UTF16String::operator<),
//   id P + "_" + I's id + "_" + group name, label the group name, one column
//   per property (its display label) and one row. A property's group is the
//   one its "Category" custom attribute names (its "DisplayLabel", else the
//   name of its "Standard" value: -1 All, 0 Uncategorized, 1 General,
//   2 Extended, 4 Raw Data, 8 Geometry, 16 Groups, 32 Material,
//   64 Relationships); without one, or with another standard value, the
//   class's display label.
// - Properties named Faces, Vertices, Normals or Params, null properties and
//   values that cannot be read are left out. A value is the text of its
//   type adapter; a date-time a time (DGNPropertyUtilTime.h); an array of
//   one member that member's text, of more a nested table (primitive
//   members, columns name[0], name[1], ...) or the struct table of the
//   array value (which the platform answers for no array, so arrays of
//   several structs give no column); a struct a nested table whose columns
//   are the struct's property names. Nested tables take the id of their
//   owner followed directly by the property name.
//
// The search and each instance taken from it run under the crash guard
// (DGNCrashGuard.h): a memory fault there ends the search with the tables
// of the instances finished before it. Each null test runs under it too; a
// fault there reads the property anyway.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_PROPERTIES_DGNPROPERTYUTILEC_H
#define VESK_DGN_PROPERTIES_DGNPROPERTYUTILEC_H

#include "vesk/api/Strings.h"

#include "Bentley/WString.h"
#include "DgnPlatform/ElementHandle.h"
#include "ECObjects/ECInstance.h"

#include <cstdint>
#include <vector>

namespace Vesk {

class IProperty;
class IValue;
class PropertyTable;

namespace DGNPropertyUtil {

std::vector<IProperty *>
CollectECInstances(const UTF8String &prefix,
                   const Bentley::DgnPlatform::ElementHandle &element);

/// The group tables of one instance, under \p instancePrefix (P + "_" + I).
std::vector<IProperty *> ReadECInstance(ECObjects::IECInstancePtr instance,
                                        const UTF8String &instancePrefix);

/// Writes the group that the property's "Category" attribute names into
/// \p group; false when it names none (\p group unchanged).
bool GetPropertyCategory(const ECObjects::ECProperty *property,
                         UTF16String &group);

/// The value of an array property: null (no members, unreadable), a text
/// (one member) or a nested table.
IValue *ReadECArray(ECObjects::IECInstancePtr instance,
                    const ECObjects::ECProperty *property,
                    const UTF8String &ownerPrefix);

/// The table of a struct property's value, or null.
PropertyTable *ReadECStructProperty(ECObjects::IECInstancePtr instance,
                                    const ECObjects::ECProperty *property,
                                    const UTF8String &id);

/// The table of one struct instance.
PropertyTable *ReadECStruct(ECObjects::IECInstancePtr instance,
                            const UTF8String &id);

/// The display text of a property (\p asArrayMember false, \p arrayIndex -1)
/// or of an array member; false when there is none.
bool FormatECValue(Bentley::WString &text, ECObjects::IECInstance &instance,
                   const wchar_t *accessString, bool asArrayMember,
                   std::int32_t arrayIndex);

} // namespace DGNPropertyUtil

} // namespace Vesk

#endif // VESK_DGN_PROPERTIES_DGNPROPERTYUTILEC_H
