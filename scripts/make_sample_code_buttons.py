#!/usr/bin/env python3
"""Writes the code and account combos' button pictures of the sample theme.

Each picture is a 24-bit BMP strip of four 17 x 21 cells (normal, under the mouse,
pressed, inactive): theme bitmap 30 the search button (a magnifier), 31 the history
button (a list arrow).

    python3 scripts/make_sample_code_buttons.py sample/Data/I18N/vi
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sample_side_toolbar import glyph_strip, write_bmp  # noqa: E402

CELL_W, CELL_H = 17, 21
# Cell backgrounds and glyph colours (R, G, B).
FACES = [((240, 240, 240), (60, 60, 60)), ((229, 241, 251), (0, 84, 153)),
         ((204, 228, 247), (0, 60, 120)), ((240, 240, 240), (170, 170, 170))]


def magnifier(x, y):
    """The lens ring (centre 7, 8, radius about 4) and its handle towards the lower right."""
    ring = 9 <= (x - 7) ** 2 + (y - 8) ** 2 <= 20
    handle = 10 <= x <= 13 and x - 1 <= y <= x and y <= 14
    return ring or handle


def list_arrow(x, y):
    """A downward triangle in the middle of the cell."""
    return 9 <= y <= 12 and abs(x - 8) <= 12 - y


PICTURES = [("CodeButton_Search.bmp", magnifier), ("CodeButton_History.bmp", list_arrow)]


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Data/I18N/vi")
    for name, glyph in PICTURES:
        width, pixels = glyph_strip(CELL_W, CELL_H, FACES, glyph)
        write_bmp(folder / name, width, pixels)


if __name__ == "__main__":
    main()
