// The command-line host on the committed sample design file, as the README's
// main job runs it: the file opens, the query reads it as a V7 file and the
// root object is the file itself.

#include "DumpRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;

namespace {

const std::string kSample = std::string(VESK_SAMPLES_DIR) + "/site.dgn";

TEST(DumpSample, PrintsTheRootFileObjectAndAReadableV7Query) {
  ToolRun run = RunDump("'" + kSample + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["query"]["readable"], true);
  EXPECT_EQ(document["query"]["version"], "DGN V7.0");
  EXPECT_FALSE(document.contains("error"));
  EXPECT_EQ(document["root"], "site.dgn");
  const nlohmann::json *root = nullptr;
  for (const nlohmann::json &object : document["objects"])
    if (object["id"] == "site.dgn")
      root = &object;
  ASSERT_NE(root, nullptr);
  EXPECT_EQ((*root)["kind"], "File");
  EXPECT_EQ((*root)["rootFile"], true);
  EXPECT_EQ((*root)["fullPath"], kSample);
  // The sample is whole: nothing about damage on the console.
  EXPECT_TRUE(document["console"].empty()) << document["console"];
}

// The sample's model holds two placements of the named cell TREE: it is an
// assembly (with its model info, layers and overriding styles) whose
// instances place one definition each, every object printed once.
TEST(DumpSample, TheSiteIsAnAssemblyPlacingEachTreeOnce) {
  ToolRun run = RunDump("--request-model-info '" + kSample + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  std::map<std::string, const nlohmann::json *> byId;
  for (const nlohmann::json &object : document["objects"])
    EXPECT_TRUE(byId.emplace(object["id"].get<std::string>(), &object).second)
        << "printed twice: " << object["id"];
  const nlohmann::json &assembly = *byId.at("site.dgn_0");
  EXPECT_EQ(assembly["kind"], "Assembly");
  EXPECT_FALSE(assembly["attributeSets"]["layers"].empty());
  EXPECT_TRUE(assembly["overridingStyles"].is_array());
  bool modelInfo = false;
  for (const nlohmann::json &answer : assembly["extensionData"])
    modelInfo = modelInfo || answer["data"].get<std::string>().find(
                                 "ModelInfo") != std::string::npos;
  EXPECT_TRUE(modelInfo);

  std::set<std::string> definitions;
  for (const nlohmann::json &child : assembly["children"]) {
    const nlohmann::json &object = *byId.at(child.get<std::string>());
    if (object["kind"] != "Instance")
      continue;
    EXPECT_EQ(object["label"], "TREE");
    EXPECT_EQ(object["transform"][0][0], 1.0)
        << "a normal cell is placed where it is";
    EXPECT_TRUE(object["styles"].is_array());
    const nlohmann::json &definition =
        *byId.at(object["instanceChild"].get<std::string>());
    EXPECT_EQ(definition["kind"], "Part");
    EXPECT_EQ(definition["label"], "TREE");
    EXPECT_EQ(definition["children"].size(), 2u) << "its ellipse and its line";
    definitions.insert(definition["id"].get<std::string>());
  }
  EXPECT_EQ(definitions.size(), 2u)
      << "each normal cell has a definition of its own";
}

// The site plan's three labels: each a callout whose one element holds the
// mesh of its glyphs.
TEST(DumpSample, TheSitesLabelsAreCalloutsOfTheirGlyphMeshes) {
  ToolRun run = RunDump("'" + kSample + "'");
  ASSERT_EQ(run.status, 0);
  nlohmann::json document = nlohmann::json::parse(run.out);
  std::map<std::string, const nlohmann::json *> byId;
  for (const nlohmann::json &object : document["objects"])
    byId[object["id"].get<std::string>()] = &object;
  int callouts = 0;
  for (const nlohmann::json &object : document["objects"]) {
    if (object["kind"] != "AnnotationCallout")
      continue;
    ++callouts;
    EXPECT_EQ(object["label"], "Text");
    ASSERT_EQ(object["children"].size(), 1u);
    const nlohmann::json &element =
        *byId.at(object["children"][0].get<std::string>());
    EXPECT_EQ(element["kind"], "AnnotationCalloutElement");
    ASSERT_EQ(element["children"].size(), 1u);
    const nlohmann::json &mesh =
        *byId.at(element["children"][0].get<std::string>());
    EXPECT_EQ(mesh["kind"], "PolygonMesh");
    EXPECT_GT(mesh["polygons"].size(), 10u);
  }
  EXPECT_EQ(callouts, 3);
}

TEST(DumpSample, SummaryOfTheSampleSucceeds) {
  ToolRun run = RunDump("--summary '" + kSample + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["query"]["version"], "DGN V7.0");
  EXPECT_EQ(document["root"], "site.dgn");
}

} // namespace

namespace {

// The GDAL-written sample without merging: one part of three curves and a
// point (with their render style, the layer of the default level on which
// GDAL puts them, and the camera and view of the first open view), whose coordinates (with the transform that carries the global
// origin) are the GeoJSON's, in metres.
TEST(DumpSample, TheParcelsBecomeOnePartOfCurvesAndAPoint) {
  ToolRun run = RunDump("--merge-curve-strategy 1 '" +
                        std::string(VESK_SAMPLES_DIR) + "/parcels.dgn'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  std::map<std::string, int> kinds;
  const nlohmann::json *firstCurve = nullptr;
  for (const nlohmann::json &object : document["objects"]) {
    ++kinds[object["kind"].get<std::string>()];
    if (!firstCurve && object["kind"] == "Curve")
      firstCurve = &object;
  }
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"File", 1},
                                               {"Part", 1},
                                               {"Curve", 3},
                                               {"Point", 1},
                                               {"RenderStyle", 1},
                                               {"Layer", 1},
                                               {"Camera", 1},
                                               {"View", 1}}));
  ASSERT_NE(firstCurve, nullptr);
  const nlohmann::json &transform = (*firstCurve)["transform"];
  const nlohmann::json &points = (*firstCurve)["curveData"][0]["points"];
  ASSERT_EQ(points.size(), 2u);
  const double expected[2][2] = {{1000, 2000}, {1250, 2100}};
  for (int i = 0; i < 2; ++i)
    for (int axis = 0; axis < 2; ++axis)
      EXPECT_NEAR(points[i][axis].get<double>() +
                      transform[axis][3].get<double>(),
                  expected[i][axis], 1e-6);
}

// With the default options curves of one symbology merge: the two open line
// strings become one curve, the zero-length line (GDAL's point) a point cloud.
TEST(DumpSample, TheParcelsMergeByDefault) {
  ToolRun run = RunDump("'" + std::string(VESK_SAMPLES_DIR) + "/parcels.dgn'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  std::map<std::string, int> kinds;
  for (const nlohmann::json &object : document["objects"])
    ++kinds[object["kind"].get<std::string>()];
  EXPECT_EQ(kinds["Curve"], 2);
  EXPECT_EQ(kinds["PointCloud"], 1);
  EXPECT_EQ(kinds["Point"], 0);
}

} // namespace
