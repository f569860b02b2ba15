#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and
# UndefinedBehaviorSanitizer on, every library instrumented) and runs each for a while:
#   bash scripts/fuzz.sh [seconds per target, default 60] [target names, default all]
#   bash scripts/fuzz.sh 600              the campaign: every target for ten minutes
#   bash scripts/fuzz.sh -rates [seconds, default 30] [target names]
#   bash scripts/fuzz.sh -replay [target names, default all]
# Six targets run at a time, each pinned to a core of its own (taskset): KAVRA_FUZZ_JOBS sets
# how many, KAVRA_FUZZ_CORES which cores ("8,9,10": as many targets at a time as cores
# named; default the last KAVRA_FUZZ_JOBS cores of the machine). A target's output goes to
# <build>/fuzz-work/<Target>/run.log; one line a target says when it ends.
# A target starts from its seeds (fuzz/<Target>/corpus and its saved crashes) and from what
# earlier runs kept in the build folder (<build>/fuzz-corpus/<Target>), which is minimised
# after each run (only inputs that add coverage stay). An input that makes a target fail is
# minimised and saved to fuzz/<Target>/crashes/, where the test suite replays it from then
# on. The script ends with the list of what it found.
# With -rates each target runs from a copy of its seeds alone (nothing kept, nothing
# minimised) and the script writes <build>/fuzz-rates.md: the table of fuzz/README.md
# (inputs a second on one core, the resident size after the seeds and at its peak).
# With -replay it builds the targets' replay programs (fuzz/CMakeLists.txt: most targets
# compiled together into one program) with clang at -O0 and the same sanitizers, in a folder
# of their own (build-fuzz-replay), and runs each target once over every saved input
# (corpus/ and crashes/), without fuzzing, as the tests Fuzz.<Target>.<set>: the check CI
# makes that every target builds with clang and that no saved input fails under the
# sanitizers. A failure names the test and, in its output, the input. -O0 compiles in about
# half the time of -O1, and one pass over the saved inputs barely runs slower. Fuzzing builds
# at -O2, as the users' Release build: the product code the targets drive takes 10 to 20% less
# time than at -O1, and each input is checked by the same sanitizers.
# KAVRA_JOBS limits the build's parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
replay=0
rates=0
seconds=60
if [ "${1:-}" = "-replay" ]; then
  replay=1
  shift
elif [ "${1:-}" = "-rates" ]; then
  rates=1
  seconds=30
  shift
fi
if [ $replay -eq 0 ] && [ $# -gt 0 ] && [[ "$1" =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi

bash scripts/install-deps.sh
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ $replay -eq 1 ]; then
  build=${KAVRA_FUZZ_BUILD_DIR:-build-fuzz-replay}
  optimise=-O0
