// The candles of a longer period laid over the price chart: one wide candle per period
// (a week on a daily chart, a month on a weekly one), each spanning the bars of its period.
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "platform/GdiPen.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr int PERIOD_PEN_WIDTH = 2;

// DBL_MAX stands for an empty price, and one empty price is enough to drop the whole candle.
bool HasAllPrices(const tagPacketCoreData& bar)
{
    return bar.dOpen != DBL_MAX && bar.dHigh != DBL_MAX && bar.dLow != DBL_MAX && bar.dClose != DBL_MAX;
}

} // namespace

// Pens and brushes are made once before the loop. Each candle then picks its colours through
// choose, gets its x span from its first and last bar, and is drawn as a plain line, a cross or a
// body with wicks, depending on the pixels available.
void CDrawBlock::DrawMultiPeriodCandle(CObjectIndex* pObj)
{
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    if (!element || !m_pDC || m_arrMultiCandle.isEmpty())
        return;
    const RendererRange range = GetRendererRange(pObj);
    if (!range.IsDrawable())
        return;
    const CBasicBlock& pane = *m_pBasicBlock;
    const int start = pane.GetStartIndex();
    const int end = pane.GetEndIndex();
    const auto yOf = [&](double v) { return RendererYPos(ToRendererValue(v, range.percent), range.max, range.min, 0); };

    RendererDC dc(*this);
    CPen* risingPen = dc.MakePen(PS_SOLID, PERIOD_PEN_WIDTH, element->GetUpOutSideColor());
    CPen* fallingPen = dc.MakePen(PS_SOLID, PERIOD_PEN_WIDTH, element->GetDnOutSideColor());
    CPen* samePen = dc.MakePen(PS_SOLID, PERIOD_PEN_WIDTH, AvoidBackground(element->GetSameLineColor()));
    CBrush* risingBrush = dc.MakeHatchBrush(HS_DIAGCROSS, element->GetUpInSideColor());
    CBrush* fallingBrush = dc.MakeHatchBrush(HS_DIAGCROSS, element->GetDnInSideColor());

    // No pen counts as chosen yet, so the first candle drawn selects one whatever its direction.
    CPen* current = nullptr;
    int fill = 0;
    std::array<COLORREF, 2> gradient = BodyGradient(element->GetUpInSideColor());
    // Rising and falling periods bring their own pen, body and gradient; a flat one only its
    // pen, the body settings staying those of the period before.
    const auto choose = [&](CPen* pen, CBrush* brush, COLORREF inside, int filled) {
        // A run of candles in one direction selects its pen and brush once. A flat candle changes
        // current, so the next rising or falling one sets everything again.
        if (pen == current)
            return;
        current = pen;
        dc.Select(pen);
        gradient = BodyGradient(inside);
        if (filled == 1)
            dc.Select(brush);
        else
            dc.HollowBrush();
        fill = filled;
    };
    const bool gradients = element->IsShowGradient() == 1;
    int inset = 0;
    for (const tagMultiPeriodCandle& candle : m_arrMultiCandle) {
        const tagPacketCoreData& bar = candle.bar;
        // Both bar bounds are inclusive: a period that overlaps the view by a single bar is still
        // drawn.
        if (!HasAllPrices(bar) || candle.nEnd < start || candle.nStart > end)
            continue;
        // Positions count from the first visible bar. With start 100, a period of bars 98 to 104
        // asks for 5 on the right and -2 on the left.
        const int right = CalcXPos(candle.nEnd - start + 1, 0);
        const int left = CalcXPos(candle.nStart - start, 0) + 1;
        const int width = right - left;
        if (bar.dClose > bar.dOpen) {
            choose(risingPen, risingBrush, element->GetUpInSideColor(), element->IsUpInSideFill());
        } else if (bar.dOpen > bar.dClose) {
            choose(fallingPen, fallingBrush, element->GetDnInSideColor(), element->IsDnInSideFill());
        } else if (current != samePen) {
            current = samePen;
            dc.Select(samePen);
        }
        const int yHigh = yOf(bar.dHigh);
        const int yLow = yOf(bar.dLow);
        // Too narrow for a body: the period shrinks to its high-low line.
        if (width < 2) {
            if (yHigh != yLow || right != left)
                Line(m_pDC, left, yHigh, left, yLow);
        } else {
            // Half the inset keeps the wick in the middle of the inset body: left 100, width 21
            // and inset 2 give 111, within a body from 102 to 121.
            const int wick = left + inset / 2 + width / 2;
            const int yOpen = yOf(bar.dOpen);
            const int yClose = yOf(bar.dClose);
            const int height = std::abs(yOpen - yClose);
            // Prices that differ may still fall on the same or adjacent rows, where a body would
            // have no inside.
            if (bar.dOpen == bar.dClose || height <= 1) {
                // A cross: the wick and the open (or close) across the period.
                Line(m_pDC, wick, yHigh, wick, yLow);
                Line(m_pDC, left + inset, yClose, right, yClose);
                if (bar.dOpen != bar.dClose && height == 1)
                    Line(m_pDC, left + inset, yOpen, right, yOpen);
            } else {
                // The bottom edge of a rectangle is exclusive, hence the extra row: open at 50 and
                // close at 40 give 40 to 51.
                const CRect body(left + inset, std::min(yOpen, yClose), right, std::max(yOpen, yClose) + 1);
                if (gradients && width >= 3 && fill == 1)
                    FillGradientRect(m_pDC, 1, &body, gradient.data());
                else
                    Rectangle(m_pDC, body);
                // The wick is drawn in two parts, since a single line would show through a hollow
                // or hatched body.
                Line(m_pDC, wick, yHigh, wick, body.top);
                Line(m_pDC, wick, yLow, wick, body.bottom);
            }
        }
        // This takes effect from the next candle on: the first one drawn has no inset, and a
        // skipped period leaves the value as it was.
        inset = width > 3 ? pane.GetBongMargin() - 1 : 0;
    }
}
