// The producer's whole run on generated V7 design files of 10^4 to 10^6
// elements of mixed kinds (lines, line strings, shapes, arcs, ellipses,
// texts and complex chains with their components) in one 2D model, as a
// host drives it with no options object: construct the producer,
// BeginProcess, EndProcess. The model becomes one part whose children are
// the curves, so the run covers the open, the load, the part walk, the
// curve builders, the styles, the layers and the registration of every
// object.
//
//   BM_ProduceFile     the run alone
//   BM_ProduceAndWalk  the run and, before EndProcess, a host walk of every
//                      object from the root through the host interfaces
//                      (the test kit's walker, each object's description
//                      made and dropped in turn)
//
// Counters: elements, objects (reached by the walk), us_per_element, and peak_B_per_element: the resident memory the run
// adds at its peak, measured by resetting the process's high-water mark
// before it, per element. Time and memory per element must stay flat from
// one size to the next.
//
// With V7_BENCH_DIR set the generated files are kept in that folder and
// reused by the next run (see GeneratedV7Files.h).
#include <benchmark/benchmark.h>

#include "GeneratedV7Files.h"
#include "ProcessMemory.h"

#include "vesk/dgn_producer/DGNProducer.h"

#include "vesk/api/IdSet.h"
#include "vesk/testkit/ObjectWalker.h"

#include <algorithm>

namespace {

const bench::GeneratedFile &MixedFile(std::size_t wanted) {
  return bench::GeneratedV7File("mixed-2d", wanted, bench::MixedKinds());
}

/// Visits every object reached from the root as a host does, describing
/// each through its interfaces; answers the number of objects visited.
std::size_t WalkEveryObject(Vesk::IProducer &producer) {
  std::size_t objects = 0;
  Vesk::ObjectWalker(producer).Visit([&](Vesk::TestkitJson &&entry) {
    benchmark::DoNotOptimize(entry);
    ++objects;
  });
  return objects;
}

void ReportPerElement(benchmark::State &state, const bench::GeneratedFile &file,
                      std::size_t objects, double peakBytes) {
  const double elements = static_cast<double>(file.elementCount);
  state.counters["elements"] = elements;
  if (objects > 1)
    state.counters["objects"] = static_cast<double>(objects);
  state.counters["peak_B_per_element"] = peakBytes / elements;
  state.counters["us_per_element"] = benchmark::Counter(
      elements * 1e-6, benchmark::Counter::kIsIterationInvariantRate |
                           benchmark::Counter::kInvert);
}

void RunProducer(benchmark::State &state, bool walk) {
  const bench::GeneratedFile &file =
      MixedFile(static_cast<std::size_t>(state.range(0)));
  std::size_t objects = 0;
  double peakBytes = 0;
  bench::PeakMemory peak;
  for (auto _ : state) {
    state.PauseTiming();
    peak.Start();
    state.ResumeTiming();
    {
      Vesk::DGNProducer producer(Vesk::UTF16String(file.path.c_str()), nullptr);
      producer.BeginProcess(Vesk::IdSet(), nullptr, nullptr);
      objects = walk                                ? WalkEveryObject(producer)
                : producer.RootObjectId().IsEmpty() ? 0
                                                    : 1;
      producer.EndProcess();
    }
    state.PauseTiming();
    peakBytes = std::max(peakBytes, peak.PeakBytes());
    state.ResumeTiming();
  }
  if (objects == 0)
    state.SkipWithError("the generated file produced no objects");
  ReportPerElement(state, file, objects, peakBytes);
}

void BM_ProduceFile(benchmark::State &state) { RunProducer(state, false); }
void BM_ProduceAndWalk(benchmark::State &state) { RunProducer(state, true); }

BENCHMARK(BM_ProduceFile)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProduceAndWalk)
    ->RangeMultiplier(10)
    ->Range(10000, 1000000)
    ->Unit(benchmark::kMillisecond);

} // namespace
