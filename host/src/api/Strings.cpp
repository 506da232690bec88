//===- Strings.cpp - UTF-8 and UTF-16 strings -----------------------------===//
//
// The conversions use utfcpp. Its checked converters throw on invalid
// input, so every input is first made valid: utf8::replace_invalid for
// UTF-8, and a scan that replaces lone surrogates (UTF-16) or surrogate and
// out-of-range code points (UTF-32) by U+FFFD.
//
//===----------------------------------------------------------------------===//

#include "vesk/api/Strings.h"

#include <utf8.h>

#include <cstring>
#include <iterator>
#include <ostream>

namespace Vesk {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// \p utf16 with every unpaired surrogate replaced by U+FFFD.
std::u16string PairSurrogates(const std::u16string &utf16) {
  std::u16string valid;
  valid.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t unit = utf16[i];
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1])) {
      valid += unit;
      valid += utf16[++i];
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      valid += static_cast<char16_t>(kReplacement);
    } else {
      valid += unit;
    }
  }
  return valid;
}

/// \p utf32 with every surrogate and every value above U+10FFFF replaced
/// by U+FFFD.
std::u32string ValidCodePoints(const std::u32string &utf32) {
  std::u32string valid(utf32);
  for (char32_t &point : valid)
    if (point > 0x10FFFF || IsHighSurrogate(point) || IsLowSurrogate(point))
      point = kReplacement;
  return valid;
}

std::string ValidUTF8(const std::string &utf8) {
  if (utf8::is_valid(utf8.begin(), utf8.end()))
    return utf8;
  std::string valid;
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(valid),
                        static_cast<utf8::uint32_t>(kReplacement));
  return valid;
}

std::u32string UTF8ToUTF32(const std::string &utf8) {
  std::string valid = ValidUTF8(utf8);
  std::u32string utf32;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(utf32));
  return utf32;
}

std::string UTF32ToUTF8(const std::u32string &utf32) {
  std::u32string valid = ValidCodePoints(utf32);
  std::string utf8;
  utf8::utf32to8(valid.begin(), valid.end(), std::back_inserter(utf8));
  return utf8;
}

} // namespace

std::u16string UTF8ToUTF16(const std::string &utf8) {
  std::string valid = ValidUTF8(utf8);
  std::u16string utf16;
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(utf16));
  return utf16;
}

std::string UTF16ToUTF8(const std::u16string &utf16) {
  std::u16string valid = PairSurrogates(utf16);
  std::string utf8;
  utf8::utf16to8(valid.begin(), valid.end(), std::back_inserter(utf8));
  return utf8;
}

std::u16string WideToUTF16(const std::wstring &wide) {
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    return PairSurrogates(std::u16string(wide.begin(), wide.end()));
  } else {
    std::u32string utf32(wide.begin(), wide.end());
    return UTF8ToUTF16(UTF32ToUTF8(utf32));
  }
}

std::wstring UTF16ToWide(const std::u16string &utf16) {
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    std::u16string valid = PairSurrogates(utf16);
    return std::wstring(valid.begin(), valid.end());
  } else {
    std::u32string utf32 = UTF8ToUTF32(UTF16ToUTF8(utf16));
    return std::wstring(utf32.begin(), utf32.end());
  }
}

std::string WideToUTF8(const std::wstring &wide) { return UTF16ToUTF8(WideToUTF16(wide)); }

std::wstring UTF8ToWide(const std::string &utf8) { return UTF16ToWide(UTF8ToUTF16(utf8)); }

UTF8String::UTF8String(const char *textValue) : text(textValue ? textValue : "") {}

UTF8String::UTF8String(const char *textValue, std::size_t length)
    : text(textValue ? std::string(textValue, length) : std::string()) {}

UTF8String::UTF8String(const UTF16String &utf16) : text(UTF16ToUTF8(utf16.Str())) {}

UTF16String UTF8String::ToUTF16() const { return UTF16String(*this); }

UTF16String::UTF16String(const char *utf8)
    : text(utf8 ? UTF8ToUTF16(utf8) : std::u16string()) {}

UTF16String::UTF16String(const char16_t *textValue)
    : text(textValue ? textValue : u"") {}

UTF16String::UTF16String(const wchar_t *wide)
    : text(wide ? WideToUTF16(wide) : std::u16string()) {}

UTF16String::UTF16String(const std::wstring &wide) : text(WideToUTF16(wide)) {}

UTF16String::UTF16String(const UTF8String &utf8) : text(UTF8ToUTF16(utf8.Str())) {}

UTF8String UTF16String::ToUTF8() const { return UTF8String(*this); }

std::wstring UTF16String::ToWide() const { return UTF16ToWide(text); }

UTF16String &UTF16String::LTrim(char16_t character) {
  text.erase(0, text.find_first_not_of(character));
  return *this;
}

UTF16String &UTF16String::RTrim(char16_t character) {
  std::size_t last = text.find_last_not_of(character);
  text.erase(last == npos ? 0 : last + 1);
  return *this;
}

std::ostream &operator<<(std::ostream &out, const UTF8String &text) {
  return out << text.Str();
}

std::ostream &operator<<(std::ostream &out, const UTF16String &text) {
  return out << text.ToUTF8().Str();
}

} // namespace Vesk
