//===- NumberedId.h - Ids and names that end in a decimal number ----------===//
//
// The pieces of an element are told apart by a number after their owner's
// id or label: "<owner><separator><index>", the index in decimal without
// leading zeros (as "%llu" writes it). Written straight into one string,
// since an element with many pieces asks for many of them.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_DGN_GEOMETRY_NUMBEREDID_H
#define VESK_DGN_GEOMETRY_NUMBEREDID_H

#include "vesk/api/Strings.h"

#include <charconv>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>

namespace Vesk {

/// "<owner><separator><index>".
inline UTF8String NumberedId(const UTF8String &owner, const char *separator,
                             std::size_t index) {
  char digits[std::numeric_limits<std::size_t>::digits10 + 1];
  const char *digitsEnd =
      std::to_chars(digits, digits + sizeof digits, index).ptr;
  const std::size_t separatorLength = std::strlen(separator);
  std::string id;
  id.reserve(owner.Length() + separatorLength +
             static_cast<std::size_t>(digitsEnd - digits));
  id += owner.Str();
  id.append(separator, separatorLength);
  id.append(digits, static_cast<std::size_t>(digitsEnd - digits));
  return UTF8String(std::move(id));
}

} // namespace Vesk

#endif // VESK_DGN_GEOMETRY_NUMBEREDID_H
