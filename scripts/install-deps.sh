#!/usr/bin/env bash
# Installs everything the terminal needs to build, run and test on Debian/Ubuntu.
# Idempotent: when every package is already present it only checks and returns.
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build ccache mold pkg-config
  # Qt 6
  qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-tools-dev qt6-tools-dev-tools
  qt6-l10n-tools qt6-webengine-dev qt6-multimedia-dev qt6-image-formats-plugins libgl-dev
  # the system's own libraries
  libbz2-dev zlib1g-dev liblzo2-dev libpcre2-dev libpugixml-dev libsqlite3-dev
  python3.11 python3.11-dev libpython3.11-dev libssh2-1-dev libhpdf-dev libssl-dev
  libcurl4-openssl-dev libxlsxwriter-dev libcrypt-dev
  # clang and its sanitizer runtimes: CI builds the fuzz targets with them (scripts/fuzz.sh)
  clang libclang-rt-14-dev
  # tests and benchmarks
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  # tools the tests compare against, and a display for the terminal
  bzip2 lzop sqlite3 openssl libxml2-utils poppler-utils python3-lzo python3-numpy python3-pil python3-scipy python3-xlrd
  fonts-noto-cjk xvfb xauth
  # a throw-away SSH server for the release builder's SFTP tests, and ssh-keygen for its keys
  openssh-server openssh-client
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
