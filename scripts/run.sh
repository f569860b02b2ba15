#!/usr/bin/env bash
# Installs the dependencies, builds the terminal and starts it offline.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${KAVRA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja
cmake --build "$build"
if [ -x "$build/bin/ScreenShell" ]; then
  exec "$build/bin/ScreenShell" -main -offline "$@"
fi
echo "The terminal program is not built yet: only its libraries and their tests exist (see README.md)."
