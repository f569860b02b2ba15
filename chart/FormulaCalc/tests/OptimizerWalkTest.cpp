// The optimizer's bar walk: signals turned into trades and the five exit rules, on hand
// scenarios of 10 to 20 bars whose prices are one value a bar.
#include "OptimizerFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct WalkCase {
    const char* name;
    std::vector<double> prices;
    std::initializer_list<int> entries;
    std::initializer_list<int> exits;
    std::function<void(COptimizer&)> setUp;
    std::vector<TakenTrade> trades;
    int side = 0; // 0 long, 1 short
};

void RunCases(const std::vector<WalkCase>& cases)
{
    for (const WalkCase& c : cases) {
        OptimizerOnBars run(PriceRows(c.prices));
        if (c.side == 0) {
            run.SetFormulas(BarsFormula(c.entries), BarsFormula(c.exits));
        } else {
            run.optimizer.m_OptimizeSetup.TradePosition = 1;
            run.SetFormulas({}, {}, BarsFormula(c.entries), BarsFormula(c.exits));
        }
        if (c.setUp)
            c.setUp(run.optimizer);
        ASSERT_EQ(run.Run(), 1) << c.name;
        EXPECT_EQ(run.Trades(c.side), c.trades) << c.name;
        // Every exit the walk took is marked in the exit series with the trade's code.
        const CPacket& exitSeries = run.optimizer.GetSignalPacket(2 * c.side + 1);
        for (const TakenTrade& t : c.trades) {
            if (t.exitBar < 0)
                continue;
            const double mark = exitSeries.GetValue(t.exitBar);
            EXPECT_EQ(mark, t.code >= 10 ? t.code : 1) << c.name << " bar " << t.exitBar;
        }
    }
}

const std::vector<double> kFlat(12, 100.0);

} // namespace

TEST(OptimizerWalk, SignalsBecomeTrades)
{
    RunCases({
            // An entry while open is dropped (no pyramiding), an exit while flat is dropped;
            // the first trade opens and closes on one bar carrying both signals.
            {"pyramiding and flat exits", kFlat, {2, 4, 7}, {5, 6, 9}, {}, {{2, 5, 1}, {7, 9, 1}}},
            {"same bar first trade", kFlat, {1, 3}, {1, 6}, {}, {{1, 1, 1}, {3, 6, 1}}},
            // After an exit, a bar with both signals only opens: its exit is dropped first.
            {"both signals when flat", kFlat, {1, 4}, {3, 4, 8}, {}, {{1, 3, 1}, {4, 8, 1}}},
            // A position still open at the end has no exit.
            {"open at the end", kFlat, {2, 8}, {5}, {}, {{2, 5, 1}, {8, -1, 0}}},
            {"exits before the first entry", kFlat, {4}, {1, 2, 6}, {}, {{4, 6, 1}}},
            // With the next bar's open as the entry price, an entry on the last bar has no
            // price and opens nothing.
            {"entry on the last bar",
             kFlat,
             {3, 11},
             {5},
             [](COptimizer& o) { o.m_OptimizeSetup.EnterTime = 0; },
             {{3, 5, 1}}},
            {"short side", kFlat, {2, 6}, {4, 9}, {}, {{2, 4, 3}, {6, 9, 3}}, 1},
    });
}

