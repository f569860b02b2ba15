// The market profile's two passes: one profile of the visible range (volume bars, time-slot
// boxes and the close line), or, while an intraday view spans a few days, one profile per day.
// Both rebuild the band table of packet 4 on every draw.
#include "CalcBlock.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/PacketMemory.h"

namespace {

// Bars in the series and in view: the passes draw nothing otherwise.
bool HasProfileBars(const CBasicBlock& pane)
{
    return pane.GetPacketTotSize() >= 1 && pane.GetPacketViewSize() >= 1;
}

} // namespace

void CCalcBlock::DrawMarketProfile(CObjectIndex* pObj, int bSelected)
{
    if (!m_pBasicBlock || !pObj || !HasProfileBars(*m_pBasicBlock))
        return;
    CBasicBlock& pane = *m_pBasicBlock;
    CPacketMemory* bands = pane.GetPacket(4);
    if (!bands)
        return;
    bands->ClearPacket();
    const int first = pane.GetStartIndex();
    const int last = pane.GetEndIndex();
    int count;
    int built;
    if (pObj->IsAutoVolBand() == 1) {
        // The bands lie between the value axis's scale lines; without an axis none are built.
        const CYLayer* axis = m_pRightYLayer ? m_pRightYLayer : m_pLeftYLayer;
        const int lines = axis ? axis->m_nLabelCount : -1;
        built = CalculatePriceVolumeByScale(first, last, lines);
        count = lines + 1;
    } else {
        count = pObj->GetVolBandSize() + 1;
        built = CalculatePriceVolume(first, last, count);
    }
    int rows = 0;
    if (built == 1 && pane.GetDateChangeSize() < 2 && pane.GetPacketPeriodType() < 4)
        rows = CalculateMarketProfile(pObj, count);
    if (m_bMPShowVolume == 1 && built == 1)
        DrawMKProfileVolume(pObj, bSelected);
    if (m_bMPShowTPO == 1 && rows == 1)
        DrawMKProfileTPO(pObj, count, bSelected);
    if (pane.IsMKProfie_PriceLine() == 1)
        DrawMKProfilePriceLine(pObj, bSelected);
}

void CCalcBlock::DrawMarketProfileDays(CObjectIndex* pObj, int bSelected)
{
    if (!m_pBasicBlock || !pObj || !HasProfileBars(*m_pBasicBlock))
        return;
    DrawMKProfileDays(pObj, bSelected);
    if (m_pBasicBlock->IsMKProfie_PriceLine() == 1)
        DrawMKProfilePriceLine(pObj, bSelected);
}
