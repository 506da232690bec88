//===- RecordText.h - JSON text of the extension-data records ------------===//
//
// Records are written as compact JSON with the keys in insertion order.
// Text that is not valid UTF-8 is written with U+FFFD in place of the bad
// bytes rather than failing, so serialization never throws for bad input.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_SRC_EXTENSION_DATA_RECORDTEXT_H
#define VESK_SRC_EXTENSION_DATA_RECORDTEXT_H

#include "vesk/api/Strings.h"

#include <nlohmann/json.hpp>

namespace Vesk {
namespace RecordText {

using Json = nlohmann::ordered_json;

inline UTF8String Compact(const Json &value) {
  return UTF8String(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

/// {"<name>": body}
inline UTF8String Named(const char *name, Json body) {
  Json record = Json::object();
  record[name] = std::move(body);
  return Compact(record);
}

} // namespace RecordText
} // namespace Vesk

#endif // VESK_SRC_EXTENSION_DATA_RECORDTEXT_H
