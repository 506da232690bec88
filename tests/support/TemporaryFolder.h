//===- TemporaryFolder.h - A folder of a test's own, removed afterwards ---===//
//
// TemporaryFolder makes a fresh folder under the operating system's
// temporary folder and removes it, with everything in it, when it goes.
// Tests that write files (V7 files from the writer, GDAL's output,
// ogrinfo's reports) write them there, so that runs side by side never
// share a file.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_TESTS_SUPPORT_TEMPORARYFOLDER_H
#define VESK_TESTS_SUPPORT_TEMPORARYFOLDER_H

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace Vesk {
namespace testing {

class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vesk-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
      path = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    if (!path.empty())
      std::filesystem::remove_all(path, ignored);
  }
  TemporaryFolder(const TemporaryFolder &) = delete;
  TemporaryFolder &operator=(const TemporaryFolder &) = delete;

  /// The path of \p name in the folder (the file is not made).
  std::string File(const std::string &name) const { return path + "/" + name; }
  /// The folder's path; empty when it could not be made.
  const std::string &Path() const { return path; }

private:
  std::string path;
};

} // namespace testing
} // namespace Vesk

#endif // VESK_TESTS_SUPPORT_TEMPORARYFOLDER_H
