// ECValue: one EC value, as an instance answers it.
//
// A value is one of:
//  - uninitialised: a default-constructed ECValue (IsUninitialized, and
//    IsNull: it holds nothing);
//  - a primitive of one of the PrimitiveType kinds, or null of that kind
//    (IsNull; a null value answers its kind and the kind's zero);
//  - a struct: the struct instance (GetStruct), or null (no instance);
//  - an array: what IECInstance::GetValue answers for an array property as a
//    whole, its ArrayInfo (kind, member type, member count). The members are
//    read one by one with their index (IECInstance::GetValue with an array
//    index), each a primitive or a struct value.
// GetStruct answers the instance of a struct value and null for every other
// value, an array of structs included. A getter of another kind than the
// value's answers that kind's zero (0, false, an empty text, an invalid
// DateTime, the origin).
#pragma once

#include <variant>

#include "Bentley/DateTime.h"
#include "Bentley/WString.h"
#include "Bentley/bvector.h"
#include "ECObjects/ECObjects.h"
#include "Geom/DPoint2d.h"
#include "Geom/DPoint3d.h"

namespace ECObjects {

/// What an array value holds.
class DGNPLATFORM_EXPORT ArrayInfo {
public:
  ArrayInfo() = default;
  ArrayInfo(ArrayKind kind, PrimitiveType memberType, Bentley::UInt32 count)
      : m_kind(kind), m_memberType(memberType), m_count(count) {}

  ArrayKind GetKind() const { return m_kind; }
  bool IsPrimitiveArray() const { return m_kind == ARRAYKIND_Primitive; }
  bool IsStructArray() const { return m_kind == ARRAYKIND_Struct; }
  /// The members' type, for primitive arrays.
  PrimitiveType GetElementPrimitiveType() const { return m_memberType; }
  Bentley::UInt32 GetCount() const { return m_count; }

private:
  ArrayKind m_kind = ARRAYKIND_Primitive;
  PrimitiveType m_memberType = PRIMITIVETYPE_String;
  Bentley::UInt32 m_count = 0;
};

class DGNPLATFORM_EXPORT ECValue {
public:
  /// An uninitialised value.
  ECValue();
  /// A null value of `type`.
  explicit ECValue(PrimitiveType type);
  explicit ECValue(bool value);
  explicit ECValue(Bentley::Int32 value);
  explicit ECValue(Bentley::Int64 value);
  explicit ECValue(double value);
  explicit ECValue(const wchar_t* value);
  explicit ECValue(const Bentley::WString& value);
  explicit ECValue(const Bentley::DateTime& value);
  explicit ECValue(const Bentley::DPoint2d& value);
  explicit ECValue(const Bentley::DPoint3d& value);
  /// A binary value of these bytes.
  static ECValue FromBinary(Bentley::bvector<Bentley::Byte> bytes);
  /// A struct value; a null instance gives a null struct value.
  static ECValue FromStruct(IECInstancePtr instance);
  /// The value of a whole array.
  static ECValue FromArray(const ArrayInfo& info);

  ECValue(const ECValue& other);
  ECValue(ECValue&& other) noexcept;
  ECValue& operator=(const ECValue& other);
  ECValue& operator=(ECValue&& other) noexcept;
  ~ECValue();

  bool IsUninitialized() const { return m_kind == Kind::Uninitialized; }
  bool IsNull() const { return m_null; }
  bool IsPrimitive() const { return m_kind == Kind::Primitive; }
  bool IsStruct() const { return m_kind == Kind::Struct; }
  bool IsArray() const { return m_kind == Kind::Array; }
  /// The primitive kind (meaningful for primitive values only).
  PrimitiveType GetPrimitiveType() const { return m_type; }
  bool IsBinary() const { return IsOfType(PRIMITIVETYPE_Binary); }
  bool IsBoolean() const { return IsOfType(PRIMITIVETYPE_Boolean); }
  bool IsDateTime() const { return IsOfType(PRIMITIVETYPE_DateTime); }
  bool IsDouble() const { return IsOfType(PRIMITIVETYPE_Double); }
  bool IsInteger() const { return IsOfType(PRIMITIVETYPE_Integer); }
  bool IsLong() const { return IsOfType(PRIMITIVETYPE_Long); }
  bool IsPoint2D() const { return IsOfType(PRIMITIVETYPE_Point2D); }
  bool IsPoint3D() const { return IsOfType(PRIMITIVETYPE_Point3D); }
  bool IsString() const { return IsOfType(PRIMITIVETYPE_String); }

  bool GetBoolean() const;
  Bentley::Int32 GetInteger() const;
  Bentley::Int64 GetLong() const;
  double GetDouble() const;
  /// The text; an empty text for other kinds (never null).
  const wchar_t* GetString() const;
  Bentley::DateTime GetDateTime() const;
  Bentley::DPoint2d GetPoint2D() const;
  Bentley::DPoint3d GetPoint3D() const;
  const Bentley::bvector<Bentley::Byte>& GetBinary() const;
  /// The struct instance of a struct value; null otherwise.
  IECInstancePtr GetStruct() const;
  /// The array's info; an empty primitive array for other values.
  ArrayInfo GetArrayInfo() const { return m_array; }

private:
  enum class Kind { Uninitialized, Primitive, Struct, Array };
  using Data =
      std::variant<std::monostate, bool, Bentley::Int32, Bentley::Int64, double,
                   Bentley::WString, Bentley::DateTime, Bentley::DPoint2d,
                   Bentley::DPoint3d, Bentley::bvector<Bentley::Byte>>;

  bool IsOfType(PrimitiveType type) const {
    return m_kind == Kind::Primitive && m_type == type;
  }
  template <class T> ECValue(PrimitiveType type, T value);

  Kind m_kind = Kind::Uninitialized;
  PrimitiveType m_type = PRIMITIVETYPE_String;
  bool m_null = true;
  Data m_data;
  IECInstance* m_struct = nullptr; ///< holds one reference
  ArrayInfo m_array;
};

} // namespace ECObjects
