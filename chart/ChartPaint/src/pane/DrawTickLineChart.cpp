// The tick line of the price object: one side's column joined bar to bar, red above and
// blue below the previous close on a tick chart that shows that close, and the one vertical
// segment a real-time tick adds to it on the window without a redraw.
#include "DrawBlock.h"

#include "LeadingNumber.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/ColorUtil.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"
#include "platform/GdiRaster.h"

#include <QPainter>
#include <QRegion>

#include <cstdlib>

namespace {

// The two-sided foreign-exchange market: its side 1 follows the low column.
constexpr int TICK_LINE_FX_MARKET = 1193;
constexpr int TICK_LINE_TICK_PERIOD = 0;
constexpr COLORREF TICK_LINE_RED = 0x0000FF;
constexpr COLORREF TICK_LINE_BLUE = 0xFF0000;
// The segment cache's rows for "no segment".
constexpr int TICK_LINE_NO_START_ROW = -1;
constexpr int TICK_LINE_NO_END_ROW = 10000;

} // namespace

bool CDrawBlock::EndsAboveLevel(double first, double second, double level)
{
    if (second != level)
        return second > level;
    return first >= level;
}

CDrawBlock::TickLineMode CDrawBlock::GetTickLineMode(double prevClose) const
{
    const CBasicBlock& pane = *m_pBasicBlock;
    if (pane.GetPacketPeriodType() != TICK_LINE_TICK_PERIOD || pane.IsShowLastPrevLine() != 1)
        return TickLineMode::Own;
    if (m_dLowValue > prevClose)
        return TickLineMode::Above;
    if (prevClose > m_dHighValue)
        return TickLineMode::Below;
    return TickLineMode::Split;
}

void CDrawBlock::DrawTickLineChart(CObjectIndex* pObj, int nSide, int bSelected)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(nSide) : nullptr;
    CPacketMemory* store = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    if (!element || element->GetLineStyle() == PS_NULL || !store || !m_pDC)
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    const bool lowSide = LeadingNumber(pane.GetBaseCodeMarket()) == TICK_LINE_FX_MARKET && nSide == 1;
    const int column = lowSide ? int(PDT_LOW) : GetHighPacketType(nSide, 0);
    const double max = m_dPriceYMax;
    const double min = m_dPriceYMin;
    const double prevClose = pane.GetPrevCloseValue(-1);
    const TickLineMode mode = GetTickLineMode(prevClose);
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const int weight = pane.GetWeightDataSize();
    if (start < 0 || start > end)
        return;
    const double w = CalcXWidth(0);
    const int pitch = int(w) + 1;
    const bool fixedPitch = IsFixedBarStep() == 1;
    const bool volumeCandle = m_bVolumeCandle == 1;
    int& cachedStart = lowSide ? m_nMarkFirst2 : m_nMarkFirst1;
    int& cachedEnd = lowSide ? m_nMarkCount2 : m_nMarkCount1;
    auto y = [&](double v) { return RendererYPos(v, max, min, 0); };
    const int yPrev = CalcYPosInRange(prevClose, max, min, 0);
    const CRect above(m_rcBlock.left, m_rcBlock.top, m_rcBlock.right, yPrev);
    const CRect below(m_rcBlock.left, yPrev, m_rcBlock.right, m_rcBlock.bottom);
    auto clipTo = [&](const CRect& rect) {
        const QRegion region(rect.ToQRect());
        SelectClipRgn(m_pDC, &region);
    };

    m_bTickLineSegment = true;
    if (volumeCandle)
        pane.ResetVolCandle(pane.GetPacketViewSize());
    store->SetPacketDataType(ENPacketDataType(column));
    const CPacketMemory& values = *store;
    {
        RendererDC dc(*this);
        const int penWidth = element->GetLineWeight() + (bSelected == 1 ? 1 : 0);
        CPen* red = nullptr;
        CPen* blue = nullptr;
        bool redSelected = false;
        if (mode == TickLineMode::Split) {
            clipTo(m_rcBlock);
            red = dc.MakePen(element->GetLineStyle(), penWidth, TICK_LINE_RED);
            blue = dc.MakePen(element->GetLineStyle(), penWidth, TICK_LINE_BLUE);
            redSelected = EndsAboveLevel(values[start], values[start + 1], prevClose);
            dc.Select(redSelected ? red : blue);
        } else {
            COLORREF colour = mode == TickLineMode::Above   ? TICK_LINE_RED
                              : mode == TickLineMode::Below ? TICK_LINE_BLUE
                                                            : element->GetLineColor();
            // Inverted on any background: a line in the background colour would not show.
            if (mode == TickLineMode::Own && colour == pane.GetBlockBGColor())
                colour = InvertColor(colour);
            dc.Select(dc.MakePen(element->GetLineStyle(), penWidth, colour));
        }

        if (end + weight == start) {
            // One slot: a level dash at the block's middle.
            const int x = CalcXPos(0, 0);
            const int middle = BlockMiddleY();
            Line(m_pDC, x, middle, x + int(w), middle);
            cachedStart = cachedEnd = middle;
        }
        const int firstX = CalcXCenterPos(0, 0);
        int x0 = firstX;
        int x1 = CalcXCenterPos(1, 0);
        bool run = false;    // the next segment continues the run from the current point
        bool broken = false; // an empty value broke the run: positions are set afresh
        int lastY = 0;       // the Y where the last segment worked out ends
        // The slots right of the last bar continue level at its value, once a segment led
        // there.
        const double lastValue = end > start ? values[end] : DBL_MAX;
        auto drawSegment = [&](int k, int i, double va, double vb) {
            const int y0 = run ? lastY : y(va);
            const int y1 = run && vb == va ? y0 : y(vb);
            if (!run) {
                LineToMove(m_pDC, x0, y0);
                if (x0 != x1 || y0 != y1)
                    LineToLine(m_pDC, x1, y1);
                run = true;
            } else if (!(x0 == x1 && y0 == y1) && !(m_dBarWidth <= 0.1 && x0 == x1 && std::abs(y1 - y0) <= 1)) {
                LineToLine(m_pDC, x1, y1);
                cachedStart = y0;
                cachedEnd = y1;
                if (volumeCandle && i <= end)
                    pane.SetVolumeCandle(k - 1, CRect(x0, y0, x1, y1));
            }
            lastY = y1;
        };
        for (int k = 1; start + k - 1 <= end + weight - 1; ++k) {
            const int i = start + k - 1;
            double va = lastValue;
            double vb = lastValue;
            if (i <= end - 1) {
                va = values[i];
                vb = values[i + 1];
            }
            if (va == DBL_MAX || vb == DBL_MAX) {
                if (i >= end)
                    break; // no last point to continue
                run = false;
                broken = true;
                continue;
            }
            if (broken) {
                broken = false;
                x0 = fixedPitch ? firstX + pitch * (k - 1) : CalcXCenterPos(k - 1, 0);
                x1 = fixedPitch ? x0 + pitch : CalcXCenterPos(k, 0);
            }
            if (mode == TickLineMode::Split && i <= end - 1) {
                // A crossing segment is drawn once in the old pen and clip, then again from its
                // start in the new ones: each colour shows on its own side of the line.
                bool crossing = false;
                bool toRed = false;
                bool toBlue = false;
                if (prevClose > va && vb > prevClose && !redSelected)
                    crossing = toRed = true;
                else if (!redSelected && va >= prevClose && vb > prevClose)
                    toRed = true;
                else if (va >= prevClose && prevClose > vb && redSelected)
                    crossing = toBlue = true;
                else if (redSelected && va < prevClose && vb < prevClose)
                    toBlue = true;
                if (crossing) {
                    drawSegment(k, i, va, vb);
                    run = false;
                }
                if (toRed || toBlue) {
                    redSelected = toRed;
                    dc.Select(toRed ? red : blue);
                    clipTo(toRed ? above : below);
                }
            }
            drawSegment(k, i, va, vb);
            x0 = x1;
            x1 = fixedPitch ? x1 + pitch : CalcXCenterPos(k + 1, 0);
        }
        if (mode == TickLineMode::Split)
            SelectClipRgn(m_pDC, nullptr);
    }

    if (pane.IsShowLastPrevLine() == 1 && yPrev > m_rcBlock.top && yPrev < m_rcBlock.bottom) {
        RendererDC dc(*this);
        dc.Select(dc.MakePen(PS_DOT, 1, InvertColor(pane.GetBlockBGColor())));
        Line(m_pDC, m_rcBlock.left, yPrev, m_rcBlock.right, yPrev);
    }
    if (bSelected == 1)
        DrawBasicSelectMark(column, max, min, w, 1);
}

