// Trades of the index lists turned into the sixteen trade columns of each side, the run
// totals and, in statistics mode 1, the summary and strategy records.
#include "FormulaCalc/Optimizer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The population standard deviation; DBL_MAX without values.
double StandardDeviation(const std::vector<double>& values)
{
    if (values.empty())
        return DBL_MAX;
    double mean = 0;
    for (double v : values)
        mean += v;
    mean /= static_cast<double>(values.size());
    double squares = 0;
    for (double v : values)
        squares += (v - mean) * (v - mean);
    // Divided by the count, not by the count less one: 2 and 4 have the mean 3 and squared
    // distances summing to 2, which gives 1. A single value gives 0.
    return std::sqrt(squares / static_cast<double>(values.size()));
}

// Where price lies in the range low..high, in percent of the range; 0 for an empty range.
double RangePercent(double distance, double high, double low)
{
    return high == low ? 0.0 : distance / (high - low) * 100.0;
}

} // namespace

namespace {

// The fee of one fill: TradeFeeType 1 a fixed amount, else a percentage of the price.
double FeeAmount(const tagOptimizeSetup& setup, double price)
{
    // Both fee fields are divided by 100, whichever way they are then read: a TradeFee2 of 250
    // with type 1 is a fixed 2.5, and a TradeFee1 of 0.5 with type 0 at price 200 is 0.005 * 200 =
    // 1.
    const double value = (setup.TradeFeeType == 0 ? setup.TradeFee1 : setup.TradeFee2) / 100.0;
    return setup.TradeFeeType == 1 ? value : value * price;
}

} // namespace

// The fee moves the price against the position: a long buys dearer, a short sells cheaper.
// Slippage is charged on the exit only.
double COptimizer::GetEnterCalcPrice(double price, int side) const
{
    const double fee = FeeAmount(m_OptimizeSetup, price);
    return side == 0 ? price + fee : price - fee;
}

// Slippage is a percentage of the price for either type; the type only selects the field. At price
// 200, a fee of 0.5 percent and slippage of 1 percent cost 1 + 2 = 3, so a long leaves at 197 and
// a short at 203.
double COptimizer::GetExitCalcPrice(double price, int side) const
{
    const tagOptimizeSetup& setup = m_OptimizeSetup;
    const double slippage = (setup.TradeSlippageType == 0 ? setup.TradeSlippage1 : setup.TradeSlippage2) / 100.0 * price;
    const double costs = FeeAmount(setup, price) + slippage;
    return side == 0 ? price - costs : price + costs;
}

// The run totals and the win and loss counts are added to here, not zeroed. CalcPreResults resets
// them and walks the signals before it calls this; a second call on its own would count the trades
// twice.
void COptimizer::CalcResultOptimizeInfo(int mode)
{
    if (mode == 1) {
        m_OptimizeSummary = tagOptimizeSummary();
        for (int s = 0; s < 2; ++s) {
            // Start values that the first win or loss has to beat. A side without a win keeps this
            // one, which after the cast through float is not exactly the double -1.0e30.
            m_OptimizeSummary.dMaxWin[s] = static_cast<double>(static_cast<float>(-1.0e30));
            m_OptimizeSummary.dMaxLoss[s] = DBL_MAX;
        }
        m_OptimizeStrategy = tagOptResultStrategy();
    }
    // Compounding runs through both sides in order, long side first.
    double capital = m_OptimizeSetup.InvestFund1;
    for (int side = 0; side < 2; ++side) {
        // Cleared even for a side without signals, because the size of the TC_CODE column decides
        // below whether the side is finished.
        for (CPacket& column : m_TradeColumn[side])
            column.ClearPacket();
        if (m_SignalPacket[2 * side].GetPacketSize() > 0)
            FillTrades(side, mode, capital);
    }
    if (mode == 0)
        return;
    for (int side = 0; side < 2; ++side) {
        if (m_TradeColumn[side][TC_CODE].GetPacketSize() > 0)
            FinishSide(side);
    }
}

