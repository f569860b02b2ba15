// The mini chart's picture: the plot layout of each chart type, the value range, the
// pixel of a price, the candles, the tick line, the pivot panel and the hit test.
#include "TradeControls/MiniChart.h"

#include "MiniChartRecords.h"
#include "MiniChartText.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/GdiColor.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// A one-pixel line between two points, both ends included; a point draws one pixel.
void PixelLine(QPainter& dc, int x1, int y1, int x2, int y2)
{
    if (x1 == x2 && y1 == y2)
        dc.drawPoint(x1, y1);
    else
        dc.drawLine(x1, y1, x2, y2);
}

// A vertical line from ya to yb with the end pixel left out, as a pen line is drawn.
void VerticalTo(QPainter& dc, int x, int ya, int yb)
{
    if (ya == yb)
        return;
    // QPainter draws both ends of a one-pixel line, so the end is pulled back by one: 10 to 20
    // covers 10 to 19, and 20 to 10 covers 20 to 11.
    dc.drawLine(x, ya, x, ya < yb ? yb - 1 : yb + 1);
}

// A horizontal line from xa to xb with the end pixel left out; one pixel when they meet.
void HorizontalTo(QPainter& dc, int xa, int xb, int y)
{
    if (xa == xb)
        dc.drawPoint(xa, y);
    else
        dc.drawLine(xa, y, xa < xb ? xb - 1 : xb + 1, y);
}

} // namespace

CRect CMiniChart::ClientRect() const
{
    return CRect(0, 0, width(), height());
}

// Sets the rectangle that ValueY and SlotWidth scale into, so it must run again when the size or
// the chart type changes. In a client area of 200 by 100 the tick plot spans y 5 to 80, leaving 20
// pixels for the date, and the pivot plot takes x 100 to 200 and y 10 to 90.
void CMiniChart::LayoutPlot()
{
    const CRect client = ClientRect();
    switch (m_nChartType) {
    case CandleChart:
        m_rcPlot = CRect(client.left + 5, client.top + 5, client.right - 5, client.bottom - 5);
        m_bTickLayout = 0;
        break;
    case TickChart:
        m_rcPlot = CRect(client.left, client.top + 5, client.right, client.bottom - 20);
        m_bTickLayout = 1;
        break;
    case PivotChart:
        m_rcPlot = CRect(client.left + client.Width() / 2, client.top + 10, client.right, client.bottom - 10);
        m_bTickLayout = 0;
        break;
    default:
        m_rcPlot = client;
        break;
    }
}

// Finds the highest and lowest value among the entries to be drawn. Draw calls it ahead of the
// drawing methods, and HitTest later relies on the range left by the last paint.
void CMiniChart::ComputeRange()
{
    const minichart::CandleStore& s = *m_pStore;
    const double previousMax = m_dMax;
    const double previousMin = m_dMin;
    m_dMax = double(-1.0e30f);
    m_dMin = DBL_MAX;
    const int count = std::min(m_nCount, minichart::kStoreCapacity);
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(i);
        // The tick line shows closes only, so highs and lows must not stretch its scale.
        m_dMax = std::max(m_dMax, m_bTickLayout ? s.close[k] : s.high[k]);
        m_dMin = std::min(m_dMin, m_bTickLayout ? s.close[k] : s.low[k]);
    }
    // Equal closes give no height to scale by, so the previous paint's range is joined in: closes
    // all at 105 after a range of 100 to 110 keep 100 to 110. On the first paint the previous
    // values are the start values and change nothing.
    if (m_bTickLayout && m_dMax == m_dMin) {
        m_dMax = std::max(m_dMax, previousMax);
        m_dMin = std::min(m_dMin, previousMin);
    }
    // Includes the pivot levels, so the range also has height when the candles alone are flat.
    if (m_nChartType == PivotChart) {
        for (const double level : m_dPivot) {
            m_dMax = std::max(m_dMax, level);
            m_dMin = std::min(m_dMin, level);
        }
    }
}

// Turns a price into a widget y; higher prices give smaller y. With a candle plot of height 205 at
// top 5, a range of 100 to 110 and m_dFill at 1, the price 105 gives 0.5 * 200 + 5 + 5 = 110.
int CMiniChart::ValueY(double value) const
{
    // Candles beside the pivot lines must share the scale of those lines, so the candle range is
    // not used here.
    if (m_nChartType == PivotChart)
        return PivotY(value) + 2;
    // A range without height has no scale: everything stands at half the plot height.
    if (m_dMax == m_dMin)
        return m_rcPlot.Height() / 2;
    const int h = m_rcPlot.Height() - (m_nChartType == CandleChart ? 5 : 0);
    return int((m_dMax - value) / (m_dMax - m_dMin) * h * m_dFill) + m_rcPlot.top + 5;
}

