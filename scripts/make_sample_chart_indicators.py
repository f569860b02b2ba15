#!/usr/bin/env python3
"""Writes the definitions of the two moving averages a new chart starts with, and MACD with
the system library that lists it for the objects page's pickers ("New_indica.dat"), into the
sample's system chart folder: the price average (5 and 20 bars) and the volume average
(20 bars), as the chart kernel's indicator records (".ind", format version 7: little-endian
numbers, texts as FF FE FF, a length byte and UTF-16 code units). A moving average's line
is named by its period and has no formula; the variable of type 2 names the averaging
(2 simple).

    python3 scripts/make_sample_chart_indicators.py sample/Data/Chart/Logic/Indica
"""
import os
import struct
import sys

DBL_MAX = sys.float_info.max


def text(value):
    units = value.encode("utf-16-le")
    count = len(units) // 2
    assert count < 255
    return b"\xff\xfe\xff" + bytes([count]) + units


def i32(*values):
    return b"".join(struct.pack("<i", v) for v in values)


def u32(*values):
    return b"".join(struct.pack("<I", v) for v in values)


def line(name, colour, formula):
    # name, colour, style, thickness, draw type, two sub-types, formula, option, second and
    # third colour, two trailing options, late option
    return (text(name) + u32(colour) + i32(0, 1, 0, 0, 0) + text(formula) + i32(0) + u32(0x00FF0000, 0x000000FF)
            + i32(1, 0) + i32(0))


def variable(name, kind, value):
    return text(name) + i32(kind) + struct.pack("<d", value)


def indicator(name, description, lines, variables):
    head = (i32(7) + text(name) + i32(1) + struct.pack("<d", DBL_MAX) + text("") + i32(0)
            + i32(-1, -1, 4, -1, 1, 0) + u32(0x000000FF, 0x00FF0000) + i32(-1, 0, 0) + text(description))
    body = i32(len(lines)) + b"".join(lines)
    tail = (i32(5, 0, 5, 1, 2, 0, 0) + u32(0x005BADFF, 0x00C09E7D) + u32(0, 0x00FF0000, 0x000000FF, 1, 0) + i32(0)
            + i32(len(variables)) + b"".join(variables) + i32(0) + i32(-1))
    return head + body + tail


# Colours are COLORREF values (0x00BBGGRR): the short price average green, the long one
# magenta, the volume average orange, apart from the rising red and falling blue candles.
SIMPLE = [variable("Type", 2, 2.0)]
DEFINITIONS = {
    "가격이동평균": indicator("가격이동평균", "가격 이동평균", [line("5", 0x0000C000, ""), line("20", 0x00C000C0, "")], SIMPLE),
    "거래량이동평균": indicator("거래량이동평균", "거래량 이동평균", [line("20", 0x000080FF, "")], SIMPLE),
    # MACD in a pane of its own: the difference of the short (12) and long (26) bar
    # exponential averages of the close, and its average over a period (9) as the signal
    # line; the three periods are its variables, which the objects page edits.
    "MACD": indicator("MACD", "MACD", [line("MACD", 0x000000FF, "MACD(C, Short, Long)"),
                                       line("Signal", 0x00FF0000, "EMA(MACD(C, Short, Long), Period)")],
                      [variable("Short", 0, 12.0), variable("Long", 0, 26.0), variable("Period", 0, 9.0)]),
}

# The system library of indicators the objects page lists: MACD, filed under the momentum
# indicators (group 4), as an INI file in UTF-16 with its byte-order mark.
LIBRARY = "[System]\r\nCount=1\r\nName0=MACD\r\nScale0=4\r\n"


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    for name, record in DEFINITIONS.items():
        with open(os.path.join(folder, name + ".ind"), "wb") as out:
            out.write(record)
    with open(os.path.join(folder, "New_indica.dat"), "wb") as out:
        out.write(b"\xff\xfe" + LIBRARY.encode("utf-16-le"))


if __name__ == "__main__":
    main()
