"""Writes one record of every layout with Python's struct and says what each member must hold.

Run by the MarketRecords tests: prints a JSON object, one entry per fixture:
  {"decoder": name of the decoder, "bytes": the record in hex,
   "expect": {member path: value}}
Every item gets a value of its own. Values: char[N] members as the hex of their N bytes,
char16 texts as the hex of their UTF-8 form, characters and whole numbers in decimal, floats and
doubles as "f:" / "d:" and the hex of their bits. Members not listed must be zero. Entries
beginning with "@" are the decoder's other outputs: "@more", "@result" (UTF-8 hex) and "@next"
(the follow-up request's bytes in hex).
"""

import json
import struct
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import record_layouts as L  # noqa: E402

CODE_PAGE = "cp949"
SIGN_BYTES = [0, 1, 2, 5, 9, 10, 11, 15, 0x20, 0x32, 0x7F]
SIDE_TEXTS = [b"S", b"B", b" ", b"s"]


class Writer:
    def __init__(self):
        self.wire = bytearray()
        self.expect = {}
        self.serial = 0
        self.override = {}

    def next_serial(self):
        self.serial += 1
        return self.serial

    # Texts: ASCII and Korean, some shorter than their field, some longer than their member.
    def text_value(self, limit):
        n = self.next_serial()
        base = ("한글" if n % 3 == 0 else "") + "T%d" % n + "abcdefghijklmnopqrstuvwxyz" * 10
        raw = base.encode(CODE_PAGE)
        length = limit - (n % 4) if n % 5 else limit
        length = max(1, min(length, len(raw)))
        raw = raw[:length]
        # Never end inside a two-byte character: the reader would not give it back whole.
        while True:
            try:
                raw.decode(CODE_PAGE)
                return raw
            except UnicodeDecodeError:
                raw = raw[:-1]

    def put_text(self, path, n):
        raw = self.text_value(n)
        self.wire += raw.ljust(n, b"\0")
        self.expect[path] = raw.ljust(n, b"\0").hex()

    def var_text(self, cap):
        """A length-prefixed text on the wire; every fourth runs past its member."""
        over = self.serial % 4 == 3
        raw = self.text_value(cap + 3 if over else cap)
        self.wire += struct.pack(">H", len(raw)) + raw
        return raw

    def put_var(self, path, cap):
        if path in self.override:
            raw = self.override[path]
            self.wire += struct.pack(">H", len(raw)) + raw
        else:
            raw = self.var_text(cap)
        self.expect[path] = raw[:cap].ljust(cap, b"\0").hex()

    def put_wide(self, path, cap):
        """A text with blanks around it on the wire; the member keeps it trimmed."""
        over = self.serial % 4 == 3
        text = self.text_value(cap + 2 if over else cap - 1).decode(CODE_PAGE)
        raw = ("  " + text + " ").encode(CODE_PAGE)
        self.wire += struct.pack(">H", len(raw)) + raw
        self.expect[path] = text[: cap - 1].encode().hex()

    def put_number(self, path, kind):
        n = self.next_serial()
        if kind in ("i32", "u32"):
            value = (n * 2654435761 + 0x01020304) & 0xFFFFFFFF
            value = self.override.get(path, value) & 0xFFFFFFFF
            self.wire += struct.pack(">I", value)
            if kind == "i32" and value >= 1 << 31:
                value -= 1 << 32
            self.expect[path] = str(value)
        elif kind in ("i16", "u16"):
            value = (n * 40503 + 0x0102) & 0xFFFF
            self.wire += struct.pack(">H", value)
            if kind == "i16" and value >= 1 << 15:
                value -= 1 << 16
            self.expect[path] = str(value)
        elif kind == "f64":
            value = n * 1.125 - 1000.0
            self.wire += struct.pack(">d", value)
            self.expect[path] = "d:" + struct.pack(">d", value).hex()
        elif kind == "F":
            value = n * 1.5 + 0.25
            self.wire += struct.pack(">f", value)
            self.expect[path] = "f:" + struct.pack(">f", value).hex()
        elif kind == "D":
            value = n / 3.0
            self.wire += struct.pack(">d", value)
            self.expect[path] = "f:" + struct.pack(">f", value).hex()

    def put_byte(self, path, rule):
        n = self.next_serial()
        if rule == "X":
            byte = SIGN_BYTES[n % len(SIGN_BYTES)]
            self.wire += bytes([byte])
            self.expect[path] = str(ord(("%X" % byte)[0]))
        elif rule == "S":
            text = SIDE_TEXTS[n % len(SIDE_TEXTS)]
            self.wire += text
            self.expect[path] = str(ord({b"S": "2", b"B": "5"}.get(text, "3")))
        elif rule == "R":
            byte = ord("A") + n % 26
            self.wire += bytes([byte])
            self.expect[path] = str(byte)


