#!/usr/bin/env bash
# Checks that the producer library's dynamic symbol table defines nothing
# but the four exported classes (their members, vtables and typeinfo).
# Usage: scripts/check-exports.sh path/to/libvesk_dgn_producer.so
set -euo pipefail
lib=${1:?usage: check-exports.sh LIB}
allowed='^(Vesk::(DGNProducer|DGNProducerOptions|LinkageIDContainer|LinkageIDIterator)::|(vtable|typeinfo|typeinfo name) for Vesk::(DGNProducer|DGNProducerOptions)$)'
defined=$(nm -D --defined-only "$lib" | awk '{ $1=""; $2=""; sub(/^  /, ""); print }' | c++filt)
unexpected=$(printf '%s\n' "$defined" | grep -v -E "$allowed" | grep -v -E '^(_init|_fini|_edata|_end|__bss_start)$' || true)
if [ -n "$unexpected" ]; then
  echo "check-exports: $lib exports symbols beyond the four classes:" >&2
  printf '  %s\n' "$unexpected" >&2
  exit 1
fi
count=$(printf '%s\n' "$defined" | grep -c -E "$allowed" || true)
echo "check-exports: $lib exports $count symbols, all of the four exported classes"
