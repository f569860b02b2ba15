#!/usr/bin/env bash
# Installs the dependencies, builds the terminal and starts it against the trading-server
# double with the sample installation: the LinkManager, the login and the quote screen.
#   bash scripts/run.sh            the full run (KAVRA_NO_SERVER_DOUBLE=1 leaves the double out;
#                                  KAVRA_PUSH_RATE=10000 makes it a market of 10,000 records a second;
#                                  KAVRA_MARKET_CLOCK=wall|open|closing|YYYYMMDD-HHMMSS sets the
#                                  session the double's charts and trades follow: by default the
#                                  wall clock during a weekday's session, else today at 10:00)
#   bash scripts/run.sh -offline   the terminal alone, offline, without a server
#   bash scripts/run.sh -update    the start a user makes: the Launcher, the updater bringing
#                                  build/sample up to a release built from sample/ (served by
#                                  the update double on port 8010), then the terminal
#   bash scripts/run.sh -screenshots DIR [MS]
#                                  opens every screen of the menu in turn on the current
#                                  display, saves DIR/<screen>.png of each (MS milliseconds
#                                  after it opens, 3000 by default) and ends
#   bash scripts/run.sh -design FORM
#                                  opens the sample's form file FORM (such as Form/Chart.xml)
#                                  in design mode (DesignHost), with the design dialogs and the
#                                  menu rights dialog of its Tools menu
# Builds only what the terminal loads and starts (the target Terminal), in the build that
# scripts/test.sh tests (scripts/build-settings.sh); a later run rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
source scripts/build-settings.sh
kavra_configure
echo "== build $build (the terminal, its programs and modules)"
cmake --build "$build" --target Terminal

# The sample installation, copied beside the build; a sample file changed since (git pull)
# is copied again, a file the user changed there later stays.
install_root="$build/sample"
mkdir -p "$install_root"
cp -ru sample/. "$install_root/"
mkdir -p "$install_root/Data/master"
cp -n testing/TradeServerDouble/keys/test-public.pem "$install_root/Data/master/public.pem"
export KAVRA_ROOT="$PWD/$install_root"

echo "== start $build/bin/ScreenShell with the sample installation in $install_root"
if [ "${1:-}" = "-offline" ]; then
  exec "$build/bin/ScreenShell" -main -offline
fi
if [ "${1:-}" = "-design" ]; then
  form="${2:-Form/Chart.xml}"
  echo "== design mode: $build/bin/DesignHost $install_root/$form"
  exec "$build/bin/DesignHost" "$install_root/$form"
fi

# The double answers on this machine: login 8000 (the sample's login settings), request
# 8001 and real-time 8002 (the ports the sample login form asks for). Its markets walk, and
# resting orders fill when the walk reaches their price.
if [ -z "${KAVRA_NO_SERVER_DOUBLE:-}" ]; then
  # The charts show a session at any hour: outside a weekday's 09:00-15:30 the double's
  # market clock starts today at 10:00 and runs on from there.
  market_clock="${KAVRA_MARKET_CLOCK:-}"
  if [ -z "$market_clock" ]; then
    now=$(date +%H%M)
    if [ "$(date +%u)" -le 5 ] && [ "$now" -ge 0900 ] && [ "$now" -lt 1530 ]; then
      market_clock=wall
    else
      market_clock=open
    fi
  fi
  "$build/bin/TradeServerDouble" --login-port 8000 --request-port 8001 --realtime-port 8002 \
    --fixtures "$install_root/fixtures.txt" --cross-fills ${KAVRA_PUSH_RATE:+--push-rate "$KAVRA_PUSH_RATE"} \
    --market-clock "$market_clock" \
    < /dev/null > "$build/TradeServerDouble.log" 2>&1 &
  double=$!
  trap 'kill "$double" 2>/dev/null || true' EXIT
  # A double that cannot take its ports (another one already runs) ends at once: the
  # terminal would then talk to whatever holds them, so the run stops here instead.
  for _ in $(seq 100); do
    grep -q LISTENING "$build/TradeServerDouble.log" && break
    kill -0 "$double" 2>/dev/null || break
    sleep 0.1
  done
  if ! grep -q LISTENING "$build/TradeServerDouble.log"; then
    echo "run.sh: the trading-server double did not start:" >&2
    cat "$build/TradeServerDouble.log" >&2
    exit 1
  fi
