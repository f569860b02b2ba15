// The optimizer's life cycle: construction, copies and the set-up of a run.
#include "FormulaCalc/Optimizer.h"

COptimizer::COptimizer() = default;

COptimizer::~COptimizer() = default;

// The members take their defaults first and the assignment then fills them, so both kinds of copy
// share one list.
COptimizer::COptimizer(const COptimizer& other)
{
    *this = other;
}

COptimizer& COptimizer::operator=(const COptimizer& other)
{
    if (&other == this)
        return *this;
    // Nothing is copied unless it is named in this function, so a new member needs its own line.
    // The cached result files in m_resultFiles are not taken over.
    m_strPathChtSys = other.m_strPathChtSys;
    m_strPathChtUser = other.m_strPathChtUser;
    m_strChtTRNumber = other.m_strChtTRNumber;
    m_nBarsInMarket = other.m_nBarsInMarket;
    for (int s = 0; s < 2; ++s) {
        m_dCurEnterPrice[s] = other.m_dCurEnterPrice[s];
        m_nWinCount[s] = other.m_nWinCount[s];
        m_nLossCount[s] = other.m_nLossCount[s];
        for (int c = 0; c < TC_COUNT; ++c)
            m_TradeColumn[s][c] = other.m_TradeColumn[s][c];
    }
    m_dGrossProfit = other.m_dGrossProfit;
    m_dGrossLoss = other.m_dGrossLoss;
    m_dNetProfit = other.m_dNetProfit;
    m_e1TickBuySell = other.m_e1TickBuySell;
    m_OptimizeLogic = other.m_OptimizeLogic;
    m_OptimizeSetup = other.m_OptimizeSetup;
    m_OptimizePayoff = other.m_OptimizePayoff;
    m_OptimizeSummary = other.m_OptimizeSummary;
    m_OptimizeStrategy = other.m_OptimizeStrategy;
    // Each store is duplicated, and an empty slot in the source empties the slot here.
    for (int k = 0; k < 5; ++k)
        SetPacketMemory(other.m_pPacketMemory[k].get(), k);
    m_nFutureCount = other.m_nFutureCount;
    m_nDataCount = other.m_nDataCount;
    m_nPriceFormat = other.m_nPriceFormat;
    // The signals stand in the order long entry, long exit, short entry, short exit.
    for (int i = 0; i < 4; ++i) {
        m_nTradeCount[i] = other.m_nTradeCount[i];
        m_TradeIndex[i] = other.m_TradeIndex[i];
        m_SignalPacket[i] = other.m_SignalPacket[i];
    }
    m_nCalcStartIndex = other.m_nCalcStartIndex;
    m_nLastIndex = other.m_nLastIndex;
    m_nPeriodType = other.m_nPeriodType;
    m_nMarketCode = other.m_nMarketCode;
    return *this;
}

// Accepts kinds 0 to 4 and ignores others; null clears the slot. The new copy is finished before
// the old store is released, so passing the store already held in the slot works.
void COptimizer::SetPacketMemory(const CPacketMemory* store, int kind)
{
    if (kind < 0 || kind > 4)
        return;
    // A deep copy (the copy keeps the store's structure type), so that bars appended to the
    // chart's store later never move a column under a run.
    m_pPacketMemory[kind] = store ? std::make_unique<CPacketMemory>(*store) : nullptr;
}
