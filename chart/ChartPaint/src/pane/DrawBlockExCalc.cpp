// The special chart the pane's special-chart block computes, laid over the ordinary price
// block on its time axis: the dispatch by the pane's calculation price kind, the time axis
// the overlays share, and the boxes of the three-line break and Renko charts.
#include "DrawBlockExCalcAxis.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int KIND_THREE_LINE_BREAK = 10;
constexpr int KIND_POINT_FIGURE = 11;
constexpr int KIND_COUNTER_CLOCKWISE = 12;
constexpr int KIND_RENKO = 13;
constexpr int KIND_KAGI = 14;
constexpr int KIND_SCATTER = 15;

} // namespace

// ---- the time axis of the overlays

ExCalcAxis::ExCalcAxis(const CDrawBlock& block, const CObjectIndex& price) : m_block(block)
{
    const CBasicBlock& pane = *block.m_pBasicBlock;
    m_bars = pane.GetPacket(0);
    m_records = pane.GetPacket(7);
    m_start = pane.GetStartIndex();
    m_end = pane.GetEndIndex();
    m_percent = block.IsBaseRatioScale(&price);
    m_max = m_percent ? block.m_dLeftYMax : block.m_dPriceYMax;
    m_min = m_percent ? block.m_dLeftYMin : block.m_dPriceYMin;
}

bool ExCalcAxis::IsUsable() const
{
    return m_bars && m_records && m_records->GetPacketSize() > 0 && m_start >= 0 && m_end >= m_start
           && CDrawBlock::IsDrawableRange(m_max, m_min);
}

int ExCalcAxis::RecordCount() const
{
    return m_records ? m_records->GetPacketSize() : 0;
}

double ExCalcAxis::RecordTime(int j) const
{
    return m_records->GetValue(PDT_DATETIME, j);
}

double ExCalcAxis::RecordOpen(int j) const
{
    return m_records->GetValue(PDT_OPEN, j);
}

double ExCalcAxis::RecordClose(int j) const
{
    return m_records->GetValue(PDT_CLOSE, j);
}

double ExCalcAxis::BarTime(int i) const
{
    return m_bars->GetValue(PDT_DATETIME, i);
}

double ExCalcAxis::Shown(double v) const
{
    return m_block.ToRendererValue(v, m_percent);
}

int ExCalcAxis::Row(double v, bool flatMiddle) const
{
    if (flatMiddle && m_max == m_min)
        return m_block.BlockMiddleY();
    return m_block.CalcYPosInRange(Shown(v), m_max, m_min, 0);
}

int ExCalcAxis::BarX(int i) const
{
    return i <= m_end ? m_block.CalcXPos(i - m_start, 0) : SlotAfter();
}

int ExCalcAxis::SlotAfter() const
{
    return m_block.CalcXPos(m_end - m_start + 1, 0);
}

int ExCalcAxis::RightEdge() const
{
    if (m_block.m_bWideBar == 1 && m_block.m_bVolumeCandle == 0)
        return SlotAfter();
    return m_block.CalcXPos(m_end - m_start, 0) + int(m_block.m_dBarWidth);
}

int ExCalcAxis::FirstBarFrom(int from, double t) const
{
    int i = std::max(from, m_start);
    while (i <= m_end && BarTime(i) < t)
        ++i;
    return i;
}

int ExCalcAxis::LastBarAt(double t) const
{
    for (int i = m_end; i >= m_start; --i)
        if (BarTime(i) == t)
            return i;
    return -1;
}

QList<ExCalcAxis::Span> ExCalcAxis::RecordSpans(int searchFrom, bool leftAlways) const
{
    QList<Span> spans;
    const int n = RecordCount();
    if (n == 0)
        return spans;
    const double firstTime = BarTime(m_start);
    int first = searchFrom;
    while (first < n && RecordTime(first) < firstTime)
        ++first;
    if (first >= n) {
        // Every record was completed before the view: the last one is still current over it.
        spans.append({n - 1, BarX(m_start), RightEdge()});
        return spans;
    }
    int prevX = BarX(m_start);
    int scan = m_start;
    const double completed = RecordTime(first);
    if (leftAlways || completed != firstTime) {
        // The record in progress at the left edge runs to the (last) bar that completed the
        // first drawn record; a first record completed between bars starts at the next one.
        int bar = LastBarAt(completed);
        if (bar < 0)
            bar = FirstBarFrom(m_start, completed);
        const int x = BarX(bar);
        if (first > 0)
            spans.append({first - 1, prevX, x});
        if (bar > m_end)
            return spans; // the whole view lies before the first drawn record
        prevX = x;
        scan = bar;
    }
    for (int j = first; j < n; ++j) {
        int x = RightEdge();
        if (j < n - 1) {
            scan = FirstBarFrom(scan, RecordTime(j + 1));
            x = BarX(scan);
        }
        if (scan > m_end && x <= prevX)
            break;
        spans.append({j, prevX, x});
        prevX = x;
    }
    return spans;
}

// ---- the dispatch

