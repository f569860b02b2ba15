// The bar walk of a run: signals turned into trades, one position per side at a time, and
// the automatic exit rules.
#include "FormulaCalc/Optimizer.h"
#include "optimizer/OptimizerRules.h"

#include "ChartKernel/TimeValues.h"

#include <QDateTime>

#include <algorithm>

using optimizer::IsSignal;
using optimizer::RuleMove;
using optimizer::RuleThreshold;

namespace {

OptimizerClock ReadClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    OptimizerClock clock;
    clock.nYearMonthDay = now.date().year() * 10000 + now.date().month() * 100 + now.date().day();
    clock.nHour = now.time().hour();
    clock.nMinute = now.time().minute();
    return clock;
}

// The state of one side's walk.
struct SideWalk {
    enum State { Initial = 0, Open = 1, Flat = -1 };
    int state = Initial;
    int enterBar = -1;
    bool trailingArmed = false;
    double trailingPeak = 0;
};

void ExpandConstant(CPacket& series, int size)
{
    if (series.GetPacketSize() != 1 || size <= 1 || series.GetStartIndex() != 0)
        return;
    const double value = series.GetValue(0);
    series = CPacket(size, 0);
    series.Fill(value);
    series.SetStartIndex(0);
}

} // namespace

double COptimizer::BasisPrice(int code, int bar, double* dateTime) const
{
    const CPacketMemory* prices = m_pPacketMemory[0].get();
    // Codes 0 and 1 take the next bar, 0 its open; anything else the close of the bar itself.
    const int at = (code == 0 || code == 1) ? bar + 1 : bar;
    const ENPacketDataType column = code == 0 ? PDT_OPEN : PDT_CLOSE;
    if (dateTime)
        *dateTime = prices ? prices->GetValue(PDT_DATETIME, at) : DBL_MAX;
    return prices ? prices->GetValue(column, at) : DBL_MAX;
}

void COptimizer::CalcPreResults(int mode)
{
    m_nBarsInMarket = 0;
    for (int i = 0; i < 4; ++i) {
        m_nTradeCount[i] = 0;
        m_TradeIndex[i].ClearPacket();
    }
    for (int s = 0; s < 2; ++s) {
        m_nWinCount[s] = 0;
        m_nLossCount[s] = 0;
    }
    m_dGrossProfit = 0;
    m_dGrossLoss = 0;
    m_dNetProfit = 0;
    const int lastBar = m_nLastIndex == -1 ? m_nDataCount - 1 : m_nLastIndex;
    // Only the time-of-day rule needs the clock (reading it goes through the time zone).
    const OptimizerClock clock = m_OptimizePayoff.TodayPayOff == 1 ? ReadClock() : OptimizerClock();

    for (int side = 0; side < 2; ++side) {
        m_dCurEnterPrice[side] = 0;
        if (m_SignalPacket[2 * side].GetPacketSize() > 0)
            WalkSide(side, mode, lastBar, clock);
    }
    CalcResultOptimizeInfo(mode);
}

