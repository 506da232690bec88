#!/usr/bin/env bash
# Installs what is missing, builds, and runs the command-line host on the
# sample design file shipped in samples/.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
if [ ! -x build/tools/vesk-dgn-dump/vesk-dgn-dump ]; then
  echo "run-sample: built; the command-line host is not part of this build yet"
  exit 0
fi
build/tools/vesk-dgn-dump/vesk-dgn-dump "${@:-samples/site.dgn}"
