"""Reference bytes of the record codec's requests and registrations, written with
struct from their layouts. Prints one "<case> <hex>" line per case."""
import struct


def request(server, proc_id, svc_id, window, seq, flags, tr_code, body):
    local = bytearray(568)
    struct.pack_into("<i", local, 560, 52)
    struct.pack_into("<i", local, 564, server)
    frame = struct.pack(">IHHIBBH", 16 + len(body), proc_id, svc_id, window, seq, flags, tr_code)
    return bytes(local) + frame + body


def registration(window, flag, real_type, keys, width):
    local = bytearray(568)
    struct.pack_into("<i", local, 32, 121)
    struct.pack_into("<i", local, 564, 1)
    body = struct.pack(">BBI", 3 if flag else 4, real_type, len(keys))
    for key in keys:
        body += key.encode("ascii").ljust(width, b"\0")[:width]
    frame = struct.pack(">IHHIBBH", 16 + len(body), 0x7FF3, 0, window, 0x10, 0, 3010)
    return bytes(local) + frame + body


def fixed_text(text, width):
    data = text.encode("utf-8")
    return data.ljust(width, b" ")


def vartext(text):
    data = text.encode("utf-8")
    return struct.pack(">H", len(data)) + data


# Input record "in": code(1,6) name(1,7) qty(2) price(7,8) kind(4) side(8,1) memo(10,20)
# konst(constant) rate(6); record "in2": tag(1,2), then nk (named as the continuation
# field: it ends the record) and after(1,3).
row0 = (fixed_text("005930", 6) + fixed_text("삼성", 7) + struct.pack(">i", -150) + struct.pack(">d", 71500.5)
        + struct.pack(">H", 7) + bytes([255]) + vartext("Sữa") + struct.pack(">I", 12))
# Row 1: qty, price and memo have no value; "SK하이닉스" is cut before the character that
# would not fit whole.
row1 = (fixed_text("000660", 6) + b"SK\xed\x95\x98  " + struct.pack(">i", 0) + b" " * 8
        + struct.pack(">H", 0xFFFE) + bytes([1]) + b" " * 20 + struct.pack(">I", 0xFFFFFFFD))
# The zero continuation record: nk(2) nm(1,4) nw(4) nd(7) nb(8,1)
zero_next = (struct.pack(">I", 0) + struct.pack(">H", 4) + b"0000" + struct.pack(">H", 0) + struct.pack(">d", 0.0)
             + struct.pack(">H", 1) + b"0")

cases = {
    "first-page": request(1, 301, 5, 0x01020304, 255, 0x40, 1234, b"\0\0" + row0 + row1 + b"xy" + zero_next),
    "next-page": request(2, 301, 5, 0x01020304, 17, 0x80, 1234, b"\0\x01" + b"\0\0\0\x07ABCD"),
    "no-app-header": request(7, 1, 0, 0x11, 0, 0, 0, zero_next),
    "register-37": registration(0x0A0B0C0D, 1, 37, ["005930", "AB"], 4),
    "release-21": registration(0x0A0B0C0D, 0, 21, ["005930", "000660"], 12),
}
for name, data in cases.items():
    print(name, data.hex())
