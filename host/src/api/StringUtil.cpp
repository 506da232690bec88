//===- StringUtil.cpp - Number formatting, digests, paths -----------------===//

#include "vesk/api/StringUtil.h"

#include "Sha1Digest.h"

#include <openssl/evp.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include <locale.h>

namespace Vesk {
namespace {

//===-- printf in the "C" locale ------------------------------------------===//

/// The one conversion of a format: its length modifier and conversion
/// character, found by CheckFormat.
struct Conversion {
  // Empty when the format has no modifier; "%llu" gives "ll".
  std::string length;
  char specifier = 0;
};

/// Finds the single conversion of \p format, or throws std::invalid_argument
/// when the format has none, several, or one with '*' width or precision.
Conversion ParseSingleConversion(const char *format) {
  if (!format)
    throw std::invalid_argument("StringUtil: null format");
  Conversion found;
  // Counts the conversions that take an argument. There must be exactly one, because FormatOne is
  // given a single value.
  int count = 0;
  for (const char *p = format; *p; ++p) {
    if (*p != '%')
      continue;
    // From here p follows printf's order of flags, width, precision, length and specifier. For
    // "%-8.3lf" it passes '-', '8' and ".3", collects "l" and stops at 'f'.
    ++p;
    // "%%" prints a percent sign and takes no argument, so it is not counted.
    if (*p == '%')
      continue;
    // strchr also finds the terminating zero, so *p is tested first; without that the loop would
    // run past the end of the format.
    while (*p && std::strchr("-+ #0", *p))
      ++p;
    while (*p >= '0' && *p <= '9')
      ++p;
    if (*p == '.') {
      ++p;
      while (*p >= '0' && *p <= '9')
        ++p;
    }
    Conversion conversion;
    while (*p && std::strchr("hljztL", *p))
      conversion.length += *p++;
    // The text ended inside a conversion, as in "%" or "%5l". Throwing here also keeps the outer
    // loop from stepping over the terminator.
    if (!*p)
      throw std::invalid_argument(
          std::string("StringUtil: incomplete format \"") + format + "\"");
    // A '*' is not skipped above, so in "%*d" it becomes the specifier, which CheckConversion then
    // refuses. Otherwise printf would read a width argument that nobody passed.
    conversion.specifier = *p;
    found = conversion;
    ++count;
  }
  if (count != 1)
    throw std::invalid_argument(std::string("StringUtil: format \"") + format +
                                "\" must hold exactly one conversion");
  return found;
}

// Compares the conversion with the type that the caller passes as a variadic argument, where a
// mismatch would be undefined behaviour. The length must equal one of \p lengths and the specifier
// must occur in \p specifiers; FromInt, for example, refuses "%ld" because of its "l".
void CheckConversion(const char *format, const Conversion &conversion,
                     std::initializer_list<const char *> lengths,
                     const char *specifiers) {
  bool lengthFits = false;
  for (const char *length : lengths)
    lengthFits = lengthFits || conversion.length == length;
  if (!lengthFits || !std::strchr(specifiers, conversion.specifier))
    throw std::invalid_argument(std::string("StringUtil: format \"") + format +
                                "\" does not fit the value's type");
}

#if defined(_WIN32)
// The Windows counterpart of the function below, with the same numeric category.
_locale_t CLocale() {
  static _locale_t locale = _create_locale(LC_NUMERIC, "C");
  return locale;
}
#else
// The locale is created on the first call and then reused. Its numeric category is "C", so the
// decimal separator is a point whatever locale the program has set.
locale_t CLocale() {
  static locale_t locale =
      newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}
#endif

int FormatInC(char *buffer, std::size_t size, const char *format,
              va_list arguments) {
#if defined(_WIN32)
  return _vsnprintf_s_l(buffer, size, _TRUNCATE, format, CLocale(), arguments);
#else
  // printf reads the thread's locale: switch it to "C" for this one call.
  locale_t previous = uselocale(CLocale());
  int written = std::vsnprintf(buffer, size, format, arguments);
  // Restored on failure too, as the rest of the thread relies on its own locale.
  uselocale(previous);
  return written;
#endif
}

// Formats into a stack buffer first and goes to the heap only when the reported length does not
// fit: 127 characters fit with their terminator, 128 are formatted a second time.
UTF8String FormatOne(const char *format, ...) {
  char buffer[128];
  va_list arguments;
  va_start(arguments, format);
  int written = FormatInC(buffer, sizeof buffer, format, arguments);
  va_end(arguments);
  if (written < 0)
    throw std::invalid_argument(
        std::string("StringUtil: cannot format with \"") + format + "\"");
  if (static_cast<std::size_t>(written) < sizeof buffer)
    return UTF8String(buffer, static_cast<std::size_t>(written));
  std::vector<char> large(static_cast<std::size_t>(written) + 1);
  // The first pass used up the argument list, so it has to be started again.
  va_start(arguments, format);
  FormatInC(large.data(), large.size(), format, arguments);
  va_end(arguments);
  return UTF8String(large.data(), static_cast<std::size_t>(written));
}

constexpr const char *kIntegerSpecifiers = "diouxX";

//===-- Paths -------------------------------------------------------------===//

template <typename Text> bool IsSeparator(Text character) {
  return character == '\\' || character == '/';
}

// The index i stays one above the character examined, so the unsigned counter ends at 0 instead of
// wrapping. An empty path gives npos.
template <typename String> std::size_t LastSeparator(const String &path) {
  for (std::size_t i = path.size(); i > 0; --i)
    if (IsSeparator(path[i - 1]))
      return i - 1;
  return String::npos;
}

// A path without a separator is returned whole, and one that ends in a separator gives an empty
// name.
template <typename String> String FileNameOf(const String &path) {
  std::size_t separator = LastSeparator(path);
  return separator == String::npos ? path : path.substr(separator + 1);
}

// Cuts at the last dot: "a.b.dgn" becomes "a.b" and ".cfg" becomes empty. Callers pass a bare file
// name, since a dot in a directory name would otherwise count.
template <typename String> String WithoutExtension(const String &name) {
  std::size_t dot = name.rfind('.');
  return dot == String::npos ? name : name.substr(0, dot);
}

// "a/b/c.dgn" gives "a/b", without the closing separator; a bare file name gives an empty branch.
template <typename String> String BranchOf(const String &path) {
  std::size_t separator = LastSeparator(path);
  if (separator == String::npos)
    return String();
  // Keep a root separator: the branch of "/site.dgn" is "/".
  return path.substr(0, separator == 0 ? 1 : separator);
}

// Works on its own copy of the path. In UTF-8 the byte '/' is never part of a longer character, so
// replacing single bytes leaves other characters whole.
template <typename String> String WithBackslashes(String path) {
  for (auto &character : path)
    if (character == '/')
      character = '\\';
  return path;
}

} // namespace

UTF8String StringUtil::FromInt(int value, const char *format) {
  // An int may also be printed with 'c', which the wider integer types below do not accept.
  CheckConversion(format, ParseSingleConversion(format), {""}, "diouxXc");
  return FormatOne(format, value);
}

UTF8String StringUtil::FromUnsignedlong(unsigned long value,
                                        const char *format) {
  CheckConversion(format, ParseSingleConversion(format), {"l"},
                  kIntegerSpecifiers);
  return FormatOne(format, value);
}

UTF8String StringUtil::FromUnsignedlonglong(unsigned long long value,
                                            const char *format) {
  CheckConversion(format, ParseSingleConversion(format), {"ll"},
                  kIntegerSpecifiers);
  return FormatOne(format, value);
}

UTF8String StringUtil::FromSizet(std::size_t value, const char *format) {
  Conversion conversion = ParseSingleConversion(format);
  CheckConversion(format, conversion, {"ll", "l", "z"}, kIntegerSpecifiers);
  // The cast follows the modifier, so that the argument has the type printf will read: "%llu" gets
  // an unsigned long long, "%lu" an unsigned long and "%zu" the size_t itself.
  if (conversion.length == "ll")
    return FormatOne(format, static_cast<unsigned long long>(value));
  if (conversion.length == "l")
    return FormatOne(format, static_cast<unsigned long>(value));
  return FormatOne(format, value);
}

UTF8String StringUtil::FromDouble(double value, const char *format) {
  // printf treats "%f" and "%lf" alike, so both pass; "%Lf" would read a long double and is
  // refused.
  CheckConversion(format, ParseSingleConversion(format), {"", "l"}, "fFeEgGaA");
  return FormatOne(format, value);
}

namespace {

/// The two lowercase hex digits of every byte value, so that a digest's
/// text is written one byte at a time.
struct HexPairs {
  char digits[256][2];
  constexpr HexPairs() : digits() {
    constexpr char kHex[] = "0123456789abcdef";
    for (int byte = 0; byte < 256; ++byte) {
      // The high half of the byte comes first: 0xAF gives index 10, 'a', and then index 15, 'f'.
      digits[byte][0] = kHex[byte >> 4];
      digits[byte][1] = kHex[byte & 0x0F];
    }
  }
};
constexpr HexPairs kHexPairs;

} // namespace

UTF8String StringUtil::AStringToSHA1(const UTF8String &text) {
  unsigned char digest[kSha1DigestBytes];
  if (!Sha1Digest(text.c_str(), text.Length(), digest))
    throw std::runtime_error(
        "StringUtil::AStringToSHA1: the SHA-1 digest failed");
  // Two characters for each of the 20 digest bytes, with byte i at position 2 * i. There is no
  // terminator, so the length is passed on explicitly.
  char hex[2 * kSha1DigestBytes];
  for (std::size_t i = 0; i < kSha1DigestBytes; ++i)
    std::memcpy(hex + 2 * i, kHexPairs.digits[digest[i]], 2);
  return UTF8String(hex, sizeof hex);
}

UTF8String StringUtil::ToBase64(const void *bytes, std::size_t size) {
  // Checked before the pointer, so null with size 0 gives an empty text and does not throw.
  if (size == 0)
    return UTF8String();
  if (!bytes)
    throw std::invalid_argument("StringUtil::ToBase64: null bytes");
  // EVP_EncodeBlock takes an int length: encode in chunks of whole 3-byte
  // groups, which concatenate to the encoding of the whole.
  constexpr std::size_t kChunk = 3 * (1 << 20);
  const unsigned char *in = static_cast<const unsigned char *>(bytes);
  std::string text;
  text.reserve(4 * ((size + 2) / 3));
  const std::size_t largest = size < kChunk ? size : kChunk;
  // Every started group of 3 bytes takes 4 characters, so 4 bytes need 8. The extra byte holds the
  // terminator that EVP_EncodeBlock writes.
  std::vector<unsigned char> out(4 * ((largest + 2) / 3) + 1);
  for (std::size_t offset = 0; offset < size; offset += kChunk) {
    // Only the last chunk can be shorter than kChunk, so '=' padding appears only at the end of
    // the text.
    std::size_t count = size - offset < kChunk ? size - offset : kChunk;
    int written =
        EVP_EncodeBlock(out.data(), in + offset, static_cast<int>(count));
    text.append(reinterpret_cast<const char *>(out.data()),
                static_cast<std::size_t>(written));
  }
  return UTF8String(std::move(text));
}

UTF16String StringUtil::ExtractFileName(const UTF16String &path) {
  return FileNameOf(path.Str());
}

UTF8String StringUtil::ExtractFileName(const UTF8String &path) {
  return FileNameOf(path.Str());
}

UTF16String StringUtil::ExtractFileNameNoExtension(const UTF16String &path) {
  return WithoutExtension(FileNameOf(path.Str()));
}

UTF8String StringUtil::ExtractFileNameNoExtension(const UTF8String &path) {
  return WithoutExtension(FileNameOf(path.Str()));
}

UTF16String StringUtil::ExtractBranchPath(const UTF16String &path) {
  return BranchOf(path.Str());
}

UTF8String StringUtil::ExtractBranchPath(const UTF8String &path) {
  return BranchOf(path.Str());
}

UTF16String StringUtil::WindowsStyleNativePath(const UTF16String &path) {
  return WithBackslashes(path.Str());
}

UTF8String StringUtil::WindowsStyleNativePath(const UTF8String &path) {
  return WithBackslashes(path.Str());
}

} // namespace Vesk
