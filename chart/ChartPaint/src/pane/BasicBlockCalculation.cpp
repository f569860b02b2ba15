/*
 * Runs the formulas of chart objects over the pane's packet stores. PrepareCalculator hands the
 * stores to a calculator under fixed numbers, together with the period, market and paths;
 * CalcFMObjectPrepare then passes that calculator to the routine for the object's kind.
 * CalcFMObjectPrepareFmName repeats this for the objects that share a formula name.
 */
#include "ChartPaint/BasicBlock.h"

#include "DrawBlock.h"

#include "ChartDataStore/ObjectIndex.h"
#include "ChartKernel/MarketCodes.h"
#include "ChartKernel/PacketMemory.h"
#include "FormulaCalc/Calculator.h"

#include <algorithm>

// The calculator may be given the address of padded, so the caller owns both and must keep padded
// alive while it calculates.
void CBasicBlock::PrepareCalculator(CCalculator& calc, CPacketMemory& padded, int withSellSide, int forBlock) const
{
    const int market = m_BaseCodeMarket.toInt();
    CPacketMemory* main = m_PacketMemory[0];
    // A special-chart pane calculates on its own series in store 7, unless the call is made for a
    // block, which uses the main bars.
    if (m_AnalysisChart && !forBlock) {
        calc.SetPacketMemory(m_PacketMemory[7], 0);
    } else if (m_WeightSize >= 1 && main) {
        // The weight bars to the right repeat the last bar, so that shifted lines reach them.
        padded.CopyPacket(main);
        for (int i = 0; i < m_WeightSize; ++i)
            padded.AddLastBasic();
        calc.SetPacketMemory(&padded, 0);
    } else {
        calc.SetPacketMemory(main, 0);
    }
    if (IsIndustryMarket(market))
        calc.SetPacketMemory(m_PacketMemory[3], 1);
    if (m_PacketPeriodType < PPT_DAY)
        calc.SetPacketMemory(m_PacketMemory[6], 2);
    // The two uses test the market differently: for a block any market that is not global gets
    // store 2, otherwise only the domestic ones accepted here and 1014.
    if (forBlock ? !IsGlobalMarket(market) : IsF_O_DomesticMarket(market, 1, 1, 1) == 1 || market == 1014)
        calc.SetPacketMemory(m_PacketMemory[2], 3);
    calc.SetPacketMemory(m_PacketMemory[1], 4);
    calc.SetPacketPeriod(ENPacketPeriodType(m_PacketPeriodType));
    // The frequency is never below 1, and daily or longer periods always use 1.
    calc.SetPacketFreqValues(std::max(1, m_PacketPeriodType < PPT_DAY ? GetPacketFreqValues(m_PacketPeriodType) : 1));
    calc.Set1TickBuySellDraw(withSellSide ? 1 : 0);
    if (withSellSide)
        calc.SetPacketMemory(m_PacketMemory[8], 5);
    calc.SetMarketCategory(ENMarketCategoryType(market), m_BaseCodeGubun.toInt());
    calc.SetPathChtSys(m_PathChtSys);
    calc.SetPathChtUser(m_PathChtUser);
    calc.SetChtTRNumber(m_ChtTRNumber);
    // Counts the weight bars too: 200 bars and a weight of 5 give 205.
    calc.m_nDataCount = m_PacketTotSize + m_WeightSize;
}

int CBasicBlock::CalcFMObjectPrepare(CObjectIndex* object, int dataCount)
{
    if (!object)
        return 0;
    // A negative count asks for the whole series with its weight bars, and gives 0 when the pane
    // has no bars. A count of 0 or more is used as given.
    if (dataCount < 0) {
        if (m_PacketTotSize < 1)
            return 0;
        dataCount = m_PacketTotSize + m_WeightSize;
    }
    CPacketMemory padded;
    CCalculator calc;
    // The sell side's daily store takes part only on a one-tick chart of both sides (FX type 0).
    const int sellSide = IsOneTickChart();
    PrepareCalculator(calc, padded, sellSide, 0);
    calc.Set1TickBuySell(object->Get1TickBSImpType());
    // Replaces the count PrepareCalculator has set, so it must come after that call.
    calc.m_nDataCount = dataCount;
    switch (object->GetObjectKindType()) {
    case OBJECT_KIND_REGION:
        return CalcFMRegionResult(object, &calc, dataCount);
    case OBJECT_KIND_FILL:
        return CalcFMFillResult(object, &calc, dataCount);
    case OBJECT_KIND_STRATEGY:
        return CalcFMOptimaResult(object, &calc, dataCount);
    case OBJECT_KIND_INDICATOR:
        return CalcFMIndicaResult(object, &calc, dataCount);
    case OBJECT_KIND_SIGNAL:
        return CalcFMSignalResult(object, &calc, dataCount);
    case OBJECT_KIND_PATTERN:
        return CalcFMPatternResult(object, &calc, dataCount);
    default:
        return 0;
    }
}

int CBasicBlock::CalcFMObjectPrepareFmName(const QString& logicName, int dataCount)
{
    int found = 0;
    for (CDrawBlock* block : std::as_const(m_DrawBlocks)) {
        for (CObjectIndex* object : std::as_const(block->m_arrObject)) {
            if (object->GetObjLogicName() != logicName)
                continue;
            // The old result is emptied before the recalculation, so nothing of it remains if the
            // calculation yields nothing. The return value tells only that the name was found.
            object->ClearAllObjPacket();
            CalcFMObjectPrepare(object, dataCount);
            found = 1;
        }
    }
    return found;
}
