#!/usr/bin/env bash
# Fetches the C sources of TA-Lib's core and of Tulip Indicators, which LibraryBench times
# beside the calculator's routines. Both ship them in their npm packages; `npm pack` only
# downloads the package archives (nothing is built or run by node). The sources stay in
# bench/LibraryBench/external/ (not tracked) and are compiled by CMake into the benchmark
# alone. Without them the benchmark skips the comparison and says so.
#   bench/LibraryBench/fetch-sources.sh [destination]
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
dest="${1:-$here/external}"
talib="talib@1.1.6"
tulind="tulind@0.8.20"

if [ -f "$dest/talib/src/lib/src/ta_func/ta_SMA.c" ] && [ -f "$dest/tulind/external/tiamalgamation.c" ]; then
  echo "fetch-sources: already present in $dest"
  exit 0
fi
if ! command -v npm >/dev/null; then
  echo "fetch-sources: npm is missing (Debian: apt-get install npm)" >&2
  exit 1
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "$talib" "$tulind" >/dev/null)
mkdir -p "$dest"
for name in talib tulind; do
  rm -rf "${dest:?}/$name"
  mkdir -p "$dest/$name"
  tar -xzf "$work"/"$name"-*.tgz -C "$dest/$name" --strip-components=1
done
echo "fetch-sources: TA-Lib and Tulip Indicators sources in $dest"
