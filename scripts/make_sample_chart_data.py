#!/usr/bin/env python3
"""Writes the sample chart data: daily and 1-minute bars of one made-up item in the user-data
import format (CP949 text, CR LF lines, a header row naming the columns), the same every run.

    python3 scripts/make_sample_chart_data.py sample/Data/ChartSamples
"""
import datetime
import os
import sys


class Walk:
    """A price walk from a fixed linear congruential generator, so that the files never change."""

    def __init__(self, seed, price):
        self.state = seed
        self.price = price

    def uniform(self):
        self.state = (self.state * 1103515245 + 12345) % (1 << 31)
        return self.state / float(1 << 31)

    def bar(self, swing, tick):
        open_ = self.price
        close = max(tick, round(open_ * (1.0 + (self.uniform() - 0.5) * swing) / tick) * tick)
        high = round(max(open_, close) * (1.0 + self.uniform() * swing / 3) / tick) * tick
        low = max(tick, round(min(open_, close) * (1.0 - self.uniform() * swing / 3) / tick) * tick)
        self.price = close
        return int(open_), int(high), int(low), int(close)


def write(path, header, rows):
    with open(path, "wb") as out:
        out.write((",".join(header) + "\r\n").encode("cp949"))
        for row in rows:
            out.write((",".join(str(v) for v in row) + "\r\n").encode("cp949"))


def daily(folder):
    walk = Walk(20240102, 52000)
    day = datetime.date(2024, 1, 2)
    rows = []
    while len(rows) < 600:
        if day.weekday() < 5:
            o, h, l, c = walk.bar(0.05, 10)
            rows.append((day.strftime("%Y%m%d"), o, h, l, c, 200000 + int(walk.uniform() * 1800000)))
        day += datetime.timedelta(days=1)
    write(os.path.join(folder, "Sample_Daily.csv"), ["일시", "시가", "고가", "저가", "종가", "거래량"], rows)


def minutes(folder):
    walk = Walk(20260105, 57100)
    rows = []
    for day in (datetime.date(2026, 1, 5), datetime.date(2026, 1, 6)):
        start = datetime.datetime.combine(day, datetime.time(9, 0))
        for m in range(390):
            at = start + datetime.timedelta(minutes=m)
            o, h, l, c = walk.bar(0.004, 10)
            rows.append((day.strftime("%Y%m%d"), at.strftime("%H%M"), o, h, l, c, 1000 + int(walk.uniform() * 20000)))
    write(os.path.join(folder, "Sample_1Min.csv"), ["일시", "시간", "시가", "고가", "저가", "종가", "거래량"], rows)


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "sample/Data/ChartSamples"
    os.makedirs(folder, exist_ok=True)
    daily(folder)
    minutes(folder)


if __name__ == "__main__":
    main()
