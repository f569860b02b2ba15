"""Reference extremes of a special-chart block's objects over stretches of bars.

Reads the bars (one "open high low close volume" line each, "x" for a bar without values),
then lines "first last" (the bars in view) and "kind from to" (the stretches asked for).
Prints "max min" per stretch: the values of the columns the chart kind spans, over the
stretch ordered and cut to the view, missing values skipped; "unset none" when there is
none.
"""
import sys

COLUMNS = {10: ("high", "low"), 13: ("high", "low"), 11: ("open", "close"), 14: ("close",), 16: ("close",)}

lines = sys.stdin.read().split("\n")
count = int(lines[0])
bars = []
for line in lines[1 : count + 1]:
    parts = line.split()
    bars.append(None if parts[0] == "x" else dict(zip(("open", "high", "low", "close", "volume"), map(float, parts))))
first, last = map(int, lines[count + 1].split())
for line in lines[count + 2 :]:
    if not line.strip():
        continue
    kind, a, b = map(int, line.split())
    lo, hi = max(min(a, b), first), min(max(a, b), last)
    values = [bar[c] for bar in bars[lo : hi + 1] if bar for c in COLUMNS[kind]] if a != b else []
    print(f"{max(values)!r} {min(values)!r}" if values else "unset none")
