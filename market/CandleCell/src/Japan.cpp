/*
 * Turns the held prices into pixels and paints them. DrawCandles maps each price to a height and
 * each entry to a column, and DrawCandle paints the body and wick, also for the design-time
 * sample. Nothing here computes the cell's scales, so RecalcScales must have run for the current
 * size and data before DrawCandles.
 */
#include "CandleCell/DataCell.h"

#include "platform/GdiColor.h"

#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

// A vertical line from ya towards yb, the end point left out (as a pen line is drawn).
void VerticalLine(QPainter& dc, int x, int ya, int yb, const QColor& color)
{
    if (ya == yb)
        return;
    // From 12 to 26 this covers rows 12 to 25; upwards from 40 to 26 it covers 40 to 27.
    const int top = ya < yb ? ya : yb + 1;
    const int bottom = ya < yb ? yb - 1 : ya;
    dc.fillRect(QRect(QPoint(x, top), QPoint(x, bottom)), color);
}

// A wick of thickness 1 or 3: the centre line, then one on each side.
void Wick(QPainter& dc, int cx, int ya, int yb, int thickness, const QColor& color)
{
    static const int offsets[] = {0, -1, 1};
    for (int i = 0; i < thickness; ++i)
        VerticalLine(dc, cx + offsets[i], ya, yb, color);
}

} // namespace

void CJapan::DrawCandle(QPainter& dc, int x0, int x1, int yOpen, int yHigh, int yLow, int yClose,
                        int direction, bool flatRising) const
{
    // An even width gives the wick a true centre column. From 0 to 21, x1 becomes 20, the centre
    // is 10, the body fills columns 1 to 19 and the three wick lines stand at 9, 10 and 11.
    if ((x1 - x0) % 2 != 0)
        --x1;
    const int cx = (x0 + x1) / 2;
    const int thickness = (x1 - x0) >= 16 ? 3 : 1;
    const bool falling = direction < 0;
    if (direction == 0) {
        const QColor color = ColorFromRef(flatRising ? m_clrRise : m_clrFall);
        if (x1 > x0 + 1)
            dc.fillRect(QRect(QPoint(x0 + 1, yOpen), QPoint(x1 - 1, yOpen)), color);
        Wick(dc, cx, yHigh, yLow, thickness, color);
        return;
    }
    const QColor color = ColorFromRef(falling ? m_clrFall : m_clrRise);
    int top = yOpen;
    int bottom = yClose;
    // Open and close may differ and still fall on one row; the body then stays one pixel high
    // instead of vanishing.
    if (top == bottom)
        ++bottom;
    if (top > bottom)
        std::swap(top, bottom);
    // A filled rectangle covers its left and top edges, not its right and bottom ones.
    if (x1 > x0 + 1 && bottom > top)
        dc.fillRect(QRect(QPoint(x0 + 1, top), QPoint(x1 - 1, bottom - 1)), color);
    // The wick is drawn in two pieces that stop at the body. Rising with open at 26, close at 12
    // and low at 40, the body fills rows 12 to 25 and the lower wick rows 26 to 39.
    if (falling) {
        Wick(dc, cx, yHigh, yOpen, thickness, color);
        Wick(dc, cx, yClose, yLow, thickness, color);
    } else {
        Wick(dc, cx, yOpen, yLow, thickness, color);
        Wick(dc, cx, yHigh, yClose, thickness, color);
    }
}

void CJapan::DrawCandles(QPainter& dc, const CRect& area) const
{
    const int shown = ShownCount();
    float base = m_fMin;
    float scale = m_fVScale;
    // A fixed range without height would divide by zero: the cell's own scale stays.
    if (m_fFixedHigh != 0 && m_fFixedLow != 0 && m_fFixedHigh != m_fFixedLow) {
        base = m_fFixedLow;
        scale = float(area.bottom - area.top) / (m_fFixedHigh - m_fFixedLow);
    }
    // With bottom 40, base 8 and scale 7, a price of 10 lies at 40 - 2 * 7 = 26.
    auto yOf = [&](float value) { return int(float(area.bottom) - (value - base) * scale); };
    for (int u = 0; u < shown; ++u) {
        // The highest shown index goes leftmost: with start 0 and three shown, the order is 2, 1,
        // 0.
        const int index = m_nStart + shown - u - 1;
        if (index < 0 || size_t(index) >= m_data[Close].size())
            continue;
        const float open = m_data[Open][index];
        const float high = m_data[High][index];
        const float low = m_data[Low][index];
        const float close = m_data[Close][index];
        if (open == 0 || high == 0 || low == 0 || close == 0)
            continue;
        // Both edges are computed from the unrounded step, so neighbours share an edge and
        // rounding does not add up: a step of 6.67 puts the first edges at 0, 6 and 13.
        const int x0 = area.left + int(float(u) * m_fHScale);
        const int x1 = area.left + int(float(u + 1) * m_fHScale);
        const int direction = close < open ? -1 : (close > open ? 1 : 0);
        // A flat candle rises when it closes above the open of the entry before it.
        const bool flatRising = index + 1 < m_nCount && size_t(index + 1) < m_data[Open].size()
                                && close > m_data[Open][index + 1];
        DrawCandle(dc, x0, x1, yOf(open), yOf(high), yOf(low), yOf(close), direction, flatRising);
    }
}

void CJapan::Draw(QPainter& dc, const CRect& area, COLORREF back, bool design) const
{
    dc.fillRect(area.ToQRect(), ColorFromRef(back));
    CRect inner = area;
    inner.top += 2;
    inner.bottom -= 2;
    if (design)
        DrawSample(dc, inner);
    else
        DrawCandles(dc, inner);
}

void CJapan::DrawSample(QPainter& dc, const CRect& area) const
{
    const int middle = area.top + (area.bottom - area.top) / 2;
    // Keeps the thick guide pen from staying set on the caller's painter.
    dc.save();
    dc.setPen(QPen(ColorFromRef(m_clrGuide), 2));
    for (const int y : {area.top, middle, area.bottom})
        dc.drawLine(area.left + 1, y, area.right, y);
    dc.restore();
    // The sample ignores the loaded data and the scales. Between 2 and 40 a third is 12.67, so the
    // open lies at 27 and the close at 14.
    const float third = float(area.bottom - area.top) / 3.0f;
    const float bottom = float(area.bottom);
    DrawCandle(dc, area.left, area.right, int(bottom - third), int(bottom - 3 * third), area.bottom,
               int(bottom - 2 * third), 1);
}
