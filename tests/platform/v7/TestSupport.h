// Helpers shared by the V7 reader tests.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "DgnV7/DesignFile.h"
#include "DgnV7/Reader.h"

namespace DgnV7 {

// A fresh directory under the system's temporary folder, removed with its
// contents when the object goes.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dgnv7-test-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  std::string File(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The top-level elements after the design file header group (TCB, digitizer
// setup, level symbology).
inline std::vector<const Element*> ElementsAfterHeader(const DesignFile& file) {
  std::vector<const Element*> elements;
  std::size_t skipped = 0;
  for (const Element& e : file.elements) {
    bool inHeader = skipped == 0 ? e.type == 9 : skipped < 3 && (e.type == 8 || e.type == 10);
    if (inHeader && elements.empty()) {
      ++skipped;
      continue;
    }
    elements.push_back(&e);
  }
  return elements;
}

}  // namespace DgnV7
