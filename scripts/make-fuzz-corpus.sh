#!/usr/bin/env bash
# Regenerates the committed seed corpora of the fuzz targets:
#   platform/v7/fuzz/corpus/  design files: the V7 writer's (every element
#                             kind in 2D and 3D, the example files whole and
#                             damaged in every way the writer knows, the site
#                             sample) and small GDAL-written files (points,
#                             lines, a long chain, polygons with and without a
#                             hole, text; 2D and 3D, metres and feet)
#   fuzz/corpus/              the same files behind option headers
#                             (fuzz/RunInput.h), for the whole-run target
# Each corpus is merged with its fuzzer, so that only files that add coverage
# stay. Folders named on the command line (the corpus a long fuzz run grew,
# say) are merged into fuzz/corpus with the seeds. Needs clang and GDAL's
# ogr2ogr.
#   scripts/make-fuzz-corpus.sh [RUN_CORPUS...]
set -euo pipefail
extra=()
for folder in "$@"; do extra+=("$(cd "$folder" && pwd)"); done
cd "$(dirname "$0")/.."
build_dir=build-fuzz
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DCMAKE_CXX_COMPILER=clang++ -DVESK_BUILD_FUZZERS=ON \
      -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCHMARKS=OFF > /dev/null
cmake --build "$build_dir" -j 6 --target dgnv7_load_fuzzer vesk_run_fuzzer dgnv7_fuzz_seeds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/files" "$work/run"
"$build_dir/platform/v7/fuzz/dgnv7_fuzz_seeds" "$work/files"

# GeoJSON of one line, a polyline, a long line (a complex chain), a square, a
# polygon with a hole, a round polygon (a complex shape) and two points, one
# with text, around (x0, y0); with z when the third argument is 3.
geojson() {
  awk -v x0="$1" -v y0="$2" -v dims="$3" 'function pt(x, y, z) {
      return dims == 3 ? sprintf("[%.3f,%.3f,%.3f]", x, y, z) : sprintf("[%.3f,%.3f]", x, y) }
    function feature(type, coords, props) {
      printf "%s{\"type\":\"Feature\",\"properties\":{%s},\"geometry\":{\"type\":\"%s\",\"coordinates\":%s}}",
             (n++ ? "," : ""), props, type, coords }
    function square(x, y, s) {
      return "[" pt(x, y, 0) "," pt(x + s, y, 0) "," pt(x + s, y + s, 0) "," pt(x, y + s, 0) "," pt(x, y, 0) "]" }
    BEGIN {
      printf "{\"type\":\"FeatureCollection\",\"features\":["
      feature("LineString", "[" pt(x0, y0, 10) "," pt(x0 + 120.5, y0 + 40.25, 12.5) "]", "\"Level\":1,\"ColorIndex\":3")
      c = ""; for (i = 0; i < 5; i++) c = c (i ? "," : "") pt(x0 + 10 * i, y0 + (i % 2) * 7.5, 20 + i)
      feature("LineString", "[" c "]", "\"Level\":2,\"ColorIndex\":4,\"Weight\":2,\"Style\":1")
      c = ""; for (i = 0; i < 150; i++) c = c (i ? "," : "") pt(x0 + 3 * i, y0 - 50 + sin(i / 10) * 20, 5 + i / 4)
      feature("LineString", "[" c "]", "\"Level\":3,\"ColorIndex\":5")
      feature("Polygon", "[" square(x0, y0, 50) "]", "\"Level\":4,\"ColorIndex\":6")
      feature("Polygon", "[" square(x0 + 300, y0, 40) "," square(x0 + 310, y0 + 10, 10) "]", "\"Level\":9")
      c = ""; for (i = 0; i <= 120; i++) c = c (i ? "," : "") pt(x0 + 200 + 30 * cos(i * 6.2831853 / 120), y0 + 200 + 30 * sin(i * 6.2831853 / 120), 7)
      feature("Polygon", "[[" c "]]", "\"Level\":5,\"ColorIndex\":7")
      feature("Point", pt(x0 + 5, y0 + 6, 3), "\"Level\":6,\"Text\":\"Gate\"")
      feature("Point", pt(x0 - 7.25, y0 + 8, 4), "\"Level\":7")
      print "]}" }'
}
gdal() {
  local name=$1 dims=$2; shift 2
  geojson 1000 2000 "$dims" > "$work/$name.geojson"
  ogr2ogr -f DGN "$@" "$work/files/gdal-$name.dgn" "$work/$name.geojson"
}
gdal 2d-metres 2
gdal 3d-metres 3 -dsco 3D=YES -dsco ORIGIN=0,0,0
gdal 2d-feet 2 -dsco MASTER_UNIT_NAME=ft -dsco SUB_UNIT_NAME=in \
     -dsco SUB_UNITS_PER_MASTER_UNIT=12 -dsco UOR_PER_SUB_UNIT=100 -dsco ORIGIN=-400,-500,0

# Option headers, taken in turn: the defaults; merging off; level symbology;
# a file object for missing references with both requested ids; every model
# a root; no options object and no event manager; a linkage id requested; a
# filter that wants no invisible objects; a filter that wants no curves.
headers=('\x00\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00'
         '\x00\x00\x01\x03\x01\x00\x00\x00\x00\x00\x00\x00'
         '\x00\x01\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00'
         '\x0e\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00'
         '\x00\x00\x00\x00\x05\x00\x00\x00\x00\x00\x00\x00'
         '\x11\x00\x00\x03\x01\x00\x00\x00\x00\x00\x00\x00'
         '\x00\x00\x00\x03\x02\x01\x18\x00\x00\x00\x00\x00'
         '\x00\x00\x00\x03\x01\x00\x00\x00\x00\x00\x55\x89'
         '\x00\x00\x00\x03\x01\x00\x00\x00\x00\x00\xcf\xbf')
index=0
for file in "$work/files"/*.dgn; do
  { printf "${headers[index % ${#headers[@]}]}"; cat "$file"; } > "$work/run/$(basename "$file")"
  index=$((index + 1))
done

merge() {
  local fuzzer=$1 into=$2
  shift 2
  rm -rf "$into" && mkdir -p "$into"
  "$fuzzer" -merge=1 -max_len=20000 -timeout=10 -rss_limit_mb=2048 "$into" "$@" 2> "$work/merge.log" ||
    { tail -n 40 "$work/merge.log"; exit 1; }
  echo "make-fuzz-corpus: $into: $(ls "$into" | wc -l) files, $(du -sk "$into" | cut -f1) KB"
}
merge "$build_dir/platform/v7/fuzz/dgnv7_load_fuzzer" platform/v7/fuzz/corpus "$work/files"
merge "$build_dir/fuzz/vesk_run_fuzzer" fuzz/corpus "$work/run" "${extra[@]}"
