#pragma once

#include "platform/GdiTypes.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

class QPainter;

// One-pixel lines of a solid opaque pen written straight into the pixels of the painter's
// 32-bit image, where that gives exactly what the painter's own fills of the same pixels give:
// no raster operation other than copying, no antialiasing, no opacity, a translation at most
// and a clip of one rectangle or none. The pixels are those of ForEachLinePixelWithin (the
// first point drawn, the last left out, a tie across the line going to the smaller
// coordinate), found by stepping instead of dividing, and the pen's dashes are walked pixel
// by pixel from the phase given. A chart's repaint draws tens of thousands of such lines;
// the painter's fills cost far more per line than the pixels themselves.
class DirectLines {
public:
    // Whether the painter's state allows direct drawing of these points; the target is then
    // prepared. Points far outside any picture (beyond 2^24) are left to the painter.
    bool Begin(QPainter& dc, const POINT* points, int count);

    // The line from `from` to `to`; `phase` is the dash position of its first pixel and is
    // moved on by the line's pixel count (visible or not).
    void Line(QPoint from, QPoint to, long long& phase) const;

private:
    bool DashOn(long long k) const { return m_on.empty() || m_on[size_t(k % static_cast<long long>(m_on.size()))]; }
    void Put(int x, int y) const { m_bits[qsizetype(y) * m_stride + x] = m_color; }

    std::uint32_t* m_bits = nullptr;
    qsizetype m_stride = 0; // pixels per row
    int m_dx = 0, m_dy = 0; // logical to device
    // The pixels that may be written, in device coordinates (both ends included); empty when
    // the clip holds nothing.
    int m_left = 0, m_top = 0, m_right = -1, m_bottom = -1;
    std::uint32_t m_color = 0;
    // One flag per pixel of the dash pattern (empty: a solid pen).
    std::vector<char> m_on;
};
