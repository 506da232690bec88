//===- GeneratedV7Files.h - Large V7 design files for the benchmarks ------===//
//
// The benchmarks generate their V7 files with the project's writer, from the
// writer's example elements, repeated until the file holds the wanted number
// of elements (components included). The files go to a fresh temporary
// folder, removed when the program ends; with V7_BENCH_DIR set they are kept
// in that folder and reused by the next run, so that a run under
// `/usr/bin/time -v` measures the work alone.
//
//===----------------------------------------------------------------------===//
#ifndef VESK_BENCH_GENERATEDV7FILES_H
#define VESK_BENCH_GENERATEDV7FILES_H

#include "DgnV7/Examples.h"
#include "DgnV7/Writer.h"

#include <malloc.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct GeneratedFile {
  std::string path;
  std::size_t elementCount = 0;
  std::size_t bytes = 0;
};

inline std::size_t CountElements(const DgnV7::ElementDescription &e) {
  std::size_t count = 1;
  for (const DgnV7::ElementDescription &c : e.components)
    count += CountElements(c);
  return count;
}

/// The number of elements WriteV7File writes for \p wanted elements of the
/// given kinds, without writing them.
inline std::size_t
CountWrittenElements(std::size_t wanted,
                     const std::vector<std::string> &kindNames) {
  std::vector<std::size_t> counts;
  for (DgnV7::ExampleKind &kind : DgnV7::ExampleElementKinds(false))
    for (const std::string &wantedName : kindNames)
      if (kind.name == wantedName)
        counts.push_back(CountElements(kind.element));
  std::size_t written = 0;
  for (std::size_t i = 0; written < wanted && !counts.empty(); ++i)
    written += counts[i % counts.size()];
  return written;
}

/// The folder of the generated files.
class FileFolder {
public:
  FileFolder() {
    if (const char *kept = std::getenv("V7_BENCH_DIR")) {
      path = kept;
      std::filesystem::create_directories(path);
      return;
    }
    std::string pattern =
        (std::filesystem::temp_directory_path() / "v7_bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) {
      path = pattern;
      remove = true;
    }
  }
  ~FileFolder() {
    std::error_code ignored;
    if (remove)
      std::filesystem::remove_all(path, ignored);
  }
  std::string File(const std::string &name) const { return path + "/" + name; }

private:
  std::string path;
  bool remove = false;
};

/// The kinds of the mixed 2D files: lines, line strings, shapes, arcs,
/// ellipses, texts and complex chains, all of which a model of parts
/// produces.
inline std::vector<std::string> MixedKinds() {
  return {"line",    "line string", "shape",        "arc",
          "ellipse", "text",        "complex chain"};
}

/// Writes a 2D file of at least \p wanted elements to \p path, made of the
/// writer's example elements of the given kinds in turn; \p written gets the
/// number of elements it holds. False when the file cannot be written.
inline bool WriteV7File(const std::string &path, std::size_t wanted,
                        const std::vector<std::string> &kindNames,
                        std::size_t &written) {
  std::vector<DgnV7::ElementDescription> kinds;
  for (DgnV7::ExampleKind &kind : DgnV7::ExampleElementKinds(false))
    for (const std::string &wantedName : kindNames)
      if (kind.name == wantedName)
        kinds.push_back(kind.element);
  written = 0;
  DgnV7::FileDescription description;
  for (std::size_t i = 0; written < wanted && !kinds.empty(); ++i) {
    DgnV7::ElementDescription e = kinds[i % kinds.size()];
    written += CountElements(e);
    description.elements.push_back(std::move(e));
  }
  const bool ok = DgnV7::WriteBytes(path, DgnV7::Encode(description).bytes);
  malloc_trim(
      0); // hand the generator's memory back before anything is measured
  return ok;
}

/// A 2D file named after \p name of at least \p wanted elements, made of the
/// writer's example elements of the given kinds, on disk.
inline const GeneratedFile &
GeneratedV7File(const std::string &name, std::size_t wanted,
                const std::vector<std::string> &kindNames) {
  static FileFolder folder;
  static std::map<std::string, GeneratedFile> cache;
  const std::string key = name + "-" + std::to_string(wanted);
  auto found = cache.find(key);
  if (found != cache.end())
    return found->second;

  GeneratedFile generated;
  generated.path = folder.File(key + ".dgn");
  std::error_code error;
  if (!std::filesystem::exists(generated.path, error))
    WriteV7File(generated.path, wanted, kindNames, generated.elementCount);
  else
    generated.elementCount = CountWrittenElements(wanted, kindNames);
  generated.bytes = static_cast<std::size_t>(
      std::filesystem::file_size(generated.path, error));
  return cache.emplace(key, std::move(generated)).first->second;
}

} // namespace bench

#endif // VESK_BENCH_GENERATEDV7FILES_H
