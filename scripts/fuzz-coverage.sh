#!/usr/bin/env bash
# How much of the producer's own code (src/) a corpus of the whole-run fuzz
# target reaches: builds the target with clang's source-based coverage in
# build-cov/, replays every input of the folders given (default
# fuzz/corpus) once, and prints llvm-cov's report of the files under src/
# (regions, functions and lines) and its total line.
#
#   scripts/fuzz-coverage.sh [CORPUS...]
#   FUZZ_COVERAGE_SHOW=src/model/ClippedReferenceFilter.cpp scripts/fuzz-coverage.sh
#                                   also prints that file's lines with counts
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(fuzz/corpus)
for tool in clang++ llvm-profdata-14 llvm-cov-14; do
  command -v "$tool" > /dev/null || { echo "fuzz-coverage: $tool is missing" >&2; exit 2; }
done

build_dir=build-cov
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVESK_BUILD_FUZZERS=ON \
      -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF \
      -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" \
      -DCMAKE_EXE_LINKER_FLAGS=-fprofile-instr-generate \
      -DCMAKE_SHARED_LINKER_FLAGS=-fprofile-instr-generate > /dev/null
cmake --build "$build_dir" -j 6 --target vesk_run_fuzzer

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An input that crashes would lose its process's profile, so the inputs
# are replayed in chunks of 200, one process each.
index=0
for folder in "${folders[@]}"; do
  find "$folder" -type f | sort | split -l 200 - "$work/chunk-$index-"
  index=$((index + 1))
done
replay() {
  local chunk=$1
  LLVM_PROFILE_FILE="$work/replay-%p.profraw" \
    "$build_dir/fuzz/vesk_run_fuzzer" -timeout=30 -rss_limit_mb=4096 \
    $(cat "$chunk") > "$work/log-${chunk##*/}" 2>&1 ||
    { echo "fuzz-coverage: an input failed; the chunk's profile is lost:" >&2; tail -n 20 "$work/log-${chunk##*/}" >&2; }
}
export -f replay
export work build_dir
# FUZZ_COVERAGE_JOBS chunks at a time (default 6).
ls "$work"/chunk-* | xargs -P "${FUZZ_COVERAGE_JOBS:-6}" -I{} bash -c 'replay {}'
llvm-profdata-14 merge -sparse "$work"/replay-*.profraw -o "$work/replay.profdata"
objects=(-object "$build_dir/src/libvesk_dgn_producer.so")
llvm-cov-14 report "$build_dir/fuzz/vesk_run_fuzzer" "${objects[@]}" \
  -instr-profile="$work/replay.profdata" "$(pwd)/src"
if [ -n "${FUZZ_COVERAGE_SHOW:-}" ]; then
  llvm-cov-14 show "$build_dir/fuzz/vesk_run_fuzzer" "${objects[@]}" \
    -instr-profile="$work/replay.profdata" "$FUZZ_COVERAGE_SHOW"
fi
