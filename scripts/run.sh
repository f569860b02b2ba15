#!/usr/bin/env bash
# Installs the dependencies, builds the terminal and starts it offline.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
build=${KAVRA_BUILD_DIR:-build}
cmake -S . -B "$build" -G Ninja
cmake --build "$build"
if [ -x "$build/bin/ScreenShell" ]; then
  # With no trading server configured the channel connects to this machine, where the
  # trading-server double answers (login port 8000, the default of the login settings).
  # KAVRA_NO_SERVER_DOUBLE=1 leaves it out.
  if [ -z "${KAVRA_NO_SERVER_DOUBLE:-}" ] && [ -x "$build/bin/TradeServerDouble" ]; then
    "$build/bin/TradeServerDouble" --login-port 8000 --request-port 8001 --realtime-port 8002 \
      < /dev/null > "$build/TradeServerDouble.log" 2>&1 &
    double=$!
    trap 'kill "$double" 2>/dev/null || true' EXIT
  fi
  "$build/bin/ScreenShell" -main -offline "$@"
  exit
fi
echo "The terminal program is not built yet: only its libraries and their tests exist (see README.md)."
