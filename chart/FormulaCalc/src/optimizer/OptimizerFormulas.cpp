// The strategy's formulas evaluated into the four signal series.
#include "FormulaCalc/Calculator.h"
#include "FormulaCalc/Optimizer.h"
#include "FormulaCalc/SeriesOperators.h"

#include "ChartKernel/MarketCodes.h"

#include <algorithm>

namespace {

// Whether formula i (long entry, long exit, short entry, short exit) is evaluated for the
// sides the run trades.
bool IsFormulaTraded(int tradePosition, int formula)
{
    if (tradePosition == 2)
        return true;
    if (tradePosition == 0)
        return formula == 0 || formula == 1;
    if (tradePosition == 1)
        return formula == 2 || formula == 3;
    return false;
}

} // namespace

int COptimizer::CalcOptimize(int combine, int first)
{
    if (m_nDataCount <= 0)
        return 0;
    const int length = m_nDataCount + std::max(m_nFutureCount, 0);

    // The chart data, extended by the future bars on a copy of the run's own snapshot.
    CPacketMemory* prices = m_pPacketMemory[0].get();
    std::unique_ptr<CPacketMemory> extended;
    if (m_nFutureCount > 0 && prices) {
        extended = std::make_unique<CPacketMemory>();
        extended->SetPacketStructType(prices->GetPacketStructType());
        extended->SetPacketDataType(prices->GetPacketDataType());
        extended->CopyPacket(*prices);
        for (int i = 0; i < m_nFutureCount; ++i)
            extended->AddLastBasic();
        prices = extended.get();
    }

    CCalculator calculator;
    calculator.SetPacketMemory(prices, 0);
    if (IsF_O_DomesticMarket(m_nMarketCode, 0, 0, 0))
        calculator.SetPacketMemory(m_pPacketMemory[3].get(), 3);
    if (m_nMarketCode == 1003 || m_nMarketCode == 1004)
        calculator.SetPacketMemory(m_pPacketMemory[1].get(), 1);
    if (m_nPeriodType < PPT_DAY)
        calculator.SetPacketMemory(m_pPacketMemory[2].get(), 2);
    calculator.SetPacketMemory(m_pPacketMemory[4].get(), 4);

    if (combine == 0 || first == 1) {
        for (CPacket& signal : m_SignalPacket)
            signal.ClearPacket();
    }
    for (CPacket& index : m_TradeIndex)
        index.ClearPacket();
    for (auto& side : m_TradeColumn)
        for (CPacket& column : side)
            column.ClearPacket();

    calculator.SetPacketPeriod(static_cast<ENPacketPeriodType>(m_nPeriodType));
    calculator.SetPathChtSys(m_strPathChtSys);
    calculator.SetPathChtUser(m_strPathChtUser);
    calculator.SetChtTRNumber(m_strChtTRNumber);
    calculator.m_nDataCount = length;
    calculator.SetCalcInfoParam(m_OptimizeLogic.nParamCount, m_OptimizeLogic.FuncParam);
    calculator.Set1TickBuySell(m_e1TickBuySell);

    // Indicator routines refuse a negative start; an unset start index means the first bar.
    const int start = std::max(m_nCalcStartIndex, 0);
    for (int i = 0; i < 4; ++i) {
        const QString& formula = m_OptimizeLogic.Formula[i].strFormula;
        calculator.SetCalcInfoFormular(formula);
        if (!IsFormulaTraded(m_OptimizeSetup.TradePosition, i))
            continue;
        // The calculator keeps its previous formula when given an empty text; an empty
        // formula gives an empty series instead of the formula before it.
        CPacket value;
        if (!formula.isEmpty()) {
            // Each formula stands by itself: no errors or variables of the one before.
            calculator.InitErrorLists();
            calculator.m_strAssignNames.clear();
            calculator.m_AssignPackets.clear();
            value = calculator.Calculate(DPT_WHOLE, -1, start);
        }
        if (combine == 0 || first == 1)
            m_SignalPacket[i] = value;
        else if (m_OptimizeLogic.nUseAndOr == 1)
            m_SignalPacket[i] = SeriesAnd(m_SignalPacket[i], value);
        else
            m_SignalPacket[i] = SeriesOr(m_SignalPacket[i], value);
    }
    return 1;
}
