// The five extension-data type ids.

#include "vesk/extension_data/ExtensionDataTypeIdDefinition.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using Vesk::ExtensionDataTypeIdDefinition;

// Reads the ids through their accessor functions, so that one test can check their form, their
// uniqueness and that a second reading gives the same values.
std::vector<std::string> TypeIds() {
  return {
      ExtensionDataTypeIdDefinition::DGNModelInfoTypeId().Str(),
      ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId().Str(),
      ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId().Str(),
      ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId().Str(),
      ExtensionDataTypeIdDefinition::DGNCurveDITypeId().Str()};
}

TEST(TypeIdTest, AreFixedGuidsDistinctFromEachOtherAndFromTheProducers) {
  // Accepts capital hex digits only, and regex_match requires the whole id to fit, so braces or
  // spaces fail.
  const std::regex guid(
      "[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}");
  // Filled in advance, so that an id equal to one of these fails in the same way as a repeat among
  // our own.
  std::set<std::string> seen = {
      // The GUIDs that the producer defines for itself.
      "15E1920B-80DF-4299-AF3A-C287C5360AC0",
      "9E5358D0-F419-4224-8385-D5F9A9C56134",
      "59CBC725-5491-48EF-ADDF-F2011189D6D1",
      "59CBC725-5491-48EF-ADDF-F2011189D6D2"};
  for (const std::string &id : TypeIds()) {
    EXPECT_TRUE(std::regex_match(id, guid)) << id;
    // The second member of the result is false when the id was in the set already.
    EXPECT_TRUE(seen.insert(id).second) << id << " is not distinct";
  }
  EXPECT_EQ(TypeIds(), TypeIds());
}

} // namespace
