// WString: the Bentley wide string.
//
// A `std::wstring` with the few extra operations the platform's callers use:
// emptiness tests, case-insensitive search (`ContainsI`) and conversions to and
// from UTF-16 (`std::u16string`, which the host library holds) and UTF-8.
//
// wchar_t is 32 bits wide on this platform, so a WString holds UTF-32 code
// points; on a platform with a 16-bit wchar_t it holds UTF-16 code units and
// the UTF-16 conversions copy. Conversions never fail: an unpaired surrogate or
// a malformed UTF-8 sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

#include "Bentley/Bentley.h"

namespace Bentley {

class DGNPLATFORM_EXPORT WString : public std::wstring {
public:
  WString() = default;
  WString(const wchar_t* text) : std::wstring(text != nullptr ? text : L"") {}
  WString(const wchar_t* text, size_t length) : std::wstring(text, length) {}
  WString(std::wstring text) : std::wstring(std::move(text)) {}
  WString(std::wstring_view text) : std::wstring(text) {}

  /// Makes a WString from UTF-16 text.
  static WString FromUtf16(std::u16string_view text);
  /// Makes a WString from UTF-8 text.
  static WString FromUtf8(std::string_view text);

  /// The text as UTF-16.
  std::u16string ToUtf16() const;
  /// The text as UTF-8.
  std::string ToUtf8() const;

  /// Replaces the contents with UTF-16 text.
  WString& AssignUtf16(std::u16string_view text);
  /// Replaces the contents with UTF-8 text.
  WString& AssignUtf8(std::string_view text);

  /// The text, as a C string.
  const wchar_t* GetWCharCP() const { return c_str(); }

  /// True when `needle` occurs in the text, compared without regard to case.
  /// Case folding is simple (one code point to one code point, the C
  /// library's towlower); an empty needle is always contained.
  bool ContainsI(std::wstring_view needle) const;
  /// True when `needle` occurs in the text (case-sensitive).
  bool Contains(std::wstring_view needle) const;
  /// Case-insensitive comparison: <0, 0 or >0, like wcscmp.
  int CompareToI(std::wstring_view other) const;
  bool EqualsI(std::wstring_view other) const { return CompareToI(other) == 0; }
};

} // namespace Bentley
