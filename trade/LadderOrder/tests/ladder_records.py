"""Reference bytes for the ladder tests, written with Python's struct.

Prints one "<case> <hex>" line per case: the request bodies the ladder must send, and the
responses, real-time records and notices the tests deliver to it. Responses and records
follow the wire layouts of data/MarketRecords/tests/record_layouts.py; members not given
are zero (texts empty).
"""

import struct
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
sys.path.insert(0, str(ROOT / "data" / "MarketRecords" / "tests"))
import record_layouts as L  # noqa: E402

CP = "cp949"


def text_field(text):
    raw = text.encode(CP)
    return struct.pack(">H", len(text)) + raw


def encode(items, values, prefix=""):
    """The wire bytes of a layout with the given member values."""
    out = bytearray()
    counts = {}
    for item in items:
        kind = item[0]
        name = item[1] if len(item) > 1 else None
        path = prefix + str(name)
        v = values.get(path)
        if kind == "T":
            out += (v or "").encode(CP).ljust(item[2], b"\0")[: item[2]]
        elif kind in ("V", "VW"):
            raw = (v or "").encode(CP)
            out += struct.pack(">H", len(raw)) + raw
        elif kind in ("X", "S", "R"):
            out += bytes([ord(v) if isinstance(v, str) else (v or 0)])
        elif kind in ("i32",):
            out += struct.pack(">i", int(v or 0))
        elif kind in ("u32",):
            out += struct.pack(">I", int(v or 0))
        elif kind in ("i16",):
            out += struct.pack(">h", int(v or 0))
        elif kind in ("u16",):
            out += struct.pack(">H", int(v or 0))
        elif kind == "f64":
            out += struct.pack(">d", float(v or 0))
        elif kind == "F":
            out += struct.pack(">f", float(v or 0))
        elif kind == "D":
            out += struct.pack(">d", float(v or 0))
        elif kind == "skipT":
            out += b" " * item[1]
        elif kind == "skipB":
            out += b"\0"
        elif kind == "skip_int32":
            out += struct.pack(">i", 0)
        elif kind == "skipV":
            out += struct.pack(">H", 0)
        elif kind == "const":
            pass
        elif kind == "count":
            n = int(values.get(prefix + str(name), 0))
            counts[name] = n
            out += struct.pack(">H", n)
        elif kind == "rep":
            times = item[2] if isinstance(item[2], int) else counts[item[2]]
            for i in range(times):
                out += encode(item[3], values, "%s%s[%d]." % (prefix, name, i))
        elif kind == "head":
            account = values.get("account", "")
            out += text_field(account[:10]) + text_field(account[10:])
        elif kind == "next":
            key = values.get("next")
            if key:
                raw = key[0].encode(CP)
                out += b"\x01" + struct.pack(">H", len(raw)) + raw + struct.pack(">i", key[1])
            else:
                out += b"1"
        else:
            raise ValueError(kind)
    return bytes(out)


def next_key(key):
    raw = key[0].encode(CP)
    return struct.pack(">H", len(raw)) + raw + struct.pack(">i", key[1])


# ---- the stock item: market type "0", ticks of 10 below 10000; current 5000
def stock_snapshot(upper=5350, high=5020, low=4960, reference=4990):
    v = {"text1": "VNM", "text3": "09:15:00.123456", "value1": upper, "value2": 4650, "value3": reference,
         "value5": 4980, "value6": high, "value7": low, "value8": 5000, "value25": -3, "value25Sign": "-",
         "text6": "M", "count2": 10}
    for i in range(10):
        v["list2[%d].value1" % i] = 4990 - 10 * i
        v["list2[%d].value2" % i] = 100 + i
        v["list2[%d].value4" % i] = 5010 + 10 * i
        v["list2[%d].value5" % i] = 200 + i
    for n in range(30, 39):
        v["value%d" % n] = n
    return encode(L.P301010, v)


def deriv_snapshot(distance, base=1234.5):
    """A derivative at `base` whose farthest shown level lies `distance` ticks of 0.1 away."""
    v = {"text1": "VN30F2412", "value3": base - 4.5, "value8": base, "count2": 10}
    for i in range(10):
        v["list2[%d].value1" % i] = base - 0.1 * (i + 1)
        v["list2[%d].value4" % i] = base + 0.1 * (i + 1)
        v["list2[%d].value2" % i] = 10
        v["list2[%d].value5" % i] = 10
    v["list2[4].value4"] = round(base + 0.1 * distance, 1)
    return encode(L.P360010, v)


def quote18(board_values):
    v = {"code": "VNM", "text1": "09:16:01"}
    for i in range(10):
        v["level[%d].value1" % i] = 5000 - 10 * i
        v["level[%d].value2" % i] = 5010 + 10 * i
        v["level[%d].value3" % i] = 300 + i
        v["level[%d].value4" % i] = 400 + i
    v.update(board_values)
    v.update({"value20": 2000, "value21": 20, "value22": 3000, "value23": 30, "value24": 7, "marker": "K"})
    return encode(L.SISE_18, v)


def quote41():
    v = {"code": "VN30F2412", "text1": "09:16:02"}
    for i in range(10):
        v["level[%d].value1" % i] = 1234.0 - 0.1 * i
        v["level[%d].value2" % i] = 1234.1 + 0.1 * i
        v["level[%d].value3" % i] = 50 + i
        v["level[%d].value4" % i] = 60 + i
    return encode(L.SISE_41F, v)


