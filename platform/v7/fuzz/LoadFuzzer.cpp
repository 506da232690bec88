// Fuzz target: arbitrary bytes loaded as a V7 design file through the whole
// platform (import, load, fill, every query the producer makes). The bytes
// come through the platform's disk-reader hook, so no file is written.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatformStandIn/ConsoleCapture.h"
#include "DgnPlatformStandIn/V7Import.h"
#include "LoadWalk.h"

namespace {

const std::vector<std::uint8_t>* g_input = nullptr;

int ReadInput(const std::wstring& path, standin::DesignFileData& out) {
  return standin::ReadV7DesignBuffer(*g_input, path, out);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data,
                                      std::size_t size) {
  using namespace Bentley::DgnPlatform;
  static const bool installed = [] {
    standin::SetDesignFileReader(&ReadInput);
    return true;
  }();
  (void)installed;
  std::vector<std::uint8_t> input(data, data + size);
  g_input = &input;
  standin::Console::Clear();
  DgnDocumentPtr document = DgnDocument::CreateForLocalFile(L"/fuzz/input.dgn");
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  if (file->LoadDgnFile(nullptr) != DGNFILE_STATUS_Success)
    return 0;
  // One line at most about damage (the walk loads attachments, each of
  // which is this same input again).
  const size_t lines = standin::Console::CapturedLines().size();
  v7load::LoadWalk walk(*file);
  walk.Run();
  if (walk.Problems().Any() || lines > 1) {
    // A loaded file that does not hold together.
    std::fprintf(stderr, "load walk: %s; %zu console lines\n",
                 walk.Problems().first.c_str(), lines);
    std::abort();
  }
  return 0;
}
