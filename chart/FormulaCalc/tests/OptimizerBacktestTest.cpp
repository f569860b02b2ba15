// The optimizer against an independent Python back tester (optimizer_backtest.py) on a
// 2,000-bar random walk: a moving-average crossing strategy on both sides with every exit
// rule but the time of day, fees, slippage and compounding, compared trade by trade.
#include "OptimizerFixture.h"

#include "BuildPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// The settings in which the runs differ; Config and SetUpOptimizer fix the rest. For enterTime and
// exitTime 0 is the next bar's open, 1 the next bar's close and 2 the close itself; investType is
// 0 for compounding, 1 for fixed capital and 2 for fixed quantity.
struct BacktestCase {
    const char* name;
    int fast;
    int slow;
    int enterTime;
    int exitTime;
    int investType;
};

::testing::AssertionResult Close(double actual, double expected)
{
    // Exact equality comes first because equal infinities have a NaN difference, which no
    // tolerance accepts. The tolerance is absolute up to 1 and relative above: 1e-9 for 0.5, but
    // 0.01 for 10,000,000.
    if (actual == expected || std::fabs(actual - expected) <= 1e-9 * std::max(1.0, std::fabs(expected)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " and " << expected;
}

// The settings of SetUpOptimizer under the names the Python program reads. A value changed in one
// function must be changed in the other, or the two programs trade different strategies.
QJsonObject Config(const BacktestCase& c)
{
    // Each limit has a unit switch and two values: unit 0 goes with the plain one, unit 1 with the
    // one ending in units. The stop is 3 under unit 0, and the retreat is 2.5 under unit 1 with
    // its plain value left at 0.
    return QJsonObject{
            {"fast", c.fast},         {"slow", c.slow},        {"trade_position", 2},
            {"enter_time", c.enterTime}, {"exit_time", c.exitTime}, {"invest_type", c.investType},
            {"fund1", 10000000},      {"fund2", 5000000},      {"fund3", 10},
            {"fee_type", 0},          {"fee1", 0.015},         {"fee2", 0},
            {"slip_type", 0},         {"slip1", 0.1},          {"slip2", 0},
            {"rules",
             QJsonObject{
                     {"stop", 3},        {"stop_unit", 0},      {"stop_units", 0},
                     {"trail_on", 1},    {"arm", 4},            {"arm_unit", 0},
                     {"arm_units", 0},   {"retreat", 0},        {"retreat_unit", 1},
                     {"retreat_units", 2.5}, {"target_on", 1},  {"target", 0},
                     {"target_unit", 1}, {"target_units", 6},   {"within_on", 1},
                     {"within_bars", 5}, {"within", 2.5},       {"within_unit", 0},
                     {"within_units", 0},
             }},
    };
}

void SetUpOptimizer(COptimizer& o, const BacktestCase& c)
{
    const QString fastAverage = QStringLiteral("sum(c,%1)/%1").arg(c.fast);
    const QString slowAverage = QStringLiteral("sum(c,%1)/%1").arg(c.slow);
    // With periods 5 and 20 this becomes crossup(sum(c,5)/5,sum(c,20)/20).
    const QString up = QStringLiteral("crossup(%1,%2)").arg(fastAverage, slowAverage);
    const QString down = QStringLiteral("crossdown(%1,%2)").arg(fastAverage, slowAverage);
    // The two pairs mirror each other: the upward crossing stands in formulas 0 and 3, the
    // downward one in 1 and 2.
    o.m_OptimizeLogic.Formula[0].strFormula = up;
    o.m_OptimizeLogic.Formula[1].strFormula = down;
    o.m_OptimizeLogic.Formula[2].strFormula = down;
    o.m_OptimizeLogic.Formula[3].strFormula = up;
    // Zeros of Config with no assignment here, such as fee2 and slip2, rest on the optimizer's
    // initial values.
    tagOptimizeSetup& s = o.m_OptimizeSetup;
    s.TradePosition = 2;
    s.EnterTime = c.enterTime;
    s.ExitTime = c.exitTime;
    s.InvestFundType = c.investType;
    s.InvestFund1 = 10000000;
    s.InvestFund2 = 5000000;
    s.InvestFund3 = 10;
    s.TradeFeeType = 0;
    s.TradeFee1 = 0.015;
    s.TradeSlippageType = 0;
    s.TradeSlippage1 = 0.1;
    tagOptimizePayoff& p = o.m_OptimizePayoff;
    p.MaxStoploss = 1;
    p.MaxStoploss1 = 3;
    // The trailing rule has two limits: it arms at 4, and its retreat of 2.5 goes into the
    // second-type field because MaxProfit_LossType2 is 1.
    p.MaxProfit_Loss = 1;
    p.MaxProfit_Loss11 = 4;
    p.MaxProfit_LossType2 = 1;
    p.MaxProfit_Loss22 = 2.5;
    p.MaxTargetProfit = 1;
    p.MaxTargetProfitType = 1;
    p.MaxTargetProfit2 = 6;
    p.WithinData = 1;
    p.WithinDataCount = 5;
    p.WithinProfitLoss1 = 2.5;
}

} // namespace

TEST(OptimizerBacktest, AgreesWithPythonBacktester)
{
    // The fixed seed gives the same walk in every run. The trade count and the exit codes demanded
    // below depend on it, so another seed or length may fail those checks without any change in
    // the optimizer.
    const auto rows = RandomWalkRows(2000, 20261217);
    const QByteArray bars = RowsText(rows);
    // Across the three cases each entry time, exit time and investment type from 0 to 2 occurs
    // once.
    for (const BacktestCase& c : {
                 BacktestCase{"close prices, compounding", 5, 20, 2, 2, 0},
                 BacktestCase{"next open in, next close out, fixed capital", 3, 12, 0, 1, 1},
                 BacktestCase{"next close in, next open out, fixed quantity", 8, 30, 1, 0, 2},
         }) {
        SCOPED_TRACE(c.name);
        OptimizerOnBars run(rows);
        SetUpOptimizer(run.optimizer, c);
        ASSERT_EQ(run.Run(1), 1);

        const QString config = QString::fromUtf8(QJsonDocument(Config(c)).toJson(QJsonDocument::Compact));
        const ToolRun python = runExternalTool(QStringLiteral(KAVRA_PYTHON3),
                                               {SourceFile(QStringLiteral("optimizer_backtest.py")), config},
                                               bars);
        ASSERT_TRUE(python.ok()) << python.err.toStdString();
        const QJsonObject reference = QJsonDocument::fromJson(python.out).object();
        const QJsonArray sides = reference["sides"].toArray();
        ASSERT_EQ(sides.size(), 2);

        std::set<int> codes;
        int trades = 0;
        // Pairs each key of a Python trade with the optimizer column that holds the same figure. A
        // key missing from the JSON would read as 0, so a misspelled name shows up as a mismatch
        // wherever the column is not 0.
        const std::vector<std::pair<const char*, COptimizer::ENTradeColumn>> columns = {
                {"code", COptimizer::TC_CODE},
                {"enter_date", COptimizer::TC_ENTER_DATE},
                {"enter_price", COptimizer::TC_ENTER_PRICE},
                {"exit_date", COptimizer::TC_EXIT_DATE},
                {"exit_price", COptimizer::TC_EXIT_PRICE},
                {"quantity", COptimizer::TC_QUANTITY},
                {"run_up", COptimizer::TC_RUN_UP},
                {"draw_down", COptimizer::TC_DRAW_DOWN},
                {"enter_efficiency", COptimizer::TC_ENTER_EFFICIENCY},
                {"exit_efficiency", COptimizer::TC_EXIT_EFFICIENCY},
                {"total_efficiency", COptimizer::TC_TOTAL_EFFICIENCY},
                {"return", COptimizer::TC_RETURN},
                {"cum_return", COptimizer::TC_CUM_RETURN},
                {"profit", COptimizer::TC_PROFIT},
                {"cum_profit", COptimizer::TC_CUM_PROFIT},
                {"fee", COptimizer::TC_FEE},
        };
        for (int side = 0; side < 2; ++side) {
            const QJsonArray expected = sides[side].toArray();
            const std::vector<TakenTrade> taken = run.Trades(side);
            // The loop takes its length from the Python trades and indexes the optimizer's, so the
            // counts must agree first.
            ASSERT_EQ(taken.size(), static_cast<std::size_t>(expected.size())) << "side " << side;
            for (int k = 0; k < expected.size(); ++k) {
                const QJsonObject t = expected[k].toObject();
                EXPECT_EQ(taken[k].enterBar, t["enter_bar"].toInt()) << "side " << side << " trade " << k;
                EXPECT_EQ(taken[k].exitBar, t["exit_bar"].toInt()) << "side " << side << " trade " << k;
                for (const auto& [key, column] : columns)
                    EXPECT_TRUE(Close(run.optimizer.GetTradeColumn(side, column).GetValue(k), t[key].toDouble()))
                            << key << ", side " << side << " trade " << k;
                codes.insert(t["code"].toInt());
                ++trades;
            }
        }
        // The walk must have met every rule for the comparison to cover them.
        EXPECT_GE(trades, 50);
        // Codes and trades are counted anew for each case, so each case has to meet all six exit
        // codes by itself.
        for (int code : {1, 3, 10, 11, 12, 13})
            EXPECT_TRUE(codes.count(code)) << "no trade with exit code " << code;

        const tagOptimizeSummary& s = run.optimizer.m_OptimizeSummary;
        const QJsonObject summary = reference["summary"].toObject();
        const auto pairs = [&](const char* key, const double* values) {
            const QJsonArray expected = summary[key].toArray();
            for (int side = 0; side < 2; ++side)
                EXPECT_TRUE(Close(values[side], expected[side].toDouble())) << key << " side " << side;
        };
        // Whole numbers must match exactly. The average bars per win and loss are stored as
        // integers, so the Python side has to round them the same way.
        const auto intPairs = [&](const char* key, const std::int32_t* values) {
            const QJsonArray expected = summary[key].toArray();
            for (int side = 0; side < 2; ++side)
                EXPECT_EQ(values[side], expected[side].toInt()) << key << " side " << side;
        };
        pairs("net_profit", s.dNetProfit);
        pairs("total_net_profit", s.dTotalNetProfit);
        pairs("gross_profit", s.dGrossProfit);
        pairs("gross_loss", s.dGrossLoss);
        pairs("profit_factor", s.dProfitFactor);
        pairs("total_fee", s.dTotalFee);
        pairs("avg_trade", s.dAvgTrade);
        pairs("avg_win", s.dAvgWin);
        pairs("avg_loss", s.dAvgLoss);
        pairs("max_win", s.dMaxWin);
        pairs("max_loss", s.dMaxLoss);
        intPairs("total_trades", s.nTotalTrades);
        intPairs("win_trades", s.nWinTrades);
        intPairs("avg_win_bars", s.nAvgWinBars);
        intPairs("avg_loss_bars", s.nAvgLossBars);

        const tagOptResultStrategy& r = run.optimizer.m_OptimizeStrategy;
        const QJsonObject strategy = reference["strategy"].toObject();
        // The tolerance is tight enough to tell the two usual divisors of a standard deviation
        // apart: with 50 trades, n and n - 1 change the result by about 1 percent.
        for (int side = 0; side < 2; ++side) {
            EXPECT_EQ(r.nOpenPosition[side], strategy["open_position"].toArray()[side].toInt());
            EXPECT_TRUE(Close(r.dOpenProfit[side], strategy["open_profit"].toArray()[side].toDouble()));
            EXPECT_TRUE(Close(r.dStdDevTrades[side], strategy["stddev_trades"].toArray()[side].toDouble()));
            EXPECT_TRUE(Close(r.dStdDevWins[side], strategy["stddev_wins"].toArray()[side].toDouble()));
        }

        // These figures cover both sides together, so the optimizer's win and loss counts per side
        // are added before the comparison.
        const QJsonObject totals = reference["totals"].toObject();
        EXPECT_TRUE(Close(run.optimizer.m_dNetProfit, totals["net"].toDouble()));
        EXPECT_TRUE(Close(run.optimizer.m_dGrossProfit, totals["gross_profit"].toDouble()));
        EXPECT_TRUE(Close(run.optimizer.m_dGrossLoss, totals["gross_loss"].toDouble()));
        EXPECT_EQ(run.optimizer.m_nWinCount[0] + run.optimizer.m_nWinCount[1], totals["wins"].toInt());
        EXPECT_EQ(run.optimizer.m_nLossCount[0] + run.optimizer.m_nLossCount[1], totals["losses"].toInt());
        EXPECT_EQ(run.optimizer.m_nBarsInMarket, totals["bars_in_market"].toInt());
    }
}