void CDrawBlock::DrawTickLineUpdate(QPainter* pDC, int x, int yNew, int yFrom, int nSide)
{
    const CObjectIndex* price = GetPriceObject();
    const CObjectElement* element = price ? price->GetObjElement(nSide) : nullptr;
    const CPacketMemory* store = m_pBasicBlock ? m_pBasicBlock->GetPacket(0) : nullptr;
    // A cached row of "no segment" is no point to extend from.
    if (!pDC || !element || !store || yFrom == TICK_LINE_NO_END_ROW || yFrom == TICK_LINE_NO_START_ROW)
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const double prevClose = pane.GetPrevCloseValue(-1);
    COLORREF colour = element->GetLineColor();
    switch (GetTickLineMode(prevClose)) {
    case TickLineMode::Above: colour = TICK_LINE_RED; break;
    case TickLineMode::Below: colour = TICK_LINE_BLUE; break;
    case TickLineMode::Split: {
        // The first side's column decides for both sides, from the last two bars.
        const auto column = ENPacketDataType(GetHighPacketType(0, 0));
        const int end = pane.GetEndIndex();
        const double va = end >= 1 ? store->GetValue(column, end - 1) : DBL_MAX;
        colour = EndsAboveLevel(va, store->GetValue(column, end), prevClose) ? TICK_LINE_RED : TICK_LINE_BLUE;
        break;
    }
    case TickLineMode::Own: break;
    }
    const int previousRop = SetROP2(pDC, R2_COPYPEN);
    const QPen previousPen = pDC->pen();
    pDC->setPen(MakePen(element->GetLineStyle(), element->GetLineWeight(), colour));
    Line(pDC, x, yFrom, x, yNew);
    pDC->setPen(previousPen);
    SetROP2(pDC, previousRop);
}
