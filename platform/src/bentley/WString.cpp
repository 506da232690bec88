/*
 * Converts wide strings to and from UTF-8 and UTF-16, and searches and compares them with or
 * without regard to case. Conversions meet at UTF-32: the input is decoded to code points, then
 * encoded for the target. Text that cannot be decoded becomes U+FFFD and raises no error. The
 * width of wchar_t, known at compile time, decides whether a wide string is treated as code points
 * or as UTF-16 units.
 */
#include "Bentley/WString.h"

#include <algorithm>
#include <cwctype>
#include <iterator>

#include <utf8.h>

namespace Bentley {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// UTF-16 to code points; an unpaired surrogate becomes U+FFFD.
std::u32string DecodeUtf16(std::u16string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    if (IsHighSurrogate(c) && i + 1 < text.size() &&
        IsLowSurrogate(text[i + 1])) {
      // Each half carries ten bits on top of 0x10000: D83D DE00 gives 0x10000 + (0x3D << 10) +
      // 0x200 = 0x1F600.
      out.push_back(0x10000 + ((c - 0xD800) << 10) +
                    (char32_t(text[i + 1]) - 0xDC00));
      // Skips the low half, which would otherwise come round again as unpaired and add a U+FFFD.
      ++i;
    } else if (IsHighSurrogate(c) || IsLowSurrogate(c)) {
      out.push_back(kReplacement);
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Code points to UTF-16; values that are not code points become U+FFFD.
std::u16string EncodeUtf16(std::u32string_view points) {
  std::u16string out;
  out.reserve(points.size());
  for (char32_t c : points) {
    if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
      c = kReplacement;
    if (c >= 0x10000) {
      // The reverse of decoding: 0x1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower
      // ten bits 0x200 give DE00.
      c -= 0x10000;
      out.push_back(char16_t(0xD800 + (c >> 10)));
      out.push_back(char16_t(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(char16_t(c));
    }
  }
  return out;
}

std::u32string ToCodePoints(const std::wstring& text) {
  if constexpr (sizeof(wchar_t) == 4) {
    return std::u32string(text.begin(), text.end());
  } else {
    return DecodeUtf16(std::u16string(text.begin(), text.end()));
  }
}

std::wstring FromCodePoints(std::u32string_view points) {
  if constexpr (sizeof(wchar_t) == 4) {
    return std::wstring(points.begin(), points.end());
  } else {
    std::u16string units = EncodeUtf16(points);
    return std::wstring(units.begin(), units.end());
  }
}

// Needed before utf32to8, which throws on invalid code points; a string of 32-bit wchar_t reaches
// it unchecked.
std::u32string SanitizeCodePoints(std::u32string points) {
  for (char32_t& c : points)
    if (c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c))
      c = kReplacement;
  return points;
}

wchar_t Fold(wchar_t c) {
  return static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
}

} // namespace

WString WString::FromUtf16(std::u16string_view text) {
  return WString(FromCodePoints(DecodeUtf16(text)));
}

WString WString::FromUtf8(std::string_view text) {
  std::string valid;
  // Malformed bytes are replaced first because utf8to32 throws on them.
  utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(valid),
                        kReplacement);
  std::u32string points;
  utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(points));
  return WString(FromCodePoints(points));
}

std::u16string WString::ToUtf16() const {
  return EncodeUtf16(ToCodePoints(*this));
}

std::string WString::ToUtf8() const {
  std::u32string points = SanitizeCodePoints(ToCodePoints(*this));
  std::string out;
  utf8::utf32to8(points.begin(), points.end(), std::back_inserter(out));
  return out;
}

WString& WString::AssignUtf16(std::u16string_view text) {
  return *this = FromUtf16(text);
}

WString& WString::AssignUtf8(std::string_view text) {
  return *this = FromUtf8(text);
}

bool WString::Contains(std::wstring_view needle) const {
  return find(needle) != npos;
}

bool WString::ContainsI(std::wstring_view needle) const {
  // For an empty needle std::search returns begin(), which in an empty string equals end() and
  // would read as no match.
  if (needle.empty())
    return true;
  auto match =
      std::search(begin(), end(), needle.begin(), needle.end(),
                  [](wchar_t a, wchar_t b) { return Fold(a) == Fold(b); });
  return match != end();
}

// Compares folded characters over the shorter length; if those are equal, the shorter string sorts
// first, so "ab" against "ABC" gives -1.
int WString::CompareToI(std::wstring_view other) const {
  size_t common = std::min(size(), other.size());
  for (size_t i = 0; i < common; ++i) {
    wchar_t a = Fold((*this)[i]);
    wchar_t b = Fold(other[i]);
    if (a != b)
      return a < b ? -1 : 1;
  }
  if (size() == other.size())
    return 0;
  return size() < other.size() ? -1 : 1;
}

} // namespace Bentley
