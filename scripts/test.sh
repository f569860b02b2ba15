#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test; ends with ctest's summary.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${KAVRA_BUILD_DIR:-build}
type=${KAVRA_BUILD_TYPE:-RelWithDebInfo}
if [ "${CI:-}" = true ]; then type=${KAVRA_BUILD_TYPE:-CI}; fi
cmake -S . -B "$build" -G Ninja -DKAVRA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE="$type"
# As many compilers as cores this build may use: ninja's own default runs two more than
# the machine's cores, even where the build is held to fewer (taskset), and every batch
# more at once costs memory without going faster.
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
