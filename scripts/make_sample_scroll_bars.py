#!/usr/bin/env python3
"""Writes the scroll bar pictures of the ladders' grids for every theme of the sample.

The ladders' panels scroll with a bar of their own, 13 pixels wide, painted from eight
24-bit BMPs in the theme's image folder (Image/Theme, Theme1, Theme2, Theme3): the arrows
("scroll_arrow_up", "_down", "_left", "_right") hold four 18-pixel state images along the
bar (normal, under the mouse, pressed, inactive); the thumbs ("scrollbar_icon",
"scrollbar_icon_horz") hold a 5-pixel cap, a 4-pixel body, a 9-pixel grip, a 4-pixel body
and a 5-pixel cap along the bar, the four states across it; the channels ("vert_channel",
"horz_channel") one line across the bar that is repeated along it.

    python3 scripts/make_sample_scroll_bars.py sample/Image
"""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from make_sample_side_toolbar import write_bmp  # noqa: E402

THEMES = ["Theme", "Theme1", "Theme2", "Theme3"]
WIDE = 13   # across the bar
STATE = 18  # an arrow's state image along the bar
CHANNEL = (236, 236, 236)
EDGE = (214, 214, 214)
# Arrow faces and glyphs, thumb faces and grip lines, for normal, hot, pressed, inactive.
ARROW = [((236, 236, 236), (96, 96, 96)), ((218, 218, 218), (40, 40, 40)),
         ((0, 120, 215), (255, 255, 255)), ((236, 236, 236), (180, 180, 180))]
THUMB = [((200, 200, 200), (150, 150, 150)), ((170, 170, 170), (120, 120, 120)),
         ((0, 120, 215), (200, 225, 245)), ((225, 225, 225), (205, 205, 205))]
# Along the thumb: cap, body, grip, body, cap.
CAP, BODY, GRIP = 5, 4, 9
THUMB_LONG = 2 * CAP + 2 * BODY + GRIP


def arrow_state(face, ink, pointing):
    """One state image, WIDE across and STATE along; a triangle pointing up or down."""
    rows = []
    for along in range(STATE):
        row = []
        for across in range(WIDE):
            # The triangle's tip 6 from the start, its base 3 rows further.
            step = along - 6 if pointing < 0 else 11 - along
            inside = 0 <= step <= 3 and abs(across - WIDE // 2) <= step
            row.append(ink if inside else face)
        rows.append(row)
    return rows


def thumb_state(face, grip):
    """One state image along the bar (THUMB_LONG) and across it (WIDE): a rounded block."""
    rows = []
    for along in range(THUMB_LONG):
        row = []
        for across in range(WIDE):
            margin = 2 if along in (0, THUMB_LONG - 1) else 1
            if across < margin or across >= WIDE - margin:
                row.append(CHANNEL)
            elif CAP + BODY <= along < CAP + BODY + GRIP and (along - CAP - BODY) % 3 == 1 and 3 <= across < WIDE - 3:
                row.append(grip)
            else:
                row.append(face)
        rows.append(row)
    return rows


def transpose(rows):
    return [list(column) for column in zip(*rows)]


def vertical_arrow(pointing):
    """The four states one below the other: WIDE wide, 4 x STATE high."""
    rows = []
    for face, ink in ARROW:
        rows += arrow_state(face, ink, pointing)
    return rows


def vertical_thumb():
    """The four states side by side across the bar: 4 x WIDE wide, THUMB_LONG high."""
    states = [thumb_state(face, grip) for face, grip in THUMB]
    return [sum((state[along] for state in states), []) for along in range(THUMB_LONG)]


def horizontal_thumb():
    """The four states one below the other across the bar: THUMB_LONG wide, 4 x WIDE high."""
    rows = []
    for face, grip in THUMB:
        rows += transpose(thumb_state(face, grip))
    return rows


def horizontal_arrow(pointing):
    """The four states side by side along the bar: 4 x STATE wide, WIDE high."""
    states = [transpose(arrow_state(face, ink, pointing)) for face, ink in ARROW]
    return [sum((state[across] for state in states), []) for across in range(WIDE)]


def channel():
    """One line across the bar: the channel with an edge at both sides."""
    return [[EDGE] + [CHANNEL] * (WIDE - 2) + [EDGE]]


PICTURES = {
    "scroll_arrow_up": vertical_arrow(-1),
    "scroll_arrow_down": vertical_arrow(1),
    "scrollbar_icon": vertical_thumb(),
    "vert_channel": channel(),
    "scroll_arrow_left": horizontal_arrow(-1),
    "scroll_arrow_right": horizontal_arrow(1),
    "scrollbar_icon_horz": horizontal_thumb(),
    "horz_channel": transpose(channel()),
}


def main():
    folder = Path(sys.argv[1] if len(sys.argv) > 1 else "sample/Image")
    for theme in THEMES:
        (folder / theme).mkdir(parents=True, exist_ok=True)
        for name, pixels in PICTURES.items():
            write_bmp(folder / theme / (name + ".bmp"), len(pixels[0]), pixels)


if __name__ == "__main__":
    main()
