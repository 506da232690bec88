//===- vesk/testkit/TestkitJson.h - The JSON type of the test kit --------===//
//
// The test kit writes its documents with nlohmann::ordered_json, so that the
// keys of every object keep the order in which they were written ("id" and
// "kind" first) and a dump reads the same on every run. An ordered_json
// converts to a plain nlohmann::json where a caller prefers that type (the
// keys are then sorted).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTKIT_TESTKITJSON_H
#define VESK_TESTKIT_TESTKITJSON_H

#include <nlohmann/json.hpp>

namespace Vesk {

using TestkitJson = nlohmann::ordered_json;

} // namespace Vesk

#endif // VESK_TESTKIT_TESTKITJSON_H
