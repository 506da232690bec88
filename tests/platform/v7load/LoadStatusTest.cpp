// Load statuses of files that are not loadable V7 design files, and damaged
// element streams: what the reader keeps is loaded and one console line
// names the first damage.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnV7/Damage.h"
#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "LoadTestSupport.h"

namespace v7load {
namespace {

// Encodes a file holding a single line element from (0, 0, 0) to (100, 100, 0). It is well formed
// as returned, so a test that alters or locks it knows its own change caused the failure.
std::vector<std::uint8_t> SmallFile() {
  DgnV7::FileDescription description;
  DgnV7::ElementDescription line;
  line.payload = DgnV7::LinePayload{{0, 0, 0}, {100, 100, 0}};
  description.elements.push_back(line);
  return DgnV7::Encode(description).bytes;
}

// One way of not being loadable. `make` gets a path inside a new temporary folder and may leave it
// absent, as the NoFile case does; `status` is the exact load status expected, not just any
// failure.
struct StatusCase {
  const char* name;
  std::function<void(const std::string& path)> make; // makes the file at path
  int status;
};

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

void WriteFileBytes(const std::string& path, std::vector<std::uint8_t> bytes) {
  DgnV7::WriteBytes(path, bytes);
}

class LoadStatusTest : public testing::TestWithParam<StatusCase> {};

// Even a failed load must hand back a valid file object, one that answers as not loaded:
// GetVersion returns an error and the model index is empty. The ASSERT on IsValid comes first
// because the later checks dereference the file.
TEST_P(LoadStatusTest, AnswersItsStatusAndLoadsNothing) {
  TemporaryFolder dir;
  std::string path = dir.File("file.dgn");
  GetParam().make(path);
  // Drops lines captured earlier, so the count of exactly one below belongs to this Open alone.
  standin::Console::Clear();
  Opened opened = Open(path);
  ASSERT_TRUE(opened.file.IsValid());
  EXPECT_EQ(opened.status, GetParam().status);
  EXPECT_FALSE(opened.file->IsLoaded());
  int format = 0, major = 0, minor = 0;
  EXPECT_NE(opened.file->GetVersion(format, major, minor), 0);
  EXPECT_TRUE(opened.file->GetModelIndex().empty());
  // One console line says why.
  std::vector<std::string> lines = standin::Console::CapturedLines();
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. The reason after the prefix is left free.
  EXPECT_EQ(lines[0].rfind(path + ": not loaded: ", 0), 0u) << lines[0];
  EXPECT_EQ(lines[0].back(), '\n');
}

// Damages one element of a file encoded from an empty description. The result of ApplyDamage is
// not checked here: if the damage did not apply, the file would stay intact, open with status 0
// and fail its case on the status.
std::vector<std::uint8_t> WithHeaderDamage(DgnV7::DamageKind kind,
                                           std::size_t location) {
  DgnV7::EncodedFile file = DgnV7::Encode(DgnV7::FileDescription());
  DgnV7::ApplyDamage(file, kind, location);
  return file.bytes;
}

// The Pipe case has no writer, so a plain blocking open for reading would hang there instead of
// returning a status.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadStatusTest,
    testing::Values(
        StatusCase{"NoFile", [](const std::string&) {}, 0x13011},
        StatusCase{"Directory",
                   [](const std::string& path) { ::mkdir(path.c_str(), 0700); },
                   0x13023},
        StatusCase{
            "Pipe",
            [](const std::string& path) { ::mkfifo(path.c_str(), 0600); },
            0x13022},
        StatusCase{"EmptyFile",
                   [](const std::string& path) { WriteText(path, ""); },
                   0x13026},
        StatusCase{"Text",
                   [](const std::string& path) {
                     WriteText(path, "plain text, no design file");
                   },
                   0x13014},
        StatusCase{"CellLibrary",
                   [](const std::string& path) {
                     std::vector<std::uint8_t> bytes = SmallFile();
                     // Only the first four bytes change and the rest stays well formed, so the
                     // start of the file alone must lead to the same status as plain text.
                     bytes[0] = 0x08, bytes[1] = 0x05, bytes[2] = 0x17,
                     bytes[3] = 0x00;
                     WriteFileBytes(path, bytes);
                   },
                   0x13014},
        StatusCase{"HeaderCutOff",
                   [](const std::string& path) {
                     std::vector<std::uint8_t> bytes = SmallFile();
                     // The opening bytes survive the cut, so the answer is the status of an empty
                     // file and not the one for plain text.
                     bytes.resize(1000);
                     WriteFileBytes(path, bytes);
                   },
                   0x13026},
        StatusCase{"DigitizerSetupDamaged",
                   [](const std::string& path) {
                     WriteFileBytes(path,
                                    WithHeaderDamage(
                                        DgnV7::DamageKind::kLengthPastEnd, 1));
                   },
                   0x13021},
        StatusCase{"LevelSymbologyTooShort",
                   [](const std::string& path) {
                     WriteFileBytes(
                         path, WithHeaderDamage(
                                   DgnV7::DamageKind::kShorterThanHeader, 2));
                   },
                   0x13021},
        StatusCase{"CompoundFile",
                   [](const std::string& path) {
                     // Everything after the eight signature bytes is zero, so the status has to
                     // come from the signature.
                     std::vector<std::uint8_t> bytes(4096, 0);
                     const std::uint8_t signature[8] = {0xD0, 0xCF, 0x11, 0xE0,
                                                        0xA1, 0xB1, 0x1A, 0xE1};
                     std::copy(signature, signature + 8, bytes.begin());
                     WriteFileBytes(path, bytes);
                   },
                   0x14011}),
    [](const testing::TestParamInfo<StatusCase>& param) {
      // GoogleTest builds the test name from this, so case names must be unique and free of spaces
      // and punctuation.
      return std::string(param.param.name);
    });

TEST(LoadStatus, AnUnreadableFileAnswersAReadError) {
  TemporaryFolder dir;
  std::string path = Write(dir, "locked.dgn", SmallFile());
  ::chmod(path.c_str(), 0);
  // Mode 0 does not stop a privileged user such as root. If the probe cannot open the file, the
  // locked file itself serves as the test input.
  if (std::FILE* probe = std::fopen(path.c_str(), "rb")) {
    // Rights that open any file: take a file that opens but cannot be read
    // (the process's own memory file, which fails at offset 0).
    std::fclose(probe);
    path = "/proc/self/mem";
    if (!std::filesystem::exists(path))
      GTEST_SKIP() << "no file here that exists and cannot be read";
  }
  EXPECT_EQ(Open(path).status, 0x13009);
}

// With no elements described, the model stays empty while the dictionary still gets three, so
// header content must land in the dictionary and not in the model.
TEST(LoadStatus, AFileWithOnlyItsHeaderOpensWithDictionaryContent) {
  TemporaryFolder dir;
  Opened opened = Open(Write(dir, "header-only.dgn",
                             DgnV7::Encode(DgnV7::FileDescription()).bytes));
  ASSERT_EQ(opened.status, 0);
  EXPECT_EQ(opened.Model()->GetElementCount(DgnModelSections::All), 0u);
  EXPECT_EQ(opened.Dictionary().GetElementCount(DgnModelSections::All), 3u);
}

TEST(LoadStatus, TheReaderIsInstalledWithTheLibrary) {
  EXPECT_TRUE(standin::HasDesignFileReader());
}

// --- Damage ------------------------------------------------------------------

// Ids of the top-level elements the platform loaded (model and dictionary).
std::set<ElementId> LoadedIds(const Opened& opened) {
  // A set ignores order and repeats, so the comparison covers which ids were loaded, not how often
  // or in which of the two places.
  std::set<ElementId> ids;
  for (const standin::ElementDataPtr& record :
       RecordsOf(opened.Model()->GetGraphicElementsP()))
    ids.insert(record->Id());
  for (const standin::ElementDataPtr& record :
       RecordsOf(opened.Dictionary().GetControlElementsP()))
    ids.insert(record->Id());
  return ids;
}

// Ids of the top-level elements the reader keeps.
std::set<ElementId> IdsRead(const DgnV7::DesignFile& file) {
  std::set<ElementId> ids;
  for (const DgnV7::Element& element : file.elements)
    ids.insert(element.id);
  return ids;
}

// The parameter goes to ExampleFile: false gives the TwoD instance, true the ThreeD one.
class DamageTest : public testing::TestWithParam<bool> {};

// Tries each damage kind on each element after the header. The expected result comes from running
// the reader directly on the same bytes, so this checks that the platform agrees with the reader,
// not that the reader's choice of elements is right.
TEST_P(DamageTest, WhatTheReaderKeepsLoadsAndOneLineNamesTheFirstDamage) {
  TemporaryFolder dir;
  const DgnV7::EncodedFile intact =
      DgnV7::Encode(DgnV7::ExampleFile(GetParam()));
  int damaged = 0;
  for (DgnV7::DamageKind kind : DgnV7::kAllDamageKinds) {
    // Header elements are left out because damage there can refuse the whole file, as the 0x13021
    // cases show, while this test requires status 0.
    for (std::size_t index = DgnV7::kHeaderElementCount;
         index < intact.locations.size(); ++index) {
      // A fresh copy each time keeps damages from piling up.
      DgnV7::EncodedFile file = intact;
      // A kind that cannot be applied to this element is skipped and not counted.
      if (!DgnV7::ApplyDamage(file, kind, index))
        continue;
      SCOPED_TRACE(std::string(DgnV7::ToString(kind)) + " at element " +
                   std::to_string(index));
      std::string path = Write(dir, "damaged.dgn", file.bytes);
      DgnV7::ReadResult oracle = DgnV7::ReadDesignBuffer(file.bytes);
      ASSERT_EQ(oracle.status, DgnV7::ReadStatus::Success);
      if (oracle.file->damages.empty())
        continue; // a change the format tolerates
      ++damaged;
      standin::Console::Clear();
      Opened opened = Open(path);
      ASSERT_EQ(opened.status, 0);
      EXPECT_EQ(LoadedIds(opened), IdsRead(*oracle.file));
      std::vector<std::string> lines = standin::Console::CapturedLines();
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_NE(lines[0].find(path), std::string::npos) << lines[0];
      // Several damages may be found, but the line must give the offset of the first. The colon
      // ends the number: for offset 409 the text "at byte 409:" does not match a line saying "at
      // byte 4096:".
      EXPECT_NE(lines[0].find(
                    "at byte " +
                    std::to_string(oracle.file->damages.front().offset) + ":"),
                std::string::npos)
          << lines[0];
      EXPECT_EQ(lines[0].back(), '\n');
    }
  }
  // Both skips above could otherwise let the test pass without checking anything; each instance
  // must reach this count by itself.
  EXPECT_GT(damaged, 100);
}

INSTANTIATE_TEST_SUITE_P(Dimensions, DamageTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("ThreeD")
                                              : std::string("TwoD");
                         });

} // namespace
} // namespace v7load
