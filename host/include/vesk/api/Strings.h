//===- vesk/api/Strings.h - UTF-8 and UTF-16 strings ----------------------===//
//
// UTF8String carries ids, keys, type ids and messages; UTF16String carries
// display names and paths. Both are values over the standard strings whose
// copies share one text: copying a string (an object's id into a registry
// key, a child id, a layer's member list) costs a reference count, not a
// copy of the text, so an id is stored once however many holders it has.
// Changing a string whose text is shared gives it a text of its own first
// (copy on write; SharedText.h). The empty string holds no text. Copies may be read from
// several threads at once; one string object is changed by one thread.
//
// Conversion between the two encodings (and to and from wchar_t text, which
// is UTF-16 on Windows and UTF-32 elsewhere) never fails: every invalid
// sequence (bad UTF-8 bytes, a lone surrogate, a code point above U+10FFFF)
// becomes one U+FFFD REPLACEMENT CHARACTER.
//
// Conversions between the two classes are explicit, so that an expression
// never silently mixes encodings; both accept a narrow literal, which is read
// as UTF-8.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_STRINGS_H
#define VESK_API_STRINGS_H

#include "vesk/Export.h"
#include "vesk/api/SharedText.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <utility>

namespace Vesk {

class UTF16String;

/// A UTF-8 encoded string.
class VESK_API_EXPORT UTF8String {
public:
  static constexpr std::size_t npos = std::string::npos;

  UTF8String() = default;
  UTF8String(const char *text);
  UTF8String(const char *text, std::size_t length);
  UTF8String(const std::string &textValue)
      : text(Share(std::string(textValue))) {}
  UTF8String(std::string &&textValue) : text(Share(std::move(textValue))) {}
  /// Converts UTF-16 to UTF-8.
  explicit UTF8String(const UTF16String &text);

  /// The converted text.
  UTF16String ToUTF16() const;

  const std::string &Str() const { return text ? *text : Empty(); }
  const char *c_str() const { return Str().c_str(); }
  std::size_t Length() const { return text ? text->size() : 0; }
  bool IsEmpty() const { return !text || text->empty(); }
  void Clear() { text.reset(); }

  /// Position of the first \p needle at or after \p from, or npos.
  std::size_t Find(const UTF8String &needle, std::size_t from = 0) const {
    return Str().find(needle.Str(), from);
  }
  /// The low 32 bits of std::hash of the text, as the registry and the test
  /// kit's walker key ids. Worked out once per shared text: the copies of
  /// an id share it.
  std::uint32_t Hash32() const {
    const auto hashOf = [](const std::string &value) {
      return static_cast<std::uint32_t>(std::hash<std::string>()(value));
    };
    return text ? text.Hash(hashOf) : hashOf(Empty());
  }
  /// <0, 0, >0 as this text sorts before, equal to or after \p other
  /// (byte order, which for UTF-8 is code point order).
  int Compare(const UTF8String &other) const {
    return Str().compare(other.Str());
  }

  UTF8String &operator+=(const UTF8String &more) {
    if (!more.IsEmpty())
      Own() += more.Str();
    return *this;
  }
  UTF8String &operator+=(const char *more) {
    Own() += more;
    return *this;
  }
  UTF8String &operator+=(char more) {
    Own() += more;
    return *this;
  }

  friend UTF8String operator+(UTF8String left, const UTF8String &right) {
    left += right;
    return left;
  }
  friend UTF8String operator+(UTF8String left, const char *right) {
    left += right;
    return left;
  }
  friend UTF8String operator+(const char *left, const UTF8String &right) {
    return UTF8String(left) + right;
  }
  friend bool operator==(const UTF8String &a, const UTF8String &b) {
    return a.text == b.text || a.Str() == b.Str();
  }
  friend bool operator!=(const UTF8String &a, const UTF8String &b) {
    return !(a == b);
  }
  friend bool operator<(const UTF8String &a, const UTF8String &b) {
    return a.Str() < b.Str();
  }
  friend bool operator>(const UTF8String &a, const UTF8String &b) {
    return a.Str() > b.Str();
  }
  friend bool operator<=(const UTF8String &a, const UTF8String &b) {
    return a.Str() <= b.Str();
  }
  friend bool operator>=(const UTF8String &a, const UTF8String &b) {
    return a.Str() >= b.Str();
  }
  friend bool operator==(const UTF8String &a, const char *b) {
    return a.Str() == b;
  }
  friend bool operator!=(const UTF8String &a, const char *b) {
    return a.Str() != b;
  }
  friend bool operator==(const char *a, const UTF8String &b) {
    return b.Str() == a;
  }
  friend bool operator!=(const char *a, const UTF8String &b) {
    return b.Str() != a;
  }

private:
  static const std::string &Empty();
  static SharedText<std::string> Share(std::string &&value) {
    return value.empty() ? SharedText<std::string>()
                         : SharedText<std::string>(std::move(value));
  }
  /// The text, made this string's own; never shared afterwards until copied.
  std::string &Own();

