#!/bin/sh
# Regenerates the committed sample files with the real bzip2 tool.
set -eu
cd "$(dirname "$0")"
# A bzip2 stream that expands to 300,000,000 zero bytes: more than the service hands out.
head -c 300000000 /dev/zero | bzip2 -1 > zeros-300M.bz2