// Row k joins the k-th entry with the k-th exit, which fits because the walk holds one position
// per side at a time. The capital comes by reference, so with InvestFundType 0 the short side
// starts from what the long side left.
void COptimizer::FillTrades(int side, int mode, double& capital)
{
    const tagOptimizeSetup& setup = m_OptimizeSetup;
    const bool isLong = side == 0;
    const int entries = m_nTradeCount[2 * side];
    const int exits = m_nTradeCount[2 * side + 1];
    // Every taken entry is a trade; the last may still be open (exits never outnumber
    // entries).
    const int count = std::max(entries, 0);
    if (count == 0)
        return;
    CPacket* columns = m_TradeColumn[side];
    for (int c = 0; c < TC_COUNT; ++c) {
        columns[c] = CPacket(count, 0);
        // The default goes by the order of the TC_ values, so moving a column across TC_QUANTITY
        // changes it. FinishSide reads a date of -1 as a missing price.
        columns[c].Fill((c <= TC_QUANTITY || c == TC_TOTAL_EFFICIENCY) ? -1.0 : 0.0);
        columns[c].SetStartIndex(0);
    }
    // The open trade's range ends at the last bar walked, and never past the data.
    const int storeBars = m_pPacketMemory[0] ? m_pPacketMemory[0]->GetPacketSize() : 0;
    const int lastBar = std::min(m_nLastIndex == -1 ? m_nDataCount - 1 : m_nLastIndex, storeBars - 1);
    const CPacket& exitSignals = m_SignalPacket[2 * side + 1];
    double cumReturn = 0;
    double cumProfit = 0;
    tagOptimizeSummary& summary = m_OptimizeSummary;

    for (int k = 0; k < count; ++k) {
        const int enterBar = static_cast<int>(m_TradeIndex[2 * side].GetValue(k));
        const bool hasExit = k < exits;
        const int exitBar = hasExit ? static_cast<int>(m_TradeIndex[2 * side + 1].GetValue(k)) : -1;
        // Both end bars count: entry at 10 and exit at 12 make 3 bars. A trade still open adds
        // nothing.
        if (hasExit && exitBar >= enterBar)
            m_nBarsInMarket += exitBar - enterBar + 1;

        // The trade's extremes over the entry-basis and exit-basis prices of its bars.
        double high = -DBL_MAX;
        double low = DBL_MAX;
        const int throughBar = hasExit ? exitBar : lastBar;
        for (int bar = enterBar; bar <= throughBar; ++bar) {
            // Taking both bases at each bar puts the entry and exit prices themselves inside
            // low..high, which keeps the two efficiencies between 0 and 100.
            for (int code : {setup.EnterTime, setup.ExitTime}) {
                const double price = BasisPrice(code, bar);
                // Basis codes 0 and 1 look one bar ahead, where there may be no price; DBL_MAX let
                // through would become the high.
                if (price == DBL_MAX)
                    continue;
                high = std::max(high, price);
                low = std::min(low, price);
            }
        }

        double enterDate = DBL_MAX;
        const double enter = BasisPrice(setup.EnterTime, enterBar, &enterDate);
        // The row stays in place with its default values, so that later rows still match their
        // index in the lists.
        if (enter == DBL_MAX)
            continue;
        double quantity = setup.InvestFund3;
        if (setup.InvestFundType != 2) {
            // Type 1 spends the same InvestFund2 on each trade, while type 0 spends the running
            // capital. Type 2 skips this and takes InvestFund3 as the quantity.
            const double funds = setup.InvestFundType == 1 ? setup.InvestFund2 : capital;
            // No capital left (or a price that cannot be bought) buys nothing.
            quantity = enter > 0 ? std::trunc(funds / enter) : 0.0;
            quantity = std::max(quantity, 0.0);
        }
        // The code of an open trade. Once the exit has a price it is replaced: a signal of 1
        // becomes 1 for a long or 3 for a short, and another value, such as the code of an exit
        // rule, is kept as it is.
        columns[TC_CODE][k] = isLong ? 0 : 2;
        columns[TC_ENTER_DATE][k] = enterDate;
        columns[TC_ENTER_PRICE][k] = enter;
        // Plain price distances, not turned round for a short: there the run-up is the adverse
        // move.
        columns[TC_RUN_UP][k] = high - enter;
        columns[TC_DRAW_DOWN][k] = low - enter;
        // Measured from the end of the range that favours the side: a long entry near the
        // low, a short entry near the high.
        columns[TC_ENTER_EFFICIENCY][k] = RangePercent(isLong ? high - enter : enter - low, high, low);

        if (hasExit) {
            double exitDate = DBL_MAX;
            const double exit = BasisPrice(setup.ExitTime, exitBar, &exitDate);
            // The entry columns stay filled, but the quantity keeps its -1 and no total is
            // touched.
            if (exit == DBL_MAX)
                continue;
            const double signal = exitSignals.GetValue(exitBar);
            columns[TC_CODE][k] = signal == 1.0 ? (isLong ? 1 : 3) : signal;
            columns[TC_EXIT_DATE][k] = exitDate;
            columns[TC_EXIT_PRICE][k] = exit;
            columns[TC_EXIT_EFFICIENCY][k] = RangePercent(isLong ? exit - low : high - exit, high, low);
            const double gain = isLong ? exit - enter : enter - exit;
            const double tradeReturn = enter != 0 ? gain / enter * 100.0 : 0.0;
            // Profit is before costs. The fee goes to its own column and total and is not taken
            // off the profit, the capital or the net sums.
            const double profit = quantity * gain;
            // The distance of each calculation price from its raw price, so exit slippage is
            // included. Entry 100 and exit 110 at 1 percent without slippage cost 1 + 1.1 = 2.1 a
            // unit, or 21 for 10 units.
            const double fee = (std::fabs(GetEnterCalcPrice(enter, side) - enter)
                                + std::fabs(GetExitCalcPrice(exit, side) - exit))
                               * quantity;
            cumReturn += tradeReturn;
            cumProfit += profit;
            columns[TC_RETURN][k] = tradeReturn;
            columns[TC_CUM_RETURN][k] = cumReturn;
            columns[TC_PROFIT][k] = profit;
            columns[TC_CUM_PROFIT][k] = cumProfit;
            columns[TC_FEE][k] = fee;

            // A trade that ends at its entry price counts as a win.
            if (gain >= 0)
                ++m_nWinCount[side];
            else
                ++m_nLossCount[side];
            if (profit >= 0)
                m_dGrossProfit += profit;
            else
                m_dGrossLoss += profit;
            m_dNetProfit += profit;
            // Capital 1000 at an entry of 30 buys 33 units; a gain of 2 each adds 66, and the next
            // trade has 1066 to spend.
            if (setup.InvestFundType == 0)
                capital += profit;

            if (mode == 1) {
                const int bars = exitBar - enterBar + 1;
                // Assigned, not added, as cumProfit is already the running sum of the side.
                summary.dNetProfit[side] = cumProfit;
                if (profit >= 0) {
                    ++summary.nWinTrades[side];
                    summary.nWinBars[side] += bars;
                    summary.dGrossProfit[side] += profit;
                    // The strict comparison keeps the earlier of two equal wins, together with its
                    // dates and bars.
                    if (profit > summary.dMaxWin[side]) {
                        summary.dMaxWin[side] = profit;
                        summary.dMaxWinEnterDate[side] = enterDate;
                        summary.dMaxWinExitDate[side] = exitDate;
                        summary.nMaxWinBars[side] = bars;
                    }
                } else {
                    summary.nLossBars[side] += bars;
                    summary.dGrossLoss[side] += profit;
                    if (profit < summary.dMaxLoss[side]) {
                        summary.dMaxLoss[side] = profit;
                        summary.dMaxLossEnterDate[side] = enterDate;
                        summary.dMaxLossExitDate[side] = exitDate;
                        summary.nMaxLossBars[side] = bars;
                    }
                }
                summary.dTotalFee[side] += fee;
            }
        }
        columns[TC_QUANTITY][k] = quantity;
        // For a closed trade this is the share of the range that was captured. A long in the range
        // 100..110, entered at 102 and left at 107, has 80 + 70 - 100 = 50, the gain of 5 over a
        // range of 10.
        columns[TC_TOTAL_EFFICIENCY][k] = columns[TC_ENTER_EFFICIENCY][k] + columns[TC_EXIT_EFFICIENCY][k] - 100.0;
    }
}

