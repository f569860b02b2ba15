#!/usr/bin/env bash
# Installs the dependencies, builds everything and runs every test; ends with ctest's summary.
# The build is the one scripts/run.sh starts the terminal from (scripts/build-settings.sh:
# Release in batches; KAVRA_FILE_BY_FILE=1 for a developer's file-by-file build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/build-settings.sh
kavra_configure KAVRA_BUILD_TESTS:BOOL=ON
# As many compilers as cores this build may use: ninja's own default runs two more than
# the machine's cores, even where the build is held to fewer (taskset), and every batch
# more at once costs memory without going faster.
echo "== build $build (every target)"
cmake --build "$build" -j "$(nproc)"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
echo "== test"
ctest --test-dir "$build" --output-on-failure -j"$(nproc)" --timeout 300
