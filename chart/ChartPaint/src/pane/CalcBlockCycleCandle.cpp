// A cycle item's candles on the cycle chart: the open, high, low and close of the item's
// first element, in its own colours, against the range its compare type names.
#include "CalcBlock.h"
#include "CalcBlockCycleCandles.h"
#include "DrawBlock.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cmath>

void CCalcBlock::DrawCycleCandle(CObjectIndex* pObj, int)
{
    const CBasicBlock& pane = *m_pBasicBlock;
    const CObjectElement* elm = pObj ? pObj->GetObjElement(0) : nullptr;
    const CPacketMemory* data = elm ? elm->GetElementPacket() : nullptr;
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    if (!m_pDC || !data || first < 0 || first > last || m_dColumnWidth == DBL_MAX)
        return;

    // The range by the compare type: percentages of the item's base on the indicator range,
    // the item's own values on its own range, or on the price range.
    const double base = pObj->GetBaseRatioValue();
    const bool percent = m_nCompareBaseType == 0 && base != DBL_MAX && base != 0.0;
    double max = m_dYMax;
    double min = m_dYMin;
    if (percent) {
        max = m_dIndMax;
        min = m_dIndMin;
    } else if (m_nCompareBaseType != 2) {
        max = CHART_UNSET_MAXIMUM;
        min = DBL_MAX;
        for (int i = first; i <= last; ++i) {
            if (const double h = data->GetValue(PDT_HIGH, i); h != DBL_MAX)
                max = std::max(max, h);
            if (const double l = data->GetValue(PDT_LOW, i); l != DBL_MAX)
                min = std::min(min, l);
        }
    }
    CycleCandleSource source;
    source.flat = max == min || !CDrawBlock::IsDrawableRange(max, min);
    source.value = [&](int column, int i) {
        const double v = data->GetValue(ENPacketDataType(column), i);
        return percent ? CDrawBlock::ToPercentOfBase(v, base) : v;
    };
    source.y = [&](double v) {
        return source.flat ? (m_rcBlock.top + m_rcBlock.bottom) / 2 : CalcYPosInRange(v, max, min, 0);
    };
    const COLORREF rising = COLORREF(elm->GetSubInfo1());
    const COLORREF falling = COLORREF(elm->GetSubInfo2());
    const CycleCandleFaces faces{rising,  rising, elm->IsUpInSideFill(), falling, falling, elm->IsDnInSideFill(),
                                 elm->GetSameLineColor(), elm->IsShowGradient()};
    const int from = std::max(first, data->GetFirstAvailIndex(PDT_CLOSE));
    DrawCycleCandleBars(*this, faces, source, first, from, last);
}