fi
if [ "${1:-}" = "-update" ]; then
  echo "== build the Launcher, the updater, the update double and the release builder"
  cmake --build "$build" --target Launcher PatchAgent UpdateServerDouble BundleMakerBuild
  release="$build/sample-release"
  rm -rf "$release"
  # Throw-away keys for this run's release: a root key that signs the key list of one release
  # key, which signs the release. Their private halves are deleted as soon as the release is
  # built, and whatever way this script ends; the installation keeps the root's public half.
  signing="$(mktemp -d)"
  trap 'rm -rf "$signing"; kill ${double:+"$double"} 2>/dev/null || true' EXIT
  openssl genpkey -algorithm ed25519 -out "$signing/root.pem" 2>/dev/null
  openssl genpkey -algorithm ed25519 -out "$signing/release.pem" 2>/dev/null
  openssl pkey -in "$signing/root.pem" -pubout -out "$install_root/Data/ReleaseRoot.pem"
  openssl pkey -in "$signing/release.pem" -pubout -out "$signing/release-public.pem"
  # An earlier run's keys and record belong to its throw-away root: this run starts anew.
  rm -f "$install_root/Data/ReleaseKey.pem" "$install_root/Data/ReleaseKeys.txt"{,.sig} \
    "$install_root/Data/ReleaseRecord.txt"{,.sig}
  "$build/bin/BundleMakerBuild" -keylist -signingkey "$signing/root.pem" -serial 1 \
    -inforce "$signing/release-public.pem" "$signing/ReleaseKeys.txt" > "$build/BundleMakerBuild.log"
  # The release number only goes up: the time of the build.
  "$build/bin/BundleMakerBuild" -signingkey "$signing/release.pem" -rootkey "$install_root/Data/ReleaseRoot.pem" \
    -keys "$signing/ReleaseKeys.txt" -release "$(date +%s)" sample "$release" >> "$build/BundleMakerBuild.log"
  rm -rf "$signing"
  "$build/bin/UpdateServerDouble" "$release" --http-port 8010 < /dev/null > "$build/UpdateServerDouble.log" 2>&1 &
  update_double=$!
  # The server list names the update double, which this run alone starts: it goes with it.
  trap 'rm -rf "$signing"; kill "$update_double" ${double:+"$double"} 2>/dev/null || true; rm -f "$install_root/Data/AutoUpdate.xml"' EXIT
  for _ in $(seq 100); do grep -q LISTENING "$build/UpdateServerDouble.log" && break; sleep 0.1; done
  cat > "$install_root/Data/AutoUpdate.xml" <<'XML'
<AutoUpdate>
  <serverhttp name="real" main="Bin10\ScreenShell.exe" launcher="Launcher.exe">http://127.0.0.1:8010/</serverhttp>
</AutoUpdate>
XML
  echo "== start $build/bin/Launcher (release $(tail -1 "$build/BundleMakerBuild.log"))"
  "$build/bin/Launcher"
  # The Launcher ends once the updater runs, and the updater once the terminal runs: this
  # run lasts as long as that terminal (its program file, as the updater started it).
  shell="$(readlink -f "$build/bin/ScreenShell")"
  running() { for exe in /proc/[0-9]*/exe; do [ "$(readlink "$exe" 2>/dev/null)" = "$shell" ] && return 0; done; return 1; }
  for _ in $(seq 600); do running && break; sleep 0.1; done
  while running; do sleep 1; done
  exit 0
fi
"$build/bin/ScreenShell" -main -real "$@"
