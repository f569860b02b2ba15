"""Answers of the order-notice window's requests "100010" (interest categories) and
"100020" (account groups), written with Python's struct as the server lays them out:
big-endian numbers, counted texts (a 16-bit length, then the bytes), group names in UTF-8,
codes in 12-byte slots. Prints one "<case> <hex>" line per case."""
import struct


def counted(data):
    return struct.pack(">H", len(data)) + data


def slots(codes):
    return b"".join(code.encode("ascii").ljust(12, b" ") for code in codes)


def group(name, codes, number=None, count=None):
    out = b""
    if number is not None:
        out += counted(number.encode("ascii"))
    out += counted(name.encode("utf-8"))
    out += struct.pack(">l", len(codes) if count is None else count)
    return out + counted(slots(codes))


def answer(groups, count=None):
    return struct.pack(">lH", 0, len(groups) if count is None else count) + b"".join(groups)


cases = {
    # A Korean name, a quote in a name, a blank last slot, a group without a number.
    "categories": answer([
        group("관심종목", ["005930", "000660", "035420"], number="01"),
        group("O'Brien's picks", ["VN30F2412", ""], number="02"),
        group("No number", ["005930"], number=""),
    ]),
    # Three accounts announced, the last slot blank; a quote in a group name.
    "accounts": answer([
        group("기본 그룹", ["0001234567", "0007654321", ""]),
        group("It's mine", ["0001112223"]),
    ]),
    "empty": answer([]),
    # Three codes announced, two slots carried.
    "short_codes": answer([group("Short", ["005930", "000660"], number="03", count=3)]),
    # Two groups announced, the bytes end inside the second one's name.
    "cut": answer([group("Whole", ["005930"], number="04"),
                   group("Cut off", ["000660"], number="05")])[:-25],
    # A name of 300 bytes, then a group that must still be read from its own start.
    "long_name": answer([group("가" * 100, ["005930"], number="06"),
                         group("After", ["000660"], number="07")]),
}

for name, data in cases.items():
    print(name, data.hex())
