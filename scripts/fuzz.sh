#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (every library with ASan and UBSan,
# and faults let through the crash guard) and runs each for a while on its
# committed seed corpus:
#   dgnv7_read_fuzzer  the V7 reader alone            seeds platform/v7/fuzz/corpus
#   dgnv7_load_fuzzer  the load into the platform     seeds platform/v7/fuzz/corpus
#   vesk_run_fuzzer    the producer's whole run       seeds fuzz/corpus
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]   (default 30 s for each of the three)
#   FUZZ_JOBS=N scripts/fuzz.sh ...         N workers per target (-jobs=N -workers=N)
#
# Each run works in a folder of its own, build-fuzz/fuzz-runs/<time>/, which
# is kept: <target>/corpus holds what the run added to the corpus and
# <target>/findings every crash, timeout, out-of-memory and leak input. The
# script prints where the findings are and exits 1 when there are any.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-30}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(dgnv7_read_fuzzer dgnv7_load_fuzzer vesk_run_fuzzer)
fi
jobs=${FUZZ_JOBS:-1}

build_dir=build-fuzz
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVESK_BUILD_FUZZERS=ON \
      -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j "$(nproc 2>/dev/null || echo 4)" --target "${targets[@]}"

binary_of() { find "$build_dir" -type f -name "$1" -perm -u+x | head -n 1; }
seeds_of() {
  case "$1" in
    vesk_run_fuzzer) echo fuzz/corpus ;;
    *) echo platform/v7/fuzz/corpus ;;
  esac
}

run=$(pwd)/$build_dir/fuzz-runs/$(date +%Y%m%d-%H%M%S)
found=0
for fuzzer in "${targets[@]}"; do
  work=$run/$fuzzer
  mkdir -p "$work/corpus" "$work/findings"
  binary=$(pwd)/$(binary_of "$fuzzer")
  seeds=$(pwd)/$(seeds_of "$fuzzer")
  options=(-max_total_time="$seconds" -max_len=20000 -timeout=10 -rss_limit_mb=2048
           -print_final_stats=1 -artifact_prefix="$work/findings/")
  if [ "$jobs" -gt 1 ]; then
    options+=(-jobs="$jobs" -workers="$jobs")
  fi
  # libFuzzer stops at its first finding and exits non-zero; the findings
  # folder tells what happened. Workers write their logs (fuzz-N.log) here.
  (cd "$work" && "$binary" "${options[@]}" corpus "$seeds") || true
  count=$(find "$work/findings" -type f \( -name 'crash-*' -o -name 'timeout-*' \
               -o -name 'oom-*' -o -name 'leak-*' \) | wc -l)
  if [ "$count" -gt 0 ]; then
    echo "fuzz: $fuzzer: $count finding(s) in $work/findings:"
    ls -1 "$work/findings" | sed 's/^/  /'
    # Workers write their reports in their logs, not here: show them.
    for log in "$work"/fuzz-*.log; do
      if [ -f "$log" ] && grep -q -E '^==[0-9]+==ERROR|^SUMMARY|deadly signal|out-of-memory|Timeout' "$log"; then
        echo "fuzz: $log:"
        tail -n 60 "$log"
      fi
    done
    found=1
  else
    echo "fuzz: $fuzzer found no crash in ${seconds}s (work kept in $work)"
  fi
done
exit "$found"
