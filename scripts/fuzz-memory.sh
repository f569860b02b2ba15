#!/usr/bin/env bash
# The memory of fuzz targets over a run: each target runs from a copy of its seeds for the
# given time, pinned to a core of its own, and every 30 s its resident size (all of it and
# its anonymous part), its heap and libFuzzer's corpus are written down.
#   bash scripts/fuzz-memory.sh [-plain] [-passes N] [seconds, default 600] Target...
# Without -plain the targets are the fuzz build of scripts/fuzz.sh (build-fuzz, which must be
# built: AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) and the heap is the bytes
# the sanitizer's allocator holds for the program; the resident size adds the sanitizer's
# quarantine, shadow and allocator caches. ASAN_OPTIONS overrides the programs' settings
# (fuzz/FuzzProgram.cpp), e.g. ASAN_OPTIONS=quarantine_size_mb=0.
# With -plain the script builds the targets with libFuzzer alone (-fsanitize=fuzzer, no
# sanitizer, the same -O2) in build-fuzz-plain, and the heap is what glibc's allocator has
# handed out and not had back (mallinfo2: bytes in use and mapped blocks): the product's
# memory and libFuzzer's, measured without a sanitizer.
# The heap is written every second by a small library preloaded into the target, from a
# thread of its own (a debugger calling into a program stopped inside malloc would wait for
# the lock that malloc holds, and the target with it).
# With -passes N, after the run the inputs it kept run again N times over in one process,
# named one by one on the command line: libFuzzer then only calls the target (no corpus, no
# features kept), so what grows over the passes is the code under test's. Written to
# <build>/fuzz-memory/<Target>.passes.txt (a line a second: seconds, resident MB, heap MB).
# KAVRA_FUZZ_CORES names the cores ("8,9,10,11,12", one a target; default the machine's last
# cores), KAVRA_FUZZ_BUILD_DIR another build folder, KAVRA_JOBS the build's parallel jobs.
# Writes <build>/fuzz-memory/<Target>.txt, a line each 30 s: seconds, resident MB, anonymous
# resident MB, heap MB, libFuzzer's corpus (inputs, KB); the run's output is in
# <build>/fuzz-memory/<Target>.work/run.log. Ends with one line a target: each figure at the
# first minute and the largest after it.
set -euo pipefail
cd "$(dirname "$0")/.."
plain=0
passes=0
while [ $# -gt 0 ]; do
  case "$1" in
    -plain) plain=1; shift ;;
    -passes) passes=$2; shift 2 ;;
    *) break ;;
  esac
