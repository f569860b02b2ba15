#!/usr/bin/env python3
"""Builds the records the link tests feed to and expect from the links, with struct.pack,
independently of the terminal's own readers and writers. Prints one record in hex.

    link_records.py stock-snapshot | futures-snapshot | stock-tick | futures-tick
    link_records.py trade-request | answer TEXT | stock-request CODE... | futures-request CODE...
"""
import struct
import sys


def counted(text):
    data = text.encode("ascii")
    return struct.pack(">H", len(data)) + data


def fixed(text, width):
    return text.encode("ascii").ljust(width, b"\0")[:width]


def marked(fmt, value, mark=b"2"):
    return mark + struct.pack(fmt, value)


def stock_row(code, last, volume):
    # TR 301011: counted texts, a mark before the ceiling, signed prices.
    return (counted(code) + counted("14:30:00") + counted("10:15:00") + counted("09:05:00")
            + marked(">i", 1234567) + marked(">i", -1234) + struct.pack(">i", 1000)
            + marked(">i", 999) + marked(">i", 1001) + marked(">i", 1500000) + marked(">i", 900)
            + marked(">i", last) + marked(">i", -5)
            + struct.pack(">ff", 1.256, 0.5) + struct.pack(">III", 100, volume, 2147483647)
            + marked(">i", 998) + marked(">i", 1002)
            + struct.pack(">ii", 300, 400) + struct.pack(">IIII", 10, 20, 30000, 4000))


def futures_row(code):
    # TR 360012: no mark before the ceiling, prices as floats.
    return (counted(code) + counted("14:30:01") + counted("10:00:00") + counted("09:00:00")
            + struct.pack(">f", 1400.5) + marked(">f", 1200.25) + struct.pack(">f", 1300.0)
            + marked(">f", 1301.5) + marked(">f", 1299.0) + marked(">f", 1350.0) + marked(">f", 1280.0)
            + marked(">f", 1320.75) + marked(">f", 20.75)
            + struct.pack(">ff", 1.6, 0.25) + struct.pack(">III", 7, 7000, 123456)
            + marked(">f", 1320.5) + marked(">f", 1321.0)
            + struct.pack(">ii", 11, 12) + struct.pack(">IIII", 1, 2, 3, 4))


def stock_tick(code):
    # Real type "17": fixed texts, marks before most prices.
    return (fixed(code, 12) + fixed("14:31:05", 8) + fixed("10:15:00", 8) + fixed("09:05:00", 8)
            + marked(">i", 1234567) + marked(">i", 800) + b"  " + struct.pack(">i", 1000)
            + marked(">i", 999) + marked(">i", 1001) + marked(">i", 1500) + marked(">i", 900)
            + marked(">i", 1050) + marked(">i", 50) + b"  " + struct.pack(">ff", 5.0, 0.125)
            + b"B" + struct.pack(">i", 200) + b"   " + struct.pack(">II", 123456, 2000000)
            + marked(">i", 1049) + marked(">i", 1051) + b"  " + struct.pack(">II", 500, 600)
            + struct.pack(">4i", 0, 0, 0, 0) + struct.pack(">IIII", 1, 2, 3, 4))


def futures_tick(code):
    # Real type "40": prices as floats, no turnover rate.
    return (fixed(code, 12) + fixed("14:31:06", 8) + fixed("10:00:00", 8) + fixed("09:00:00", 8)
            + marked(">f", 1400.5) + marked(">f", 1200.25) + marked(">f", 1301.5) + marked(">f", 1350.0)
            + marked(">f", 1280.0) + marked(">f", 1322.25) + b"  " + struct.pack(">fff", 22.25, 1300.0, 1310.5)
            + struct.pack(">6f", 0, 0, 0, 0, 0, 0) + struct.pack(">f", 1.75)
            + b"S" + struct.pack(">i", 3) + b"   " + struct.pack(">II", 9000, 777)
            + marked(">f", 1322.0) + marked(">f", 1322.5) + b"  " + struct.pack(">II", 5, 6)
            + struct.pack(">4i", 0, 0, 0, 0) + struct.pack(">IIII", 7, 8, 9, 10))


def code_request(size, codes):
    items = "".join(codes).encode("ascii")
    return (struct.pack(">H", len(items)) + items).ljust(size, b"\0")


def trade_request():
    # The request "7|1234567801|P@ss|VNM|LO|100|25000|004|2|9" with product code 0001 and
    # the bank row "004", branch "HN01".
    def text(t):
        return counted(t)
    return (struct.pack(">I", 7) + text("12345678") + text("01") + text("P@ss") + text("VNM") + text("LO")
            + struct.pack(">II", 100, 25000) + struct.pack(">I", 1) + text("004") + text("004") + text("HN01")
            + struct.pack(">I", 2) + text("0") + struct.pack(">I", 0) + struct.pack(">I", 9)
            + struct.pack(">I", 2))


def main(argv):
    kind = argv[1]
    if kind == "stock-snapshot":
        record = struct.pack(">H", 3) + stock_row("VNM", 1050, 123456) + stock_row("FPT", 2000, 5) + stock_row("SSI", 30, 0)
    elif kind == "futures-snapshot":
        record = struct.pack(">H", 1) + futures_row("VN30F2412")
    elif kind == "stock-tick":
        record = stock_tick(argv[2] if len(argv) > 2 else "VNM")
    elif kind == "futures-tick":
        record = futures_tick(argv[2] if len(argv) > 2 else "VN30F2412")
    elif kind == "trade-request":
        record = trade_request()
    elif kind == "answer":
        record = counted(argv[2])
    elif kind == "stock-request":
        record = code_request(1804, argv[2:])
    elif kind == "futures-request":
        record = code_request(244, argv[2:])
    else:
        sys.exit("unknown kind " + kind)
    print(record.hex())


if __name__ == "__main__":
    main(sys.argv)
