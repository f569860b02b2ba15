#!/usr/bin/env python3
"""Writes the seed inputs of the FileTransfer fuzz target into corpus/.

Each input is a row of steps read the way FileTransferFuzz.cpp reads them (one byte
names the step, then its values); the seeds complete a download, a packed download, a
pushed file and a bulk session, and try refused paths and sizes."""
import gzip
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))


def enter(download, key, local):
    return bytes([0, 1 if download else 0, key, local])


def file_packet(path, data, total=None, marks=4, chunk=1, sent=0, rebuilt=0):
    total = len(data) if total is None else total
    out = bytes([1, path, marks, 1]) + struct.pack(">I", total)
    if not marks & 4:
        out += bytes([sent])
    assert len(data) % 8 == 0 and len(data) // 8 < 256
    return out + bytes([len(data) // 8]) + data + bytes([chunk, rebuilt])


def push(kind, ident, size=0, index=1, declared=None, data=b"", code=1, rebuilt=0):
    out = bytes([2, "rsy".index(kind), ident - 1])
    if kind == "r":
        out += bytes([1]) + struct.pack(">I", size)
    elif kind == "s":
        declared = len(data) if declared is None else declared
        assert declared % 8 == 0 and len(data) % 8 == 0
        out += bytes([index, declared // 8, len(data) // 8]) + data
    return out + bytes([code, rebuilt])


def raw(file_kind, data):
    assert len(data) % 8 == 0
    return bytes([3, 1 if file_kind else 0, len(data) // 8]) + data


def bulk(payload, packed=True, long_path=False, port=1, flag=0):
    assert len(payload) % 4 == 0
    out = bytes([4, 1 if long_path else 0])
    if not long_path:
        out += bytes([7])
    return out + bytes([1 if packed else 0, port, len(payload) // 4]) + payload + bytes([flag, 0])


def drop_all():
    return bytes([5, 0])


def packed_multiple_of_8(seed):
    text = seed
    while True:
        packed = gzip.compress(text, mtime=0)
        if len(packed) % 8 == 0:
            return packed
        text += b"."


def main():
    record = b"Samsung " + struct.pack(">i", 71000)
    packed = packed_multiple_of_8(b"code,price\nVNM,71000\nFPT,92000\n")
    seeds = {
        "download": enter(True, 0, 0) + file_packet(0, b"hello, file!" + b"\n" * 4),
        "packed-download": enter(True, 1, 1) + file_packet(1, packed, marks=5),
        "pushed-file": enter(False, 0, 1) + push("r", 1, size=len(packed)) + push("s", 1, data=packed) + push("y", 1),
        "bulk": bulk(record) + bulk(record, packed=False, port=2) + bulk(record, long_path=True),
        "refused": enter(True, 0, 3) + enter(False, 1, 4) + enter(True, 2, 5)
        + enter(True, 0, 0) + file_packet(0, b"x" * 64, total=8)
        + enter(False, 1, 0) + push("r", 2, size=8) + push("s", 2, data=b"y" * 16)
        + push("s", 1, declared=2000, data=b"z" * 8),
        "mixed": enter(True, 0, 0) + file_packet(0, b"a" * 8, total=16, marks=0, sent=8)
        + raw(True, b"\x00" * 16) + raw(False, bytes(range(16)))
        + enter(False, 2, 2) + push("r", 3, size=40) + drop_all() + push("y", 3),
    }
    folder = os.path.join(HERE, "corpus")
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


if __name__ == "__main__":
    main()