TEST(OptimizerWalk, ExitRules)
{
    const auto stopLoss = [](COptimizer& o) {
        o.m_OptimizePayoff.MaxStoploss = 1;
        o.m_OptimizePayoff.MaxStoploss1 = 5;
    };
    const auto trailing = [](COptimizer& o) {
        o.m_OptimizePayoff.MaxProfit_Loss = 1;
        o.m_OptimizePayoff.MaxProfit_Loss11 = 10; // arms after a 10 % move
        o.m_OptimizePayoff.MaxProfit_Loss21 = 5;  // fires 5 % below the peak
    };
    const auto target = [](COptimizer& o) {
        o.m_OptimizePayoff.MaxTargetProfit = 1;
        o.m_OptimizePayoff.MaxTargetProfitType = 1; // in price units
        o.m_OptimizePayoff.MaxTargetProfit2 = 8;
    };
    const auto within = [](COptimizer& o) {
        o.m_OptimizePayoff.WithinData = 1;
        o.m_OptimizePayoff.WithinDataCount = 3;
        o.m_OptimizePayoff.WithinProfitLoss1 = 5;
    };
    RunCases({
            // Entered at 100: 96 is a 4 % loss, 95 the first at 5 %.
            {"stop loss", {100, 100, 98, 96, 95, 90, 90, 90, 90, 90}, {1}, {9}, stopLoss, {{1, 4, 10}}},
            {"stop loss not reached", {100, 100, 98, 96, 96, 97, 99, 99, 99, 99}, {1}, {9}, stopLoss, {{1, 9, 1}}},
            // A gain never stops a long trade out; a rise stops a short one.
            {"stop loss short", {100, 100, 103, 106, 100, 100, 100, 100, 100, 100}, {1}, {9}, stopLoss, {{1, 3, 10}}, 1},
            // Arms at 110 (peak), rises to 115, 112 is 2.6 % back, 109 is 5.2 % back.
            {"trailing stop after a gain",
             {100, 100, 105, 110, 115, 112, 109, 109, 109, 109, 109, 109},
             {1},
             {11},
             trailing,
             {{1, 6, 11}}},
            // A 10 % loss arms it as well: peak 90, then 95, and 90 is 5.3 % below 95.
            {"trailing stop after a loss",
             {100, 100, 90, 95, 90, 90, 90, 90, 90, 90, 90, 90},
             {1},
             {11},
             trailing,
             {{1, 4, 11}}},
            // The exit signal itself closes before the rules are looked at.
            {"trailing stop never armed", {100, 100, 105, 108, 101, 101, 101, 101, 101, 101}, {1}, {5}, trailing, {{1, 5, 1}}},
            {"target profit", {100, 100, 104, 107, 108, 120, 120, 120, 120, 120}, {1}, {9}, target, {{1, 4, 12}}},
            {"target profit short", {100, 100, 95, 92, 91, 91, 91, 91, 91, 91}, {1}, {9}, target, {{1, 3, 12}}, 1},
            // A 5 % move in either direction within three bars of the entry.
            {"within bars, down", {100, 100, 101, 94, 94, 94, 94, 94, 94, 94}, {1}, {9}, within, {{1, 3, 13}}},
            {"within bars, up", {100, 100, 106, 94, 94, 94, 94, 94, 94, 94}, {1}, {9}, within, {{1, 2, 13}}},
            {"within bars, too late", {100, 100, 101, 102, 103, 110, 110, 110, 110, 110}, {1}, {9}, within, {{1, 9, 1}}},
            // Rules apply in order: a bar that is both 5 % down and within three bars exits
            // with the stop loss's code.
            {"rules in order",
             {100, 100, 94, 94, 94, 94, 94, 94, 94, 94},
             {1},
             {9},
             [&](COptimizer& o) {
                 stopLoss(o);
                 within(o);
             },
             {{1, 2, 10}}},
            // The rule prices follow ExitTime: with the next bar's open the loss shows one
            // bar earlier.
            {"rule price of the next bar",
             {100, 100, 98, 96, 95, 90, 90, 90, 90, 90},
             {1},
             {9},
             [&](COptimizer& o) {
                 stopLoss(o);
                 o.m_OptimizeSetup.ExitTime = 0;
             },
             {{1, 3, 10}}},
            // After a rule exit the side is flat: the next entry opens a new trade.
            {"entry after a rule exit",
             {100, 100, 94, 94, 100, 100, 100, 100, 100, 100},
             {1, 2, 5},
             {8},
             stopLoss,
             {{1, 2, 10}, {5, 8, 1}}},
    });
}

