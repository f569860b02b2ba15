#!/usr/bin/env python3
"""Writes the side toolbar's button pictures of the sample theme.

Each picture is a 24-bit BMP strip of four 57 x 59 cells (normal, under the mouse,
pressed, inactive) with the button's label in a small block font.

    python3 scripts/make_sample_side_toolbar.py sample/Data/I18N/vi
"""
import struct
import sys
from pathlib import Path

CELL_W, CELL_H = 57, 59
# Cell backgrounds and label colours (R, G, B).
FACES = [((45, 45, 48), (230, 230, 230)), ((63, 63, 70), (255, 255, 255)),
         ((0, 120, 215), (255, 255, 255)), ((45, 45, 48), (110, 110, 110))]
FRAME = (90, 90, 96)
# 3 x 5 glyphs, one string of five rows per character.
GLYPHS = {
    "0": ["111", "101", "101", "101", "111"], "1": ["010", "110", "010", "010", "111"],
    "2": ["111", "001", "111", "100", "111"], "9": ["111", "101", "111", "001", "111"],
    ".": ["000", "000", "000", "000", "010"],
}
# File name and label of each picture.
PICTURES = [("SideToolbar_0101.bmp", "0101"), ("SideToolbar_0102.bmp", "0102"),
            ("SideToolbar_0201.bmp", "0201"), ("SideToolbar_0901.bmp", "0901"),
            ("SideToolbar_More.bmp", "...")]


def picture(label):
    width = CELL_W * 4
    pixels = [[(0, 0, 0)] * width for _ in range(CELL_H)]
    scale = 3
    text_w = len(label) * 4 * scale - scale
    for cell, (back, ink) in enumerate(FACES):
        left = cell * CELL_W
        for y in range(CELL_H):
            for x in range(CELL_W):
                edge = x in (2, CELL_W - 3) or y in (2, CELL_H - 3)
                inside = 2 <= x <= CELL_W - 3 and 2 <= y <= CELL_H - 3
                pixels[y][left + x] = FRAME if edge and inside else back
        x0 = left + (CELL_W - text_w) // 2
        y0 = (CELL_H - 5 * scale) // 2
        for i, ch in enumerate(label):
            for row, bits in enumerate(GLYPHS[ch]):
                for col, bit in enumerate(bits):
                    if bit == "1":
                        for dy in range(scale):
                            for dx in range(scale):
                                pixels[y0 + row * scale + dy][x0 + (i * 4 + col) * scale + dx] = ink
    return width, pixels


def write_bmp(path, width, pixels):
    height = len(pixels)
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + b"\0" * (stride - len(line))
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    path.write_bytes(header + info + body)


def glyph_strip(cell_w, cell_h, faces, glyph):
    """A strip of one cell per face (background, ink): glyph(x, y) tells the ink pixels."""
    width = cell_w * len(faces)
    pixels = [[(0, 0, 0)] * width for _ in range(cell_h)]
    for cell, (back, ink) in enumerate(faces):
        for y in range(cell_h):
            for x in range(cell_w):
                pixels[y][cell * cell_w + x] = ink if glyph(x, y) else back
    return width, pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Data/I18N/vi")
    for name, label in PICTURES:
        width, pixels = picture(label)
        write_bmp(folder / name, width, pixels)


if __name__ == "__main__":
    main()
