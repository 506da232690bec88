//===- HostDescriptions.cpp - JSON of what a host receives ---------------===//

#include "vesk/testkit/HostDescriptions.h"

#include "JsonValues.h"
#include "vesk/api/Exceptions.h"
#include "vesk/api/PropertyDatabase.h"
#include "vesk/api/ViewingData.h"
#include "vesk/api/interfaces/FileQueryResult.h"
#include "vesk/api/interfaces/IUniverse.h"

namespace Vesk {

using namespace JsonValues;

// Describes what a host receives, be it a file query result, a universe or an exception, as JSON
// for the test kit. The functions share no state and can be called in any order. A null result or
// universe becomes JSON null, and a query getter that does not answer Specified leaves null under
// its key, so the key itself is still there.
TestkitJson DescribeQuery(const FileQueryResult *result) {
  if (result == nullptr)
    return Json();
  Json out = Json::object();
  out["readable"] =
      Optional<bool>([&](bool &value) { return result->IsReadable(value); });
  out["assembly"] =
      Optional<bool>([&](bool &value) { return result->IsAssembly(value); });
  out["version"] = Optional<UTF16String>(
      [&](UTF16String &value) { return result->FileVersion(value); });
  return out;
}

TestkitJson DescribeUniverse(const IUniverse *universe) {
  if (universe == nullptr)
    return Json();
  Json properties = Json::array();
  const unsigned count = universe->NumberOfUniverseProperties();
  for (unsigned i = 0; i < count; ++i) {
    UTF8String name;
    Variant value;
    if (universe->UniversePropertyAt(i, name, value) !=
        IsValueSpecifiedEnum::Specified) {
      // Null holds the place of a property that could not be read, so array positions still match
      // property indexes: with the second of three unspecified, the array is an object, null, an
      // object.
      properties.push_back(nullptr);
      continue;
    }
    properties.push_back(Json{{"name", Value(name)}, {"value", Value(value)}});
  }
  Json out = Json::object();
  out["properties"] = std::move(properties);
  ViewingData viewing;
  // The vectors are read only after the universe has answered Specified; otherwise the
  // default-made viewing data stays unused.
  out["viewingData"] =
      universe->ViewingData(viewing) == IsValueSpecifiedEnum::Specified
          ? Json{{"up", Point3(viewing.UpVector())},
                 {"front", Point3(viewing.FrontVector())}}
          : Json();
  const PropertyDatabase *database = universe->PropertyDatabase();
  // Null tells a missing database apart from one whose size is 0.
  out["propertyCount"] = database != nullptr ? Json(database->Size()) : Json();
  return out;
}

TestkitJson DescribeException(const std::exception &exception) {
  Json out = Json::object();
  // Each cast gives null when the exception is not of that type, so a plain std::exception is
  // still described, as "StandardException" with null code and file.
  const auto *hostException = dynamic_cast<const Exception *>(&exception);
  const auto *fileException = dynamic_cast<const FileException *>(&exception);
  out["kind"] = hostException != nullptr ? hostException->KindName()
                                         : "StandardException";
  out["code"] = fileException != nullptr
                    ? Json(EnumValue(fileException->ErrorCode()))
                    : Json();
  out["file"] =
      fileException != nullptr ? Value(fileException->FileName()) : Json();
  out["message"] = exception.what();
  // Unlike code and file, this key is absent rather than null when there is no reporter.
  if (hostException != nullptr && hostException->HasReporter())
    out["reporter"] = EnumValue(hostException->Reporter());
  return out;
}

} // namespace Vesk
