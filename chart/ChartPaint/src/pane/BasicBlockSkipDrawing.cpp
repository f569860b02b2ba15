#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"
#include "LeadingNumber.h"

#include "ChartPaint/BlockChain.h"

#include "ChartKernel/GlobalMemDC.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartKernel/TimeValues.h"

namespace {

// The chart area leaves panes of fewer bars to their full redraw.
constexpr int SKIP_DRAWING_MIN_BARS = 501;
// A pixel row the price renderer keeps for "no segment drawn".
constexpr int SKIP_NO_ROW = 10000;

// One vertical line for the renderer's pair of rows (first, second) of the newest segment:
// from y to the second row when y lies below the first, else to the first when y lies
// above the second. A tick line is extended in the tick line's own pen.
void DrawSkipPair(CDrawBlock& block, QPainter* dc, int x, int y, int first, int second, int element)
{
    if (second == SKIP_NO_ROW)
        return;
    int row = 0;
    if (y - first > 1)
        row = second;
    else if (second - y > 1)
        row = first;
    else
        return;
    if (block.m_bTickLineSegment)
        block.DrawTickLineUpdate(dc, x, y, row, element);
    else
        block.DrawSkipRealLine(dc, x, y, row, element);
}

} // namespace

QPainter* CBasicBlock::GetParentWndDC() const
{
    if (m_pBlockChain)
        return m_pBlockChain->GetChartWndDC();
    return m_pMemDC ? m_pMemDC->GetDibCDC() : nullptr;
}

void CBasicBlock::ReleaseParentWndDC(QPainter* dc) const
{
    if (m_pBlockChain)
        m_pBlockChain->ReleaseChartWndDC(dc);
}

int CBasicBlock::GetEnableSkipDrawing()
{
    CDrawBlock* price = GetPriceChtBlock(0);
    const CPacketMemory* main = m_PacketMemory[0];
    if (m_AnalysisChart || m_PacketViewSize < SKIP_DRAWING_MIN_BARS || !price || !main || main->GetPacketSize() < 2)
        return 0;
    if (m_PriceKind == 3 && !price->IsEnableSkipDrawing())
        return 0;
    const int x = price->CalcXPos(m_EndIndex, 0);
    if (x != m_nSkipLastX) {
        m_nSkipLastX = x;
        m_nSkipRepeat = 0;
        return 0;
    }
    const double w = price->CalcXWidth(0);
    const int last = main->GetPacketSize() - 1;
    if (m_PacketPeriodType < 4) {
        const int m1 = GetMinute(main->GetValue(PDT_DATETIME, last));
        const int m0 = GetMinute(main->GetValue(PDT_DATETIME, last - 1));
        if (!(w <= 0.5 && m1 == m0))
            return 0;
    } else if (!(w <= 1.0)) {
        return 0;
    }
    ++m_nSkipRepeat;
    if (m_nSkipRepeat * w > 0.5) {
        m_nSkipRepeat = 0;
        return 0;
    }
    // A one-tick buy/sell chart draws its high (buy) and low (sell) lines; unchanged they
    // need no drawing.
    if (LeadingNumber(m_BaseCodeMarket) == 1193 && m_FXBuySellType == 0) {
        const double high = main->GetValue(PDT_HIGH, last);
        const double low = main->GetValue(PDT_LOW, last);
        if (high == main->GetValue(PDT_HIGH, last - 1) && low == main->GetValue(PDT_LOW, last - 1))
            return 1;
        if (QPainter* dc = GetParentWndDC()) {
            DrawSkipPair(*price, dc, x, price->CalcYPos(high, nullptr), price->m_nMarkFirst1, price->m_nMarkCount1, 0);
            DrawSkipPair(*price, dc, x, price->CalcYPos(low, nullptr), price->m_nMarkFirst2, price->m_nMarkCount2, 1);
            ReleaseParentWndDC(dc);
        }
        return -1;
    }
    if (m_nFastRealSameClose == 1)
        return 1;
    const double close = main->GetValue(PDT_CLOSE, last);
    if (close > price->GetYMaxValue() || close < price->GetYMinValue())
        return 0;
    const int y = price->CalcYPos(close, nullptr);
    if (price->m_nMarkCount1 == SKIP_NO_ROW)
        return -1;
    if (QPainter* dc = GetParentWndDC()) {
        DrawSkipPair(*price, dc, x, y, price->m_nMarkFirst1, price->m_nMarkCount1, 0);
        ReleaseParentWndDC(dc);
    }
    return -1;
}