void COptimizer::WalkSide(int side, int mode, int lastBar, const OptimizerClock& clock)
{
    CPacket& entries = m_SignalPacket[2 * side];
    CPacket& exits = m_SignalPacket[2 * side + 1];
    int& entryCount = m_nTradeCount[2 * side];
    int& exitCount = m_nTradeCount[2 * side + 1];
    CPacket& entryList = m_TradeIndex[2 * side];
    CPacket& exitList = m_TradeIndex[2 * side + 1];
    const tagOptimizeSetup& setup = m_OptimizeSetup;
    const tagOptimizePayoff& rules = m_OptimizePayoff;
    const bool isLong = side == 0;

    // A constant formula ("1", "0") gives a one-value series that holds at every bar.
    const int bars = std::max({entries.GetPacketSize(), exits.GetPacketSize(), m_nDataCount});
    ExpandConstant(entries, bars);
    ExpandConstant(exits, bars);
    // A side without an exit formula (or whose exit formula gave no values) has no exit
    // signals; it still needs a series for the codes of the exit rules.
    if (exits.GetPacketSize() == 0) {
        exits = CPacket(entries.GetPacketSize(), 0);
        exits.Fill(0.0);
        exits.SetStartIndex(entries.GetStartIndex());
    }

    m_dCurEnterPrice[side] = 0;
    int firstBar = std::max(entries.GetStartIndex(), exits.GetStartIndex());
    const int end = std::min({lastBar, entries.GetPacketSize() - 1, exits.GetPacketSize() - 1});
    while (firstBar <= end && !IsSignal(entries[firstBar]))
        ++firstBar;
    for (int i = std::max(exits.GetStartIndex(), 0); i < std::min(firstBar, exits.GetPacketSize()); ++i) {
        if (IsSignal(exits[i]))
            exits[i] = 0.0;
    }

    SideWalk walk;
    const auto openTrade = [&](int bar) {
        const double price = BasisPrice(setup.EnterTime, bar);
        if (price == DBL_MAX)
            return false;
        ++entryCount;
        entryList.Add(bar);
        walk.state = SideWalk::Open;
        walk.enterBar = bar;
        walk.trailingArmed = false;
        m_dCurEnterPrice[side] = price;
        return true;
    };
    const auto closeTrade = [&](int bar) {
        m_dCurEnterPrice[side] = 0;
        ++exitCount;
        exitList.Add(bar);
        walk.state = SideWalk::Flat;
        walk.trailingArmed = false;
    };

    for (int i = firstBar; i <= end; ++i) {
        double& e = entries[i];
        double& x = exits[i];
        if (e == DBL_MAX || x == DBL_MAX)
            continue;
        if (walk.state == SideWalk::Open) {
            if (e != 0.0)
                e = 0.0; // no pyramiding
        } else {
            // Flat: an exit signal has nothing to close. The first trade may still open and
            // close on one bar, so its exit is looked at after the entry.
            if (walk.state == SideWalk::Flat && x != 0.0)
                x = 0.0;
            if (e != 0.0 && !openTrade(i)) {
                // No price to enter at: the signal is dropped so that the entry list holds
                // only the trades taken, and the bar is otherwise passed over.
                e = 0.0;
                if (walk.state == SideWalk::Initial && x != 0.0)
                    x = 0.0;
                continue;
            }
            if (walk.state != SideWalk::Open && x != 0.0)
                x = 0.0;
        }
        if (x != 0.0) {
            closeTrade(i);
            continue;
        }
        if (e != 0.0 || walk.state != SideWalk::Open || m_dCurEnterPrice[side] == 0)
            continue;

        // The exit rules, in order, each only while the trade is still open.
        double barDate = DBL_MAX;
        const double price = BasisPrice(setup.ExitTime, i);
        if (price == DBL_MAX)
            continue;
        const double enter = m_dCurEnterPrice[side];
        int code = 0;
        if (rules.MaxStoploss == 1) {
            const bool against = isLong ? price < enter : price > enter;
            if (against
                && RuleMove(enter, price, rules.MaxStoplossType)
                           >= RuleThreshold(rules.MaxStoplossType, rules.MaxStoploss1, rules.MaxStoploss2))
                code = EXIT_STOPLOSS;
        }
        if (!code && rules.MaxProfit_Loss == 1) {
            if (!walk.trailingArmed) {
                if (RuleMove(enter, price, rules.MaxProfit_LossType1)
                    >= RuleThreshold(rules.MaxProfit_LossType1, rules.MaxProfit_Loss11, rules.MaxProfit_Loss12)) {
                    walk.trailingArmed = true;
                    walk.trailingPeak = price;
                }
            } else if (price >= walk.trailingPeak) {
                walk.trailingPeak = price;
            } else if (RuleMove(walk.trailingPeak, price, rules.MaxProfit_LossType2)
                       >= RuleThreshold(rules.MaxProfit_LossType2, rules.MaxProfit_Loss21, rules.MaxProfit_Loss22)) {
                code = EXIT_TRAILING;
            }
        }
        if (!code && rules.MaxTargetProfit == 1) {
            const bool inFavour = isLong ? price >= enter : price <= enter;
            if (inFavour
                && RuleMove(enter, price, rules.MaxTargetProfitType)
                           >= RuleThreshold(rules.MaxTargetProfitType, rules.MaxTargetProfit1, rules.MaxTargetProfit2))
                code = EXIT_TARGET;
        }
        if (!code && rules.WithinData == 1) {
            if (i - walk.enterBar <= rules.WithinDataCount
                && RuleMove(enter, price, rules.WithinProfitLossType)
                           >= RuleThreshold(rules.WithinProfitLossType, rules.WithinProfitLoss1, rules.WithinProfitLoss2))
                code = EXIT_WITHIN_BARS;
        }
        if (!code && rules.TodayPayOff == 1) {
            barDate = m_pPacketMemory[0] ? m_pPacketMemory[0]->GetValue(PDT_DATETIME, i) : DBL_MAX;
            if (barDate != DBL_MAX && GetYearMonthDay(barDate) == clock.nYearMonthDay) {
                const bool intraday = m_nPeriodType < PPT_DAY;
                const int hour = intraday ? GetHour(barDate) : clock.nHour;
                const int minute = intraday ? GetMinute(barDate) : clock.nMinute;
                // The time of day as a whole: 15:10 is past 14:50.
                const bool past = hour * 60 + minute >= rules.TodayPayOffHour * 60 + rules.TodayPayOffMin;
                if (past
                    && RuleMove(enter, price, rules.TodayPayOffType)
                               >= RuleThreshold(rules.TodayPayOffType, rules.TodayProfitLoss1, rules.TodayProfitLoss2))
                    code = EXIT_TODAY;
            }
        }
        if (code) {
            x = code;
            closeTrade(i);
        }
    }

    // Only a position still open at the end keeps its entry price, and only for statistics.
    if (!(mode == 1 && entryCount > exitCount))
        m_dCurEnterPrice[side] = 0;
}
