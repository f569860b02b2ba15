#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

class QPainter;

// Numbers (digits, signs, separators, a percent sign, spaces) laid out and drawn from their
// characters' glyphs instead of by Qt's text layout. A live chart draws a new number at every
// tick (a growing volume, in its title and its value axis's mark); Qt shapes each new text
// twice, to measure it and to draw it, which costs more than writing its pixels. This is done
// only for a font proven, once, to give Qt's own results: every character's advance a whole
// number of Qt's 1/64 pixel steps, no pair of them laid out other than on their own advances
// (no kerning), and sample numbers measured and drawn by Qt equal to the composed ones. The
// drawing is composed only for glyphs of one colour without blended edges (a font drawn
// without antialiasing), each placed on the pixel its pen position falls in, as Qt places
// them; any other font, layout or text is left to Qt.
namespace NumberGlyphs {

// A row of pixels the text sets, relative to its rectangle's top left corner (both ends
// included).
struct Row {
    int y;
    int left;
    int right;
};

// Whether every character of the text is one composed here.
bool IsNumberText(const QString& text);

// QFontMetrics(dc.font(), dc.device()).horizontalAdvance(text) from the characters' advances;
// false where the painter's font is not proven to give that.
bool Width(const QPainter& dc, const QString& text, int* width);

// The pixels dc.drawText(QRect(QPoint(0, 0), size), flags, text, &bounds) sets on target (the
// painter's picture), in rows sorted by row and column, and bounds.height(); false where the
// composition is not proven to give Qt's pixels (then nothing is given).
bool Draw(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text, std::vector<Row>* rows,
          int* height);

// The text drawn as dc.drawText(QRect(QPoint(0, 0), size), flags, text, &bounds) draws it on a
// picture of the format given all of whose pixels are `background`, in `colour`: a picture
// holding the pixels it changes (the others `background`), *origin the place of the
// rectangle's top left corner in it, *height bounds.height(); a null picture where the font is
// not proven to give Qt's pixels that way (where two of the text's glyphs touch one pixel, Qt
// blends the later over what the earlier left: it is composed so). For blended glyphs: each
// pixel follows from the one under it, so the text over each value under it gives every pixel.
QImage Picture(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
               QImage::Format format, std::uint32_t background, const QColor& colour, QPoint* origin, int* height);

// The pixels Picture(dc, target, size, flags, text, QImage::Format_RGB32, black, white, ...)
// sets, relative to the rectangle, in rows sorted by row and column, and bounds.height(),
// without composing that picture: true only where some of them is not white (blended glyph
// edges) and no two of the text's glyphs touch one pixel (each pixel is then one glyph's own).
bool BlendedRows(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                 std::vector<Row>* rows, int* height);

// A pixel a text changes, relative to its rectangle's top left corner.
struct BlendedPixel {
    int x;
    int y;
    std::uint32_t value;
};

// The pixels Picture(dc, target, size, flags, text, format, background, colour, ...) changes
// from `background`, relative to the rectangle, row by row from the top, each row from the
// left, and bounds.height(), without composing that picture: true only where no two of the
// text's glyphs touch one pixel (each changed pixel is then one glyph's own over the
// background) and Picture would give a picture.
bool BlendedPixels(const QPainter& dc, const QImage& target, QSize size, int flags, const QString& text,
                   QImage::Format format, std::uint32_t background, const QColor& colour,
                   std::vector<BlendedPixel>* pixels, int* height);

// Whether numbers in the painter's font are drawn from their glyphs. // test seam
bool Composed(const QPainter& dc, const QImage& target);

} // namespace NumberGlyphs
