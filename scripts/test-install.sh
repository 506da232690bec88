#!/usr/bin/env bash
# Installs the normal build into a fresh prefix, then configures, builds and
# runs a small host (tests/install/) that knows only the installed package:
# find_package(vesk_dgn_producer) and the vesk::dgn_producer target.
#   scripts/test-install.sh [BUILD_DIR]    (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
[ -f "$build_dir/CMakeCache.txt" ] || { echo "test-install: no build in $build_dir (run scripts/test.sh first)" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/vesk-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"

cmake --install "$build_dir" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log" >&2; exit 1; }

# Nothing of the source tree's internals may reach the installed package.
if [ -d "$prefix/include/producer" ] || [ -d "$prefix/include/DgnPlatform" ]; then
  echo "test-install: the package installs internal headers" >&2
  exit 1
fi
if grep -rl -e "$PWD/src" -e "$PWD/platform" "$prefix/lib" --include='*.cmake' >/dev/null 2>&1; then
  echo "test-install: the package's CMake files name the source tree:" >&2
  grep -rn -e "$PWD/src" -e "$PWD/platform" "$prefix/lib" --include='*.cmake' >&2
  exit 1
fi

cmake -S tests/install -B "$work/host" -DCMAKE_PREFIX_PATH="$prefix" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >"$work/configure.log" || { cat "$work/configure.log" >&2; exit 1; }
cmake --build "$work/host" -j 6 >"$work/build.log" || { cat "$work/build.log" >&2; exit 1; }

# The host loads the installed libraries, each finding the next beside it.
soname=$(readelf -d "$prefix/lib/libvesk_dgn_producer.so" | sed -n 's/.*SONAME.*\[\(.*\)\]/\1/p')
if [ "$soname" != libvesk_dgn_producer.so.0 ]; then
  echo "test-install: the installed library's SONAME is '$soname', not libvesk_dgn_producer.so.0" >&2
  exit 1
fi
outside=$(ldd "$work/host/install_host" | grep -E 'vesk|dgn' | grep -v -F "$prefix/lib/" || true)
if [ -n "$outside" ]; then
  echo "test-install: the host loads libraries from outside the install:" >&2
  printf '  %s\n' "$outside" >&2
  exit 1
fi

for sample in samples/site.dgn samples/references/master.dgn; do
  "$work/host/install_host" "$sample"
done
echo "test-install: a host built against the installed package alone reads the samples"
