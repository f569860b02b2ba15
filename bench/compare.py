#!/usr/bin/env python3
"""Compares two Google Benchmark JSON outputs case by case.

    compare.py baseline.json new.json [--counter per_bar]

Prints, for every case present in both, the baseline and new value of the counter (the real
time per iteration when the case has no such counter) and new / baseline. Ratios of cases in
one run are what carries between machines; compare absolute figures only on one machine.
"""
import argparse
import json
import sys


def cases(path, counter):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    values = {}
    for b in data.get("benchmarks", []):
        if b.get("run_type") == "aggregate" or b.get("error_occurred"):
            continue
        value = b.get(counter, b.get("real_time"))
        if value is not None:
            values[b["name"]] = float(value)
    return values


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("baseline")
    parser.add_argument("new")
    parser.add_argument("--counter", default="per_bar")
    args = parser.parse_args()
    old = cases(args.baseline, args.counter)
    new = cases(args.new, args.counter)
    width = max((len(n) for n in new), default=10)
    for name in new:
        if name in old and old[name] > 0:
            print(f"{name:<{width}}  {old[name]:12.4g}  {new[name]:12.4g}  {new[name] / old[name]:6.2f}x")
    missing = sorted(set(old) - set(new))
    if missing:
        print(f"{len(missing)} baseline case(s) not in the new run", file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
