// The type adapters of DgnPlatform: the display text of EC values.
//
// One adapter per kind of value; GetForProperty picks the adapter of a
// property's values, GetForArrayMember that of an array's members. The
// texts (C locale, whatever the process's locale):
//   String      the text as it is
//   Integer,
//   Long        decimal
//   Double      the shortest decimal text that reads back as the same double
//               ("2.5", "0.1", "1e+300")
//   Boolean     "True" or "False"
//   DateTime    "YYYY-MM-DDThh:mm:ss", then ".mmm" when the milliseconds are
//               not 0, then "Z" for a UTC date-time; an invalid one has none
//   Point2D,
//   Point3D     the coordinates as doubles, joined with ","
//   Binary      none (ConvertToString answers false)
//   a null value of any kind: the empty text (true)
// Structs and whole arrays have no text: the adapter of a struct property,
// of a struct array's members, or of an array property as a whole answers
// false for every non-null value.
#pragma once

#include "DgnPlatform/DgnPlatform.h"
#include "ECObjects/ECSchema.h"
#include "ECObjects/ECTypeAdapter.h"

namespace Bentley {
namespace DgnPlatform {

class DGNPLATFORM_EXPORT IDgnECTypeAdapterContext
    : public ECObjects::IECTypeAdapterContext {
public:
  /// A context for one value of `property` on `instance` (both must outlive
  /// the context), read through
  /// `accessString`; `componentIndex` (all bits set: none) and the file,
  /// model and element it lies in (each may be null) are kept for adapters
  /// that format by them (none here does).
  static RefCountedPtr<IDgnECTypeAdapterContext>
  CreateStandalone(const ECObjects::ECProperty& property,
                   const ECObjects::IECInstance& instance,
                   const wchar_t* accessString, UInt32 componentIndex,
                   DgnFile* file, DgnModelRef* modelRef, ElementRef* element);
};

using IDgnECTypeAdapterContextPtr = RefCountedPtr<IDgnECTypeAdapterContext>;

class DGNPLATFORM_EXPORT IDgnECTypeAdapter : public ECObjects::IECTypeAdapter {
public:
  /// The adapter of the property's values.
  static IDgnECTypeAdapter&
  GetForProperty(const ECObjects::ECProperty& property);
  /// The adapter of the array's members.
  static IDgnECTypeAdapter&
  GetForArrayMember(const ECObjects::ArrayECProperty& property);
};

} // namespace DgnPlatform
} // namespace Bentley
