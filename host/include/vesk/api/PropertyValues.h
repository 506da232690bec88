//===- vesk/api/PropertyValues.h - Values of property objects -------------===//
//
// The values a property holds. Containers own what they are given: a
// ValueSet deletes its values, a PropertySingle its value, a PropertyTable
// its rows. Values are not copyable; Clone() gives a deep copy.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_PROPERTYVALUES_H
#define VESK_API_PROPERTYVALUES_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"
#include "vesk/api/Time.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Vesk {

/// The class of a value.
enum class ValueKindEnum : std::int32_t {
  Unknown = 0,
  Long = 1,
  UInt = 2,
  WString = 3,
  AString = 4,
  Time = 5,
  Table = 6,
};

/// The base of every property value.
class VESK_API_EXPORT IValue {
public:
  IValue() = default;
  IValue(const IValue &) = delete;
  IValue &operator=(const IValue &) = delete;
  virtual ~IValue();

  virtual ValueKindEnum Kind() const;
  /// The value as UTF-8 text ("" for a table).
  virtual UTF8String ToString() const;
  /// A deep copy; null for kinds that cannot be copied.
  virtual IValue *Clone() const;
};

/// A signed 64-bit integer.
class VESK_API_EXPORT ValueLong : public IValue {
public:
  explicit ValueLong(std::int64_t initialValue) : value(initialValue) {}
  ~ValueLong() override;
  std::int64_t Value() const { return value; }
  ValueKindEnum Kind() const override;
  UTF8String ToString() const override;
  IValue *Clone() const override;

private:
  std::int64_t value;
};

/// An unsigned 32-bit integer.
class VESK_API_EXPORT ValueUInt : public IValue {
public:
  explicit ValueUInt(std::uint32_t initialValue) : value(initialValue) {}
  ~ValueUInt() override;
  std::uint32_t Value() const { return value; }
  ValueKindEnum Kind() const override;
  UTF8String ToString() const override;
  IValue *Clone() const override;

private:
  std::uint32_t value;
};

/// A UTF-16 text.
class VESK_API_EXPORT ValueWString : public IValue {
public:
  explicit ValueWString(const UTF16String &initialValue)
      : value(initialValue) {}
  ~ValueWString() override;
  const UTF16String &Value() const { return value; }
  ValueKindEnum Kind() const override;
  UTF8String ToString() const override;
  IValue *Clone() const override;

private:
  UTF16String value;
};

/// A narrow (UTF-8 or ASCII) text, such as Base64 data.
class VESK_API_EXPORT ValueAString : public IValue {
public:
  explicit ValueAString(const UTF8String &initialValue) : value(initialValue) {}
  ~ValueAString() override;
  const UTF8String &Value() const { return value; }
  ValueKindEnum Kind() const override;
  UTF8String ToString() const override;
  IValue *Clone() const override;

private:
  UTF8String value;
};

/// A calendar time.
class VESK_API_EXPORT ValueTime : public IValue {
public:
  explicit ValueTime(const Time &initialValue) : value(initialValue) {}
  ~ValueTime() override;
  const Time &Value() const { return value; }
  ValueKindEnum Kind() const override;
  UTF8String ToString() const override;
  IValue *Clone() const override;

private:
  Time value;
};

/// An ordered list of values, such as one row of a table; owns its values.
class VESK_API_EXPORT ValueSet {
public:
  ValueSet();
  ValueSet(const ValueSet &) = delete;
  ValueSet &operator=(const ValueSet &) = delete;
  ~ValueSet();

  /// Appends \p value and takes ownership; a null value is ignored.
  void AddValue(IValue *value);
  std::size_t Size() const { return values.size(); }
  /// The value at \p index; throws std::out_of_range past the end.
  const IValue *At(std::size_t index) const;

private:
  std::vector<std::unique_ptr<IValue>> values;
};

} // namespace Vesk

#endif // VESK_API_PROPERTYVALUES_H
