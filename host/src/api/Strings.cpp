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

// Converts text between UTF-8, UTF-16 and wide strings, and builds, trims and prints the two
// string classes on top of that. UTF-16 is the middle form: conversions between UTF-8 and wide
// strings pass through it. The classes place their characters in a holder through Share() and
// change them through Own(), while a null or empty C string leaves the holder in its default
// state.
constexpr char32_t kReplacement = 0xFFFD;

// In a valid pair the high unit comes first and the low unit follows.
bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

/// \p utf16 with every unpaired surrogate replaced by U+FFFD.
std::u16string PairSurrogates(const std::u16string &utf16) {
  std::u16string valid;
  valid.reserve(utf16.size());
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    char16_t unit = utf16[i];
    // The bounds test comes before the look at the next unit, so a high surrogate at the very end
    // counts as unpaired. D83D DE00 is kept, while D83D 0041 becomes FFFD 0041.
    if (IsHighSurrogate(unit) && i + 1 < utf16.size() &&
        IsLowSurrogate(utf16[i + 1])) {
      valid += unit;
      // Advances past the low unit, which the next round would otherwise replace as unpaired.
      valid += utf16[++i];
    } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
      valid += static_cast<char16_t>(kReplacement);
    } else {
      valid += unit;
    }
  }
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

} // namespace

std::u16string UTF8ToUTF16(const std::string &utf8) {
  std::u16string utf16;
  // Enough for valid text, because UTF-16 never needs more units than UTF-8 needs bytes: 1 to 3
  // bytes make one unit and 4 bytes make two.
  utf16.reserve(utf8.size());
  // The unchecked converter does no validation of its own, so it may run only after this test.
  // Other input is repaired first and takes the checked path.
  if (utf8::is_valid(utf8.begin(), utf8.end())) {
    utf8::unchecked::utf8to16(utf8.begin(), utf8.end(),
                              std::back_inserter(utf16));
    return utf16;
  }
  const std::string valid = ValidUTF8(utf8);
  utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(utf16));
  return utf16;
}

std::string UTF16ToUTF8(const std::u16string &utf16) {
  std::u16string valid = PairSurrogates(utf16);
  std::string utf8;
  // Only a starting size: U+20AC is one unit here but three bytes in UTF-8, and the string grows
  // as needed.
  utf8.reserve(valid.size());
  utf8::utf16to8(valid.begin(), valid.end(), std::back_inserter(utf8));
  return utf8;
}

std::u16string WideToUTF16(const std::wstring &wide) {
  // Chosen at compile time: wchar_t has 16 bits on Windows and 32 bits on Linux, where one unit
  // holds a whole code point.
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    return PairSurrogates(std::u16string(wide.begin(), wide.end()));
  } else {
    // Each code point straight to its UTF-16 units.
    std::u16string utf16;
    utf16.reserve(wide.size());
    for (wchar_t unit : wide) {
      // The unsigned type turns a negative wchar_t into a value above 0x10FFFF, so the range test
      // below catches it as well.
      char32_t point = static_cast<char32_t>(unit);
      if (point > 0x10FFFF || IsHighSurrogate(point) || IsLowSurrogate(point))
        point = kReplacement;
      if (point < 0x10000) {
        utf16 += static_cast<char16_t>(point);
      } else {
        // Splits the 20 bits that remain into two halves of 10. U+1F600 leaves 0xF600, whose upper
        // half 0x3D gives D83D and lower half 0x200 gives DE00.
        point -= 0x10000;
        utf16 += static_cast<char16_t>(0xD800 + (point >> 10));
        utf16 += static_cast<char16_t>(0xDC00 + (point & 0x3FF));
      }
    }
    return utf16;
  }
}

std::wstring UTF16ToWide(const std::u16string &utf16) {
  const std::u16string valid = PairSurrogates(utf16);
  if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
    return std::wstring(valid.begin(), valid.end());
  } else {
    // Surrogate pairs, all paired now, to their code points.
    std::wstring wide;
    wide.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
      const char32_t unit = valid[i];
      if (IsHighSurrogate(unit)) {
        // PairSurrogates has ensured that a low unit follows each high one, so this step stays
        // within the string. D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is 0x1F600.
        const char32_t low = valid[++i];
        wide += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) +
                                     (low - 0xDC00));
      } else {
        wide += static_cast<wchar_t>(unit);
      }
    }
    return wide;
  }
}

std::string WideToUTF8(const std::wstring &wide) {
  return UTF16ToUTF8(WideToUTF16(wide));
}

std::wstring UTF8ToWide(const std::string &utf8) {
  return UTF16ToWide(UTF8ToUTF16(utf8));
}

// Returns one static string, so the reference does not depend on the lifetime of any object.
const std::string &UTF8String::Empty() {
  static const std::string empty;
  return empty;
}

std::string &UTF8String::Own() { return text.Own(); }

UTF8String::UTF8String(const char *textValue)
    : text(textValue && *textValue ? Share(std::string(textValue))
                                   : decltype(text)()) {}

// The text needs no terminator, and zero bytes within \p length are kept.
UTF8String::UTF8String(const char *textValue, std::size_t length)
    : text(textValue && length != 0 ? Share(std::string(textValue, length))
                                    : decltype(text)()) {}

UTF8String::UTF8String(const UTF16String &utf16)
    : text(Share(UTF16ToUTF8(utf16.Str()))) {}

UTF16String UTF8String::ToUTF16() const { return UTF16String(*this); }

const std::u16string &UTF16String::Empty() {
  static const std::u16string empty;
  return empty;
}

std::u16string &UTF16String::Own() { return text.Own(); }

UTF16String::UTF16String(const char *utf8)
    : text(utf8 && *utf8 ? Share(UTF8ToUTF16(utf8)) : decltype(text)()) {}

UTF16String::UTF16String(const char16_t *textValue)
    : text(textValue && *textValue ? Share(std::u16string(textValue))
                                   : decltype(text)()) {}

UTF16String::UTF16String(const wchar_t *wide)
    : text(wide && *wide ? Share(WideToUTF16(wide)) : decltype(text)()) {}

UTF16String::UTF16String(const std::wstring &wide)
    : text(Share(WideToUTF16(wide))) {}

UTF16String::UTF16String(const UTF8String &utf8)
    : text(Share(UTF8ToUTF16(utf8.Str()))) {}

UTF8String UTF16String::ToUTF8() const { return UTF8String(*this); }

std::wstring UTF16String::ToWide() const { return UTF16ToWide(Str()); }

// Not finding another character means that the text is empty or consists only of \p character, so
// it is cleared. Own() is called only when there is something to erase: trimming 'x' from "xxab"
// finds index 2 and removes two units.
UTF16String &UTF16String::LTrim(char16_t character) {
  const std::size_t first = Str().find_first_not_of(character);
  if (first == npos)
    Clear();
  else if (first != 0)
    Own().erase(0, first);
  return *this;
}

// The mirror of LTrim: for "abxx" the last unit to keep is at 1, so erasing starts at 2.
UTF16String &UTF16String::RTrim(char16_t character) {
  const std::size_t last = Str().find_last_not_of(character);
  if (last == npos)
    Clear();
  else if (last + 1 != Length())
    Own().erase(last + 1);
  return *this;
}

std::ostream &operator<<(std::ostream &out, const UTF8String &text) {
  return out << text.Str();
}

// Written as UTF-8, since the stream takes narrow characters.
std::ostream &operator<<(std::ostream &out, const UTF16String &text) {
  return out << text.ToUTF8().Str();
}

} // namespace Vesk
