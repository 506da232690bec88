//===- Variant.cpp - A value of one of a few types ------------------------===//

#include "vesk/api/Variant.h"

#include "vesk/api/StringUtil.h"

#include <string>

namespace Vesk {

Variant Variant::FromBool(bool value) { return Variant(Storage(value)); }
Variant Variant::FromInt64(std::int64_t value) {
  return Variant(Storage(value));
}
Variant Variant::FromDouble(double value) { return Variant(Storage(value)); }
Variant Variant::FromUTF8String(const UTF8String &value) {
  return Variant(Storage(value));
}
Variant Variant::FromUTF16String(const UTF16String &value) {
  return Variant(Storage(value));
}

VariantTypeEnum Variant::Type() const {
  return static_cast<VariantTypeEnum>(value.index());
}

bool Variant::AsBool() const {
  const bool *held = std::get_if<bool>(&value);
  return held ? *held : false;
}

std::int64_t Variant::AsInt64() const {
  const std::int64_t *held = std::get_if<std::int64_t>(&value);
  return held ? *held : 0;
}

double Variant::AsDouble() const {
  const double *held = std::get_if<double>(&value);
  return held ? *held : 0.0;
}

UTF8String Variant::AsUTF8String() const {
  const UTF8String *held = std::get_if<UTF8String>(&value);
  return held ? *held : UTF8String();
}

UTF16String Variant::AsUTF16String() const {
  const UTF16String *held = std::get_if<UTF16String>(&value);
  return held ? *held : UTF16String();
}

UTF8String Variant::ToString() const {
  switch (Type()) {
  case VariantTypeEnum::Bool:
    return AsBool() ? "true" : "false";
  case VariantTypeEnum::Int64:
    return UTF8String(std::to_string(AsInt64()));
  case VariantTypeEnum::Double:
    return StringUtil::FromDouble(AsDouble(), "%.17g");
  case VariantTypeEnum::UTF8Text:
    return AsUTF8String();
  case VariantTypeEnum::UTF16Text:
    return AsUTF16String().ToUTF8();
  case VariantTypeEnum::Empty:
    break;
  }
  return UTF8String();
}

} // namespace Vesk