def trade17():
    return encode(L.SISE_17, {"code": "VNM", "value5": 4980, "value6": 5030, "value7": 4950, "value8": 5010})


def list_rows(rows, key):
    """A 602041 page of (order number, quantity, price) rows."""
    v = {"account": "000123456701", "count": len(rows), "next": key}
    for i, (n, qty, price) in enumerate(rows):
        p = "row[%d]." % i
        v[p + "text3"] = "VNM"
        v[p + "text4"] = "{{0000FF00}}Buy" if n % 2 else "Sell"
        v[p + "value1"] = qty
        v[p + "value3"] = price
        v[p + "value7"] = qty
        v[p + "value8"] = n
        v[p + "text11"] = "1"
    return encode(L.P602041, v)


def list_page(first, count, key):
    return list_rows([(n, 100, 4900 + 10 * (n % 20)) for n in range(first, first + count)], key)


def accept(order_no, ref_no, processing, status, qty, price, side="4", account="000123456701", price_type="1"):
    r = bytearray(b" " * 311)

    def put(pos, width, text):
        r[pos:pos + width] = text.encode(CP).ljust(width, b" ")[:width]

    put(0, 12, account)
    put(12, 10, str(order_no))
    put(22, 10, str(ref_no))
    put(32, 20, "VNM")
    put(152, 1, status)
    put(253, 15, str(qty))
    put(268, 15, str(price))
    put(283, 1, processing)
    put(284, 2, price_type)
    put(286, 1, side)
    put(302, 8, "09:20:00")
    return bytes(r)


def fill(order_no, executed):
    r = bytearray(b" " * 100)
    r[0:10] = str(order_no).encode().ljust(10)
    r[90:100] = str(executed).encode().ljust(10)
    return bytes(r)


ACCOUNT = "000123456701"
PASSWORD = "1234"
DATE = "20261218"
KEY1 = ("K1", 50)
KEY2 = ("K2", 100)

cases = {
    "quote_request": text_field("VNM") + struct.pack(">I", 5),
    "deriv_quote_request": text_field("VN30F2412") + struct.pack(">I", 5),
    "list_first": struct.pack(">H", 10) + ACCOUNT[:10].encode() + struct.pack(">H", 2) + ACCOUNT[10:].encode()
    + text_field(PASSWORD) + text_field(DATE) + text_field("VNM") + text_field("%") + struct.pack(">I", 40),
    "list_next1": text_field(ACCOUNT) + text_field(PASSWORD) + text_field(DATE) + text_field("VNM")
    + text_field("%") + struct.pack(">I", 40) + next_key(KEY1),
    "list_next2": text_field(ACCOUNT) + text_field(PASSWORD) + text_field(DATE) + text_field("VNM")
    + text_field("%") + struct.pack(">I", 40) + next_key(KEY2),
    "list_deriv": text_field("0001234567") + text_field("5678") + text_field(" ") + struct.pack(">I", 40),
    "snap_stock": stock_snapshot(),
    "snap_deriv30": deriv_snapshot(30),
    "snap_deriv950": deriv_snapshot(950),
    "snap_deriv_low": deriv_snapshot(3, base=50.0),
    "snap_stock_unbuildable": stock_snapshot(upper=2000000),
    # The same, taken against another reference: the rows shown stay those of the last snapshot.
    "snap_stock_unbuildable_moved": stock_snapshot(upper=2000000, reference=5200),
    # A day that went from the upper limit's row to the lower's: its band spans every price.
    "snap_stock_wide_day": stock_snapshot(high=5340, low=4660),
    "real18_board0": quote18({"value5": 11, "value6": 10, "value7": 13, "value8": 12, "value10": 3, "value11": 8}),
    "real18_board10": quote18({"value5": 1, "value6": 1, "value15": 25, "value16": 20, "value17": 27,
                               "value18": 26}),
    "real41": quote41(),
    "real17": trade17(),
    "page1": list_page(1, 50, KEY1),
    "page2": list_page(51, 50, KEY2),
    "page3": list_page(101, 20, None),
    "page_dup": list_rows([(9, 100, 4900), (9, 60, 4910)], None),
    "page_empty": list_rows([], None),
    "accept_buy": accept(7001, 0, "0", "0", 100, 5000),
    "accept_sell": accept(7002, 0, "0", "0", 40, 5050, side="1"),
    "fill30": fill(7001, 30),
    "fill70": fill(7001, 70),
    "fill100": fill(7001, 100),
    "amend": accept(7003, 7002, "1", "0", 40, 5060, side="1"),
    "cancel": accept(7004, 7003, "3", "0", 40, 5060, side="1"),
    "reject": accept(7005, 7005, "0", "X", 0, 5000),
    "amend_unknown": accept(7006, 6999, "1", "0", 10, 5000),
    "accept_9": accept(7009, 0, "0", "0", 10, 5000),
    "accept_big": accept(7021, 0, "0", "0", 2000000000, 5000),
    "accept_big2": accept(7022, 0, "0", "0", 2000000000, 5010),
    "accept_big_same": accept(7023, 0, "0", "0", 2000000000, 5000),
    "reject_ref": accept(7008, 7009, "0", "X", 10, 5000),
    # A server's notices: status "3", side "8" for a sell, the order type in two digits.
    "accept_lo": accept(7010, 0, "0", "3", 10, 5000, side="8", price_type="01"),
    "accept_mp": accept(7011, 0, "0", "3", 10, 0, side="8", price_type="02"),
}

for name, data in cases.items():
    print(name, data.hex())
