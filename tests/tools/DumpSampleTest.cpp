// The command-line host on the committed sample design file, as the README's
// main job runs it: the file opens, the query reads it as a V7 file and the
// root object is the file itself.

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct ToolRun {
  int status = -1;
  std::string out;
};

ToolRun runDump(const std::string &arguments) {
  ToolRun run;
  const std::string command = std::string(VESK_DGN_DUMP) + " " + arguments + " 2>/dev/null";
  FILE *pipe = popen(command.c_str(), "r");
  if (!pipe)
    return run;
  std::array<char, 4096> buffer;
  size_t read;
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), read);
  const int status = pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

const std::string kSample = std::string(VESK_SAMPLES_DIR) + "/site.dgn";

TEST(DumpSample, PrintsTheRootFileObjectAndAReadableV7Query) {
  ToolRun run = runDump("'" + kSample + "'");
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
  ToolRun run = runDump("--summary '" + kSample + "'");
  ASSERT_EQ(run.status, 0) << run.out;
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["query"]["version"], "DGN V7.0");
  EXPECT_EQ(document["root"], "site.dgn");
}

} // namespace
