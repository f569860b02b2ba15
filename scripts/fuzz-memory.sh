#!/usr/bin/env bash
# The memory of fuzz targets over a run: each target runs from a copy of its seeds for the
# given time (libFuzzer, the fuzz build of scripts/fuzz.sh, which must be built) and every
# 30 s its resident size and its live heap (the bytes the sanitizer's allocator holds for the
# program, read with gdb) are written down. The live heap is what the code under test keeps;
# the resident size adds the sanitizer's quarantine and shadow pages and libFuzzer's own.
#   bash scripts/fuzz-memory.sh [seconds, default 600] Target...
# Writes <build>/fuzz-memory/<Target>.txt (seconds, resident MB, live heap MB) and ends with
# one line a target: both at the first minute and the largest after it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=600
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [seconds] Target..." >&2; exit 2; }
command -v gdb > /dev/null || { echo "gdb is needed to read the live heap" >&2; exit 2; }
build=${KAVRA_FUZZ_BUILD_DIR:-build-fuzz}
export QT_QPA_PLATFORM=offscreen
out="$build/fuzz-memory"
mkdir -p "$out"

measure() {
  local target=$1 work="$out/$1.work" table="$out/$1.txt"
  rm -rf "$work"
  mkdir -p "$work/seeds"
  cp -r "fuzz/$target/corpus/." "$work/seeds/"
  "$build/bin/Fuzz$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -timeout=30 -detect_leaks=0 \
    "$work/seeds" > "$work/run.log" 2>&1 &
  local pid=$! at kb live
  : > "$table"
  for ((at = 30; at <= seconds; at += 30)); do
    sleep 30
    kb=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null) || break
    live=$(gdb -q -p "$pid" -batch -ex 'print (long)__sanitizer_get_current_allocated_bytes()' 2> /dev/null \
      | awk '/^\$1/ {print $3}')
    [ -n "$kb" ] && [ -n "$live" ] || break
    echo "$at $((kb / 1024)) $((live / 1048576))" >> "$table"
  done
  wait "$pid" || true
  awk -v t="$target" 'NR == 2 {r = $2; l = $3} NR > 2 {if ($2 > mr) mr = $2; if ($3 > ml) ml = $3}
    END {if (NR < 3) {print t ": too short a run"; exit}
         printf "%s: resident %d MB at 1 min, at most %d after (%+.0f%%); live heap %d MB, at most %d (%+.0f%%)\n",
                t, r, mr, 100 * (mr / r - 1), l, ml, 100 * (ml / l - 1)}' "$table"
}

for target in "$@"; do measure "$target" & done
wait
