// Why a file does not open, from the platform's load status through the
// producer's exception to the one line the command-line host writes on
// stderr, for each kind of path that holds no loadable design file.

#include "DumpRun.h"
#include "DumpRunner.h"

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
#include <string>
#include <vector>

using namespace Bentley::DgnPlatform;
using Vesk::testing::RunDump;
using Vesk::testing::ToolRun;

namespace {

void WriteBytes(const std::string &path, const std::vector<std::uint8_t> &bytes) {
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char *>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// A file that exists and that this process cannot read: a file without
/// rights, or, for a user whom rights do not stop, the dump's own memory
/// file, which opens and fails at its first byte.
std::string UnreadableFile(const std::string &path) {
  WriteBytes(path, {0x08, 0x09, 0xFE, 0x02});
  ::chmod(path.c_str(), 0);
  if (std::FILE *probe = std::fopen(path.c_str(), "rb")) {
    std::fclose(probe);
    return "/proc/self/mem";
  }
  return path;
}

/// The load status the platform answers for \p path.
int LoadStatus(const std::string &path) {
  DgnDocumentPtr document = DgnDocument::CreateForLocalFile(Bentley::WString::FromUtf8(path));
  if (document.IsNull())
    return -1;
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  return file.IsValid() ? file->LoadDgnFile(nullptr) : -1;
}

struct OpenFailure {
  const char *name;
  /// Makes what the path names; answers the path the dump is given.
  std::function<std::string(const std::string &path)> make;
  int status;
  const char *exception;
  /// The file error code, or -1 for a general exception.
  int code;
  /// What the dump's line says after "vesk-dgn-dump: <path>: ".
  const char *why;
};

const OpenFailure kFailures[] = {
    {"a missing path", [](const std::string &path) { return path; }, 0x13011, "FileException", 1,
     "not loaded: no such file"},
    {"a directory",
     [](const std::string &path) {
       std::filesystem::create_directory(path);
       return path;
     },
     0x13023, "FileException", 3, "not loaded: a directory, not a design file"},
    {"a pipe",
     [](const std::string &path) {
       ::mkfifo(path.c_str(), 0600);
       return path;
     },
     0x13022, "FileException", 4,
     "not loaded: not a regular file (a device, pipe or socket), which is never read"},
    {"an unreadable file", UnreadableFile, 0x13009, "FileException", 3, "not loaded: cannot be "},
    {"a file too short for a design file",
     [](const std::string &path) {
       std::vector<std::uint8_t> bytes(100, 0);
       bytes[0] = 0x08, bytes[1] = 0x09, bytes[2] = 0xFE, bytes[3] = 0x02;
       WriteBytes(path, bytes);
       return path;
     },
     0x13026, "FileException", 16,
     "not loaded: too short for a design file: it ends inside its file header, after 100 of 1536 bytes"},
    {"a file that is not a design file",
     [](const std::string &path) {
       std::ofstream(path) << "plain text, no design file, but long enough to look at";
       return path;
     },
     0x13014, "FileException", 4,
     "not loaded: not a design file: it does not start with a V7 design file header"},
    {"a V8 file",
     [](const std::string &path) {
       std::vector<std::uint8_t> bytes(4096, 0);
       const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
       std::copy(signature, signature + 8, bytes.begin());
       WriteBytes(path, bytes);
       return path;
     },
     0x14011, "GeneralException", -1,
     "not loaded: a V8 design file (an OLE compound file), which is not read"},
    {"a damaged design file",
     [](const std::string &path) {
       DgnV7::EncodedFile file = DgnV7::Encode(DgnV7::FileDescription());
       DgnV7::ApplyDamage(file, DgnV7::DamageKind::kLengthPastEnd, 1);  // the digitizer setup
       WriteBytes(path, file.bytes);
       return path;
     },
     0x13021, "FileException", 16,
     "not loaded: the design file header is damaged: DGN V7 element stream damaged at byte 1536"},
};

TEST(OpenFailures, EachSaysWhatHappenedFromStatusToTheDumpLine) {
  ASSERT_GT(std::size(kFailures), 0u);
  const std::filesystem::path dir =
      std::filesystem::path(::testing::TempDir()) / "open-failures";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int index = 0;
  for (const OpenFailure &failure : kFailures) {
    SCOPED_TRACE(failure.name);
    const std::string path = failure.make((dir / ("file-" + std::to_string(index++) + ".dgn")).string());

    EXPECT_EQ(LoadStatus(path), failure.status) << std::hex << LoadStatus(path);

    ToolRun run = RunDump("'" + path + "'");
    EXPECT_EQ(run.status, 1);
    const nlohmann::json error = nlohmann::json::parse(run.out)["error"];
    EXPECT_EQ(error["kind"], failure.exception);
    if (failure.code >= 0)
      EXPECT_EQ(error["code"], failure.code);
    else
      EXPECT_EQ(error["message"], "DGNFILE_ERROR_UnknownFormat");

    const std::string expected = "vesk-dgn-dump: " + path + ": " + failure.why;
    EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_EQ(run.err.back(), '\n');
  }
  std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
  for (const auto &entry : std::filesystem::directory_iterator(dir))
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all);
  std::filesystem::remove_all(dir);
}

// Without a platform line about the file, the line says what the exception
// says.
TEST(OpenFailures, WithoutAPlatformLineTheExceptionIsPutInWords) {
  const nlohmann::json fileError = {
      {"error", {{"kind", "FileException"}, {"code", 5}, {"message", "x (file error 5)"}}},
      {"console", {"other.dgn: not loaded: no such file\n"}}};
  EXPECT_EQ(Vesk::dump::FailureLine(fileError, "x.dgn"),
            "vesk-dgn-dump: x.dgn: holds no content (file error 5)");
  const nlohmann::json general = {
      {"error", {{"kind", "GeneralException"}, {"code", nullptr}, {"message", "DgnFileStatus: 7"}}},
      {"console", nlohmann::json::array()}};
  EXPECT_EQ(Vesk::dump::FailureLine(general, "x.dgn"), "vesk-dgn-dump: x.dgn: DgnFileStatus: 7");
}

TEST(OpenFailures, ARunThatSucceedsWritesNothingOnStderr) {
  ToolRun run = RunDump("'" + std::string(VESK_SAMPLES_DIR) + "/site.dgn'");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
}

} // namespace
