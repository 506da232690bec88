//===- vesk/api/StringUtil.h - Number formatting, digests, paths ----------===//
//
// Number formatting: each From... function formats one value with a printf
// format in the "C" locale, whatever locale the process or thread has set,
// so "%.1f" of 0.3 is always "0.3". The format must hold exactly one
// conversion that fits the value's type (flags, width and precision given as
// digits, "%%" allowed anywhere); any other format throws
// std::invalid_argument instead of reaching printf. Accepted conversions:
//   FromInt               d i o u x X c          (no length modifier)
//   FromUnsignedlong      d i o u x X            with "l"
//   FromUnsignedlonglong  d i o u x X            with "ll"
//   FromSizet             d i o u x X            with "ll", "l" or "z"
//                                                (the value is converted to
//                                                that width first)
//   FromDouble            f F e E g G a A        with no modifier or "l"
//
// Digests: AStringToSHA1 is the SHA-1 of the UTF-8 bytes as 40 lowercase hex
// digits; ToBase64 is standard Base64 (RFC 4648 alphabet, "=" padding, no
// line breaks; no bytes give "").
//
// Paths: both "\" and "/" separate path parts, so Windows paths split the
// same on every platform.
//   ExtractFileName("C:\p\site.dgn")            "site.dgn"
//   ExtractFileNameNoExtension("C:\p\site.dgn") "site" (drops everything
//                                               from the file name's last
//                                               "."; a name without "."
//                                               stays whole)
//   ExtractBranchPath("C:\p\site.dgn")          "C:\p" (no trailing
//                                               separator; "" when the path
//                                               has no separator; the root
//                                               "/" of "/site.dgn" is kept)
//   WindowsStyleNativePath("/p/site.dgn")       "\p\site.dgn"
//
//===----------------------------------------------------------------------===//
#ifndef VESK_API_STRINGUTIL_H
#define VESK_API_STRINGUTIL_H

#include "vesk/Export.h"
#include "vesk/api/Strings.h"

#include <cstddef>

namespace Vesk {

class VESK_API_EXPORT StringUtil {
public:
  StringUtil() = delete;

  static UTF8String FromInt(int value, const char *format = "%d");
  static UTF8String FromUnsignedlong(unsigned long value,
                                     const char *format = "%lu");
  static UTF8String FromUnsignedlonglong(unsigned long long value,
                                         const char *format = "%llu");
  static UTF8String FromSizet(std::size_t value, const char *format = "%llu");
  static UTF8String FromDouble(double value, const char *format);

  /// The SHA-1 digest of \p text's bytes as 40 lowercase hex digits.
  static UTF8String AStringToSHA1(const UTF8String &text);
  /// Standard Base64 of \p size bytes at \p bytes (null only with size 0).
  static UTF8String ToBase64(const void *bytes, std::size_t size);

  static UTF16String ExtractFileName(const UTF16String &path);
  static UTF8String ExtractFileName(const UTF8String &path);
  static UTF16String ExtractFileNameNoExtension(const UTF16String &path);
  static UTF8String ExtractFileNameNoExtension(const UTF8String &path);
  static UTF16String ExtractBranchPath(const UTF16String &path);
  static UTF8String ExtractBranchPath(const UTF8String &path);
  static UTF16String WindowsStyleNativePath(const UTF16String &path);
  static UTF8String WindowsStyleNativePath(const UTF8String &path);
};

} // namespace Vesk

#endif // VESK_API_STRINGUTIL_H
