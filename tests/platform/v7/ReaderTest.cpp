// Opening files: the statuses for missing, unreadable, foreign and V8 files,
// and reading a design file from disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"
#include "TestSupport.h"

namespace DgnV7 {
namespace {

// Pads a signature with 0x20 up to `size`, so that the length and the leading bytes of a case can
// be chosen separately. A `size` below the prefix length would cut the prefix.
std::vector<std::uint8_t> WithPrefix(std::vector<std::uint8_t> prefix,
                                     std::size_t size) {
  prefix.resize(size, 0x20);
  return prefix;
}

TEST(Reader, ClassifiesFilesThatAreNotV7DesignFiles) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
    ReadStatus status;
  };
  // The leading bytes and the length decide together. The cell library shares its first byte,
  // 0x08, with a 2D design file, so that byte alone is not enough. A cut-off V7 signature counts
  // as too short, while seven of the eight compound file bytes count as foreign.
  const Case cases[] = {
      {"empty file", {}, ReadStatus::TooShort},
      {"text file", WithPrefix({'h', 'e', 'l', 'l', 'o'}, 4000),
       ReadStatus::NotDesignFile},
      {"cell library", WithPrefix({0x08, 0x05, 0x17, 0x00}, 4000),
       ReadStatus::NotDesignFile},
      {"three bytes of a signature", {0x08, 0x09, 0xFE}, ReadStatus::TooShort},
      {"a signature and 100 bytes", WithPrefix({0x08, 0x09, 0xFE, 0x02}, 100),
       ReadStatus::TooShort},
      {"compound file",
       WithPrefix({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}, 4096),
       ReadStatus::V8Format},
      {"seven bytes of a compound file",
       {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A},
       ReadStatus::NotDesignFile},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReadResult result = ReadDesignBuffer(c.bytes);
    EXPECT_EQ(result.status, c.status) << ToString(result.status);
    // A failed read delivers no file, so callers must look at the status before they use it; the
    // message is there for each failure.
    EXPECT_FALSE(result.file);
    EXPECT_FALSE(result.message.empty());
  }
}

TEST(Reader, AcceptsBothSignatures) {
  for (bool is3d : {false, true}) {
    FileDescription description;
    description.is3d = is3d;
    std::vector<std::uint8_t> bytes = Encode(description).bytes;
    // The first byte alone tells 3D from 2D: 0xC8 is 0x08 with the two top bits set.
    EXPECT_EQ(bytes[0], is3d ? 0xC8 : 0x08);
    EXPECT_TRUE(HasDesignFileSignature(bytes.data(), bytes.size()));
    ReadResult result = ReadDesignBuffer(bytes);
    // This has to be an ASSERT, since the lines after it dereference the file, which is null on
    // failure.
    ASSERT_EQ(result.status, ReadStatus::Success);
    EXPECT_EQ(result.file->header.is3d, is3d);
    EXPECT_EQ(result.file->elements.size(), 3u); // the file header group only
  }
}

TEST(Reader, ReadsFromDisk) {
  TemporaryFolder dir;
  std::string path = dir.File("example.dgn");
  EncodedFile encoded = Encode(ExampleFile(true));
  ASSERT_TRUE(WriteBytes(path, encoded.bytes));
  ReadResult result = ReadDesignFile(path);
  ASSERT_EQ(result.status, ReadStatus::Success) << result.message;
  // The result keeps the whole file's bytes, unchanged, next to the decoded elements.
  EXPECT_EQ(result.file->bytes, encoded.bytes);
  // The header elements are delivered in the same list, ahead of the described ones, so they have
  // to be added to the expected count.
  EXPECT_EQ(result.file->elements.size(),
            kHeaderElementCount + ExampleFile(true).elements.size());
  EXPECT_EQ(kVersionMajor, 7);
  EXPECT_EQ(kVersionMinor, 0);
}

TEST(Reader, StatusesOfPathsWithoutADesignFile) {
  TemporaryFolder dir;
  EXPECT_EQ(ReadDesignFile(dir.File("missing.dgn")).status,
            ReadStatus::NotFound);
  // A missing folder on the way gives the same status as a missing file.
  EXPECT_EQ(ReadDesignFile(dir.File("missing/inside.dgn")).status,
            ReadStatus::NotFound);
  EXPECT_EQ(ReadDesignFile(dir.Path()).status, ReadStatus::IsDirectory);
  // The kind of file is judged before its content: read as data, the null device would be empty
  // and come out as TooShort.
  EXPECT_EQ(ReadDesignFile("/dev/null").status, ReadStatus::NotRegularFile);
  std::string text = dir.File("notes.dgn");
  ASSERT_TRUE(WriteBytes(text, {'n', 'o', 't', 'e', 's'}));
  // Five bytes are too few for a design file, yet the status is NotDesignFile, because the text
  // does not begin like a signature.
  EXPECT_EQ(ReadDesignFile(text).status, ReadStatus::NotDesignFile);
  std::string v8 = dir.File("v8.dgn");
  ASSERT_TRUE(WriteBytes(
      v8, WithPrefix({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1}, 1024)));
  EXPECT_EQ(ReadDesignFile(v8).status, ReadStatus::V8Format);
}

TEST(Reader, UnreadableFile) {
  // The memory file of this process opens but fails to read at offset 0,
  // whoever runs the test (permission bits do not stop the superuser).
  const char* path = "/proc/self/mem";
  std::FILE* probe = std::fopen(path, "rb");
  // Systems without this path skip the test, since there the reader would report NotFound.
  if (!probe)
    GTEST_SKIP() << "no " << path << " on this system";
  std::fclose(probe);
  ReadResult result = ReadDesignFile(path);
  // The path counts as a regular file, so it passes the check that stops the null device, and the
  // status has to come from the failing read. A reader that took the failure for an end of file
  // would report TooShort.
  EXPECT_EQ(result.status, ReadStatus::Unreadable) << result.message;
}

} // namespace
} // namespace DgnV7
