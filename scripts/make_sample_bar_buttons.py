#!/usr/bin/env python3
"""Writes the pictures of the frame's bar buttons of the sample theme.

Each picture is a 24-bit BMP strip of four cells (normal, under the mouse, pressed,
inactive): theme bitmap 44 the screen search button beside the search box of the top
menu bar (a magnifier, 42 x 36 on the dark bar), 233 and 234 the group button of the
code history bar (two blocks, the shown group's filled: stocks, then derivatives) and
235 its Close button (a cross), 23 x 23 and 30 x 30 on the light bar.

    python3 scripts/make_sample_bar_buttons.py sample/Data/I18N/vi
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sample_side_toolbar import glyph_strip, write_bmp  # noqa: E402

# Cell backgrounds and glyph colours (R, G, B) on the dark menu bar and on the light bars.
DARK = [((45, 45, 48), (230, 230, 230)), ((63, 63, 70), (255, 255, 255)),
        ((0, 120, 215), (255, 255, 255)), ((45, 45, 48), (110, 110, 110))]
LIGHT = [((240, 240, 240), (60, 60, 60)), ((229, 241, 251), (0, 84, 153)),
         ((204, 228, 247), (0, 60, 120)), ((240, 240, 240), (170, 170, 170))]


def magnifier(x, y):
    """The lens ring (centre 19, 15, radius about 6) and its handle towards the lower right."""
    ring = 25 <= (x - 19) ** 2 + (y - 15) ** 2 <= 42
    handle = 23 <= x <= 28 and x - 5 <= y <= x - 3
    return ring or handle


def group(shown):
    """Two blocks side by side, the one of the shown group filled, the other framed."""
    def glyph(x, y):
        if not 7 <= y <= 15:
            return False
        for index, (left, right) in enumerate(((4, 10), (12, 18))):
            if left <= x <= right:
                return index == shown or x in (left, right) or y in (7, 15)
        return False
    return glyph


def cross(x, y):
    """A cross in the middle of the cell, two pixels wide."""
    return 10 <= x <= 19 and 10 <= y <= 19 and (abs(x - y) <= 1 or abs(x + y - 29) <= 1)


# File name, cell size, faces and glyph of each picture.
PICTURES = [("MenuBar_Search.bmp", (42, 36), DARK, magnifier),
            ("CodeHistory_Stocks.bmp", (23, 23), LIGHT, group(0)),
            ("CodeHistory_Derivatives.bmp", (23, 23), LIGHT, group(1)),
            ("CodeHistory_Close.bmp", (30, 30), LIGHT, cross)]


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Data/I18N/vi")
    for name, (cell_w, cell_h), faces, glyph in PICTURES:
        width, pixels = glyph_strip(cell_w, cell_h, faces, glyph)
        write_bmp(folder / name, width, pixels)


if __name__ == "__main__":
    main()
