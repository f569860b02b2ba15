// The cycle chart's own series: candles or a close line of the latest period, as prices or
// as percentages of the compare base, with an optional zero line.
#include "CalcBlock.h"
#include "CalcBlockBarWalk.h"
#include "CalcBlockCycleCandles.h"
#include "DrawBlock.h"
#include "RendererObjects.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"
#include "platform/GdiPen.h"

#include <cmath>

// The values come from packet 7; the object's first element supplies only colours, line style and
// switches. Candles go to the shared DrawCycleCandleBars, the close line is drawn here, and the
// zero line and selection mark follow in either form.
void CCalcBlock::DrawCycleChart(CObjectIndex* pObj, int bSelected)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* element = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* series = pane.GetPacket(7);
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    if (!m_pDC || !element || !series || first < 0 || first > last || m_dColumnWidth == DBL_MAX)
        return;

    // Percentages of the compare base on the indicator range, else prices on the price range.
    const double base = m_dCompareBaseValue;
    // A missing or zero base cannot serve as the reference for a percentage, so the chart falls
    // back to prices.
    const bool percent = m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0;
    const double max = percent ? m_dIndMax : m_dYMax;
    const double min = percent ? m_dIndMin : m_dYMin;
    // Without a range no row can be computed, so the zero line and the selection mark are left out
    // as well.
    if (!IsCalcRangeSet(max, min))
        return;
    const bool flat = max == min;
    const auto shown = [&](double v) { return percent ? CDrawBlock::ToPercentOfBase(v, base) : v; };
    // Y expects a value already passed through shown. A range of one value has no span to scale
    // by, so everything lands on the middle row.
    const auto Y = [&](double v) {
        return flat ? (m_rcBlock.top + m_rcBlock.bottom) / 2 : CalcYPosInRange(v, max, min, 0);
    };

    if (m_nCompareBaseOpt[0] == 1) {
        CycleCandleSource source;
        source.flat = flat;
        // The callbacks refer to locals of this method, so source must not outlive the call below.
        source.value = [&](int column, int i) { return shown(series->GetValue(ENPacketDataType(column), i)); };
        source.y = Y;
        const CycleCandleFaces faces{element->GetUpOutSideColor(), element->GetUpInSideColor(),
                                     element->IsUpInSideFill(),    element->GetDnOutSideColor(),
                                     element->GetDnInSideColor(),  element->IsDnInSideFill(),
                                     element->GetSameLineColor(),  element->IsShowGradient()};
        DrawCycleCandleBars(*this, faces, source, first, first, last);
    } else {
        RendererObjects dc(*this, m_pMemDC, m_pDC);
        dc.Select(dc.MakePen(element->GetLineStyle(), element->GetLineWeight(), element->GetLineColor()));
        const double w = m_dColumnWidth;
        // Each step joins bar k to k + 1, which is why the walk stops at last - 1.
        WalkIndicaPairs(*series, first, last - 1, [&](int k, double v0, double v1, bool) {
            const int x0 = IndicaMarkXCenter(k, w);
            const int x1 = IndicaMarkXCenter(k + 1, w);
            const int y0 = Y(shown(v0));
            const int y1 = Y(shown(v1));
            if (x0 != x1 || y0 != y1)
                Line(m_pDC, x0, y0, x1, y1);
        });
    }

    // The zero line across the block where it falls inside it.
    if (m_nCompareBaseOpt[4] == 1) {
        // Zero is in drawn units: the compare base itself with percentages, a price of zero
        // otherwise. A row exactly on the block's edge gets no line.
        const int y0 = Y(0.0);
        if (y0 > m_rcBlock.top && y0 < m_rcBlock.bottom) {
            RendererObjects dc(*this, m_pMemDC, m_pDC);
            dc.Select(dc.MakePen(m_nCompareBaseOpt[2], m_nCompareBaseOpt[3], COLORREF(m_nCompareBaseOpt[1])));
            Line(m_pDC, m_rcBlock.left, y0, m_rcBlock.right, y0);
        }
    }
    // The mark gets the same max and min as the series, so both use one scale.
    if (bSelected == 1)
        DrawSelectMark(max, min, first, last, m_dColumnWidth, 1);
}
