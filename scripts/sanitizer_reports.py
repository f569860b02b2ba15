#!/usr/bin/env python3
"""Prints the sanitizer reports of a folder that scripts/asan.supp does not drop.

    sanitizer_reports.py <report folder> <asan.supp>

A report file holds the reports of one process; each report starts at a line of '=' and
names its kind ("ERROR: AddressSanitizer: <kind>"). A report is dropped when a line of the
suppression file names its kind and the library of its first stack frame below the
sanitizer's own frames. Exits with 1 when any report is left, else 0.
"""
import pathlib
import re
import sys

KIND = re.compile(r"ERROR: AddressSanitizer: (\S+)")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ ")
# Frames of the sanitizer runtime itself (operator delete, the interceptors).
SANITIZER_FRAME = re.compile(r"libsanitizer|/asan/|libasan\.so|libclang_rt\.asan")


def suppressions(path):
    rules = []
    for line in pathlib.Path(path).read_text().splitlines():
        line = line.strip()
        if line and not line.startswith("#"):
            kind, library = line.split(None, 1)
            rules.append((kind, library.strip()))
    return rules


def reports(text):
    """Splits a report file into its reports (a file may hold several, or none but text)."""
    blocks, current = [], []
    for line in text.splitlines():
        if line.startswith("=====") and current:
            blocks.append(current)
            current = []
        current.append(line)
    if current:
        blocks.append(current)
    return blocks


def first_own_frame(block):
    for line in block:
        if FRAME.match(line) and not SANITIZER_FRAME.search(line):
            return line
    return ""


def suppressed(block, rules):
    kind = next((m.group(1) for m in map(KIND.search, block) if m), None)
    if kind is None:
        return False
    frame = first_own_frame(block)
    return any(kind == k and library in frame for k, library in rules)


def main():
    folder, supp = sys.argv[1], sys.argv[2]
    rules = suppressions(supp)
    left = 0
    dropped = 0
    for report in sorted(pathlib.Path(folder).glob("*")):
        kept = []
        for block in reports(report.read_text(errors="replace")):
            if suppressed(block, rules):
                dropped += 1
            else:
                kept.append(block)
        if not any(any(line.strip() for line in block) for block in kept):
            continue
        left += 1
        print(f"== {report}")
        for block in kept:
            print("\n".join(block[:60]))
    if dropped:
        print(f"sanitize: {dropped} report(s) dropped as {supp} names them")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
