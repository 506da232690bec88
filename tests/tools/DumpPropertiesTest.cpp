// Element properties in the command-line host's output: requested linkages
// reach the producer with --linkage-id and come out as the Base64
// properties of the objects made from their elements. On GDAL-written
// polygons with holes (cells whose headers carry the fill linkage, id 65)
// and on the project's writer's cells with linkages of several ids.

#include "DumpRunner.h"

#include "OgrInfo.h"
#include "TemporaryFolder.h"

#include "vesk/api/StringUtil.h"

#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;
using json = nlohmann::json;
namespace T = DgnV7::ElementType;

namespace {

// Runs the command-line host and parses its stdout. The exit status is tested before parsing
// because json::parse throws on text that is not JSON; a failed run is recorded with its stderr
// and yields an empty object.
json Dump(const std::string &arguments) {
  ToolRun run = RunDump(arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  return run.status == 0 ? json::parse(run.out) : json::object();
}

/// The properties of every object of one kind, by the object's id.
std::map<std::string, json> PropertiesOf(const json &document,
                                         const std::string &kind) {
  // The entries are copies, not references into the document, and have to stay so: callers pass
  // the result of Dump directly, and that temporary is gone once the map has been returned.
  std::map<std::string, json> out;
  for (const json &object : document["objects"])
    if (object["kind"] == kind)
      out[object["id"]] = object["properties"];
  return out;
}

/// The Base64 text of every user-data linkage of one id on the file's cell
/// headers, by the cell's element id (its byte offset plus one).
std::map<long long, std::string> CellLinkages(const std::string &path,
                                              std::uint16_t id) {
  // One entry per cell: if a header had two linkages of the same id, the later one would replace
  // the earlier.
  std::map<long long, std::string> out;
  DgnV7::ReadResult read = DgnV7::ReadDesignFile(path);
  // ASSERT_TRUE cannot be used in a function that returns a value, so the failure is recorded here
  // and the early return keeps the loop from dereferencing a result that is not there.
  EXPECT_TRUE(read.file);
  if (!read.file)
    return out;
  for (const DgnV7::Element &e : read.file->elements) {
    if (e.type != T::kCellHeader)
      continue;
    // The first four bytes of a linkage are skipped and only the data after them is encoded, which
    // is the part the dump prints as a property's value.
    for (const DgnV7::Linkage &linkage : e.linkages)
      if (linkage.isUserData && linkage.userId == id)
        out[static_cast<long long>(e.id)] =
            Vesk::StringUtil::ToBase64(linkage.bytes.data + 4,
                                       linkage.bytes.size - 4)
                .Str();
  }
  return out;
}

// A square ring in GeoJSON form, closed by repeating its first corner. Ring(200, 0, 100) gives
// (200,0), (300,0), (300,100), (200,100), (200,0).
json Ring(double x0, double y0, double size) {
  return json::array({json::array({x0, y0}), json::array({x0 + size, y0}),
                      json::array({x0 + size, y0 + size}),
                      json::array({x0, y0 + size}), json::array({x0, y0})});
}

// The expected values come from reading the design file itself through CellLinkages, so the dump
// is checked against the file's bytes and not against literals that depend on what GDAL writes.
TEST(DumpProperties,
     GdalPolygonsWithHolesCarryTheirFillLinkageWhenItIsRequested) {
  if (!DgnV7::GdalToolsAvailable())
    GTEST_SKIP() << "ogr2ogr / ogrinfo are not installed";
  Vesk::testing::TemporaryFolder dir;
  json features = json::array();
  // Squares 100 wide at a step of 200 never touch. For i = 2 the outer ring spans x 400 to 500 and
  // its hole spans x 410 to 430, y 10 to 30.
  for (int i = 0; i < 3; ++i)
    features.push_back(
        {{"type", "Feature"},
         {"properties", json::object()},
         {"geometry",
          {{"type", "Polygon"},
           {"coordinates", json::array({Ring(200.0 * i, 0, 100),
                                        Ring(200.0 * i + 10, 10, 20)})}}}});
  // The stream is a temporary, destroyed at the end of this statement, so the file is flushed and
  // closed before ogr2ogr reads it.
  std::ofstream(dir.File("input.geojson"))
      << json{{"type", "FeatureCollection"}, {"features", features}}.dump();
  const std::string dgn = dir.File("holes.dgn");
  ASSERT_EQ(DgnV7::RunCommand("ogr2ogr -f DGN '" + dgn + "' '" +
                                  dir.File("input.geojson") + "'",
                              dir.File("ogr2ogr.txt")),
            0);
  const std::map<long long, std::string> fills = CellLinkages(dgn, 65);
  // Also keeps the comparison of the two maps below from passing because both are empty.
  ASSERT_EQ(fills.size(), 3u)
      << "one cell with a fill linkage per polygon with holes";

  const std::map<std::string, json> requested =
      PropertiesOf(Dump("--linkage-id 65 '" + dgn + "'"), "Instance");
  ASSERT_EQ(requested.size(), 3u);
  std::map<long long, std::string> found;
  for (const auto &[id, properties] : requested) {
    // Fatal, since the lines below index entries 0 and 1.
    ASSERT_EQ(properties.size(), 2u) << properties.dump();
    EXPECT_EQ(properties[0]["label"], "Element ID");
    EXPECT_EQ(properties[0]["id"], id);
    EXPECT_EQ(properties[1]["label"], "Linkage_65_0");
    EXPECT_EQ(properties[1]["id"], id + "Linkage_65_00");
    EXPECT_EQ(properties[1]["kind"], "Single");
    // Keyed by the numeric element id, as CellLinkages keys its map, so one comparison checks both
    // which cell each linkage belongs to and its bytes.
    found[properties[0]["value"].get<long long>()] = properties[1]["value"];
  }
  EXPECT_EQ(found, fills);

  // The same file without --linkage-id is the counter-check: only the element id is left, so the
  // linkage above was there because it was requested.
  for (const auto &[id, properties] :
       PropertiesOf(Dump("'" + dgn + "'"), "Instance")) {
    ASSERT_EQ(properties.size(), 1u)
        << "no linkage without the request: " << properties.dump();
    EXPECT_EQ(properties[0]["label"], "Element ID");
  }
}

DgnV7::ElementDescription
Line(DgnV7::Point3d a, DgnV7::Point3d b,
     std::vector<std::vector<std::uint8_t>> linkages = {}) {
  DgnV7::ElementDescription e;
  e.type = T::kLine;
  e.level = 2;
  e.payload = DgnV7::LinePayload{a, b};
  e.linkages = std::move(linkages);
  return e;
}

TEST(DumpProperties, AWrittenCellCarriesItsLinkagesOfEveryRequestedId) {
  DgnV7::ElementDescription cell;
  cell.type = T::kCellHeader;
  cell.level = 2;
  DgnV7::CellPayload payload;
  payload.name = "BOX";
  cell.payload = payload;
  // Stored in the order 20, 7, 9, and 9 is never requested, so the test can tell the dump's
  // selection and order from the file's.
  cell.linkages = {DgnV7::UserLinkage(20, {0x0102}),
                   DgnV7::UserLinkage(7, {0xBEEF, 0x0001}),
                   DgnV7::UserLinkage(9, {0x0303})};
  cell.components = {Line({0, 0, 0}, {1000, 0, 0}),
                     Line({1000, 0, 0}, {1000, 1000, 0})};
  DgnV7::FileDescription description;
  // A line on its own with a linkage too: single curves carry no element
  // properties.
  description.elements = {cell, Line({0, 5000, 0}, {3000, 5000, 0},
                                     {DgnV7::UserLinkage(7, {0x0404})})};
  Vesk::testing::TemporaryFolder dir;
  const std::string path = dir.File("cells.dgn");
  ASSERT_TRUE(DgnV7::WriteBytes(path, DgnV7::Encode(description).bytes));

  const json document = Dump("--linkage-id 7 --linkage-id 20 '" + path + "'");
  const std::map<std::string, json> instances =
      PropertiesOf(document, "Instance");
  ASSERT_EQ(instances.size(), 1u);
  const json &properties = instances.begin()->second;
  // The element id and the two requested linkages; a fourth entry would mean that linkage 9 had
  // leaked through.
  ASSERT_EQ(properties.size(), 3u) << properties.dump();
  // Linkage data is 16-bit words stored low byte first: 0xBEEF, 0x0001 becomes EF BE 01 00, and
  // 0x0102 becomes 02 01.
  const std::uint8_t seven[] = {0xEF, 0xBE, 0x01, 0x00},
                     twenty[] = {0x02, 0x01};
  EXPECT_EQ(properties[1]["label"], "Linkage_7_0");
  EXPECT_EQ(properties[1]["value"], Vesk::StringUtil::ToBase64(seven, 4).Str());
  // The number that ends the label counts on across ids: 7 takes 0 and 20 takes 1, although the
  // cell stores 20 first.
  EXPECT_EQ(properties[2]["label"], "Linkage_20_1");
  EXPECT_EQ(properties[2]["value"],
            Vesk::StringUtil::ToBase64(twenty, 2).Str());
  for (const auto &[id, curveProperties] : PropertiesOf(document, "Curve"))
    EXPECT_TRUE(curveProperties.empty()) << id;
}

} // namespace
