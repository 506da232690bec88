// Loading generated V7 design files of 10^4 to 10^6 elements of mixed kinds
// (lines, line strings, shapes, arcs, ellipses, texts, complex chains and
// cells with components) through the platform, as the producer opens a file:
// DgnDocument::CreateForLocalFile, DgnFile::Create, DgnFile::LoadDgnFile,
// then filling the model. Time and memory per element must stay flat from
// one size to the next.
//
// Counters: elements, file_MB, load_peak_MB (the resident memory the load
// adds at its peak, measured by resetting the process's high-water mark
// before the load), peak_per_file (that peak over the file size) and
// us_per_element.
//
// The generated files go to a fresh temporary folder, removed at the end.
// With V7_BENCH_DIR set they are kept in that folder and reused by the
// next run, so that a run under `/usr/bin/time -v` with
// --benchmark_filter=BM_LoadDgnFile/1000000 measures the load alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "Bentley/WString.h"
#include "DgnPlatform/DgnDocument.h"
#include "DgnPlatform/DgnFile.h"
#include "DgnPlatform/DgnModel.h"
#include "GeneratedV7Files.h"
#include "ProcessMemory.h"

namespace {

using bench::GeneratedFile;
using bench::GeneratedV7File;

using namespace Bentley::DgnPlatform;

// Lines, line strings, shapes, arcs, ellipses, texts, complex chains and
// cells with components.
const GeneratedFile& FileOf(std::size_t wanted) {
  return GeneratedV7File("mixed", wanted,
                         {"line", "line string", "shape", "arc", "ellipse",
                          "text", "complex chain", "cell"});
}

// Loads the file and fills its model, as the producer's open does.
std::size_t Load(const std::string& path) {
  DgnDocumentPtr document =
      DgnDocument::CreateForLocalFile(Bentley::WString::FromUtf8(path));
  DgnFilePtr file = DgnFile::Create(*document, DgnFileOpenMode::ReadOnly);
  if (file->LoadDgnFile(nullptr) != DGNFILE_STATUS_Success)
    return 0;
  DgnModel* model = file->LoadRootModelById(nullptr, 0, true, false);
  return model != nullptr ? model->GetElementCount(DgnModelSections::All) : 0;
}

void BM_LoadDgnFile(benchmark::State& state) {
  const GeneratedFile& file = FileOf(static_cast<std::size_t>(state.range(0)));
  double peakMegabytes = 0;
  bench::PeakMemory peak;
  for (auto _ : state) {
    state.PauseTiming();
    peak.Start();
    state.ResumeTiming();
    std::size_t loaded = Load(file.path);
    state.PauseTiming();
    peakMegabytes =
        std::max(peakMegabytes, peak.PeakBytes() / (1024.0 * 1024.0));
    if (loaded == 0)
      state.SkipWithError("the generated file did not load");
    state.ResumeTiming();
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * file.bytes));
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * file.elementCount));
  const double fileMegabytes =
      static_cast<double>(file.bytes) / (1024.0 * 1024.0);
  state.counters["elements"] = static_cast<double>(file.elementCount);
  state.counters["file_MB"] = fileMegabytes;
  state.counters["load_peak_MB"] = peakMegabytes;
  state.counters["peak_per_file"] = peakMegabytes / fileMegabytes;
  state.counters["us_per_element"] =
      benchmark::Counter(static_cast<double>(file.elementCount) * 1e-6,
                         benchmark::Counter::kIsIterationInvariantRate |
                             benchmark::Counter::kInvert);
}
BENCHMARK(BM_LoadDgnFile)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