def member(prefix, name):
    return prefix + name


def write_items(w, items, prefix, counts, rows=2):
    for item in items:
        kind = item[0]
        if kind == "T":
            w.put_text(member(prefix, item[1]), item[2])
        elif kind == "V":
            w.put_var(member(prefix, item[1]), item[2])
        elif kind == "VW":
            w.put_wide(member(prefix, item[1]), item[2])
        elif kind in ("X", "S", "R"):
            w.put_byte(member(prefix, item[1]), kind)
        elif kind in ("i16", "u16", "i32", "u32", "f64", "F", "D"):
            w.put_number(member(prefix, item[1]), kind)
        elif kind == "skipT":
            w.wire += b"s" * item[1]
        elif kind == "skipB":
            w.wire += b"\x07"
        elif kind == "skip_int32":
            w.wire += struct.pack(">i", -w.next_serial())
        elif kind == "skipV":
            w.var_text(20)
        elif kind == "const":
            w.expect[member(prefix, item[1])] = str(item[2])
        elif kind == "count":
            name, cap = item[1], item[2]
            n = rows[name] if isinstance(rows, dict) else rows
            counts[name] = n
            w.wire += struct.pack(">H", n)
            if name:
                w.expect[member(prefix, name)] = str(min(n, cap))
        elif kind == "rep":
            name, times, sub = item[1], item[2], item[3]
            n = times if isinstance(times, int) else counts[times]
            cap = times if isinstance(times, int) else capacity_of(name)
            for i in range(n):
                if name is None:
                    write_items(w, sub, prefix, counts)
                    continue
                scratch = i >= cap
                before = dict(w.expect)
                write_items(w, sub, "%s%s[%d]." % (prefix, name, i), counts)
                if scratch:
                    w.expect = before
        else:
            raise ValueError(kind)


def capacity_of(name):
    return {"list1": 3, "list2": 10, "row": 50}.get(name, 0)


def single(name, decoder, rows=2):
    w = Writer()
    write_items(w, getattr(L, name), "", {}, rows)
    return {"decoder": decoder, "bytes": w.wire.hex(), "expect": w.expect}


def order_list(name, decoder, rows, more):
    """602041 and 660020: head texts (602041), rows, form-1 continuation."""
    w = Writer()
    items = getattr(L, name)
    counts = {}
    for item in items:
        if item[0] == "head":
            first = w.var_text(4)
            second = w.var_text(6)
            w.head = (first + second)[:16].ljust(16, b"\0").hex()
        elif item[0] == "next":
            if more:
                key = "키A%d" % w.next_serial()
                raw = key.encode(CODE_PAGE)
                value = -123456
                w.wire += b"\x01" + struct.pack(">H", len(raw)) + raw + struct.pack(">i", value)
                w.expect["@next"] = (struct.pack(">H", len(raw)) + raw + struct.pack(">i", value)).hex()
                w.expect["@result"] = "Next".encode().hex()
                w.expect["@more"] = "1"
                w.expect["nextFlag"] = "1"
            else:
                w.wire += b"1"  # the character '1' is "31" in hex: no further rows
                w.expect["@more"] = "0"
                w.expect["nextFlag"] = str(ord("1"))
        else:
            write_items(w, [item], "", counts, rows)
    if hasattr(w, "head"):
        for i in range(min(rows, 50)):
            w.expect["row[%d].text1" % i] = w.head
    return {"decoder": decoder, "bytes": w.wire.hex(), "expect": w.expect}


