// Reading generated V7 design files of 10^4 to 10^6 elements of mixed kinds
// (lines, line strings, shapes, arcs, ellipses, texts, complex chains and
// cells with components), from memory and from disk.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <map>
#include <string>
#include <unistd.h>

#include "DgnV7/Examples.h"
#include "DgnV7/Reader.h"
#include "DgnV7/Writer.h"

namespace {

// The match is exact, so an example kind whose name differs in case or spacing is left out of the
// generated file.
bool IsMixedKind(const std::string& name) {
  for (const char* wanted : {"line", "line string", "shape", "arc", "ellipse",
                             "text", "complex chain", "cell"}) {
    if (name == wanted)
      return true;
  }
  return false;
}

// Counts the element itself plus its whole component tree: a chain with three plain components
// counts as 4.
std::size_t CountElements(const DgnV7::ElementDescription& e) {
  std::size_t count = 1;
  for (const DgnV7::ElementDescription& c : e.components)
    count += CountElements(c);
  return count;
}

struct GeneratedFile {
  std::vector<std::uint8_t> bytes;
  std::size_t elementCount = 0;
};

// A 2D file of at least `wanted` elements, components included.
const GeneratedFile& FileOf(std::size_t wanted) {
  // The library may call a benchmark several times per size, and both benchmarks use the same
  // sizes, so each file is built once. Map nodes do not move, so references handed out earlier
  // stay valid as sizes are added.
  static std::map<std::size_t, GeneratedFile> cache;
  auto found = cache.find(wanted);
  if (found != cache.end())
    return found->second;
  std::vector<DgnV7::ElementDescription> kinds;
  for (DgnV7::ExampleKind& kind : DgnV7::ExampleElementKinds(false)) {
    if (IsMixedKind(kind.name))
      kinds.push_back(std::move(kind.element));
  }
  DgnV7::FileDescription description;
  GeneratedFile generated;
  for (std::size_t i = 0; generated.elementCount < wanted; ++i) {
    // A copy, because the same kind comes round again on later passes. It is counted before the
    // move below, which may take its components away.
    DgnV7::ElementDescription e = kinds[i % kinds.size()];
    generated.elementCount += CountElements(e);
    description.elements.push_back(std::move(e));
  }
  generated.bytes = DgnV7::Encode(description).bytes;
  return cache.emplace(wanted, std::move(generated)).first->second;
}

double CurrentResidentMegabytes() {
  // The second field of statm is the resident size in pages: with 4096-byte pages, 25600 of them
  // give 100 MB.
  long pages = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (!statm)
    return 0;
  if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
    resident = 0;
  std::fclose(statm);
  return static_cast<double>(resident) *
         static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PeakResidentMegabytes() {
  // Linux gives ru_maxrss in kilobytes. It is the peak of the whole process and never falls, so a
  // later benchmark also reports the peak of earlier ones.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Resident memory that a decoded file holds, the file's bytes included.
double DecodedMegabytes(const GeneratedFile& file) {
  double before = CurrentResidentMegabytes();
  DgnV7::ReadResult result = DgnV7::ReadDesignBuffer(file.bytes);
  // Read while the result is still alive. Memory the allocator already held resident does not show
  // in the difference.
  double after = CurrentResidentMegabytes();
  benchmark::DoNotOptimize(result.file->elements.data());
  return after - before;
}

void Report(benchmark::State& state, const GeneratedFile& file) {
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * file.bytes.size()));
  state.SetItemsProcessed(
      static_cast<std::int64_t>(state.iterations() * file.elementCount));
  state.counters["elements"] = static_cast<double>(file.elementCount);
  state.counters["file_MB"] =
      static_cast<double>(file.bytes.size()) / (1024.0 * 1024.0);
  // Taken before the extra decode on the next line, which could raise the peak.
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
  state.counters["decoded_MB"] = DecodedMegabytes(file);
}

void BM_ReadBuffer(benchmark::State& state) {
  const GeneratedFile& file = FileOf(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    // The read consumes its buffer, so each iteration needs a fresh copy, made off the clock.
    // Destroying the result is timed.
    state.PauseTiming();
    std::vector<std::uint8_t> copy = file.bytes;
    state.ResumeTiming();
    DgnV7::ReadResult result = DgnV7::ReadDesignBuffer(std::move(copy));
    benchmark::DoNotOptimize(result.file->elements.size());
  }
  Report(state, file);
}
BENCHMARK(BM_ReadBuffer)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

void BM_ReadFile(benchmark::State& state) {
  const GeneratedFile& file = FileOf(static_cast<std::size_t>(state.range(0)));
  std::string path =
      "/tmp/v7_read_bench_" + std::to_string(::getpid()) + ".dgn";
  // Written before the loop, so the write is not timed.
  DgnV7::WriteBytes(path, file.bytes);
  for (auto _ : state) {
    DgnV7::ReadResult result = DgnV7::ReadDesignFile(path);
    benchmark::DoNotOptimize(result.file->elements.size());
  }
  std::remove(path.c_str());
  Report(state, file);
}
BENCHMARK(BM_ReadFile)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
