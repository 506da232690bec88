#!/usr/bin/env bash
# Checks that the producer is written against what the real design-file
# platform offers: nothing under src/ includes a header of the stand-in's own
# side (platform/internal/DgnPlatformStandIn/) or names the stand-in's
# namespace, and no public platform header includes the stand-in's side (the
# test builders, DgnPlatformTesting/, are the stand-in's and may).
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

[ "$failed" -eq 0 ] || exit 1
echo "check-platform-seam: src/ uses the platform's public headers only"
