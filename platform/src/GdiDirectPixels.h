#pragma once

#include "platform/GdiTypes.h"

#include <QColor>
#include <QPoint>
#include <QRect>

#include <algorithm>
#include <cstdint>
#include <vector>

class QPainter;
struct DirectClipParts;

// A painter's 32-bit image prepared for opaque pixels written straight into it, where that
// gives exactly what the painter's own solid fills of the same pixels give: no raster
// operation other than copying, no antialiasing, no opacity, a translation at most and a clip
// of a few rectangles or none (a partial repaint clips to the parts it draws again). A chart's repaint fills tens of thousands of small runs of pixels
// (lines, bar bodies, gradient columns); the painter's fills cost far more per call than the
// pixels themselves.
class DirectPixels {
public:
    // Whether the painter's state allows direct writes; the target is then prepared.
    bool Begin(QPainter& dc);
    // The pixel value the painter's solid fills write for an opaque colour.
    std::uint32_t Value(const QColor& color) const;
    // Fills the pixels left..right, top..bottom (logical coordinates, both ends included) that
    // the clip shows.
    void Fill(int left, int top, int right, int bottom, std::uint32_t value) const;
    // Whether any of the pixels left..right, top..bottom (logical, both ends included) is
    // one the clip shows.
    bool Touches(int left, int top, int right, int bottom) const;
    // Keeps only the clip's rectangles that meet left..right, top..bottom (logical, both ends
    // included): many fills inside one small box then look at those alone.
    void KeepWithin(int left, int top, int right, int bottom);
    // Writes count pixels of the row y from x = left on (logical) with the values given, those
    // the clip shows.
    void Copy(int left, int y, const std::uint32_t* values, int count) const;
    // Adds to values[0..*count) the values of the pixels left..right of row y (logical, both
    // ends included) that the clip shows and that are not among them yet; false when that
    // would take more than `most` values. (A partial redraw's part: the pixels outside it keep
    // what was drawn before and are not written.)
    bool RowValues(int left, int right, int y, std::uint32_t* values, int* count, int most) const;
    // The picture's count pixels of row y from x = left on (logical, clip or not) read into
    // values; those outside the picture are left as they are.
    void Read(int left, int y, std::uint32_t* values, int count) const;
    // The picture's pixel format, as QImage::Format.
    int Format() const { return m_format; }
    // Keeps this Begin's picture and clip for the painter (a DirectClipHold): Begin on it takes
    // them again, at the same translation, without reading its clip, till the hold ends.
    void HoldFor(const QPainter& dc) const;

protected:
    // The clip's rectangles that may be written, in device coordinates; SelectPart makes part
    // k the one m_left..m_bottom describe.
    static constexpr int kMaxParts = 64;
    int Parts() const { return m_parts; }
    void SelectPart(int k)
    {
        m_left = m_part[k].left();
        m_top = m_part[k].top();
        m_right = m_part[k].right();
        m_bottom = m_part[k].bottom();
    }
    // Takes the bounds of the parts kept and selects the first (nothing when none is left).
    void SettleParts();
    // The parts worked out last (Begin's or a hold's), the first selected.
    void TakeParts(const DirectClipParts& last);
    // What the hold on the painter keeps.
    void TakeHeld(const DirectClipParts& held);

    std::uint32_t* m_bits = nullptr;
    qsizetype m_stride = 0; // pixels per row
    int m_dx = 0, m_dy = 0; // logical to device
    // The pixels that may be written, in device coordinates (both ends included); empty when
    // the clip holds nothing.
    int m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;
    bool m_opaqueFormat = false; // RGB32: the alpha byte always set
    int m_format = 0;
    int m_width = 0, m_height = 0; // of the picture
    QRect m_part[kMaxParts];
    int m_parts = 0;
    QRect m_bounds; // of the parts
};

// Coordinates this far from the origin are left to the painter (the pixel walks use 64-bit
// arithmetic on them).
constexpr long long kDirectFarCoordinate = 1LL << 24;

// One-pixel lines of a solid opaque pen written directly. The pixels are those of
// ForEachLinePixelWithin (the first point drawn, the last left out, a tie across the line
// going to the smaller coordinate), found by stepping instead of dividing, and the pen's
// dashes are walked pixel by pixel from the phase given.
class DirectLines : public DirectPixels {
public:
    // Whether the painter's state allows direct drawing of these points; the target is then
    // prepared. Points far outside any picture (beyond 2^24) are left to the painter.
    bool Begin(QPainter& dc, const POINT* points, int count);

    // The line from `from` to `to`; `phase` is the dash position of its first pixel and is
    // moved on by the line's pixel count (visible or not).
    void Line(QPoint from, QPoint to, long long& phase);
    // The rows top..bottom (top <= bottom) of column x: the line from (x, top) to
    // (x, bottom + 1) of a solid pen, the dashes of another counted from its first pixel.
    void Column(int x, int top, int bottom);
    // The colour of the lines that follow, as a pen of that colour would draw them.
    void SetColor(const QColor& color);
    // The same for the pixel value of a colour (Value).
    void SetValue(std::uint32_t value);
    // Writes what is still held back; the lines are then all in the picture.
    void Finish() { FlushColumn(); }

private:
    // The line's pixels inside the part selected.
    void LineInPart(QPoint from, QPoint to, long long& phase);
    // The rows top..bottom of column x (device) inside the part selected, of a solid pen.
    void ColumnInPart(int x, int top, int bottom)
    {
        if (x < m_left || x > m_right)
            return;
        top = std::max(top, m_top);
        bottom = std::min(bottom, m_bottom);
        if (top <= bottom)
            Hold(x, top, bottom);
    }
    // Vertical runs of a solid pen in one pixel column, one after another in one colour (the
    // bars of a dense chart, the steep steps of a dense line), are written once as their
    // union: the same pixels in the same order, since nothing else is written before the
    // union. Hold adds the rows top..bottom of column x (device, within the part selected),
    // writing what was held first when they do not meet it.
    void Hold(int x, int top, int bottom)
    {
        if (m_columnTop <= m_columnBottom && x == m_columnX && top <= m_columnBottom + 1
            && bottom >= m_columnTop - 1) {
            m_columnTop = std::min(m_columnTop, top);
            m_columnBottom = std::max(m_columnBottom, bottom);
            return;
        }
        FlushColumn();
        m_columnX = x;
        m_columnTop = top;
        m_columnBottom = bottom;
    }
    void FlushColumn();

    // The dash pattern's pixel k (k >= 0), as an index walked on from there one pixel at a
    // time without a division per pixel.
    size_t DashIndex(long long k) const { return m_on.empty() ? 0 : size_t(k % static_cast<long long>(m_on.size())); }
    bool DashOnAt(size_t index) const { return m_on.empty() || m_on[index]; }
    void NextDash(size_t& index) const
    {
        if (++index >= m_on.size())
            index = 0;
    }
    void Put(int x, int y) const { m_bits[qsizetype(y) * m_stride + x] = m_color; }

    std::uint32_t m_color = 0;
    // One flag per pixel of the dash pattern (empty: a solid pen).
    std::vector<char> m_on;
    // The vertical run held back: column and rows (device, both included); none when the
    // first row lies below the last.
    int m_columnX = 0, m_columnTop = 0, m_columnBottom = -1;
};
