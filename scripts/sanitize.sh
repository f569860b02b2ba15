#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every
# test. Fails when a test fails or when any program reported, the programs the tests start
# (LinkManager, the trading-server double) included: every report is written to a file of
# the build's sanitizer-reports folder named after its program and process
# (asan.<program>.<pid>) and printed at the end.
#   bash scripts/sanitize.sh [ctest arguments, e.g. -R '^Platform\.']
# Leaks are checked when each program ends. Python runs on the plain allocator
# (PYTHONMALLOC=malloc), so that the check sees its objects and what they point to.
# Reports in other projects' code are dropped by name only: scripts/ubsan.supp (the
# sanitizer's own suppressions) and scripts/asan.supp (kinds the allocator reports, which
# its suppressions cannot name, and leaks made wholly inside Qt WebEngine, fontconfig and
# the embedded Python, which keep them for the life of the process; such a report lets the
# program go on, so that the filter decides, while a bad read or write the compiled checks
# find stops it at once).
# KAVRA_JOBS limits the parallel jobs of the build and of the tests (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${KAVRA_BUILD_DIR:-build-sanitize}
cmake -S . -B "$build" -G Ninja -DKAVRA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=Instrumented -DKAVRA_SANITIZE=address,undefined
jobs=${KAVRA_JOBS:-$(nproc)}
cmake --build "$build" -j "$jobs"

reports="$PWD/$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
# No interception of __tls_get_addr: with it, the leak check of this toolchain (GCC 12's
# sanitizers on glibc 2.36) reads a bogus range for the thread-local block of a library
# loaded later (libjpeg, under Qt's image plugins) and dies in its tracer. Without it the
# check still scans every thread's stack and static thread-local block; a pointer kept only
# in a loaded library's thread-local block would be reported, not missed.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=0:log_exe_name=1:intercept_tls_get_addr=0:log_path=$reports/asan"
export PYTHONMALLOC=malloc
# Freed modules stay mapped (platform/src/Modules.cpp), so that the leak check at the end
# reads what their data points to and names their code; the tests of the unloading itself
# clear it.
export KAVRA_KEEP_FREED_MODULES=1
export UBSAN_OPTIONS="print_stacktrace=1:log_path=$reports/ubsan:suppressions=$PWD/scripts/ubsan.supp"
export QT_QPA_PLATFORM=offscreen
status=0
ctest --test-dir "$build" --output-on-failure -j"$jobs" --timeout 600 "$@" || status=$?
if ! python3 scripts/sanitizer_reports.py "$reports" scripts/asan.supp; then
  echo "sanitize: the programs above reported"
  status=1
fi
exit "$status"