void CDrawBlock::DrawExCalcChart(CObjectIndex* pPriceObj)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (!pPriceObj || pane.GetChartFrameType() != 0 || !pPriceObj->GetObjElement(0))
        return;
    switch (pane.GetCalcPriceKind()) {
    case KIND_THREE_LINE_BREAK:
        DrawExCalcLineBreak(*pPriceObj);
        break;
    case KIND_POINT_FIGURE:
        DrawExCalcPNF(*pPriceObj);
        break;
    case KIND_COUNTER_CLOCKWISE:
        DrawExCalcCounterClockwise(*pPriceObj);
        break;
    case KIND_RENKO:
        DrawExCalcRenko(*pPriceObj);
        break;
    case KIND_KAGI:
        DrawExCalcKagi(*pPriceObj);
        break;
    case KIND_SCATTER:
        DrawExCalcScatter(*pPriceObj);
        break;
    default:
        break;
    }
}

// ---- boxes of the three-line break and Renko

ExCalcRecordPens::ExCalcRecordPens(CDrawBlock::RendererDC& dc, const CObjectElement& element)
    : m_dc(dc), m_up(dc.MakePen(PS_SOLID, 2, element.GetUpOutSideColor())),
      m_down(dc.MakePen(PS_SOLID, 2, element.GetDnOutSideColor()))
{
    dc.HollowBrush();
}

bool ExCalcRecordPens::Use(double open, double close)
{
    const bool rising = close >= open;
    CPen* pen = rising ? m_up : m_down;
    if (pen != m_current)
        m_dc.Select(m_current = pen);
    return rising;
}

void CDrawBlock::DrawExCalcBox(int x0, int x1, int yOpen, int yClose)
{
    const int top = std::clamp(std::min(yOpen, yClose), int(m_rcBlock.top), int(m_rcBlock.bottom));
    int bottom = std::clamp(std::max(yOpen, yClose), int(m_rcBlock.top), int(m_rcBlock.bottom));
    if (std::abs(yOpen - yClose) <= 1) {
        // A record one row high or flat: its top and bottom as lines.
        Line(m_pDC, x0, top, x1, top);
        if (yOpen != yClose)
            Line(m_pDC, x0, bottom, x1, bottom);
        return;
    }
    if (std::abs(x1 - x0) <= 1) {
        // A record without width: its edges and one more line to show it.
        Line(m_pDC, x0, top, x0, bottom);
        if (x1 != x0)
            Line(m_pDC, x1, top, x1, bottom);
        Line(m_pDC, x1 + 1, top, x1 + 1, bottom);
        return;
    }
    int left = std::min(x0, x1);
    int right = std::max(x0, x1);
    bottom += 1;
    if (left == 0) {
        left = 1;
        right += 1;
    }
    if (right - left == 2)
        right += 1;
    Rectangle(m_pDC, left, top, right, bottom);
}

void CDrawBlock::DrawExCalcLineBreak(const CObjectIndex& price)
{
    const ExCalcAxis axis(*this, price);
    if (!axis.IsUsable() || axis.RecordCount() < 2)
        return;
    RendererDC dc(*this);
    ExCalcRecordPens pens(dc, *price.GetObjElement(0));
    for (const ExCalcAxis::Span& span : axis.RecordSpans(0, false)) {
        const double open = axis.RecordOpen(span.record);
        const double close = axis.RecordClose(span.record);
        pens.Use(open, close);
        DrawExCalcBox(span.x0, span.x1, axis.Row(open), axis.Row(close));
    }
}

void CDrawBlock::DrawExCalcRenko(const CObjectIndex& price)
{
    const ExCalcAxis axis(*this, price);
    if (!axis.IsUsable())
        return;
    RendererDC dc(*this);
    ExCalcRecordPens pens(dc, *price.GetObjElement(0));
    const int n = axis.RecordCount();
    const double firstTime = axis.BarTime(axis.Start());
    const double lastTime = axis.RecordTime(n - 1);
    int j = 0;
    // Bricks completed before the view are left out.
    while (j < n && axis.RecordTime(j) < firstTime)
        ++j;
    int prevX = axis.BarX(axis.Start());
    int scan = axis.Start();
    // The edges of the last column drawn, which a column without width keeps.
    int keptLeft = prevX;
    int keptRight = prevX;
    while (j < n) {
        // The bricks one bar completed stand in one column, up to the left edge of that bar;
        // the last bar's bricks reach the right edge of the view.
        const double time = axis.RecordTime(j);
        int x = axis.RightEdge();
        if (time != lastTime) {
            scan = axis.FirstBarFrom(scan, time);
            x = axis.BarX(scan);
        }
        if (scan > axis.End() && x <= prevX)
            break;
        int x0 = prevX;
        int x1 = x;
        if (x1 == prevX) {
            x0 = keptLeft;
            x1 = keptRight;
        }
        for (; j < n && axis.RecordTime(j) == time; ++j) {
            const double open = axis.RecordOpen(j);
            const double close = axis.RecordClose(j);
            pens.Use(open, close);
            DrawExCalcBox(x0, x1, axis.Row(open), axis.Row(close));
        }
        keptLeft = x0;
        keptRight = x1;
        prevX = x;
    }
}
