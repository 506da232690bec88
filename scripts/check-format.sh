#!/usr/bin/env bash
# Checks that every C++ file of the tree (*.h, *.cpp under include, src,
# platform, host, tools, tests, fuzz and bench) is laid out as .clang-format
# says.
#   scripts/check-format.sh          lists the files a reformat would change
#                                    and fails when there are any
#   scripts/check-format.sh --count  prints only how many files those are
# The check changes no file. Run it from anywhere in the tree.
set -euo pipefail
cd "$(dirname "$0")/.."

command -v clang-format >/dev/null || {
  echo "check-format: clang-format not found" >&2
  exit 2
}

mapfile -t files < <(git ls-files -- \
  'include/*.h' 'src/*.h' 'src/*.cpp' 'platform/*.h' 'platform/*.cpp' \
  'host/*.h' 'host/*.cpp' 'tools/*.h' 'tools/*.cpp' 'tests/*.h' 'tests/*.cpp' \
  'fuzz/*.h' 'fuzz/*.cpp' 'bench/*.h' 'bench/*.cpp')

unformatted=()
for file in "${files[@]}"; do
  if ! clang-format --dry-run -Werror --style=file "$file" >/dev/null 2>&1; then
    unformatted+=("$file")
  fi
done

if [ "${1:-}" = "--count" ]; then
  echo "${#unformatted[@]}"
  exit 0
fi
if [ "${#unformatted[@]}" -gt 0 ]; then
  printf '%s\n' "${unformatted[@]}"
  echo "check-format: ${#unformatted[@]} of ${#files[@]} files differ" \
    "from .clang-format" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} files follow .clang-format"
