#!/usr/bin/env python3
"""Prints the sanitizer reports of a folder that scripts/asan.supp does not drop.

    sanitizer_reports.py <report folder> <asan.supp>

A report file holds the reports of one process; each report starts at a line of '=' and
names its kind ("ERROR: AddressSanitizer: <kind>"). A report is dropped when a line of the
suppression file names its kind and the library of its first stack frame below the
sanitizer's own frames. A leak report ("ERROR: LeakSanitizer") lists its leaks, each with
its own stack: a leak is dropped when a "leak <library>" line names the library of its
first frame and no frame of the stack lies in the build's own programs (the folder above
the report folder); the report goes when no leak is left. The leak check's notes that it
could not read a thread's registers or stop a running thread are no report: they are written
when the thread went away while the check ran (a test kills a helper program it started that
is still on its way out); leaks found all the same are reported as ever. Exits with 1 when any report is left,
else 0.
"""
import pathlib
import re
import sys

KIND = re.compile(r"ERROR: AddressSanitizer: (\S+)")
LEAKS = re.compile(r"ERROR: LeakSanitizer:")
LEAK = re.compile(r"^(Direct|Indirect) leak of ")
FRAME = re.compile(r"^\s*#\d+ 0x[0-9a-f]+ ")
# The leak check's notes on a thread that went away under it ("==<program>==" with log_exe_name).
THREAD_GONE = re.compile(r"^(==[^=]*)?==\d+==(Unable to get registers from thread \d+\."
                         r"|Running thread \d+ was not suspended\. False leaks are possible\.)$")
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


def thread_gone_note(block):
    lines = [line for line in block if line.strip()]
    return bool(lines) and all(THREAD_GONE.match(line) for line in lines)


def leak_entries(block):
    """Splits a leak report into its head, its leaks (each a list of lines) and its tail."""
    head, entries, tail = [], [], []
    for line in block:
        if LEAK.match(line):
            entries.append([line])
        elif line.startswith("SUMMARY:"):
            tail.append(line)
        elif entries and not tail and line.strip():
            entries[-1].append(line)
        elif not entries:
            head.append(line)
    return head, entries, tail


def leak_dropped(entry, rules, own):
    frames = [line for line in entry if FRAME.match(line)]
    if any(own in line for line in frames):
        return False
    frame = first_own_frame(entry)
    return any(k == "leak" and library in frame for k, library in rules)


def filtered_leaks(block, rules, own):
    """The leak report without the leaks the rules drop; None when none is left."""
    head, entries, _ = leak_entries(block)
    kept = [entry for entry in entries if not leak_dropped(entry, rules, own)]
    if not kept:
        return None, len(entries)
    lines = list(head)
    for entry in kept:
        lines += entry + [""]
    return lines, len(entries) - len(kept)


def main():
    folder, supp = sys.argv[1], sys.argv[2]
    rules = suppressions(supp)
    own = str(pathlib.Path(folder).resolve().parent) + "/"
    left = 0
    dropped = 0
    notes = 0
    for report in sorted(pathlib.Path(folder).glob("*")):
        kept = []
        for block in reports(report.read_text(errors="replace")):
            if any(LEAKS.search(line) for line in block):
                lines, gone = filtered_leaks(block, rules, own)
                dropped += gone
                if lines:
                    kept.append(lines)
            elif suppressed(block, rules):
                dropped += 1
            elif thread_gone_note(block):
                notes += 1
            else:
                kept.append(block)
        if not any(any(line.strip() for line in block) for block in kept):
            continue
        left += 1
        print(f"== {report}")
        for block in kept:
            print("\n".join(block[:200]))
    if dropped:
        print(f"sanitize: {dropped} report(s) dropped as {supp} names them")
    if notes:
        print(f"sanitize: {notes} leak check(s) lost a thread that went away meanwhile (no report)")
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main())
