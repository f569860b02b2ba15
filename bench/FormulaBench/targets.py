#!/usr/bin/env python3
"""Reads a FormulaBench JSON output and prints its figures against the targets:

- an indicator through the calculator costs at most 2x the routine called directly;
- routines with an O(N) definition keep a flat per-bar cost from 1e4 to 1e6 bars;
- the real-time recompute of a 20-object chart over 1e4 bars fits well inside 200 ms;
- two optimizer workers give at least 1.9x the runs per second of one (grids of 400 and 1000).

    targets.py results.json
"""
import json
import re
import sys


def main(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    rows = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        rows[b["name"]] = b
    print(f"cores: {data.get('context', {}).get('num_cpus')}")

    print("\nformula / direct (target <= 2.0)")
    for name, b in rows.items():
        m = re.match(r"(Indicator/.*)/formula$", name)
        if m and m.group(1) + "/direct" in rows:
            ratio = b["per_bar"] / rows[m.group(1) + "/direct"]["per_bar"]
            print(f"  {m.group(1):<44} {ratio:5.2f}  {'ok' if ratio <= 2.0 else 'OVER'}")

    print("\nper-bar cost at 1e6 bars / at 1e4 bars (flat is about 1)")
    for name, b in rows.items():
        m = re.match(r"(.*)/bars:1000000(/.*)?$", name)
        if m:
            small = f"{m.group(1)}/bars:10000{m.group(2) or ''}"
            if small in rows and "per_bar" in b:
                print(f"  {name:<58} {b['per_bar'] / rows[small]['per_bar']:5.2f}")

    print("\nreal time (target well inside 200 ms)")
    for name, b in rows.items():
        if name.startswith("RealTime/"):
            ms = b["real_time"] * {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}[b["time_unit"]]
            print(f"  {name:<44} {ms:7.2f} ms  {ms / 200:.1%} of the tick")

    print("\noptimizer runs per second, 2 workers / 1 worker (target >= 1.9 for the grids of 400 and 1000)")
    for name, b in rows.items():
        m = re.match(r"(Optimizer/.*)/workers:2(/real_time)?$", name)
        one = next((n for n in rows if n.startswith(m.group(1) + "/workers:1")), None) if m else None
        if one:
            ratio = b["runs_per_second"] / rows[one]["runs_per_second"]
            print(f"  {m.group(1):<44} {ratio:5.2f}  {'ok' if ratio >= 1.9 else 'UNDER'}  (separate cases)")
    for name, b in rows.items():
        m = re.match(r"(Optimizer/.*)/in_turn", name)
        if m and "two_over_one" in b:
            ratio = b["two_over_one"]
            print(f"  {m.group(1):<44} {ratio:5.2f}  {'ok' if ratio >= 1.9 else 'UNDER'}  "
                  f"(best of {int(b.get('pairs', 0))} in turn; median of the pairs "
                  f"{b.get('median_of_pairs', 0):.2f})")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
