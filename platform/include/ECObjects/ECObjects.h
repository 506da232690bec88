// ECObjects: schemas, classes, properties, values, instances and type
// adapters of EC data, in namespace `ECObjects`.
//
//   ECSchema.h      ECSchema, ECClass, ECProperty and its three kinds,
//                   IECCustomAttributeContainer
//   ECValue.h       ECValue (every primitive kind, structs, arrays), ArrayInfo
//   ECInstance.h    IECInstance, StandaloneECInstance, ECEnabler,
//                   ECValueAccessor
//   ECTypeAdapter.h IECTypeAdapter, IECTypeAdapterContext (values as text)
//
// This header holds what they share: the status codes, the primitive types,
// the array kinds and the pointer names.
#pragma once

#include "Bentley/Bentley.h"
#include "Bentley/RefCounted.h"

namespace ECObjects {

class ArrayECProperty;
class ArrayInfo;
class ECClass;
class ECEnabler;
class ECProperty;
class ECSchema;
class ECValue;
class ECValueAccessor;
class IECCustomAttributeContainer;
class IECInstance;
class IECTypeAdapter;
class IECTypeAdapterContext;
class PrimitiveECProperty;
class StandaloneECInstance;
class StructECProperty;

using IECInstancePtr = Bentley::RefCountedPtr<IECInstance>;
using StandaloneECInstancePtr = Bentley::RefCountedPtr<StandaloneECInstance>;
using IECTypeAdapterContextPtr = Bentley::RefCountedPtr<IECTypeAdapterContext>;

/// The answer of the EC operations: 0 is success, anything else a failure.
enum ECObjectsStatus : int {
  ECOBJECTS_STATUS_Success = 0,
  ECOBJECTS_STATUS_PropertyNotFound =
      1, ///< no property answers to the access string
  ECOBJECTS_STATUS_IndexOutOfRange =
      2, ///< an array index past the members, or a bad property index
  ECOBJECTS_STATUS_DataTypeMismatch =
      3, ///< a value of another kind than the property's
  ECOBJECTS_STATUS_NotFound =
      4, ///< the asked-for text (a display label) is not there
  ECOBJECTS_STATUS_Error = 0x8000,
};

/// The primitive kinds of values.
enum PrimitiveType : int {
  PRIMITIVETYPE_Binary,
  PRIMITIVETYPE_Boolean,
  PRIMITIVETYPE_DateTime,
  PRIMITIVETYPE_Double,
  PRIMITIVETYPE_Integer, ///< 32-bit
  PRIMITIVETYPE_Long,    ///< 64-bit
  PRIMITIVETYPE_Point2D,
  PRIMITIVETYPE_Point3D,
  PRIMITIVETYPE_String,
};

/// What the members of an array are.
enum ArrayKind : int {
  ARRAYKIND_Primitive = 1,
  ARRAYKIND_Struct = 2,
};

} // namespace ECObjects
