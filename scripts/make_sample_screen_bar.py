#!/usr/bin/env python3
"""Writes the screen bar's Page button picture of the sample theme.

The button drops down the screens whose pages do not fit on the bar; its picture is a
24-bit BMP strip of four 19 x 20 cells (normal, under the mouse, pressed, inactive) with a
double chevron.

    python3 scripts/make_sample_screen_bar.py sample/Data/I18N/vi
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sample_side_toolbar import write_bmp  # noqa: E402

CELL_W, CELL_H = 19, 20
FACES = [((225, 225, 225), (40, 40, 40)), ((205, 225, 245), (0, 0, 0)),
         ((0, 120, 215), (255, 255, 255)), ((225, 225, 225), (160, 160, 160))]
FRAME = (150, 150, 150)
# Two chevrons pointing right, 9 x 7.
CHEVRONS = ["110011000", "011001100", "001100110", "000110011", "001100110", "011001100", "110011000"]


def picture():
    width = CELL_W * 4
    pixels = [[(0, 0, 0)] * width for _ in range(CELL_H)]
    for cell, (back, ink) in enumerate(FACES):
        left = cell * CELL_W
        for y in range(CELL_H):
            for x in range(CELL_W):
                edge = x in (0, CELL_W - 1) or y in (0, CELL_H - 1)
                pixels[y][left + x] = FRAME if edge else back
        x0 = left + (CELL_W - len(CHEVRONS[0])) // 2
        y0 = (CELL_H - len(CHEVRONS)) // 2
        for row, bits in enumerate(CHEVRONS):
            for col, bit in enumerate(bits):
                if bit == "1":
                    pixels[y0 + row][x0 + col] = ink
    return width, pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Data/I18N/vi")
    width, pixels = picture()
    write_bmp(folder / "ScreenBar_Page.bmp", width, pixels)


if __name__ == "__main__":
    main()
