// The command-line host, run as a user runs it.

#include "DumpRunner.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;

namespace {

// Passes argument strings to RunDump and checks the exit status and what came out on standard
// output. A run whose producer threw exits with 1 and still prints a parsable document, a usage
// error exits with 2 and prints nothing there, and help exits with 0. The two cases about unusable
// files share expectFileError and differ only in the expected error code.
std::string scratchFile(const char *name, const std::string &contents) {
  const std::string path = ::testing::TempDir() + name;
  // The temporary stream closes at the end of this statement, so the contents are written out
  // before the path is returned.
  std::ofstream(path, std::ios::binary) << contents;
  return path;
}

void expectFileError(const ToolRun &run, int code) {
  EXPECT_EQ(run.status, 1);
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["error"]["kind"], "FileException");
  EXPECT_EQ(document["error"]["code"], code);
  EXPECT_TRUE(document["root"].is_null());
  EXPECT_EQ(document["query"]["readable"], false);
  // An assertion rather than an expectation, because the lines below index the first event.
  ASSERT_EQ(document["events"].size(), 1u);
  EXPECT_EQ(document["events"][0]["kind"], "FilterEvent");
  EXPECT_EQ(document["events"][0]["role"], 2);
  EXPECT_EQ(document["events"][0]["severity"], 3);
}

TEST(DumpTool, AMissingFileIsAFileNotFoundError) {
  expectFileError(RunDump("/nonexistent/site.dgn"), 1);
}

TEST(DumpTool, AFileThatIsNotADesignFileIsABadFile) {
  expectFileError(RunDump(scratchFile("not-a-design-file.dgn",
                                      "plain text, no design file")),
                  4);
}

TEST(DumpTool, UsageErrorsExitWithTwo) {
  // In order: no FILE, an option without its value, a linkage id above 65535, an unknown option,
  // and two FILEs.
  for (const char *arguments :
       {"", "--root-model-option", "--linkage-id 70000 x.dgn",
        "--no-such-flag x.dgn", "a.dgn b.dgn"}) {
    ToolRun run = RunDump(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_TRUE(run.out.empty()) << arguments;
  }
}

TEST(DumpTool, HelpExplainsEveryFlag) {
  ToolRun run = RunDump("--help");
  EXPECT_EQ(run.status, 0);
  for (const char *flag :
       {"--produce-file-for-component", "--level-symbology",
        "--merge-curve-strategy", "--property-search-scope",
        "--root-model-option", "--linkage-id", "--no-options",
        "--request-model-info", "--request-is-from-dgn", "--summary"})
    EXPECT_NE(run.out.find(flag), std::string::npos) << flag;
}

TEST(DumpTool, SummaryCountsEvents) {
  // With --summary, "events" is a number instead of an array, and "objects" stays an object even
  // when the run failed.
  ToolRun run = RunDump("--summary /nonexistent/site.dgn");
  EXPECT_EQ(run.status, 1);
  nlohmann::json document = nlohmann::json::parse(run.out);
  EXPECT_EQ(document["events"], 1);
  EXPECT_TRUE(document["objects"].is_object());
}

} // namespace
