// Why a file does not open, from the platform's load status through the
// producer's exception to the one line the command-line host writes on
// stderr, for each kind of path that holds no loadable design file.

#include "DumpRun.h"
#include "DumpRunner.h"
#include "TemporaryFolder.h"

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnV7/Damage.h"
#include "DgnV7/Writer.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace Bentley::DgnPlatform;
using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;

namespace {

void WriteBytes(const std::string &path,
                const std::vector<std::uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

/// A file without rights, or "" for a user whom rights do not stop.
std::string FileWithoutRights(const std::string &path) {
  WriteBytes(path, {0x08, 0x09, 0xFE, 0x02});
  ::chmod(path.c_str(), 0);
  if (std::FILE *probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
    return "";
  }
  return path;
}

/// The load status the platform answers for \p path.
int LoadStatus(const std::string &path) {
  DgnDocumentPtr document =
      DgnDocument::CreateForLocalFile(Bentley::WString::FromUtf8(path));
  if (document.IsNull())
    return -1;
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  return file.IsValid() ? file->LoadDgnFile(nullptr) : -1;
}

struct OpenFailure {
  const char *name;
  /// Makes what the path names; answers the path the dump is given, or ""
  /// where this process cannot make it (see notMadeBecause).
  std::function<std::string(const std::string &path)> make;
  int status;
  const char *exception;
  /// The file error code, or -1 for a general exception.
  int code;
  /// What the dump's line says after "vesk-dgn-dump: <path>: ".
  const char *why;
  /// Why the case is skipped where \c make cannot make it.
  const char *notMadeBecause = "";
};

const OpenFailure kFailures[] = {
    {"MissingPath", [](const std::string &path) { return path; }, 0x13011,
     "FileException", 1, "not loaded: no such file"},
    {"Directory",
     [](const std::string &path) {
       std::filesystem::create_directory(path);
       return path;
     },
     0x13023, "FileException", 3, "not loaded: a directory, not a design file"},
    {"Pipe",
     [](const std::string &path) {
       ::mkfifo(path.c_str(), 0600);
       return path;
     },
     0x13022, "FileException", 4,
     "not loaded: not a regular file (a device, pipe or socket), which is "
     "never read"},
    {"NullDevice", [](const std::string &) { return std::string("/dev/null"); },
     0x13022, "FileException", 4,
     "not loaded: not a regular file (a device, pipe or socket), which is "
     "never read"},
    {"FileWithoutRights", FileWithoutRights, 0x13009, "FileException", 3,
     "not loaded: cannot be opened: Permission denied",
     "this user reads files whatever their rights (root), so no file is "
     "unreadable for want of them"},
    // The process's own memory file opens and fails at its first byte.
    {"FileThatFailsAtItsFirstRead",
     [](const std::string &) { return std::string("/proc/self/mem"); }, 0x13009,
     "FileException", 3, "not loaded: cannot be read: Input/output error"},
    {"TooShortForADesignFile",
     [](const std::string &path) {
       std::vector<std::uint8_t> bytes(100, 0);
       bytes[0] = 0x08, bytes[1] = 0x09, bytes[2] = 0xFE, bytes[3] = 0x02;
       WriteBytes(path, bytes);
       return path;
     },
     0x13026, "FileException", 16,
     "not loaded: too short for a design file: it ends inside its file header, "
     "after 100 of 1536 bytes"},
    {"NotADesignFile",
     [](const std::string &path) {
       std::ofstream(path)
           << "plain text, no design file, but long enough to look at";
       return path;
     },
     0x13014, "FileException", 4,
     "not loaded: not a design file: it does not start with a V7 design file "
     "header"},
    {"V8File",
     [](const std::string &path) {
       std::vector<std::uint8_t> bytes(4096, 0);
       const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0,
                                          0xA1, 0xB1, 0x1A, 0xE1};
       std::copy(signature, signature + 8, bytes.begin());
       WriteBytes(path, bytes);
       return path;
     },
     0x14011, "GeneralException", -1,
     "not loaded: a V8 design file (an OLE compound file), which is not read"},
    {"DamagedDesignFile",
     [](const std::string &path) {
       DgnV7::EncodedFile file = DgnV7::Encode(DgnV7::FileDescription());
       DgnV7::ApplyDamage(file, DgnV7::DamageKind::kLengthPastEnd,
                          1); // the digitizer setup
       WriteBytes(path, file.bytes);
       return path;
     },
     0x13021, "FileException", 16,
     "not loaded: the design file header is damaged: DGN V7 element stream "
     "damaged at byte 1536: the "
     "element's length of 518 bytes runs past the end of the file; the "
     "elements from there on are not loaded"},
};

void PrintTo(const OpenFailure &failure, std::ostream *out) {
  *out << failure.name;
}

class EachOpenFailure : public ::testing::TestWithParam<OpenFailure> {};

TEST_P(EachOpenFailure, SaysWhatHappenedFromStatusToTheDumpLine) {
  const OpenFailure &failure = GetParam();
  // A folder of this run's own: runs of other builds may be going at once.
  const Vesk::testing::TemporaryFolder scratch;
  ASSERT_FALSE(scratch.Path().empty());
  const std::string path = failure.make(scratch.File("file.dgn"));
  if (path.empty())
    GTEST_SKIP() << failure.notMadeBecause;

  EXPECT_EQ(LoadStatus(path), failure.status) << std::hex << LoadStatus(path);

  ToolRun run = RunDump("'" + path + "'");
  EXPECT_EQ(run.status, 1);
  const nlohmann::json error = nlohmann::json::parse(run.out)["error"];
  EXPECT_EQ(error["kind"], failure.exception);
  if (failure.code >= 0)
    EXPECT_EQ(error["code"], failure.code);
  else
    EXPECT_EQ(error["message"], "DGNFILE_ERROR_UnknownFormat");
  EXPECT_EQ(run.err, "vesk-dgn-dump: " + path + ": " + failure.why + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Paths, EachOpenFailure, ::testing::ValuesIn(kFailures),
    [](const ::testing::TestParamInfo<OpenFailure> &param) {
      return std::string(param.param.name);
    });

// Without a platform line about the file, the line says what the exception
// says.
TEST(OpenFailures, WithoutAPlatformLineTheExceptionIsPutInWords) {
  const nlohmann::json fileError = {
      {"error",
       {{"kind", "FileException"},
        {"code", 5},
        {"message", "x (file error 5)"}}},
      {"console", {"other.dgn: not loaded: no such file\n"}}};
  EXPECT_EQ(Vesk::dump::FailureLine(fileError, "x.dgn"),
            "vesk-dgn-dump: x.dgn: holds no content (file error 5)");
  const nlohmann::json general = {{"error",
                                   {{"kind", "GeneralException"},
                                    {"code", nullptr},
                                    {"message", "DgnFileStatus: 7"}}},
                                  {"console", nlohmann::json::array()}};
  EXPECT_EQ(Vesk::dump::FailureLine(general, "x.dgn"),
            "vesk-dgn-dump: x.dgn: DgnFileStatus: 7");
}

TEST(OpenFailures, ARunThatSucceedsWritesNothingOnStderr) {
  ToolRun run = RunDump("'" + std::string(VESK_SAMPLES_DIR) + "/site.dgn'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

} // namespace
