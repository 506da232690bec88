//===- ProcessMemory.h - Peak resident memory of the benchmark process ----===//
//
// The benchmarks measure the memory a piece of work adds at its peak: reset
// the process's high-water mark to its current resident size, run the work,
// and subtract the resident size from before it. Linux only (/proc).
//
//===----------------------------------------------------------------------===//
#ifndef VESK_BENCH_PROCESSMEMORY_H
#define VESK_BENCH_PROCESSMEMORY_H

#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

/// A value of /proc/self/status in kB ("VmRSS:", "VmHWM:"), 0 when absent.
inline long StatusKilobytes(const char *key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string wanted(key);
  while (std::getline(status, line))
    if (line.rfind(wanted, 0) == 0)
      return std::atol(line.c_str() + wanted.size());
  return 0;
}

/// Measures the resident memory that work between Start and PeakBytes adds
/// at its peak.
class PeakMemory {
public:
  /// Hands freed memory back, then makes the high-water mark the current
  /// resident size.
  void Start() {
    malloc_trim(0);
    before = StatusKilobytes("VmRSS:");
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
  }
  /// The peak since Start, above the resident size at Start, in bytes.
  double PeakBytes() const {
    return static_cast<double>(StatusKilobytes("VmHWM:") - before) * 1024.0;
  }

private:
  long before = 0;
};

} // namespace bench

#endif // VESK_BENCH_PROCESSMEMORY_H