  /// Shared by the copies of this string; never changed while shared.
  SharedText<std::string> text;
};

class VESK_API_EXPORT UTF16String {
public:
  static constexpr std::size_t npos = std::u16string::npos;

  UTF16String() = default;
  /// Reads \p utf8 as UTF-8.
  UTF16String(const char *utf8);
  UTF16String(const char16_t *text);
  /// Reads wchar_t text (UTF-16 or UTF-32, as wchar_t is wide).
  UTF16String(const wchar_t *text);
  UTF16String(const std::u16string &textValue)
      : text(Share(std::u16string(textValue))) {}
  UTF16String(std::u16string &&textValue) : text(Share(std::move(textValue))) {}
  explicit UTF16String(const std::wstring &text);
  /// Converts UTF-8 to UTF-16.
  explicit UTF16String(const UTF8String &text);

  /// The converted text.
  UTF8String ToUTF8() const;
  /// The text as wchar_t text (UTF-16 or UTF-32, as wchar_t is wide).
  std::wstring ToWide() const;

  const std::u16string &Str() const { return text ? *text : Empty(); }
  const char16_t *c_str() const { return Str().c_str(); }
  /// Number of UTF-16 code units.
  std::size_t Length() const { return text ? text->size() : 0; }
  bool IsEmpty() const { return !text || text->empty(); }
  void Clear() { text.reset(); }

  /// Position of the first \p needle at or after \p from, or npos.
  std::size_t Find(const UTF16String &needle, std::size_t from = 0) const {
    return Str().find(needle.Str(), from);
  }
  /// <0, 0, >0 as this text sorts before, equal to or after \p other
  /// (code unit order).
  int Compare(const UTF16String &other) const {
    return Str().compare(other.Str());
  }

  /// Removes every leading \p character; returns this string.
  UTF16String &LTrim(char16_t character);
  /// Removes every trailing \p character; returns this string.
  UTF16String &RTrim(char16_t character);

  UTF16String &operator+=(const UTF16String &more) {
    if (!more.IsEmpty())
      Own() += more.Str();
    return *this;
  }
  UTF16String &operator+=(char16_t more) {
    Own() += more;
    return *this;
  }

  friend UTF16String operator+(UTF16String left, const UTF16String &right) {
    left += right;
    return left;
  }
  friend bool operator==(const UTF16String &a, const UTF16String &b) {
    return a.text == b.text || a.Str() == b.Str();
  }
  friend bool operator!=(const UTF16String &a, const UTF16String &b) {
    return !(a == b);
  }
  friend bool operator<(const UTF16String &a, const UTF16String &b) {
    return a.Str() < b.Str();
  }
  friend bool operator>(const UTF16String &a, const UTF16String &b) {
    return a.Str() > b.Str();
  }
  friend bool operator<=(const UTF16String &a, const UTF16String &b) {
    return a.Str() <= b.Str();
  }
  friend bool operator>=(const UTF16String &a, const UTF16String &b) {
    return a.Str() >= b.Str();
  }

private:
  static const std::u16string &Empty();
  static SharedText<std::u16string> Share(std::u16string &&value) {
    return value.empty() ? SharedText<std::u16string>()
                         : SharedText<std::u16string>(std::move(value));
  }
  /// The text, made this string's own; never shared afterwards until copied.
  std::u16string &Own();

  /// Shared by the copies of this string; never changed while shared.
  SharedText<std::u16string> text;
};

VESK_API_EXPORT std::u16string UTF8ToUTF16(const std::string &utf8);
/// Converts UTF-16 to UTF-8; lone surrogates become U+FFFD.
VESK_API_EXPORT std::string UTF16ToUTF8(const std::u16string &utf16);
/// Converts wchar_t text (UTF-16 where wchar_t is 16-bit, UTF-32 where it is
/// 32-bit) to UTF-16.
VESK_API_EXPORT std::u16string WideToUTF16(const std::wstring &wide);
/// Converts UTF-16 to wchar_t text.
VESK_API_EXPORT std::wstring UTF16ToWide(const std::u16string &utf16);
/// Converts wchar_t text to UTF-8.
VESK_API_EXPORT std::string WideToUTF8(const std::wstring &wide);
/// Converts UTF-8 to wchar_t text.
VESK_API_EXPORT std::wstring UTF8ToWide(const std::string &utf8);

/// Writes the text (UTF-16 as UTF-8); for diagnostics and test output.
VESK_API_EXPORT std::ostream &operator<<(std::ostream &out,
                                         const UTF8String &text);
VESK_API_EXPORT std::ostream &operator<<(std::ostream &out,
                                         const UTF16String &text);

} // namespace Vesk

namespace std {

template <> struct hash<Vesk::UTF8String> {
  size_t operator()(const Vesk::UTF8String &s) const noexcept {
    return hash<string>()(s.Str());
  }
};

template <> struct hash<Vesk::UTF16String> {
  size_t operator()(const Vesk::UTF16String &s) const noexcept {
    return hash<u16string>()(s.Str());
  }
};

} // namespace std

#endif // VESK_API_STRINGS_H
