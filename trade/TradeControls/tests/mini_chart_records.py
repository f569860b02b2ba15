"""Reference records of the mini chart, written with struct: answers to TR "420001" (day
candles) and "420004" (ticks) and real-time records of types "17" and "40", in the byte
order and item order the data hub's decoders read (numbers big-endian, a one-byte mark
before each marked price).

Prints one line per case: "<case> <record bytes in hex>".
"""
import struct


def day_row(date, o, h, l, c, chg, rate, vol):
    # date, open, high, low, close, change, a further value, rate (float bits), volume,
    # one more value, then the two values only TR 420001 rows carry.
    return (struct.pack('>I', date) + struct.pack('>6i', o, h, l, c, chg, 0) +
            struct.pack('>f', rate) + struct.pack('>II', vol, 0) + struct.pack('>iI', 0, 0))


def tick_row(time, o, h, l, c, chg, rate, vol):
    return (struct.pack('>I', time) + struct.pack('>6i', o, h, l, c, chg, 0) +
            struct.pack('>f', rate) + struct.pack('>II', vol, 0))


def day_answer(rows):
    return struct.pack('>H', len(rows)) + b''.join(rows) + b'0' + struct.pack('>i', 0)


def tick_answer(rows):
    return struct.pack('>III', 0, 0, 0) + struct.pack('>H', len(rows)) + b''.join(rows) + b'0' + struct.pack('>i', 0)


def trade_head(code):
    return (code.ljust(12, b' ') + b'09:00:00' * 3 + struct.pack('>bi', 1, 0) + struct.pack('>bi', 4, 0))


def sise17(code, high, low, last):
    head = trade_head(code) + b'  ' + struct.pack('>i', 0)
    head += struct.pack('>bi', 3, 0)            # average
    head += struct.pack('>bi', 3, 0)            # open
    head += struct.pack('>bi', 2, high)
    head += struct.pack('>bi', 5, low)
    head += struct.pack('>bi', 2, last)
    return head + bytes(160 - len(head))


def sise40(code, high, low, last):
    head = trade_head(code)
    head += struct.pack('>bf', 3, 0.0)          # open
    head += struct.pack('>bf', 2, high)
    head += struct.pack('>bf', 5, low)
    head += struct.pack('>bf', 2, last)
    return head + bytes(176 - len(head))


CASES = {
    # Three days, newest first: a rising day, a falling day and a flat one.
    'day3': day_answer([
        day_row(20261218, 1000, 1300, 900, 1200, 200, 20.0, 5000),
        day_row(20261217, 1100, 1150, 950, 1000, -100, -9.09, 4000),
        day_row(20261216, 1100, 1200, 1000, 1100, 0, 0.0, 3000),
    ]),
    # Four ticks on both sides of zero (the prices of a spread).
    'tick4': tick_answer([
        tick_row(93015, 0, 0, 0, 30, 5, 1.5, 10),
        tick_row(93010, 0, 0, 0, -20, -5, -1.5, 20),
        tick_row(93005, 0, 0, 0, 10, 0, 0.0, 30),
        tick_row(93000, 0, 0, 0, -40, 0, 0.0, 40),
    ]),
    'sise17': sise17(b'VNM', 1400, 880, 1350),
    'sise40': sise40(b'VN30F2412', 1401.5, 1390.25, 1400.75),
}

for name, data in CASES.items():
    print(name, data.hex())