done
seconds=600
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
[ $# -gt 0 ] || { echo "usage: $0 [-plain] [-passes N] [seconds] Target..." >&2; exit 2; }
export QT_QPA_PLATFORM=offscreen

if [ $plain -eq 1 ]; then
  build=${KAVRA_FUZZ_BUILD_DIR:-build-fuzz-plain}
  # The fuzz build's configuration without its sanitizers: coverage for libFuzzer only.
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Instrumented -DKAVRA_BUILD_TESTS=OFF \
    -DKAVRA_BUILD_BENCH=OFF -DKAVRA_FUZZ=ON -DKAVRA_SANITIZE=fuzzer-no-link \
    -DCMAKE_C_FLAGS_INSTRUMENTED=-O2 -DCMAKE_CXX_FLAGS_INSTRUMENTED=-O2 > /dev/null
  targets=("$@")
  cmake --build "$build" -j "${KAVRA_JOBS:-$(nproc)}" --target "${targets[@]/#/Fuzz}"
else
  build=${KAVRA_FUZZ_BUILD_DIR:-build-fuzz}
fi
out="$build/fuzz-memory"
mkdir -p "$out"

cores=()
if [ -n "${KAVRA_FUZZ_CORES:-}" ]; then
  IFS=, read -ra cores <<< "$KAVRA_FUZZ_CORES"
else
  total=$(nproc)
  for ((core = total - $#; core < total; core++)); do cores+=("$((core < 0 ? 0 : core))"); done
fi
[ ${#cores[@]} -ge $# ] || { echo "KAVRA_FUZZ_CORES names fewer cores than targets" >&2; exit 2; }

# The heap reporter: the sanitizer's count when the program has one, glibc's otherwise.
reporter="$PWD/$out/heap-report.so"
cc -shared -fPIC -O2 -o "$reporter" -x c - -ldl -lpthread << 'CODE'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static void* report(void* file)
{
    typedef size_t (*Allocated)(void);
    const Allocated sanitizer = (Allocated)dlsym(RTLD_DEFAULT, "__sanitizer_get_current_allocated_bytes");
    char next[4096];
    snprintf(next, sizeof next, "%s.next", (const char*)file);
    for (;;) {
        sleep(1);
        size_t bytes;
        if (sanitizer) {
            bytes = sanitizer();
        } else {
            const struct mallinfo2 info = mallinfo2();
            bytes = info.uordblks + info.hblkhd;
        }
        char line[32];
        const int length = snprintf(line, sizeof line, "%zu\n", bytes);
        const int fd = open(next, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            const int written = (int)write(fd, line, (size_t)length);
            close(fd);
            if (written == length)
                rename(next, (const char*)file);
        }
    }
    return NULL;
}

__attribute__((constructor)) static void start_report(void)
{
    // Only in the target: the programs it starts (the symbolizer) inherit the environment.
    const char* file = getenv("KAVRA_HEAP_REPORT");
    const char* program = getenv("KAVRA_HEAP_REPORT_PROGRAM");
    if (!file || !program || strcmp(program, program_invocation_short_name) != 0)
        return;
    pthread_t thread;
    if (pthread_create(&thread, NULL, report, (void*)file) == 0)
        pthread_detach(thread);
}
CODE

measure() {
  local target=$1 core=$2 work="$out/$1.work" table="$out/$1.txt"
  rm -rf "$work"
  mkdir -p "$work/seeds"
  cp -r "fuzz/$target/corpus/." "$work/seeds/"
  taskset -c "$core" env KAVRA_HEAP_REPORT="$PWD/$work/heap" KAVRA_HEAP_REPORT_PROGRAM="Fuzz$target" LD_PRELOAD="$reporter" "$build/bin/Fuzz$target" \
    -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -timeout=30 -detect_leaks=0 -print_final_stats=1 \
    -artifact_prefix="$work/" "$work/seeds" > "$work/run.log" 2>&1 &
  local pid=$! at rss anon heap corpus
  : > "$table"
  for ((at = 30; at <= seconds; at += 30)); do
    sleep 30
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null) || break
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/$pid/status" 2> /dev/null) || break
    heap=$(cat "$work/heap" 2> /dev/null) || break
    [ -n "$rss" ] && [ -n "$heap" ] || break
    # libFuzzer's last status line: "corp: <inputs>/<size>[b|Kb|Mb]".
    corpus=$(grep -ao 'corp: [0-9]*/[0-9]*[KM]*b' "$work/run.log" | tail -1 \
      | awk -F'[ /]' '{s = $3 + 0; if ($3 ~ /Mb/) s *= 1024; else if ($3 !~ /Kb/) s /= 1024; print $2, int(s)}')
    echo "$at $((rss / 1024)) $((anon / 1024)) $((heap / 1048576)) ${corpus:-0 0}" >> "$table"
  done
  wait "$pid" || true
  awk -v t="$target" -v s="$seconds" 'NR == 2 {r = $2; a = $3; h = $4; c = $6}
    NR > 2 {if ($2 > mr) mr = $2; if ($3 > ma) ma = $3; if ($4 > mh) mh = $4; ce = $6; end = $1}
    END {if (NR < 3) {print t ": too short a run"; exit}
         if (end < s - 30) printf "%s: the run ended at %d s (a fault found: see run.log)\n", t, end
         printf "%s: resident %d MB at 1 min, at most %d after (%+.0f%%); anonymous %d, at most %d (%+.0f%%); heap %d, at most %d (%+.0f%%); corpus %d KB, %d KB at the end\n",
                t, r, mr, 100 * (mr / r - 1), a, ma, 100 * (ma / a - 1), h, mh, 100 * (mh / (h ? h : 1) - 1), c, ce}' "$table"
  [ "$passes" -gt 0 ] && replay "$target" "$core"
  return 0
}

# The kept inputs of a run, N times over in one process (named from their folder: the
# command line holds about 1.5 MB of names at most, fewer passes when it would hold more).
replay() {
  local target=$1 core=$2 work="$out/$1.work" table="$out/$1.passes.txt"
  local names=() list=() pass length=0 name
  for name in "$work/seeds"/*; do
    names+=("$(basename "$name")")
    length=$((length + ${#name} + 1))
  done
  local most=$((1500000 / (length > 0 ? length : 1)))
  local count=$((passes < most ? passes : most))
  for ((pass = 0; pass < count; pass++)); do list+=("${names[@]}"); done
  rm -f "$work/heap"
  (cd "$work/seeds" && exec taskset -c "$core" env KAVRA_HEAP_REPORT="$PWD/../heap" KAVRA_HEAP_REPORT_PROGRAM="Fuzz$target" \
    LD_PRELOAD="$reporter" "$OLDPWD/$build/bin/Fuzz$target" -timeout=30 "${list[@]}") > "$work/passes.log" 2>&1 &
  local pid=$! at=0 rss heap
  : > "$table"
  while kill -0 "$pid" 2> /dev/null; do
    sleep 1
    at=$((at + 1))
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2> /dev/null) || break
    heap=$(cat "$work/heap" 2> /dev/null) || continue
    [ -n "$rss" ] && [ -n "$heap" ] && echo "$at $((rss / 1024)) $((heap / 1048576))" >> "$table"
  done
  wait "$pid" || true
  awk -v t="$target" -v n="${#names[@]}" -v p="$count" -v runs="$(grep -ac '^Executed' "$work/passes.log")" \
    'NR == 1 {r = $2; h = $3} {if ($2 > mr) mr = $2; if ($3 > mh) mh = $3}
     END {if (NR < 2) {print t ": passes too short to measure: more passes"; exit}
          printf "%s: %d inputs %d times (%d runs): resident %d MB at the first figure, at most %d; heap %d, at most %d\n",
                 t, n, p, runs, r, mr, h, mh}' "$table"
}

i=0
for target in "$@"; do
  measure "$target" "${cores[$i]}" &
  i=$((i + 1))
done
wait
