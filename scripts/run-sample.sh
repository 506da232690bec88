#!/usr/bin/env bash
# Installs what is missing, builds, and runs the command-line host on the
# sample design files shipped in samples/ (or on the files given).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc 2>/dev/null || echo 4)"
files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  files=(samples/site.dgn samples/parcels.dgn samples/references/master.dgn)
fi
for file in "${files[@]}"; do
  build/tools/vesk-dgn-dump/vesk-dgn-dump "$file"
done
