#!/usr/bin/env python3
"""Writes the terminal's icon of the sample installation.

The main window and every screen's frame show the first 16 x 16 cell of "MainIcon.bmp"
(in the installation's image folder), magenta being transparent: here a rounded blue
square with three candles, rising and falling.

    python3 scripts/make_sample_main_icon.py sample/Image
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sample_side_toolbar import write_bmp  # noqa: E402

SIZE = 16
CLEAR = (255, 0, 255)
BACK = (0, 84, 153)
RISE = (80, 220, 120)
FALL = (255, 96, 96)
WICK = (230, 230, 230)
# Each candle: its column, wick from y0 to y1, body from b0 to b1, colour.
CANDLES = [(3, 7, 13, 9, 12, FALL), (7, 4, 11, 5, 9, RISE), (11, 2, 9, 3, 6, RISE)]


def picture():
    pixels = [[BACK] * SIZE for _ in range(SIZE)]
    for y, x in ((0, 0), (0, SIZE - 1), (SIZE - 1, 0), (SIZE - 1, SIZE - 1)):
        pixels[y][x] = CLEAR
    for column, y0, y1, b0, b1, colour in CANDLES:
        for y in range(y0, y1 + 1):
            pixels[y][column + 1] = WICK
        for y in range(b0, b1 + 1):
            for x in range(column, column + 3):
                pixels[y][x] = colour
    return SIZE, pixels


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Image")
    width, pixels = picture()
    write_bmp(folder / "MainIcon.bmp", width, pixels)


if __name__ == "__main__":
    main()