// Places R2 at y 10 and S2 near the bottom, with the rest in proportion. With R2 = 115, S2 = 95, a
// height of 220 and m_dFill at 1, the level 105 gives 0.5 * 200 + 10 = 110.
int CMiniChart::PivotY(double value) const
{
    const double r2 = m_dPivot[0];
    const double s2 = m_dPivot[4];
    // R2 = S2 (a day whose high equals its low) draws every level on one line.
    if (r2 == s2)
        return 10;
    return int((r2 - value) / (r2 - s2) * (height() - 20) * m_dFill) + 10;
}

// The width of one entry, kept fractional. A plot 200 wide with no right margin and 5 entries
// gives 40. No entries give 0 instead of a division by zero.
double CMiniChart::SlotWidth() const
{
    if (m_nCount <= 0)
        return 0;
    return double(m_rcPlot.right - m_nRightMargin - m_rcPlot.left) / m_nCount;
}

void CMiniChart::paintEvent(QPaintEvent*)
{
    // The picture is built off screen and shown in one step, which avoids flicker. The size is at
    // least 1 by 1, because a QImage without area is null and cannot be painted on.
    QImage picture(std::max(width(), 1), std::max(height(), 1), QImage::Format_RGB32);
    {
        // The inner block ends this painter before the image is drawn to the screen.
        QPainter dc(&picture);
        Draw(dc);
    }
    QPainter screen(this);
    screen.drawImage(0, 0, picture);
}

void CMiniChart::Draw(QPainter& dc)
{
    QRect area = rect();
    if (m_bBorder) {
        dc.setPen(m_BorderColor.GetQColor());
        // A one-pixel pen makes drawRect cover one pixel more than the given width and height, so
        // 1 is taken off each to keep the right and bottom edges visible.
        dc.drawRect(area.adjusted(0, 0, -1, -1));
        area.adjust(1, 1, -1, -1);
    }
    dc.fillRect(area, m_BackColor.GetQColor());
    if (m_pStore->loaded <= 0 || m_nCount <= 0)
        return;
    // Has to come before the drawing methods, since ValueY reads the range it sets.
    ComputeRange();
    switch (m_nChartType) {
    case CandleChart:
        DrawCandles(dc);
        break;
    case TickChart:
        DrawTickLine(dc);
        break;
    case PivotChart:
        // Drawn first so that the candles lie over the level lines.
        DrawPivotPanel(dc);
        DrawCandles(dc);
        break;
    default:
        break;
    }
}

// Draws from the newest candle at the right edge towards older ones on the left. A slot under two
// pixels gets a single vertical line; a wider one gets a wick and a body. Pen and brush change
// only when the direction differs from the candle before it in the loop, which mark remembers.
void CMiniChart::DrawCandles(QPainter& dc)
{
    const minichart::CandleStore& s = *m_pStore;
    const QColor rise = m_clrRise.GetQColor();
    const QColor fall = m_clrFall.GetQColor();
    enum { None, Rising, Falling, Doji } mark = None;
    const double w = SlotWidth();
    const int wInt = int(w);
    const bool flat = m_dMax == m_dMin;
    const int middle = m_rcPlot.Height() / 2;
    QColor pen = rise;
    QColor brush = m_brushRise;
    int x = int(m_rcPlot.right - w);
    const int count = std::min(m_nCount, minichart::kStoreCapacity);
    dc.save();
    for (int i = 0; i < count; ++i) {
        const size_t k = size_t(i);
        const double open = s.open[k], high = s.high[k], low = s.low[k], close = s.close[k];
        if (close > open && mark != Rising) {
            pen = rise;
            if (wInt >= 2)
                brush = m_nBrushType == 1 ? m_brushHollow : m_brushRise;
            mark = Rising;
        } else if (open > close && mark != Falling) {
            pen = fall;
            if (wInt >= 2)
                brush = m_nBrushType == 2 ? m_brushHollow : m_brushFall;
            mark = Falling;
        } else if ((open == close || flat) && mark != Doji) {
            const double before = i > 0 ? s.close[k - 1] : 0;
            pen = open >= before ? rise : fall;
            mark = Doji;
        }
        dc.setPen(pen);
        if (w < 2) {
            VerticalTo(dc, x, ValueY(high), ValueY(low));
            if (flat)
                dc.drawPoint(x, middle);
        } else {
            // When the body already spans the whole range from high to low, there is no wick to
            // draw.
            if (std::fabs(open - close) != std::fabs(high - low)) {
                const int yh = ValueY(high), yl = ValueY(low);
                if (yh != yl)
                    VerticalTo(dc, x + int(w / 2), yh, yl);
            }
            const int r = x + wInt;
            if (open != close) {
                const int yO = ValueY(open), yC = ValueY(close);
                // A body at most one pixel high cannot hold an outline, so it becomes one or two
                // horizontal lines: open at y 50 and close at y 51 draw both rows.
                if (std::abs(yO - yC) > 1) {
                    const int top = std::min(yO, yC), bottom = std::max(yO, yC);
                    const int left = x + 2, right = r - 2;
                    if (right > left && bottom > top) {
                        // The outline covers the rectangle less its right and bottom edges.
                        dc.fillRect(QRect(QPoint(left, top), QPoint(right - 1, bottom - 1)), pen);
                        // The inside is painted over the outline. With x = 100 and a slot of 8,
                        // the outline covers 102 to 105 and the inside 103 to 104; the hollow
                        // brush makes the inside look empty.
                        if (right - left > 2 && bottom - top > 2)
                            dc.fillRect(QRect(QPoint(left + 1, top + 1), QPoint(right - 2, bottom - 2)), brush);
                    }
                } else {
                    HorizontalTo(dc, x, r, yC);
                    if (std::abs(yO - yC) == 1)
                        HorizontalTo(dc, x, r, yO);
                }
            } else {
                HorizontalTo(dc, x, r, flat ? middle : ValueY(open));
            }
        }
        // Steps by the whole pixel width, so a slot of 40.8 moves 40 pixels. HitTest repeats this
        // walk and must change with it.
        x -= wInt;
        if (x < 0)
            x = m_rcPlot.left;
    }
    dc.restore();
}

