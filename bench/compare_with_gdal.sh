#!/usr/bin/env bash
# Times `vesk-dgn-dump --no-options --summary FILE` against GDAL loading the
# same file into memory (`ogr2ogr -f Memory x FILE`), runs of the two
# interleaved, and prints the median wall time and peak resident memory of
# each, their ratios and the dump's peak memory per element.
#
#   bench/compare_with_gdal.sh [-n RUNS] [-b BUILD_DIR] [-e ELEMENTS] [FILE...]
#
# Without FILE it generates two files of ELEMENTS elements (default 200000)
# in a temporary folder: a mixed 2D file the project's writer makes (lines,
# line strings, shapes, arcs, ellipses, texts, complex chains) and a file of
# line strings written by GDAL. RUNS defaults to 5 (at least 3). The element
# count of the mixed file is the writer's (components included); that of the
# other files the number of features GDAL reads from them.
#
# Wall times on a shared machine are noisy: the interleaving and the median
# are there so that both programs see the same load. The load average is
# printed before and after.
set -euo pipefail

runs=5
build=build
elements=200000
while getopts "n:b:e:" option; do
  case $option in
    n) runs=$OPTARG ;;
    b) build=$OPTARG ;;
    e) elements=$OPTARG ;;
    *) sed -n '2,16p' "$0"; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ "$runs" -ge 3 ] || { echo "compare_with_gdal: at least 3 runs" >&2; exit 2; }

cd "$(dirname "$0")/.."
dump="$build/tools/vesk-dgn-dump/vesk-dgn-dump"
writer="$build/bench/make_v7_bench_file"
for tool in "$dump" /usr/bin/time; do
  [ -x "$tool" ] || { echo "compare_with_gdal: $tool is missing (build first)" >&2; exit 2; }
done
command -v ogr2ogr > /dev/null || { echo "compare_with_gdal: ogr2ogr is missing" >&2; exit 2; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

files=("$@")
if [ ${#files[@]} -eq 0 ]; then
  [ -x "$writer" ] || { echo "compare_with_gdal: $writer is missing (build first)" >&2; exit 2; }
  "$writer" "$scratch/mixed.dgn" "$elements" > "$scratch/mixed.count"
  # Line strings of 2 to 8 vertices, written by GDAL's DGN driver.
  awk -v n="$elements" 'BEGIN {
      srand(1); print "id,WKT";
      for (i = 0; i < n; i++) {
        x = rand() * 100000; y = rand() * 100000; k = 2 + int(rand() * 7); line = "";
        for (j = 0; j < k; j++)
          line = line (j ? ", " : "") sprintf("%.2f %.2f", x + 3.1 * j, y + 1.7 * j + rand());
        printf "%d,\"LINESTRING (%s)\"\n", i, line;
      } }' > "$scratch/lines.csv"
  ogr2ogr -f DGN "$scratch/gdal-lines.dgn" "$scratch/lines.csv" -oo GEOM_POSSIBLE_NAMES=WKT \
    > /dev/null 2>&1 || true
  [ -s "$scratch/gdal-lines.dgn" ] || { echo "compare_with_gdal: GDAL wrote no file" >&2; exit 1; }
  files=("$scratch/mixed.dgn" "$scratch/gdal-lines.dgn")
fi

# "seconds kilobytes" of one run of the command after --.
measure() {
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$@" > /dev/null 2>&1 || true
  cat "$scratch/time"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-16s %9s %10s %10s %7s %10s %10s %7s %10s\n" file elements "dump s" "gdal s" ratio \
  "dump MB" "gdal MB" ratio "dump B/el"
for file in "${files[@]}"; do
  if [ "$file" = "$scratch/mixed.dgn" ]; then
    count=$(cat "$scratch/mixed.count")
  else
    count=$(ogrinfo -ro -so -al "$file" 2>/dev/null | awk -F': ' '/Feature Count/ { s += $2 } END { print s + 0 }')
  fi
  : > "$scratch/dump" && : > "$scratch/gdal"
  for ((run = 0; run < runs; run++)); do
    measure "$dump" --no-options --summary "$file" >> "$scratch/dump"
    measure ogr2ogr -f Memory x "$file" >> "$scratch/gdal"
  done
  dumpSeconds=$(cut -d' ' -f1 "$scratch/dump" | median)
  gdalSeconds=$(cut -d' ' -f1 "$scratch/gdal" | median)
  dumpKB=$(cut -d' ' -f2 "$scratch/dump" | median)
  gdalKB=$(cut -d' ' -f2 "$scratch/gdal" | median)
  awk -v f="$(basename "$file")" -v n="$count" -v ds="$dumpSeconds" -v gs="$gdalSeconds" \
      -v dk="$dumpKB" -v gk="$gdalKB" 'BEGIN {
    printf "%-16s %9d %10.2f %10.2f %7.2f %10.1f %10.1f %7.2f %10.0f\n", f, n, ds, gs,
           (gs > 0 ? ds / gs : 0), dk / 1024, gk / 1024, (gk > 0 ? dk / gk : 0), (n > 0 ? dk * 1024 / n : 0) }'
done
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
