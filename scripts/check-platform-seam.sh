#!/usr/bin/env bash
# Checks that the producer is written against what the real design-file
# platform offers: nothing under src/ includes a header of the stand-in's own
# side (platform/internal/DgnPlatformStandIn/) or names the stand-in's
# namespace, no public platform header includes the stand-in's side (the
# test builders, DgnPlatformTesting/, are the stand-in's and may), and a public
# header names the stand-in's namespace only to forward-declare the records it
# keeps behind its classes: a facility of the stand-in's own (a class with a
# body, a function, a constant) belongs under platform/internal/.
#   scripts/check-platform-seam.sh
set -euo pipefail
cd "$(dirname "$0")/.."

standin_headers=$(cd platform/internal/DgnPlatformStandIn && ls -- *.h)
failed=0

for header in $standin_headers; do
  found=$(grep -rn -E "#[[:space:]]*include[[:space:]]*[\"<]([A-Za-z]+/)?${header%.h}\.h[\">]" src || true)
  if [ -n "$found" ]; then
    echo "check-platform-seam: src/ includes the stand-in-only header $header:" >&2
    printf '  %s\n' "$found" >&2
    failed=1
  fi
done

found=$(grep -rn "standin" src || true)
if [ -n "$found" ]; then
  echo "check-platform-seam: src/ names the stand-in's namespace:" >&2
  printf '  %s\n' "$found" >&2
  failed=1
fi

found=$(grep -rn -E --exclude-dir=DgnPlatformTesting \
  "#[[:space:]]*include[[:space:]]*[\"<]DgnPlatformStandIn/" platform/include || true)
if [ -n "$found" ]; then
  echo "check-platform-seam: a public platform header includes the stand-in's side:" >&2
  printf '  %s\n' "$found" >&2
  failed=1
fi

# Inside `namespace standin {` of a public header only forward declarations
# (`struct X;`, `class X;`, `enum class X : T;`, `using X = ...;`), nested
# namespaces of them, comments and blank lines may stand.
found=$(find platform/include -path platform/include/DgnPlatformTesting -prune -o -name '*.h' -print |
  sort | xargs awk '
    FNR == 1 { depth = 0 }
    depth == 0 && /^[[:space:]]*namespace[[:space:]]+standin([[:space:]]|::|\{)/ {
      depth = 1
      next
    }
    depth > 0 {
      if ($0 ~ /^[[:space:]]*namespace[[:space:]]+[A-Za-z_:]+[[:space:]]*\{[[:space:]]*$/) depth++
      else if ($0 ~ /^[[:space:]]*\}/) depth--
      else if ($0 !~ /^[[:space:]]*(\/\/.*)?$/ &&
               $0 !~ /^[[:space:]]*(struct|class)[[:space:]]+[A-Za-z_][A-Za-z_0-9]*;[[:space:]]*$/ &&
               $0 !~ /^[[:space:]]*enum[[:space:]]+class[[:space:]]+[A-Za-z_][A-Za-z_0-9]*([[:space:]]*:[[:space:]]*[A-Za-z_:0-9]+)?;[[:space:]]*$/ &&
               $0 !~ /^[[:space:]]*using[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*=[^;{]*;[[:space:]]*$/)
        print FILENAME ":" FNR ": " $0
    }' || true)
if [ -n "$found" ]; then
  echo "check-platform-seam: a public platform header declares a facility of the stand-in's own:" >&2
  printf '  %s\n' "$found" >&2
  failed=1
fi

[ "$failed" -eq 0 ] || exit 1
echo "check-platform-seam: src/ uses the platform's public headers only"