else
  build=${KAVRA_FUZZ_BUILD_DIR:-build-fuzz}
  optimise=-O2
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for folder in fuzz/*/; do
    [ -f "$folder/CMakeLists.txt" ] && targets+=("$(basename "$folder")")
  done
fi
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=0

if [ $replay -eq 1 ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Instrumented -DKAVRA_BUILD_TESTS=OFF \
    -DKAVRA_BUILD_BENCH=OFF -DKAVRA_FUZZ=OFF -DKAVRA_FUZZ_REPLAY=ON -DKAVRA_SANITIZE=address,undefined \
    -DCMAKE_C_FLAGS_INSTRUMENTED="$optimise" -DCMAKE_CXX_FLAGS_INSTRUMENTED="$optimise"
  cmake --build "$build" -j "${KAVRA_JOBS:-$(nproc)}" --target fuzz/all
  pattern=$(IFS='|'; echo "${targets[*]}")
  if ctest --test-dir "$build" -R "^Fuzz\.($pattern)\." -j "${KAVRA_JOBS:-$(nproc)}" --output-on-failure --no-tests=error; then
    echo "fuzz replay: every saved input passed"
    exit 0
  fi
  echo "fuzz replay: saved inputs fail (the last \"replay:\" line of a failed test names its input)"
  exit 1
fi

CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Instrumented -DKAVRA_BUILD_TESTS=OFF \
  -DKAVRA_BUILD_BENCH=OFF -DKAVRA_FUZZ=ON -DKAVRA_SANITIZE=address,undefined,fuzzer-no-link \
  -DCMAKE_C_FLAGS_INSTRUMENTED="$optimise" -DCMAKE_CXX_FLAGS_INSTRUMENTED="$optimise"
cmake --build "$build" -j "${KAVRA_JOBS:-$(nproc)}" --target "${targets[@]/#/Fuzz}"

# The cores the targets run on, one target at a time on each.
cores=()
if [ -n "${KAVRA_FUZZ_CORES:-}" ]; then
  IFS=, read -ra cores <<< "$KAVRA_FUZZ_CORES"
else
  at_once=${KAVRA_FUZZ_JOBS:-6}
  total=$(nproc)
  [ "$at_once" -gt "$total" ] && at_once=$total
  for ((core = total - at_once; core < total; core++)); do cores+=("$core"); done
fi

# Runs one target on one core; its findings are listed in <work>/found.
run_target() {
  local target=$1 core=$2
  local folder="fuzz/$target" kept="$build/fuzz-corpus/$target" work="$build/fuzz-work/$target"
  rm -rf "$work"
  mkdir -p "$work/crashes" "$work/minimal" "$kept"
  local seeds=("$folder/corpus")
  [ -d "$folder/crashes" ] && seeds+=("$folder/crashes")
  local inputs=("$kept" "${seeds[@]}")
  if [ $rates -eq 1 ]; then
    # From a copy of the seeds alone, so that a run does not change what the next starts from.
    mkdir -p "$work/seeds"
    for seed in "${seeds[@]}"; do cp -r "$seed"/. "$work/seeds/"; done
    inputs=("$work/seeds")
  fi
  # No leak check: the sanitizer's is off (Qt keeps objects for the process), and libFuzzer's
  # would run every input that leaves an allocation (a first use's set-up) twice.
  taskset -c "$core" "$build/bin/Fuzz$target" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=1024 -timeout=30 \
    -detect_leaks=0 -artifact_prefix="$work/crashes/" -print_final_stats=1 "${inputs[@]}" > "$work/run.log" 2>&1 || true
  if [ $rates -eq 0 ]; then
    # What was kept, minimised: only the inputs that add coverage stay.
    if taskset -c "$core" "$build/bin/Fuzz$target" -merge=1 "$work/minimal" "$kept" > "$work/merge.log" 2>&1; then
      rm -rf "$kept"
      mv "$work/minimal" "$kept"
    fi
  fi
  : > "$work/found"
  for crash in "$work"/crashes/*; do
    [ -f "$crash" ] || continue
    mkdir -p "$folder/crashes"
    local name="$folder/crashes/$(basename "$crash")"
    taskset -c "$core" "$build/bin/Fuzz$target" -minimize_crash=1 -max_total_time=30 -exact_artifact_path="$name" \
      "$crash" > "$work/minimize.log" 2>&1 || cp "$crash" "$name"
    [ -f "$name" ] || cp "$crash" "$name"
    echo "$name" >> "$work/found"
  done
  local rate
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$work/run.log" | tail -1)
  echo "== $target on core $core: ${rate:-?} inputs/s, $(wc -l < "$work/found") found"
}

echo "== ${#targets[@]} targets, $seconds s each, ${#cores[@]} at a time on cores ${cores[*]}"
slot_pids=()
for target in "${targets[@]}"; do
  while true; do
    free=-1
    for slot in "${!cores[@]}"; do
      pid=${slot_pids[$slot]:-}
      if [ -z "$pid" ] || ! kill -0 "$pid" 2>/dev/null; then
        free=$slot
        break
      fi
    done
    [ $free -ge 0 ] && break
    wait -n || true
  done
  run_target "$target" "${cores[$free]}" &
  slot_pids[$free]=$!
done
wait

found=()
for target in "${targets[@]}"; do
  while IFS= read -r name; do
    [ -n "$name" ] && found+=("$name")
  done < "$build/fuzz-work/$target/found"
done

if [ $rates -eq 1 ]; then
  # The table: inputs a second, and libFuzzer's resident size once the seeds ran (its INITED
  # line) and at the end.
  table="$build/fuzz-rates.md"
  {
    echo "| Target | inputs/s | MB after the seeds | peak MB |"
    echo "| --- | ---: | ---: | ---: |"
    for target in "${targets[@]}"; do
      log="$build/fuzz-work/$target/run.log"
      rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
      seeded=$(sed -n 's/.*INITED.* rss: \([0-9]*\)Mb.*/\1/p' "$log" | head -1)
      peak=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
      echo "| $target | ${rate:-?} | ${seeded:-?} | ${peak:-?} |"
    done
  } > "$table"
  cat "$table"
fi
if [ ${#found[@]} -gt 0 ]; then
  echo "fuzz: inputs that make a target fail, saved for the tests to replay:"
  printf '  %s\n' "${found[@]}"
  exit 1
fi
echo "fuzz: nothing found"
