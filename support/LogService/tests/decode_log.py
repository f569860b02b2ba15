#!/usr/bin/env python3
"""Reads a terminal log file the way the log viewer does and prints its lines.

The file is split into lines at CR LF; every byte of a line is passed through the
one-byte transform that undoes the writer's scrambling (XOR 0xA5, except the bytes
0x0A, 0x0D, 0xA8 and 0xAF, which are stored unchanged); a result of 0 or 26 is shown
as a blank. The lines are printed as UTF-8, one per output line.
"""
import sys

KEEP = {0x0A, 0x0D, 0x0A ^ 0xA5, 0x0D ^ 0xA5}


def unscramble(byte):
    value = byte if byte in KEEP else byte ^ 0xA5
    return 32 if value in (0, 26) else value


def main(path):
    with open(path, "rb") as f:
        data = f.read()
    lines = data.split(b"\r\n")
    if lines and lines[-1] == b"":
        lines.pop()
    out = sys.stdout.buffer
    for line in lines:
        if b"\r" in line or b"\n" in line:
            out.write(b"!! stray line break inside a line\n")
        out.write(bytes(unscramble(b) for b in line) + b"\n")


if __name__ == "__main__":
    main(sys.argv[1])
