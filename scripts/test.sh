#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
#   scripts/test.sh              the normal build, in build/
#   scripts/test.sh --sanitize   the same tests under ASan + UBSan, in build-sanitize/
# The normal build is then installed into a temporary prefix and a small host
# is built against the installed package alone (scripts/test-install.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

build_dir=build
cmake_args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
if [ "${1:-}" = "--sanitize" ]; then
  build_dir=build-sanitize
  cmake_args=(-DCMAKE_BUILD_TYPE=Debug -DVESK_SANITIZE=ON -DVESK_BUILD_BENCHMARKS=OFF)
fi
if [ -n "${CI:-}" ]; then
  cmake_args+=(-DVESK_WARNINGS_AS_ERRORS=ON)
fi
jobs=$(nproc 2>/dev/null || echo 4)

cmake -S . -B "$build_dir" "${cmake_args[@]}"
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure -j "$jobs"
if [ "$build_dir" = build ]; then
  scripts/test-install.sh "$build_dir"
fi