void CMiniChart::DrawTickLine(QPainter& dc)
{
    const minichart::CandleStore& s = *m_pStore;
    dc.save();
    dc.setFont(m_DrawFont.GetFont());
    dc.setPen(m_clrDivider.GetQColor());
    PixelLine(dc, m_rcPlot.left, m_rcPlot.bottom, m_rcPlot.right, m_rcPlot.bottom);
    // Characters 4 to 7 of the key are month and day, so a key starting with 20240315 is shown as
    // 03/15.
    const QString date = s.date[0];
    dc.setPen(m_ForeColor.GetQColor());
    dc.drawText(m_rcPlot.left + 5, m_rcPlot.bottom + 4 + dc.fontMetrics().ascent(),
                QStringLiteral("%1/%2").arg(date.mid(4, 2), date.mid(6, 2)));
    dc.restore();

    // Records whether the whole range lies above zero (1), below it (-1) or touches or crosses it
    // (0).
    const int side = m_dMin > 0 ? 1 : (m_dMax < 0 ? -1 : 0);
    const QColor rise = m_clrRise.GetQColor();
    const QColor fall = m_clrFall.GetQColor();
    const double w = SlotWidth();
    // Puts each point in the middle of its slot, newest at the right: with a right edge of 200 and
    // a slot of 40, entry 0 stands at x 180 and entry 1 at 140.
    auto pointOf = [&](int i) {
        return QPoint(m_rcPlot.right - int(i * w + 0.5 * w), ValueY(s.close[size_t(i)]));
    };
    const int count = std::min(m_nCount, minichart::kStoreCapacity);
    const int plotWidth = width();
    const int plotHeight = height();
    const int zero = ValueY(0);
    // Each piece of the line in the colour of its side of zero: above the zero level
    // rising, below it falling; a line on one side only keeps that side's colour.
    struct Pass {
        QColor color;
        QRect clip;
    };
    std::vector<Pass> passes;
    if (side > 0)
        passes.push_back({rise, QRect(0, 0, plotWidth, plotHeight)});
    else if (side < 0)
        passes.push_back({fall, QRect(0, 0, plotWidth, plotHeight)});
    else {
        // The same line is drawn once for each clip. QRect built from two points includes both, so
        // the first area ends at zero - 1 and the second starts at zero, with no row shared.
        passes.push_back({rise, QRect(QPoint(0, 0), QPoint(plotWidth - 1, zero - 1))});
        passes.push_back({fall, QRect(QPoint(0, zero), QPoint(plotWidth - 1, plotHeight - 1))});
    }
    if (m_dMax != m_dMin) {
        for (const Pass& pass : passes) {
            dc.save();
            dc.setClipRect(pass.clip);
            dc.setPen(pass.color);
            for (int i = 0; i + 1 < count; ++i) {
                const QPoint a = pointOf(i), b = pointOf(i + 1);
                if (a != b)
                    dc.drawLine(a, b);
            }
            dc.restore();
        }
    }
    if (side == 0 && zero > 0 && zero < plotHeight) {
        dc.save();
        dc.setPen(QPen(ColorFromRef(m_clrZeroLine), 1, Qt::DotLine));
        dc.drawLine(0, zero, plotWidth, zero);
        dc.restore();
    }
}

