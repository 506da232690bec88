// The command-line host on the committed sample design file, as the README's
// main job runs it: the file opens, the query reads it as a V7 file and the
// root object is the file itself.

#include "DumpRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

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

TEST(DumpSample, SummaryOfTheSampleSucceeds) {
  ToolRun run = RunDump("--summary '" + kSample + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["query"]["version"], "DGN V7.0");
  EXPECT_EQ(document["root"], "site.dgn");
}

} // namespace
