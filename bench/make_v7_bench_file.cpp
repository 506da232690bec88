// Writes the benchmarks' mixed 2D design file of at least N elements
// (components included) with the project's writer, and prints how many
// elements it holds, for bench/compare_with_gdal.sh.
//
//   make_v7_bench_file OUTPUT N
#include "GeneratedV7Files.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUTPUT ELEMENTS\n", argv[0]);
    return 2;
  }
  const std::size_t wanted = std::strtoul(argv[2], nullptr, 10);
  std::size_t written = 0;
  if (!bench::WriteV7File(argv[1], wanted, bench::MixedKinds(), written)) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  std::printf("%zu\n", written);
  return 0;
}