def list_a(more_byte):
    w = Writer()
    counts = {}
    for item in L.LIST_A:
        if item[0] != "next":
            write_items(w, [item], "", counts, 2)
            continue
        w.wire += bytes([more_byte])
        w.expect["nextFlag"] = str(more_byte)
        if more_byte:
            next_bytes = b""
            for text in ("AB", "한C"):
                raw = text.encode(CODE_PAGE)
                next_bytes += struct.pack(">H", len(raw)) + raw
            next_bytes += struct.pack(">i", 77)
            w.wire += next_bytes
            w.expect["@next"] = next_bytes.hex()
        w.expect["@more"] = "1" if more_byte else "0"
    return {"decoder": "ParseListA", "bytes": w.wire.hex(), "expect": w.expect}


def list_b():
    w = Writer()
    counts = {}
    for item in L.LIST_B:
        if item[0] != "next":
            write_items(w, [item], "", counts, 3)
            continue
        w.wire += b"1"
        w.expect["nextFlag"] = str(ord("1"))
        # The second key text runs past its member of 22 bytes: 22 are kept.
        key1, key2, value = "AB한", "CD" + "x" * 22, 15
        for path, text, cap in (("keyText1", key1, 9), ("keyText2", key2, 22)):
            raw = text.encode(CODE_PAGE)
            w.wire += struct.pack(">H", len(raw)) + raw
            w.expect[path] = raw[:cap].ljust(cap, b"\0").hex()
        w.wire += struct.pack(">i", value)
        w.expect["keyValue"] = str(value)
        w.expect["@more"] = "1"
        w.expect["@result"] = (key1 + key2[:22] + "15").encode().hex()
    return {"decoder": "ParseListB", "bytes": w.wire.hex(), "expect": w.expect}


def board(name, decoder, key):
    w = Writer()
    rows = 2
    for item in getattr(L, name):
        if item[0] == "count":
            w.wire += struct.pack(">H", rows)
        elif item[0] == "rep":
            for i in range(rows):
                prefix = "row[%d]." % i
                if decoder == "ParseBoard2" and i == 1:
                    board2_marked_row(w, item[3], prefix)
                else:
                    write_items(w, item[3], prefix, {})
        elif item[0] == "boardKey":
            if key:
                raw = key.encode(CODE_PAGE)
                w.wire += struct.pack(">i", 1) + struct.pack(">H", len(raw)) + raw
                w.expect["@result"] = key.encode().hex()
            else:
                w.wire += struct.pack(">i", 2)
    return {"decoder": decoder, "bytes": w.wire.hex(), "expect": w.expect}


def board2_marked_row(w, items, prefix):
    """A row whose text1 starts with 'A' and whose value17 is positive: value2 becomes the
    change of value17 from value9, with value17's sign."""
    w.override = {prefix + "text1": b"A7", prefix + "value17": 1500, prefix + "value9": 1450}
    write_items(w, items, prefix, {})
    w.override = {}
    w.expect[prefix + "value2Sign"] = w.expect[prefix + "value17Sign"]
    w.expect[prefix + "value2"] = "50"


def fixtures():
    out = {}
    for name, decoder in (("SISE_17", "ParseSise17"), ("SISE_40", "ParseSise40"), ("SISE_25", "ParseSise25"),
                          ("SISE_18", "ParseSise18"), ("SISE_18_SHORT", "ParseSise18Short"),
                          ("SISE_41F", "ParseSise41F"), ("SISE_SNAP", "ParseSnap")):
        out[decoder] = single(name, decoder)
    # More list entries than the lists keep: the rest is read and dropped.
    out["Parse301010"] = single("P301010", "Parse301010", {"count1": 4, "count2": 2})
    out["Parse360010"] = single("P360010", "Parse360010", {"count1": 1, "count2": 12})
    out["Parse602041"] = order_list("P602041", "Parse602041", 3, True)
    out["Parse602041.over"] = order_list("P602041", "Parse602041", 52, False)
    out["Parse660020"] = order_list("P660020", "Parse660020", 2, True)
    out["ParseListA"] = list_a(2)
    out["ParseListA.last"] = list_a(0)
    out["ParseListB"] = list_b()
    out["ParseBoard1"] = board("BOARD1", "ParseBoard1", "다음K1")
    out["ParseBoard2"] = board("BOARD2", "ParseBoard2", "")
    out["ParseBoard3"] = board("BOARD3", "ParseBoard3", "K3")
    out["ParseBoard4"] = board("BOARD4", "ParseBoard4", "K4")
    return out


if __name__ == "__main__":
    json.dump(fixtures(), sys.stdout, indent=0, sort_keys=True)