// Works on the columns and sums that FillTrades left in mode 1. The open position is dealt with
// first, because the averages divide by the number of closed trades.
void COptimizer::FinishSide(int side)
{
    tagOptimizeSummary& summary = m_OptimizeSummary;
    tagOptResultStrategy& strategy = m_OptimizeStrategy;
    const CPacket* columns = m_TradeColumn[side];
    const int count = columns[TC_CODE].GetPacketSize();
    const int exits = m_nTradeCount[2 * side + 1];
    const bool isLong = side == 0;
    summary.nTotalTrades[side] = count;

    // A position still open at the end: valued at the last close, for its quantity.
    const double enter = m_dCurEnterPrice[side];
    const CPacket& entryList = m_TradeIndex[2 * side];
    const CPacket& exitList = m_TradeIndex[2 * side + 1];
    // An empty list counts as -1, so a first entry at bar 0 still lies after the last exit.
    const double lastEntry = entryList.GetPacketSize() > 0 ? entryList.GetLastValue() : -1;
    const double lastExit = exitList.GetPacketSize() > 0 ? exitList.GetLastValue() : -1;
    if (enter != 0 && enter != DBL_MAX && lastEntry > lastExit) {
        const double lastClose = m_pPacketMemory[0] ? m_pPacketMemory[0]->GetLastValue(PDT_CLOSE) : DBL_MAX;
        // The quantity is -1 in a row that was passed over for want of a price; it must not turn
        // the sign of the open profit.
        const double quantity = std::max(columns[TC_QUANTITY].GetValue(count - 1), 0.0);
        strategy.nOpenPosition[side] = 1;
        strategy.dOpenProfit[side] =
                lastClose == DBL_MAX ? 0.0 : quantity * (isLong ? lastClose - enter : enter - lastClose);
        --summary.nTotalTrades[side];
    }
    summary.dTotalNetProfit[side] = summary.dNetProfit[side] + strategy.dOpenProfit[side];

    const double grossProfit = summary.dGrossProfit[side];
    const double grossLoss = summary.dGrossLoss[side];
    // Gross 300 against -150 gives 2. Profit without any loss gives a fixed 100, loss without
    // profit gives 0, and neither gives DBL_MAX.
    const auto present = [](double v) { return v != 0 && v != DBL_MAX; };
    if (present(grossProfit) && present(grossLoss))
        summary.dProfitFactor[side] = std::fabs(grossProfit) / std::fabs(grossLoss);
    else if (grossLoss == 0 && grossProfit != 0)
        summary.dProfitFactor[side] = 100.0;
    else if (grossProfit == 0 && grossLoss != 0)
        summary.dProfitFactor[side] = 0.0;
    else
        summary.dProfitFactor[side] = DBL_MAX;

    const int closed = summary.nTotalTrades[side];
    const int wins = summary.nWinTrades[side];
    // No losing trades are counted while filling, so they are what remains of the closed trades.
    const int losses = closed - wins;
    if (wins != 0) {
        summary.nAvgWinBars[side] = summary.nWinBars[side] / wins;
        summary.dAvgWin[side] = grossProfit / wins;
    }
    if (losses != 0) {
        summary.nAvgLossBars[side] = summary.nLossBars[side] / losses;
        summary.dAvgLoss[side] = grossLoss / losses;
    }
    if (closed != 0)
        summary.dAvgTrade[side] = summary.dNetProfit[side] / closed;

    // The wins are reduced by their square root before being valued: 16 wins averaging 10 give (16
    // - 4) * 10 = 120 in place of 160.
    strategy.dAdjustedGrossProfit[side] = (wins - std::sqrt(static_cast<double>(std::max(wins, 0)))) * summary.dAvgWin[side];
    strategy.dAdjustedGrossLoss[side] =
            (losses - std::sqrt(static_cast<double>(std::max(losses, 0)))) * summary.dAvgLoss[side];
    strategy.dAdjustedNetProfit[side] = strategy.dAdjustedGrossProfit[side] + strategy.dAdjustedGrossLoss[side];

    std::vector<double> results;
    std::vector<double> gains;
    // The limit by exits leaves out the row of a trade still open.
    for (int k = 0; k < std::min(exits, count); ++k) {
        const double enterPrice = columns[TC_ENTER_PRICE].GetValue(k);
        const double exitPrice = columns[TC_EXIT_PRICE].GetValue(k);
        if (columns[TC_EXIT_DATE].GetValue(k) == -1 || columns[TC_ENTER_DATE].GetValue(k) == -1)
            continue; // a price was missing
        // The result of one unit, so the deviations do not depend on the quantity traded.
        const double unit = isLong ? exitPrice - enterPrice : enterPrice - exitPrice;
        results.push_back(unit);
        if (unit > 0)
            gains.push_back(unit);
    }
    strategy.dStdDevTrades[side] = StandardDeviation(results);
    strategy.dStdDevWins[side] = StandardDeviation(gains);
}
