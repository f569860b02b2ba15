#!/usr/bin/env python3
"""Writes the workspace file of the chart-workspace test with the chart record images of
chart/ChartDialogs/tests/chart_images.py: two charts, the first with the given chart text
and price-layer label count.

chart_workspace.py <folder of chart_images.py> <chart text> <label count> <output file>
"""
import sys

sys.path.insert(0, sys.argv[1])
from chart_images import chart, price, workspace  # noqa: E402


def make(chart_text, label_count):
    first = chart(data_left_out=0, chart_text=chart_text,
                  price_image=price(**{"leave out analysis tools": 0, "label count": label_count}))
    second = chart(data_left_out=0, chart_text="둘째", mark=1)
    return workspace([first, second], **{"comment": "갤러리", "current chart": 1})


if __name__ == "__main__":
    with open(sys.argv[4], "wb") as f:
        f.write(make(sys.argv[2], int(sys.argv[3])))