// Draws the five levels across the right half and their prices in the left half. It reads
// m_dPivot, which OnTrAnswer fills.
void CMiniChart::DrawPivotPanel(QPainter& dc)
{
    const CRect client = ClientRect();
    const int half = client.Width() / 2;
    dc.save();
    dc.setPen(m_clrDivider.GetQColor());
    VerticalTo(dc, half, client.top, client.bottom);
    dc.setFont(m_DrawFont.GetFont());
    const int h2 = dc.fontMetrics().boundingRect(QStringLiteral("1")).height() / 2;
    // Same order as the levels: R2, R1, P, S1, S2.
    const QColor colors[5] = {ColorFromRef(0x216BFF), ColorFromRef(0x0000FF), m_clrPivot.GetQColor(),
                              ColorFromRef(0xFF0001), ColorFromRef(0xC69C7B)};
    int previousBottom = INT_MIN;
    for (int i = 0; i < 5; ++i) {
        const int y = PivotY(m_dPivot[size_t(i)]);
        dc.setPen(colors[i]);
        HorizontalTo(dc, half, client.right, y);
        QRect label(QPoint(client.left, y - h2), QPoint(half - 4 - 1, y + h2 - 1));
        // Close levels would print over each other, so a label is pushed below the one before it:
        // after a label on rows 4 to 15, one starting at 6 moves to 16. The level's line stays at
        // its true height.
        if (label.top() <= previousBottom)
            label.moveTop(previousBottom + 1);
        previousBottom = label.bottom();
        dc.setPen(m_ForeColor.GetQColor());
        dc.drawText(label, Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine,
                    minichart::GroupedNumber(QString::asprintf("%f", m_dPivot[size_t(i)]), m_nLabelDecimals));
    }
    dc.restore();
}

// Returns the index of the entry under the point, or -1. Positions must match those used for
// drawing, or the tooltip would describe a neighbouring entry.
int CMiniChart::HitTest(const QPoint& point) const
{
    const minichart::CandleStore& s = *m_pStore;
    const int count = std::min(m_nCount, minichart::kStoreCapacity);
    // The range still has its start value until a paint has computed one. The float literal
    // matters: the double -1.0e30 is a different number and would not compare equal.
    if (m_dMax == double(-1.0e30f) || count <= 0)
        return -1;
    const double w = SlotWidth();
    const int wInt = int(w);
    if (m_nChartType == CandleChart || m_nChartType == PivotChart) {
        if (m_dMax == m_dMin)
            return -1;
        int x = int(m_rcPlot.right - w);
        for (int i = 0; i < count; ++i) {
            const QRect box(QPoint(x, ValueY(s.high[size_t(i)])), QPoint(x + wInt - 1, ValueY(s.low[size_t(i)]) - 1));
            if (box.contains(point))
                return i;
            x -= wInt;
            if (x < 0)
                x = m_rcPlot.left;
        }
        return -1;
    }
    if (m_nChartType == TickChart) {
        for (int i = 0; i + 1 < count; ++i) {
            const int cx = m_rcPlot.right - int(i * w + 0.5 * w);
            const int cy = m_dMax == m_dMin ? m_rcPlot.Height() / 2 : ValueY(s.close[size_t(i)]);
            // The target is a box of 10 by 10 pixels around the point, from cx - 5 to cx + 4.
            // Where boxes overlap, the newer entry wins.
            if (QRect(cx - 5, cy - 5, 10, 10).contains(point))
                return i;
        }
    }
    return -1;
}

void CMiniChart::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pStore->loaded > 0) {
        const int index = HitTest(event->position().toPoint());
        const QString text = index < 0 ? QString() : TooltipText(index);
        // The form is told only when the text changes, not on every mouse move. Leaving an entry
        // gives an empty text, which is passed on as well.
        if (text != m_strTooltip) {
            m_strTooltip = text;
            if (m_hWnd && m_pFormCtrl)
                m_pFormCtrl->AddTooltip(m_hWnd, text);
        }
    }
    QWidget::mouseMoveEvent(event);
}
