// Small services of the special-chart block: the axis frames, the value of one pixel, the
// base lines in the range, the market-map items before a layout and a few flags.
#include "BlockAxisSides.h"
#include "CalcBlock.h"
#include "MarketMapItems.h"
#include "ValueRange.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartDataStore/ObjectRecords.h"

#include <algorithm>
#include <cmath>

void CCalcBlock::DrawYLayerFrames()
{
    BlockAxisSides::DrawFrames(*m_pBasicBlock, m_nYLayerMode, m_pLeftYLayer, m_pRightYLayer, nullptr);
}

double CCalcBlock::Get1PixelValue() const
{
    const bool price = GetFirstObjYScaleType() == 0;
    const double max = price ? m_dYMax : m_dVolMax;
    const double min = price ? m_dYMin : m_dVolMin;
    // A block without height has no pixel to step by either.
    const double pixels = (m_rcBlock.bottom - m_rcBlock.top) * m_dDrawRatio;
    if (max == min || max == CHART_UNSET_MAXIMUM || min == DBL_MAX || pixels == 0.0)
        return 0.0;
    return std::fabs(max - min) / pixels;
}

int CCalcBlock::GetBaseLineMaxMin(const CObjectIndex* object, double& max, double& min) const
{
    if (!object || !m_pBasicBlock->IsIndicaBaseScale() || max == CHART_UNSET_MAXIMUM || min == DBL_MAX
        || object->GetLogicBaseCount() < 1)
        return 0;
    const CBasicBlock& pane = *m_pBasicBlock;
    double widenedMax = max;
    double widenedMin = min;
    ValueRange whole;
    bool wholeTaken = false;
    const int count = std::min(object->GetLogicBaseCount(), LOGIC_BASE_ROOM);
    for (int i = 0; i < count; ++i) {
        const tagBaseParam line = object->GetLogicBaseParam(i);
        double value = line.dValue;
        if (line.nCalc == 1)
            continue;
        if (line.nCalc == 2) {
            // A line at a percentage of the object's own range over all its data.
            if (pane.IsFullSizeStatus() || !(line.dValue > 0.0 && line.dValue < 100.0))
                continue;
            if (!wholeTaken) {
                wholeTaken = true;
                whole = VisibleElementsRange(*object, pane.GetPacketTotSize() - 1 + pane.GetShiftXSize());
            }
            if (!whole.IsSet())
                continue;
            value = line.dValue * (whole.max - whole.min) / 100.0 + whole.min;
        }
        widenedMax = std::max(widenedMax, value);
        widenedMin = std::min(widenedMin, value);
    }
    const int widened = widenedMax != max || widenedMin != min ? 1 : 0;
    max = widenedMax;
    min = widenedMin;
    return widened;
}

void CCalcBlock::ResetMarketMapItems()
{
    CBasicBlock& pane = *m_pBasicBlock;
    for (int i = 0; i < pane.GetMarketMapSize(); ++i) {
        tagMarketMapInfo item = pane.GetMarketMapInfo(i);
        // The layout works on copies of weight and rate.
        item.dPairs[kMarketMapAreaSlot] = item.dPairs[kMarketMapWeightSlot];
        item.dPairs[kMarketMapColourValueSlot] = item.dPairs[kMarketMapRateSlot];
        item.dFurther.fill(0.0);
        pane.SetMarketMapInfo(i, item);
    }
}

int CCalcBlock::IsAutoVolBand() const
{
    const CObjectIndex* price = GetPriceObject();
    return price ? price->IsAutoVolBand() : 1;
}
