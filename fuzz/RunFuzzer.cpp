//===- RunFuzzer.cpp - Fuzz target: the producer's whole run --------------===//
//
// Runs the producer on arbitrary bytes the way a host drives it. The bytes
// after the option header (RunInput.h) are written to a design file on disk,
// with a copy beside it under the name the V7 writer's example reference
// attachments give ("survey.dgn"), so that references resolve (the copy
// references itself in turn). The run is the command-line host's
// (tools/vesk-dgn-dump): construct the producer on the path with the
// header's options, QueryFile, BeginProcess with the requested ids and the
// filter, load every object reachable from the root through the host
// interfaces, LoadUniverse, EndProcess.
//
// Besides the sanitizers the target stops on a run that a host could not
// trust: an exception that is not one of the host library's, a run that
// returns without a root, an id an object names that Load does not find, or
// an object whose interfaces throw while the host reads it.
//
//===----------------------------------------------------------------------===//

#include "DumpRun.h"
#include "RunInput.h"

#include "DgnPlatformStandIn/ConsoleCapture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Vesk::TestkitJson;

/// A folder of this process's own, removed when the process ends.
class InputFolder {
public:
  InputFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vesk-run-fuzz-XXXXXX")
            .string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::perror("mkdtemp");
      std::abort();
    }
    folder = pattern;
  }
  ~InputFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  std::string File(const char *name) const { return (folder / name).string(); }

private:
  std::filesystem::path folder;
};

void Write(const std::string &path, const std::uint8_t *data,
           std::size_t size) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(data),
            static_cast<std::streamsize>(size));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::abort();
  }
}

[[noreturn]] void Untrustworthy(const std::string &what,
                                const TestkitJson &detail) {
  std::fprintf(
      stderr, "run fuzzer: %s: %s\n", what.c_str(),
      detail.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
          .c_str());
  std::abort();
}

void CheckRun(const TestkitJson &document, bool failed) {
  if (failed) {
    const TestkitJson &error = document["error"];
    if (error["kind"] != "FileException" && error["kind"] != "GeneralException")
      Untrustworthy("an exception that is not the host library's", error);
    return;
  }
  if (document["root"].is_null())
    Untrustworthy("a run without a root", document["query"]);
  for (const TestkitJson &object : document["objects"]) {
    if (object["kind"] == "Missing")
      Untrustworthy("an id that Load does not find", object);
    if (object.contains("error"))
      Untrustworthy("an object that throws while it is read", object);
  }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  static const InputFolder folder;
  static const std::string path = folder.File("input.dgn");
  static const std::string referenced = folder.File("survey.dgn");

  const std::size_t header =
      size < Vesk::fuzz::kOptionBytes ? size : Vesk::fuzz::kOptionBytes;
  Write(path, data + header, size - header);
  Write(referenced, data + header, size - header);
  Vesk::dump::DumpArguments arguments = Vesk::fuzz::ArgumentsOf(data, size);
  arguments.file = path;

  standin::Console::Clear();
  bool failed = false;
  const TestkitJson document = Vesk::dump::RunDump(arguments, failed);
  CheckRun(document, failed);
  return 0;
}
