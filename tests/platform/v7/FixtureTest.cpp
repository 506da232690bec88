// Files kept as fixtures: inputs that once broke the reader (found by the
// fuzz target), the fuzz targets' seed corpus, and the committed sample
// files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

// The inputs the reader must read safely: every .dgn file of the fixture
// folder (none while the fuzz runs stay clean) and every seed of the fuzz
// targets' corpus.
std::vector<std::filesystem::path> CommittedInputs() {
  std::vector<std::filesystem::path> inputs;
  for (const auto& entry :
       std::filesystem::directory_iterator(DGNV7_FIXTURE_DIR))
    if (entry.path().extension() == ".dgn")
      inputs.push_back(entry.path());
  for (const auto& entry :
       std::filesystem::directory_iterator(DGNV7_SEED_CORPUS_DIR))
    if (entry.is_regular_file())
      inputs.push_back(entry.path());
  return inputs;
}

TEST(Fixtures, FormerCrashInputsAreReadSafely) {
  const std::vector<std::filesystem::path> inputs = CommittedInputs();
  ASSERT_FALSE(inputs.empty()) << "no fixtures in " << DGNV7_FIXTURE_DIR
                               << " nor seeds in " << DGNV7_SEED_CORPUS_DIR;
  for (const std::filesystem::path& input : inputs) {
    SCOPED_TRACE(input.string());
    ReadResult result = ReadDesignFile(input.string());
    if (result.file) {
      for (const Element& e : result.file->elements) {
        EXPECT_LE(e.offset + e.spanSize, result.file->bytes.size());
      }
    }
  }
  RecordProperty("fixtures", static_cast<int>(inputs.size()));
}

TEST(Fixtures, CommittedSampleIsWhatTheGeneratorWrites) {
  std::string path = std::string(DGNV7_SAMPLE_DIR) + "/site.dgn";
  ASSERT_TRUE(std::filesystem::exists(path))
      << "the committed sample " << path << " is missing";
  ReadResult result = ReadDesignFile(path);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  EXPECT_TRUE(result.file->damages.empty());
  EXPECT_FALSE(result.file->header.is3d);
  EXPECT_EQ(result.file->bytes, Encode(SiteSampleFile()).bytes);
}

TEST(Fixtures, CommittedReferenceSamplesAreWhatTheGeneratorWrites) {
  const std::vector<NamedFile> files = ReferenceSampleFiles();
  ASSERT_FALSE(files.empty());
  for (const NamedFile& named : files) {
    SCOPED_TRACE(named.name);
    ReadResult result = ReadDesignFile(std::string(DGNV7_SAMPLE_DIR) +
                                       "/references/" + named.name);
    ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
    EXPECT_EQ(result.file->bytes, Encode(named.file).bytes);
  }
}

} // namespace
} // namespace DgnV7
