// Files kept as fixtures: inputs that once broke the reader (found by the
// fuzz target), and the committed sample files.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

TEST(Fixtures, FormerCrashInputsAreReadSafely) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(DGNV7_FIXTURE_DIR)) {
    if (entry.path().extension() != ".dgn") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ReadResult result = ReadDesignFile(entry.path().string());
    if (result.file) {
      for (const Element& e : result.file->elements) {
        EXPECT_LE(e.offset + e.spanSize, result.file->bytes.size());
      }
    }
    ++count;
  }
  RecordProperty("fixtures", static_cast<int>(count));
}

TEST(Fixtures, CommittedSampleIsWhatTheGeneratorWrites) {
  std::string path = std::string(DGNV7_SAMPLE_DIR) + "/site.dgn";
  if (!std::filesystem::exists(path)) GTEST_SKIP() << "no " << path;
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
    ReadResult result = ReadDesignFile(std::string(DGNV7_SAMPLE_DIR) + "/references/" + named.name);
    ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
    EXPECT_EQ(result.file->bytes, Encode(named.file).bytes);
  }
}

}  // namespace
}  // namespace DgnV7
