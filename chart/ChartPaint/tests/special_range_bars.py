#!/usr/bin/env python3
"""Writes SpecialRangeBars.h: the 40 special-chart bars and indicator line of the visible
range tests, with the extremes the tests expect, computed here independently of the block.
Run: python3 special_range_bars.py > SpecialRangeBars.h"""
import math

N = 40
SHIFT = 6  # bars the leading line is drawn ahead

bars = []
for i in range(N):
    close = round(100 + 8 * math.sin(0.35 * i + 2.5) + 0.3 * i, 2)
    open_ = round(close - 2.5 * math.cos(0.9 * i), 2)
    high = round(max(open_, close) + 1 + (i % 3) * 0.5, 2)
    low = round(min(open_, close) - 1 - (i % 4) * 0.25, 2)
    volume = 1000 + (i * 37 % 11) * 50
    bars.append((open_, high, low, close, volume))
line = [round(95 + 0.5 * i + 3 * math.sin(1.3 * i), 2) for i in range(N + SHIFT)]


def col(c, a, b):
    return [bars[i][c] for i in range(a, b + 1)]


def ext(values, first):
    hi, lo = max(values), min(values)
    return hi, lo, first + values.index(hi), first + values.index(lo)


OPEN, HIGH, LOW, CLOSE, VOLUME = range(5)
S, E = 10, 29
out = {}
# The line-break bars in view: the highest and lowest of closes and opens.
oc = col(OPEN, S, E) + col(CLOSE, S, E)
out["kOpenCloseMax"], out["kOpenCloseMin"] = max(oc), min(oc)
out["kCloseMax"], out["kCloseMin"], out["kCloseMaxIdx"], out["kCloseMinIdx"] = ext(col(CLOSE, S, E), S)
out["kHighMax"] = max(col(HIGH, S, E))
out["kLowMin"] = min(col(LOW, S, E))
out["kWholeHighMax"] = max(col(HIGH, 0, N - 1))
out["kWholeLowMin"] = min(col(LOW, 0, N - 1))
out["kWholeCloseMax"] = max(col(CLOSE, 0, N - 1))
out["kWholeCloseMin"] = min(col(CLOSE, 0, N - 1))
out["kVolumeMax"] = max(col(VOLUME, S, E))
out["kVolumeMin"] = min(col(VOLUME, S, E))
# The box indicator's own columns over 18..39.
out["kBoxHighMax"] = max(col(HIGH, 18, 39))
out["kBoxLowMin"] = min(col(LOW, 18, 39))
out["kBox19HighMax"] = max(col(HIGH, 19, 39))
out["kBox19LowMin"] = min(col(LOW, 19, 39))
out["kBoxCloseOpenMax"] = max(col(OPEN, 19, 39) + col(CLOSE, 19, 39))
out["kBoxCloseOpenMin"] = min(col(OPEN, 19, 39) + col(CLOSE, 19, 39))
# The indicator line: over the bars in view, up to SHIFT bars ahead, and SHIFT bars short.
out["kLineMax"], out["kLineMin"] = max(line[S:E + 1]), min(line[S:E + 1])
out["kLeadMax"], out["kLeadMin"] = max(line[S:E + SHIFT + 1]), min(line[S:E + SHIFT + 1])
out["kLagMax"], out["kLagMin"] = max(line[S:E - SHIFT + 1]), min(line[S:E - SHIFT + 1])

print("#pragma once")
print("// Written by special_range_bars.py; the extremes are the script's, not the block's.")
print()
print("namespace specialrange {")
print(f"constexpr int kBarCount = {N};")
print(f"constexpr int kShift = {SHIFT};")
print(f"constexpr int kStart = {S};")
print(f"constexpr int kEnd = {E};")
print("// open, high, low, close, volume")
print("constexpr double kBars[kBarCount][5] = {")
for b in bars:
    print("    {" + ", ".join(repr(float(v)) for v in b) + "},")
print("};")
print("constexpr double kLine[kBarCount + kShift] = {")
for i in range(0, len(line), 8):
    print("    " + ", ".join(repr(v) for v in line[i:i + 8]) + ",")
print("};")
for k, v in out.items():
    t = "int" if k.endswith("Idx") else "double"
    print(f"constexpr {t} {k} = {repr(float(v)) if t == 'double' else v};")
print("} // namespace specialrange")