// Minute bars of yesterday and today, 14:40 to 15:10: the time-of-day rule fires on today's
// bars at or after 14:50 once the price has moved 5 %.
TEST(OptimizerWalk, ExitAtTimeOfDay)
{
    const QDate today = QDate::currentDate();
    const QDate yesterday = today.addDays(-1);
    const auto stamp = [](const QDate& d, int hhmm) {
        return (d.year() * 10000.0 + d.month() * 100 + d.day()) * 1000000 + hhmm * 100;
    };
    const std::vector<std::pair<QDate, int>> times = {
            {yesterday, 1440}, {yesterday, 1450}, {yesterday, 1455}, {yesterday, 1510},
            {today, 1440},     {today, 1445},     {today, 1455},     {today, 1510},
    };
    const auto rows = [&](const std::vector<double>& prices) {
        std::vector<std::vector<double>> out;
        for (std::size_t i = 0; i < times.size(); ++i)
            out.push_back({stamp(times[i].first, times[i].second), prices[i], prices[i], prices[i], prices[i], 10});
        return out;
    };
    const auto enable = [](COptimizer& o) {
        o.m_OptimizePayoff.TodayPayOff = 1;
        o.m_OptimizePayoff.TodayPayOffHour = 14;
        o.m_OptimizePayoff.TodayPayOffMin = 50;
        o.m_OptimizePayoff.TodayProfitLoss1 = 5;
    };
    struct Case {
        const char* name;
        std::vector<double> prices;
        std::vector<TakenTrade> trades;
    };
    for (const Case& c : std::vector<Case>{
                 // Yesterday's 14:50 and later bars never qualify; today's 14:55 does.
                 {"first qualifying bar", {100, 110, 110, 110, 110, 110, 110, 110}, {{0, 6, 14}}},
                 // 15:10 is past 14:50 too.
                 {"later in the hour", {100, 110, 110, 110, 110, 110, 103, 110}, {{0, 7, 14}}},
                 {"move too small", {100, 104, 104, 104, 104, 104, 104, 104}, {{0, -1, 0}}},
         }) {
        OptimizerOnBars run(rows(c.prices), PPT_MINUTE);
        run.SetFormulas(BarsFormula({0}), BarsFormula({}));
        enable(run.optimizer);
        ASSERT_EQ(run.Run(), 1);
        EXPECT_EQ(run.Trades(0), c.trades) << c.name;
    }
}

TEST(OptimizerWalk, SidesFollowTradePosition)
{
    OptimizerOnBars run(PriceRows(kFlat));
    run.SetFormulas(BarsFormula({1}), BarsFormula({3}), BarsFormula({2}), BarsFormula({5}));
    // Long only: the short formulas are not evaluated and no short trade arises.
    ASSERT_EQ(run.Run(), 1);
    EXPECT_EQ(run.optimizer.GetSignalPacket(2).GetPacketSize(), 0);
    EXPECT_EQ(run.optimizer.GetSignalPacket(3).GetPacketSize(), 0);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{1, 3, 1}}));
    EXPECT_TRUE(run.Trades(1).empty());

    run.optimizer.m_OptimizeSetup.TradePosition = 1;
    ASSERT_EQ(run.Run(), 1);
    EXPECT_EQ(run.optimizer.GetSignalPacket(0).GetPacketSize(), 0);
    EXPECT_TRUE(run.Trades(0).empty());
    EXPECT_EQ(run.Trades(1), (std::vector<TakenTrade>{{2, 5, 3}}));

    run.optimizer.m_OptimizeSetup.TradePosition = 2;
    ASSERT_EQ(run.Run(), 1);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{1, 3, 1}}));
    EXPECT_EQ(run.Trades(1), (std::vector<TakenTrade>{{2, 5, 3}}));

    // A constant formula holds at every bar: always in, never out by the formula.
    run.SetFormulas("1", "0");
    ASSERT_EQ(run.Run(), 1);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{0, -1, 0}}));

    // A side without an exit formula still leaves by its rules.
    run.optimizer.m_OptimizeSetup.TradePosition = 0;
    run.SetFormulas(BarsFormula({1}), {});
    run.optimizer.m_OptimizePayoff.WithinData = 1;
    run.optimizer.m_OptimizePayoff.WithinProfitLoss1 = 0;
    ASSERT_EQ(run.Run(), 1);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{1, 2, 13}}));
}
