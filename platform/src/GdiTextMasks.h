#pragma once

#include <QString>

class QPainter;
class QRect;

// Texts drawn again from the pixels they set the first time. A painter that draws text without
// antialiasing sets each pixel a glyph covers to the pen's colour and leaves every other pixel
// as it was, so the pixels of dc->drawText(rect, flags, text) relative to the rectangle depend
// only on the font, the resolution, the hints, the flags, the rectangle's size and the text:
// they are found once by drawing the same call on a picture of their own, kept, and written
// into the painter's picture directly the next times. A chart repaints the same axis labels,
// dates and titles on every draw; laying them out again costs more than the rest of a small
// chart's picture. A font whose glyph edges are blended with the pixels under them even
// without antialiasing (an outline font such as the Korean one) sets pixels that depend on the
// colour and the pixel under each alone: over a background of one value its pixels are kept
// per colour, background and pixel format, and written again where the text's box holds that
// one value (a title row over the pane's background); over pixels of many values (marks drawn
// on every bar over candles and over one another) it is written from tables of what each of
// its pixels makes of each value of a colour channel under it. Antialiased text (a painter's default,
// as the ladders' cells draw it) blends the same way: its pixels are always kept per colour,
// background and format, each found by drawing the text over that background and checked to
// change no pixel outside the ones its glyphs touch.
class TextMasks {
public:
    // Draws as dc->drawText(rect, flags, text, &drawn) does and gives drawn.height(); false
    // (nothing drawn) when the painter must draw the text itself: opaque text, word wrap, a
    // painter that cannot be drawn on directly, blended glyphs whose channel tables do not
    // give the painter's pixels or over pixels that are not opaque.
    bool Draw(QPainter* dc, const QRect& rect, int flags, const QString& text, int* height);
};
