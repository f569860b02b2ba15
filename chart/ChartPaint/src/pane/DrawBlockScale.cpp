/*
 * Turns positions in the block into values and candle rectangles, and finds the widest indicator
 * shift, using the block's geometry and the pane's visible bars.
 */
#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"

#include <algorithm>

int CDrawBlock::CalcShiftXSize() const
{
    int shift = 0;
    for (const CObjectIndex* object : m_arrObject)
        if (object->GetObjectKindType() == OBJECT_KIND_INDICATOR)
            shift = std::max(shift, object->CalcObjShiftXSize());
    return shift;
}

// Returns DBL_MAX while the left range is unset, and uses CalcYVal where the left axis does not
// apply.
double CDrawBlock::CalcLeftYVal(int y) const
{
    bool leftAxis = true;
    if (m_arrObject.size() <= 1) {
        if (m_nPriceKind != 3) {
            if (m_arrObject.isEmpty())
                return DBL_MAX;
            const CObjectIndex* first = m_arrObject.first();
            leftAxis = first->GetObjectKindType() == OBJECT_KIND_MARKET && first->GetCalcObjI_Info() == 1;
        }
    } else if (m_nPriceKind == 3 && IsRateScaleObject(nullptr) == 1 && GetAxisYScaleType() == 5) {
        // A compare chart whose axis follows the rate scale reads its own values.
        leftAxis = false;
    }
    if (!leftAxis)
        return CalcYVal(y, 0);

    const int h = m_rcBlock.bottom - m_rcBlock.top - m_nTitleHeight;
    int d = y - m_nTitleHeight;
    if (m_bInvertScale)
        d = h - d;
    const int u = int(h * m_dFillRatio);
    const double max = m_dLeftValMax;
    const double min = m_dLeftValMin;
    if (max == CHART_UNSET_MAXIMUM || min == DBL_MAX)
        return DBL_MAX;
    // Blank space goes wholly above the plot for scale type 1 and is split evenly otherwise. With
    // h 200 and fill ratio 0.75, u is 150 and m 50 or 25, so d 100 becomes offset 50 or 75.
    const int m = GetFirstObjYScaleType() == 1 ? h - u : (h - u) / 2;
    return ValueAtOffset(max, min, u, d - m);
}

void CDrawBlock::CalcVolumeCandle()
{
    CBasicBlock& pane = *m_pBasicBlock;
    pane.ResetVolCandle(pane.GetPacketViewSize());
    const CRect region = pane.GetBlockRegion();
    // A negative start index ends the loop at once, leaving the candles as reset.
    for (int index = pane.GetStartIndex(); index <= pane.GetEndIndex() && index >= 0; ++index) {
        const int rel = index - pane.GetStartIndex();
        const int x = CalcXPos(rel, 0);
        const double w = CalcXWidth(rel);
        // Under 2 pixels the candle gets no width; 7.8 is cut to 7.
        const int right = w < 2.0 ? x : x + int(w);
        pane.SetVolumeCandle(rel, CRect(x, region.top, right, region.bottom));
    }
}
