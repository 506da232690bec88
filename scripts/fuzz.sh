#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while on the
# seed corpus the V7 writer makes: the V7 reader alone, and the whole load of
# a V7 file into the platform.
#   scripts/fuzz.sh [SECONDS]   (default 30 per target)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-30}
build_dir=build-fuzz
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVESK_BUILD_FUZZERS=ON \
      -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 4)" \
      --target dgnv7_read_fuzzer dgnv7_load_fuzzer dgnv7_fuzz_seeds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/seeds" "$work/artifacts"
"$build_dir/platform/v7/fuzz/dgnv7_fuzz_seeds" "$work/seeds"
for fuzzer in dgnv7_read_fuzzer dgnv7_load_fuzzer; do
  mkdir -p "$work/corpus-$fuzzer"
  "$build_dir/platform/v7/fuzz/$fuzzer" -max_total_time="$seconds" -max_len=20000 \
      -artifact_prefix="$work/artifacts/" "$work/corpus-$fuzzer" "$work/seeds"
  echo "fuzz: $fuzzer found no crash in ${seconds}s"
done
