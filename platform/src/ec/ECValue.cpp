/*
 * Holds one value that is a primitive, a struct or an array description, together with a null
 * flag. Primitive data sits in a variant, while a struct is a raw pointer on which the value
 * itself keeps one reference. Copying therefore adds a reference, moving hands it over and
 * destruction releases it. The getters convert nothing and fall back to a default when the variant
 * holds another type.
 */
#include "ECObjects/ECValue.h"

#include <utility>

#include "ECObjects/ECInstance.h"

namespace ECObjects {

using Bentley::bvector;
using Bentley::Byte;
using Bentley::DateTime;
using Bentley::DPoint2d;
using Bentley::DPoint3d;
using Bentley::Int32;
using Bentley::Int64;
using Bentley::WString;

namespace {

// A mismatch gives T{} without an error: GetInteger on a value made from the double 2.5 returns 0,
// not 2. Callers that must tell this from a real zero have to look at the type and null flag
// first.
template <class T>
T Get(const std::variant<std::monostate, bool, Int32, Int64, double, WString,
                         DateTime, DPoint2d, DPoint3d, bvector<Byte>>& data) {
  const T* value = std::get_if<T>(&data);
  return value != nullptr ? *value : T{};
}

} // namespace

ECValue::ECValue() = default;

// Gives the value a type but no data, so the getters return their defaults.
ECValue::ECValue(PrimitiveType type) : m_kind(Kind::Primitive), m_type(type) {}

// The public constructors and FromBinary pass through here, which sets the type tag, the data and
// the cleared null flag together.
template <class T>
ECValue::ECValue(PrimitiveType type, T value)
    : m_kind(Kind::Primitive), m_type(type), m_null(false),
      m_data(std::move(value)) {}

ECValue::ECValue(bool value) : ECValue(PRIMITIVETYPE_Boolean, value) {}
ECValue::ECValue(Int32 value) : ECValue(PRIMITIVETYPE_Integer, value) {}
ECValue::ECValue(Int64 value) : ECValue(PRIMITIVETYPE_Long, value) {}
ECValue::ECValue(double value) : ECValue(PRIMITIVETYPE_Double, value) {}
ECValue::ECValue(const wchar_t* value)
    : ECValue(PRIMITIVETYPE_String, WString(value)) {}
ECValue::ECValue(const WString& value) : ECValue(PRIMITIVETYPE_String, value) {}
ECValue::ECValue(const DateTime& value)
    : ECValue(PRIMITIVETYPE_DateTime, value) {}
ECValue::ECValue(const DPoint2d& value)
    : ECValue(PRIMITIVETYPE_Point2D, value) {}
ECValue::ECValue(const DPoint3d& value)
    : ECValue(PRIMITIVETYPE_Point3D, value) {}

ECValue ECValue::FromBinary(bvector<Byte> bytes) {
  return ECValue(PRIMITIVETYPE_Binary, std::move(bytes));
}

ECValue ECValue::FromStruct(IECInstancePtr instance) {
  ECValue value;
  value.m_kind = Kind::Struct;
  value.m_null = instance == nullptr;
  value.m_struct = instance.get();
  // The reference is taken by hand because instance gives up its own when it goes out of scope.
  if (value.m_struct != nullptr)
    value.m_struct->AddRef();
  return value;
}

// Only the description is stored; the value holds no array members.
ECValue ECValue::FromArray(const ArrayInfo& info) {
  ECValue value;
  value.m_kind = Kind::Array;
  value.m_null = false;
  value.m_array = info;
  return value;
}

ECValue::ECValue(const ECValue& other)
    : m_kind(other.m_kind), m_type(other.m_type), m_null(other.m_null),
      m_data(other.m_data), m_struct(other.m_struct), m_array(other.m_array) {
  if (m_struct != nullptr)
    m_struct->AddRef();
}

// The exchange leaves other without a struct, so its destructor does not release the reference
// this value has taken over.
ECValue::ECValue(ECValue&& other) noexcept
    : m_kind(other.m_kind), m_type(other.m_type), m_null(other.m_null),
      m_data(std::move(other.m_data)),
      m_struct(std::exchange(other.m_struct, nullptr)), m_array(other.m_array) {
}

ECValue& ECValue::operator=(const ECValue& other) {
  // The copy takes its reference before the old struct is released, which keeps self-assignment
  // correct. The move then selects the other operator; without it this one would call itself
  // forever.
  ECValue copy(other);
  return *this = std::move(copy);
}

ECValue& ECValue::operator=(ECValue&& other) noexcept {
  // Without this test a self-move would release the reference and still keep the pointer.
  if (this == &other)
    return *this;
  if (m_struct != nullptr)
    m_struct->Release();
  m_kind = other.m_kind;
  m_type = other.m_type;
  m_null = other.m_null;
  m_data = std::move(other.m_data);
  m_struct = std::exchange(other.m_struct, nullptr);
  m_array = other.m_array;
  return *this;
}

ECValue::~ECValue() {
  if (m_struct != nullptr)
    m_struct->Release();
}

bool ECValue::GetBoolean() const { return Get<bool>(m_data); }
Int32 ECValue::GetInteger() const { return Get<Int32>(m_data); }
Int64 ECValue::GetLong() const { return Get<Int64>(m_data); }
double ECValue::GetDouble() const { return Get<double>(m_data); }
DateTime ECValue::GetDateTime() const { return Get<DateTime>(m_data); }
DPoint2d ECValue::GetPoint2D() const { return Get<DPoint2d>(m_data); }
DPoint3d ECValue::GetPoint3D() const { return Get<DPoint3d>(m_data); }

// The returned pointer belongs to this value and must not be used after the value is changed or
// destroyed.
const wchar_t* ECValue::GetString() const {
  const WString* text = std::get_if<WString>(&m_data);
  return text != nullptr ? text->c_str() : L"";
}

const bvector<Byte>& ECValue::GetBinary() const {
  static const bvector<Byte> kNone;
  const bvector<Byte>* bytes = std::get_if<bvector<Byte>>(&m_data);
  return bytes != nullptr ? *bytes : kNone;
}

IECInstancePtr ECValue::GetStruct() const { return IECInstancePtr(m_struct); }

} // namespace ECObjects
