//===- vesk/api/Variant.h - A value of one of a few types -----------------===//
#ifndef VESK_API_VARIANT_H
#define VESK_API_VARIANT_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstdint>
#include <variant>

namespace Vesk {

/// The type held by a Variant.
enum class VariantTypeEnum : std::int32_t {
  Empty = 0,
  Bool = 1,
  Int64 = 2,
  Double = 3,
  UTF8Text = 4,
  UTF16Text = 5,
};

/// A value of one of a few types, or empty (the default). The As...
/// getters answer the held value when the type matches and a zero value
/// (false, 0, 0.0, "") otherwise.
class VESK_API_EXPORT Variant {
public:
  Variant() = default;

  static Variant FromBool(bool value);
  static Variant FromInt64(std::int64_t value);
  static Variant FromDouble(double value);
  static Variant FromUTF8String(const UTF8String &value);
  static Variant FromUTF16String(const UTF16String &value);

  VariantTypeEnum Type() const;
  bool IsEmpty() const { return Type() == VariantTypeEnum::Empty; }

  bool AsBool() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  UTF8String AsUTF8String() const;
  UTF16String AsUTF16String() const;

  /// The value as text: "true"/"false", the number in the "C" locale
  /// ("%lld", "%.17g"), the text itself (UTF-16 as UTF-8), or "" when empty.
  UTF8String ToString() const;

  friend bool operator==(const Variant &a, const Variant &b) {
    return a.value == b.value;
  }
  friend bool operator!=(const Variant &a, const Variant &b) {
    return !(a == b);
  }

private:
  using Storage = std::variant<std::monostate, bool, std::int64_t, double,
                               UTF8String, UTF16String>;
  explicit Variant(Storage initialValue) : value(std::move(initialValue)) {}

  Storage value;
};

} // namespace Vesk

#endif // VESK_API_VARIANT_H
