//===- PropertyValues.cpp - Values of property objects --------------------===//

#include "vesk/api/PropertyValues.h"

#include <stdexcept>
#include <string>

namespace Vesk {

// Implements the typed values that properties hold: each value class reports its kind, renders
// itself as UTF-8 text and clones itself. The IValue defaults are the Unknown kind, an empty text
// and a null clone. ValueSet collects values in the order they are added and hands them out by
// index.
IValue::~IValue() = default;
ValueKindEnum IValue::Kind() const { return ValueKindEnum::Unknown; }
UTF8String IValue::ToString() const { return UTF8String(); }
// Null means that there is no copy, so code that clones through IValue must allow for it. The
// value classes below return an object made with new, which the caller must release.
IValue *IValue::Clone() const { return nullptr; }

ValueLong::~ValueLong() = default;
ValueKindEnum ValueLong::Kind() const { return ValueKindEnum::Long; }
UTF8String ValueLong::ToString() const {
  return UTF8String(std::to_string(value));
}
IValue *ValueLong::Clone() const { return new ValueLong(value); }

ValueUInt::~ValueUInt() = default;
ValueKindEnum ValueUInt::Kind() const { return ValueKindEnum::UInt; }
UTF8String ValueUInt::ToString() const {
  return UTF8String(std::to_string(value));
}
IValue *ValueUInt::Clone() const { return new ValueUInt(value); }

ValueWString::~ValueWString() = default;
ValueKindEnum ValueWString::Kind() const { return ValueKindEnum::WString; }
UTF8String ValueWString::ToString() const { return value.ToUTF8(); }
IValue *ValueWString::Clone() const { return new ValueWString(value); }

ValueAString::~ValueAString() = default;
ValueKindEnum ValueAString::Kind() const { return ValueKindEnum::AString; }
UTF8String ValueAString::ToString() const { return value; }
IValue *ValueAString::Clone() const { return new ValueAString(value); }

ValueTime::~ValueTime() = default;
ValueKindEnum ValueTime::Kind() const { return ValueKindEnum::Time; }
UTF8String ValueTime::ToString() const { return value.ToString(); }
IValue *ValueTime::Clone() const { return new ValueTime(value); }

ValueSet::ValueSet() = default;
ValueSet::~ValueSet() = default;

// Null is dropped without an error, so positions count only the values kept: after adding a, null
// and b, b is at index 1.
void ValueSet::AddValue(IValue *value) {
  if (value)
    values.emplace_back(value);
}

const IValue *ValueSet::At(std::size_t index) const {
  if (index >= values.size())
    throw std::out_of_range("ValueSet::At: index past the end");
  // The set keeps ownership, so the caller must not delete the result.
  return values[index].get();
}

} // namespace Vesk
