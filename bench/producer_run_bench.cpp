// The producer's whole run on generated V7 design files of 10^4 to 10^6
// curve elements (lines, line strings, shapes, arcs, ellipses and complex
// chains) in one 2D model, as a host drives it: construct the producer,
// BeginProcess, EndProcess. The model becomes one part whose children are the
// curves, so the run covers the open, the load, the part walk, the curve
// builders and the registration of every object.
//
// Counters: elements, objects (registered by the run, the file and the part
// included) and us_per_element. Time per element must stay flat from one
// size to the next.
#include <benchmark/benchmark.h>

#include "GeneratedV7Files.h"

#include "producer/DGNProducer.h"

#include "vesk/api/IdSet.h"
#include "vesk/api/interfaces/IFile.h"
#include "vesk/api/interfaces/IPart.h"

namespace {

const bench::GeneratedFile &CurveFile(std::size_t wanted) {
  return bench::GeneratedV7File("curves", wanted,
                                {"line", "line string", "shape", "arc", "ellipse", "complex chain"});
}

/// The number of children of the file's first part, or 0.
std::size_t PartChildren(Vesk::IProducer &producer) {
  auto *file = dynamic_cast<Vesk::IFile *>(producer.Load(producer.RootObjectId().Id()));
  if (!file || file->NumberOfChildren() == 0)
    return 0;
  auto *part = dynamic_cast<Vesk::IPart *>(producer.Load(file->Child(0).Id()));
  return part ? part->NumberOfChildren() : 0;
}

void BM_ProduceFile(benchmark::State &state) {
  const bench::GeneratedFile &file = CurveFile(static_cast<std::size_t>(state.range(0)));
  std::size_t children = 0;
  for (auto _ : state) {
    Vesk::DGNProducer producer(Vesk::UTF16String(file.path.c_str()), nullptr);
    producer.BeginProcess(Vesk::IdSet(), nullptr, nullptr);
    state.PauseTiming();
    children = PartChildren(producer);
    state.ResumeTiming();
    producer.EndProcess();
  }
  if (children == 0)
    state.SkipWithError("the generated file produced no curves");
  state.counters["elements"] = static_cast<double>(file.elementCount);
  state.counters["part_children"] = static_cast<double>(children);
  state.counters["us_per_element"] = benchmark::Counter(
      static_cast<double>(file.elementCount) * 1e-6,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ProduceFile)->RangeMultiplier(10)->Range(10000, 1000000)->Unit(benchmark::kMillisecond);

} // namespace
