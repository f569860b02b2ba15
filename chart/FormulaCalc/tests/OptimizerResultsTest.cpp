// The optimizer's trade columns, statistics and result texts on a hand scenario, and the
// three result files read back by a Python struct reader built from their offset tables.
#include "OptimizerFixture.h"

#include "BuildPaths.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Long trades on closes: 100 -> 110 (bars 1-2), 100 -> 90 (bars 4-5), 100 -> 120 (bars 7-8),
// and one entered at 100 on bar 10, still open at the last close of 130.
const std::vector<double> kScenario = {100, 100, 110, 105, 100, 90, 95, 100, 120, 100, 100, 130};

// Call this after the constructor, which sets both percent costs to 0, and before Run. Only the
// long side gets formulas, so side 1 shows what an untraded side holds.
void SetUpScenario(OptimizerOnBars& run)
{
    run.SetFormulas(BarsFormula({1, 4, 7, 10}), BarsFormula({2, 5, 8}));
    tagOptimizeSetup& setup = run.optimizer.m_OptimizeSetup;
    setup.InvestFundType = 0; // compounding from 1000
    setup.InvestFund1 = 1000;
    setup.TradeFeeType = 0;   // 0.1 % of the price
    setup.TradeFee1 = 0.1;
    setup.TradeSlippageType = 0;
    // Slippage counts at the exit only, so an exit costs 0.1 + 0.2 = 0.3 % of its price and an
    // entry 0.1 %.
    setup.TradeSlippage1 = 0.2;
}

// The result folder of a user chart path, made on disk.
QString ResultFolder(const QTemporaryDir& root, const QString& folder)
{
    // The writers do not create a missing folder, so it has to exist before the first write. The
    // 0515 in the path must match the number given to SetChtTRNumber.
    const QString path = root.path() + "/Local0515/Result/" + folder;
    QDir().mkpath(path);
    return path;
}

QJsonObject ReadResults(const QString& folder, const QString& name = {})
{
    // The script gets the folder and, if one is given, a strategy name to look up; the match comes
    // back under "found".
    QStringList args{SourceFile(QStringLiteral("optimizer_results.py")), folder};
    if (!name.isEmpty())
        args << name;
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), args);
    // EXPECT is used because ASSERT cannot return from a function with a result. If the script
    // prints no valid JSON, the object is empty and the callers' size checks fail.
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).object();
}

// Usually the {long, short} values of one field, but the whole array is returned whatever its
// length; the blocks of 6 and 14 values below rely on that. A value that is no array gives an
// empty vector.
std::vector<double> Pair(const QJsonValue& value)
{
    std::vector<double> values;
    for (const QJsonValue& v : value.toArray())
        values.push_back(v.toDouble());
    return values;
}

constexpr double kMax = DBL_MAX;
const double kFloatMax = FLT_MAX;
// Rounded to float and widened again, because the nearest float to -1.0e30 is not the same number
// as the double -1.0e30 and the checks compare exactly.
const double kNoWin = static_cast<double>(static_cast<float>(-1.0e30));

} // namespace

TEST(OptimizerResults, TradeColumnsAndStatistics)
{
    OptimizerOnBars run(PriceRows(kScenario));
    SetUpScenario(run);
    ASSERT_EQ(run.Run(1), 1);
    const COptimizer& o = run.optimizer;
    // Reads a whole long-side column, the open trade included, so each expected list has four
    // entries.
    const auto column = [&](COptimizer::ENTradeColumn c) { return AllPositions(o.GetTradeColumn(0, c)); };

    // Quantities compound: 1000 / 100, then 1100 / 100, 990 / 100, 1170 / 100.
    EXPECT_EQ(column(COptimizer::TC_CODE), (Values{1, 1, 1, 0}));
    EXPECT_EQ(column(COptimizer::TC_ENTER_DATE), (Values{20240302, 20240305, 20240308, 20240311}));
    EXPECT_EQ(column(COptimizer::TC_ENTER_PRICE), (Values{100, 100, 100, 100}));
    // The open trade has no exit yet: its exit date and price are -1, while its profit and return
    // stay 0.
    EXPECT_EQ(column(COptimizer::TC_EXIT_DATE), (Values{20240303, 20240306, 20240309, -1}));
    EXPECT_EQ(column(COptimizer::TC_EXIT_PRICE), (Values{110, 90, 120, -1}));
    // The division is cut to whole units: 990 / 100 = 9.9 buys 9 and 1170 / 100 = 11.7 buys 11.
    // Fees stay out of the capital, as 1100 less the first fee of 4.3 would buy only 10 in the
    // second trade.
    EXPECT_EQ(column(COptimizer::TC_QUANTITY), (Values{10, 11, 9, 11}));
    EXPECT_EQ(column(COptimizer::TC_PROFIT), (Values{100, -110, 180, 0}));
    // A running sum over closed trades: 100, 100 - 110 = -10, -10 + 180 = 170. The open trade
    // shows 0, not the sum so far.
    EXPECT_EQ(column(COptimizer::TC_CUM_PROFIT), (Values{100, -10, 170, 0}));
    EXPECT_EQ(column(COptimizer::TC_RETURN), (Values{10, -10, 20, 0}));
    // The percentages are added, 10 - 10 + 20 = 20; compounding them would give 18.8.
    EXPECT_EQ(column(COptimizer::TC_CUM_RETURN), (Values{10, 0, 20, 0}));
    // The open trade's range runs to the last bar: 100 .. 130.
    EXPECT_EQ(column(COptimizer::TC_RUN_UP), (Values{10, 0, 20, 30}));
    EXPECT_EQ(column(COptimizer::TC_DRAW_DOWN), (Values{0, -10, 0, 0}));
    // A long entry at the low of its range is 100 % efficient; a long exit at the low 0 %.
    EXPECT_EQ(column(COptimizer::TC_ENTER_EFFICIENCY), (Values{100, 0, 100, 100}));
    EXPECT_EQ(column(COptimizer::TC_EXIT_EFFICIENCY), (Values{100, 0, 100, 0}));
    // The move from entry to exit as a share of the range: the second trade goes from 100 to 90 in
    // a range of 10, which is -100 %.
    EXPECT_EQ(column(COptimizer::TC_TOTAL_EFFICIENCY), (Values{100, -100, 100, 0}));
    // Fees: (0.1 % of the entry + 0.3 % of the exit) per unit.
    const Values fees = column(COptimizer::TC_FEE);
    ASSERT_EQ(fees.size(), 4u);
    // 0.1 % of 100 is 0.1 and 0.3 % of 110 is 0.33, so ten units cost 4.3. The products are not
    // exact in binary, hence the tolerance.
    EXPECT_NEAR(fees[0], (0.1 + 0.33) * 10, 1e-9);
    EXPECT_NEAR(fees[1], (0.1 + 0.27) * 11, 1e-9);
    EXPECT_NEAR(fees[2], (0.1 + 0.36) * 9, 1e-9);
    EXPECT_EQ(fees[3], 0);

    const tagOptimizeSummary& s = o.m_OptimizeSummary;
    // Only closed trades count, and the fees are not taken off: 100 - 110 + 180 = 170.
    EXPECT_EQ(s.dNetProfit[0], 170);
    EXPECT_EQ(s.dTotalNetProfit[0], 170 + 11 * 30); // the open position at the last close
    EXPECT_EQ(s.dGrossProfit[0], 280);
    EXPECT_EQ(s.dGrossLoss[0], -110);
    EXPECT_DOUBLE_EQ(s.dProfitFactor[0], 280.0 / 110.0);
    EXPECT_NEAR(s.dTotalFee[0], 4.3 + 4.07 + 4.14, 1e-9);
    // The open trade is left out of the count, and so out of the averages that divide by it.
    EXPECT_EQ(s.nTotalTrades[0], 3);
    EXPECT_EQ(s.nWinTrades[0], 2);
    // Both end bars count: in on bar 1 and out on bar 2 makes 2 bars.
    EXPECT_EQ(s.nAvgWinBars[0], 2);
    EXPECT_EQ(s.nAvgLossBars[0], 2);
    EXPECT_DOUBLE_EQ(s.dAvgTrade[0], 170.0 / 3);
    EXPECT_EQ(s.dAvgWin[0], 140);
    EXPECT_EQ(s.dAvgLoss[0], -110);
    EXPECT_EQ(s.dMaxWin[0], 180);
    EXPECT_EQ(s.dMaxWinEnterDate[0], 20240308);
    EXPECT_EQ(s.dMaxWinExitDate[0], 20240309);
    EXPECT_EQ(s.nMaxWinBars[0], 2);
    EXPECT_EQ(s.dMaxLoss[0], -110);
    EXPECT_EQ(s.dMaxLossEnterDate[0], 20240305);
    EXPECT_EQ(s.nMaxLossBars[0], 2);
    // The side that did not trade keeps the reset values.
    EXPECT_EQ(s.nTotalTrades[1], 0);
    // With no trades the extremes are not 0 but huge reset values, so a reader has to look at
    // nTotalTrades first.
    EXPECT_EQ(s.dMaxWin[1], kNoWin);
    EXPECT_EQ(s.dMaxLoss[1], kMax);
    EXPECT_EQ(s.dProfitFactor[1], 0);

    const tagOptResultStrategy& r = o.m_OptimizeStrategy;
    EXPECT_EQ(r.nOpenPosition[0], 1);
    EXPECT_EQ(r.dOpenProfit[0], 330);
    // The number of wins less its square root, times the average win: (2 - 1.4142) x 140 is about
    // 82.01.
    EXPECT_DOUBLE_EQ(r.dAdjustedGrossProfit[0], (2 - std::sqrt(2.0)) * 140);
    EXPECT_EQ(r.dAdjustedGrossLoss[0], 0); // one loss: (1 - 1) x -110
    EXPECT_DOUBLE_EQ(r.dAdjustedNetProfit[0], (2 - std::sqrt(2.0)) * 140);
    // The deviation is taken over the returns 10, -10 and 20 in percent, not over the profits. It
    // divides by the count 3 and not by 2, which gives about 12.47.
    EXPECT_DOUBLE_EQ(r.dStdDevTrades[0], std::sqrt(((10 - 20 / 3.0) * (10 - 20 / 3.0) + (-10 - 20 / 3.0) * (-10 - 20 / 3.0)
                                                    + (20 - 20 / 3.0) * (20 - 20 / 3.0))
                                                   / 3));
    // The winning returns are 10 and 20: mean 15, each 5 away from it.
    EXPECT_DOUBLE_EQ(r.dStdDevWins[0], 5);
    EXPECT_EQ(r.nOpenPosition[1], 0);
    // This reset value is the largest float, unlike its neighbours, which hold the largest double.
    EXPECT_EQ(r.dAdjustedGrossLoss[1], kFloatMax);
    EXPECT_EQ(r.dStdDevTrades[1], kMax);

    // The result list: 12 bars, 6 of them in closed trades.
    const std::vector<std::pair<ENOptResultColInfo, const char*>> texts = {
            {ORCI_NAME, ""},          {ORCI_NET_PROFIT, "170"}, {ORCI_TRADES, "3(2/1)"},
            {ORCI_GROSS_PROFIT, "280"}, {ORCI_GROSS_LOSS, "110"}, {ORCI_WIN_RATE, "66.67"},
            {ORCI_AVG_PROFIT, "140"}, {ORCI_AVG_LOSS, "-110"},  {ORCI_PARTICIPATION, "50.00"},
            {ORCI_OPEN_PROFIT, "330"}, {ENOptResultColInfo(10), ""},
    };
    // The gross loss is shown without its sign, the average loss with it. Two wins of three give
    // 66.67, and three trades of 2 bars each out of 12 give 50.00.
    for (const auto& [col, text] : texts)
        EXPECT_EQ(o.GetOptimizeResultInfo(col).toStdString(), text) << col;

    // Statistics mode 0 fills the columns but neither record.
    OptimizerOnBars drawing(PriceRows(kScenario));
    SetUpScenario(drawing);
    ASSERT_EQ(drawing.Run(0), 1);
    EXPECT_EQ(AllPositions(drawing.optimizer.GetTradeColumn(0, COptimizer::TC_PROFIT)), (Values{100, -110, 180, 0}));
    // This needs the fresh optimizer: the one above already holds an open position count of 1 from
    // its mode 1 run.
    EXPECT_EQ(drawing.optimizer.m_OptimizeStrategy.nOpenPosition[0], 0);
    EXPECT_EQ(drawing.optimizer.m_dCurEnterPrice[0], 0);
}

TEST(OptimizerResults, CostsAndQuantityRules)
{
    struct Case {
        const char* name;
        // Applied after the fixture has set the percent fee and slippage to 0, so a case that sets
        // no costs expects fees of 0.
        std::function<void(tagOptimizeSetup&)> setUp;
        Values quantities;
        Values fees;
    };
    for (const Case& c : std::vector<Case>{
                 // A fixed capital buys the same each time.
                 {"fixed capital",
                  [](tagOptimizeSetup& s) {
                      s.InvestFundType = 1;
                      // 1550 / 100 = 15.5 is cut to 15. Gains and losses do not change the capital
                      // here, so the quantity stays the same.
                      s.InvestFund2 = 1550;
                  },
                  {15, 15, 15, 15},
                  {0, 0, 0, 0}},
                 {"fixed quantity",
                  [](tagOptimizeSetup& s) {
                      s.InvestFundType = 2;
                      s.InvestFund3 = 7;
                  },
                  {7, 7, 7, 7},
                  {0, 0, 0, 0}},
                 // A fixed fee is an amount per fill (divided by 100 as the percent values);
                 // slippage counts at the exit only.
                 {"fixed fee and slippage",
                  [](tagOptimizeSetup& s) {
                      s.InvestFundType = 2;
                      s.InvestFund3 = 2;
                      s.TradeFeeType = 1;
                      s.TradeFee2 = 50;
                      s.TradeSlippageType = 1;
                      // Still a percentage of the exit price: 1 % of 110 is 1.1. With 50 / 100 =
                      // 0.5 at each fill, the first trade costs (0.5 + 0.5 + 1.1) x 2 = 4.2.
                      s.TradeSlippage2 = 1;
                  },
                  {2, 2, 2, 2},
                  {(0.5 + 0.5 + 1.1) * 2, (0.5 + 0.5 + 0.9) * 2, (0.5 + 0.5 + 1.2) * 2, 0}},
                 // Each trade buys what the capital so far buys at its entry.
                 {"small capital",
                  [](tagOptimizeSetup& s) {
                      s.InvestFundType = 0;
                      // The capital goes 150, 160, 150, 170, which buys one unit each time.
                      s.InvestFund1 = 150;
                  },
                  {1, 1, 1, 1},
                  {0, 0, 0, 0}},
         }) {
        OptimizerOnBars run(PriceRows(kScenario));
        run.SetFormulas(BarsFormula({1, 4, 7, 10}), BarsFormula({2, 5, 8}));
        c.setUp(run.optimizer.m_OptimizeSetup);
        ASSERT_EQ(run.Run(1), 1) << c.name;
        EXPECT_EQ(AllPositions(run.optimizer.GetTradeColumn(0, COptimizer::TC_QUANTITY)), c.quantities) << c.name;
        EXPECT_TRUE(Near(AllPositions(run.optimizer.GetTradeColumn(0, COptimizer::TC_FEE)), c.fees, 1e-12)) << c.name;
    }

    // Compounding that loses the capital: 100 at 100 loses 60, leaving 40, which buys nothing
    // at 100.
    OptimizerOnBars broke(PriceRows({100, 100, 40, 100, 100, 120, 120, 120}));
    broke.SetFormulas(BarsFormula({1, 3}), BarsFormula({2, 5}));
    // The fund type is not set here, so this part relies on compounding being the default.
    broke.optimizer.m_OptimizeSetup.InvestFund1 = 100;
    ASSERT_EQ(broke.Run(1), 1);
    // The second trade is still recorded, with quantity 0, and so earns 0 although the price rises
    // from 100 to 120.
    EXPECT_EQ(AllPositions(broke.optimizer.GetTradeColumn(0, COptimizer::TC_QUANTITY)), (Values{1, 0}));
    EXPECT_EQ(AllPositions(broke.optimizer.GetTradeColumn(0, COptimizer::TC_PROFIT)), (Values{-60, 0}));
}

TEST(OptimizerResults, ProfitFactorAndWinsAtCost)
{
    struct Case {
        const char* name;
        std::vector<double> prices;
        double profitFactor;
        int wins;
    };
    for (const Case& c : std::vector<Case>{
                 // Entered at 100 and left at 100: a win by raw prices, with profit 0.
                 {"flat trade", {100, 100, 100, 100}, kMax, 1},
                 {"only a gain", {100, 100, 110, 110}, 100, 1},
                 {"only a loss", {100, 100, 90, 90}, 0, 0},
         }) {
        OptimizerOnBars run(PriceRows(c.prices));
        run.SetFormulas(BarsFormula({1}), BarsFormula({2}));
        run.optimizer.m_OptimizeSetup.InvestFundType = 2;
        ASSERT_EQ(run.Run(1), 1);
        // Without a loss there is nothing to divide by: a gain alone gives the fixed value 100,
        // and a trade with neither gain nor loss gives the largest double. A loss alone is an
        // ordinary 0.
        EXPECT_EQ(run.optimizer.m_OptimizeSummary.dProfitFactor[0], c.profitFactor) << c.name;
        EXPECT_EQ(run.optimizer.m_OptimizeSummary.nWinTrades[0], c.wins) << c.name;
        // The win count is kept in the summary and in the optimizer itself, and the two have to
        // agree.
        EXPECT_EQ(run.optimizer.m_nWinCount[0], c.wins) << c.name;
    }
}

// Three runs appended to the same folder, read back by the Python reader: the scenario with
// an open position, a short run leaving by its target rule and a run without trades.
TEST(OptimizerResults, FilesReadBackByStructReader)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString folder = ResultFolder(root, "Grid1");
    // Path and number must be set before the writers can find the folder. Each call appends one
    // block to each of the three files, so a run has the same index in all of them.
    const auto write = [&](COptimizer& o, const QString& name) {
        o.SetPathChtUser(root.path());
        o.SetChtTRNumber("0515");
        o.WriteResultSummary("Grid1", name);
        o.WriteResultHistorys("Grid1", name);
        o.WriteResultStrategy("Grid1", name);
    };

    OptimizerOnBars first(PriceRows(kScenario));
    SetUpScenario(first);
    ASSERT_EQ(first.Run(1), 1);
    // Names are cut to 99 characters.
    const QString longName = QString(120, QChar(u'가'));
    write(first.optimizer, longName);

    OptimizerOnBars second(PriceRows({100, 100, 95, 90, 90, 90, 90, 90}));
    second.optimizer.m_OptimizeSetup.TradePosition = 1;
    second.optimizer.m_OptimizeSetup.InvestFundType = 2;
    second.optimizer.m_OptimizeSetup.InvestFund3 = 3;
    second.optimizer.m_OptimizePayoff.MaxTargetProfit = 1;
    // The short enters at 100 on bar 1. At 95 the gain of 5 is below 8, at 90 on bar 3 the gain of
    // 10 reaches it, long before the exit formula signals on bar 7.
    second.optimizer.m_OptimizePayoff.MaxTargetProfit1 = 8;
    second.SetFormulas({}, {}, BarsFormula({1}), BarsFormula({7}));
    ASSERT_EQ(second.Run(1), 1);
    write(second.optimizer, "Second(5,20)");

    OptimizerOnBars none(PriceRows(kScenario));
    // The formulas are valid but signal nowhere, so the run still returns 1 and its records are
    // written.
    none.SetFormulas(BarsFormula({}), BarsFormula({}));
    ASSERT_EQ(none.Run(1), 1);
    write(none.optimizer, "Empty");

    // The name is given in capitals although it was stored as "Second(5,20)", so the lookup has to
    // ignore case.
    const QJsonObject files = ReadResults(folder, "SECOND(5,20)");
    const QJsonArray summaries = files["summary"].toArray();
    const QJsonArray strategies = files["strategy"].toArray();
    const QJsonArray histories = files["history"].toArray();
    // One block per write, in the order written: index 0 is the scenario, 1 the short run and 2
    // the run without trades.
    ASSERT_EQ(summaries.size(), 3);
    ASSERT_EQ(strategies.size(), 3);
    ASSERT_EQ(histories.size(), 3);

    // The name field: 99 characters and a zero, UTF-16LE.
    EXPECT_EQ(summaries[0]["name"].toString(), longName.left(99));
    // The last character U+AC00 is stored low byte first as 00 ac, and the closing zero follows as
    // 00 00. The field takes 99 x 2 + 2 = 200 bytes.
    EXPECT_TRUE(summaries[0]["raw_name"].toString().endsWith("00ac0000")) << summaries[0]["raw_name"].toString().toStdString();

    const tagOptimizeSummary& s = first.optimizer.m_OptimizeSummary;
    const QJsonObject sum = summaries[0].toObject();
    EXPECT_EQ(Pair(sum["net_profit"]), (std::vector<double>{s.dNetProfit[0], s.dNetProfit[1]}));
    // 170 from closed trades plus 330 of open profit.
    EXPECT_EQ(Pair(sum["total_net_profit"]), (std::vector<double>{500, 0}));
    EXPECT_EQ(Pair(sum["gross_loss"]), (std::vector<double>{-110, 0}));
    EXPECT_EQ(Pair(sum["profit_factor"]), (std::vector<double>{280.0 / 110.0, 0}));
    EXPECT_EQ(Pair(sum["total_fee"]), (std::vector<double>{s.dTotalFee[0], 0}));
    EXPECT_EQ(Pair(sum["total_trades"]), (std::vector<double>{3, 0}));
    EXPECT_EQ(Pair(sum["win_trades"]), (std::vector<double>{2, 0}));
    EXPECT_EQ(Pair(sum["avg_win_bars"]), (std::vector<double>{2, 0}));
    EXPECT_EQ(Pair(sum["avg_trade"]), (std::vector<double>{170.0 / 3, 0}));
    EXPECT_EQ(Pair(sum["max_win_enter"]), (std::vector<double>{20240308, 0}));
    // The comparison is exact, so the reset values too must pass through the file and the JSON
    // text without losing a digit.
    EXPECT_EQ(Pair(sum["max_win"]), (std::vector<double>{180, kNoWin}));
    EXPECT_EQ(Pair(sum["max_win_bars"]), (std::vector<double>{2, 0}));
    EXPECT_EQ(Pair(sum["max_loss_exit"]), (std::vector<double>{20240306, 0}));
    EXPECT_EQ(Pair(sum["max_loss"]), (std::vector<double>{-110, kMax}));
    EXPECT_EQ(Pair(sum["max_loss_bars"]), (std::vector<double>{2, 0}));

    const QJsonObject strategy = strategies[0].toObject();
    EXPECT_EQ(Pair(strategy["open_position"]), (std::vector<double>{1, 0}));
    EXPECT_EQ(Pair(strategy["open_profit"]), (std::vector<double>{330, 0}));
    EXPECT_EQ(Pair(strategy["adjusted_gross_profit"]), (std::vector<double>{(2 - std::sqrt(2.0)) * 140, kMax}));
    EXPECT_EQ(Pair(strategy["adjusted_gross_loss"]), (std::vector<double>{0, kFloatMax}));
    // These six values, like the fourteen below, are written with the reset value even for a run
    // that traded.
    EXPECT_EQ(Pair(strategy["not_computed_1"]), std::vector<double>(6, kMax));
    EXPECT_EQ(Pair(strategy["stddev_wins"]), (std::vector<double>{5, kMax}));
    EXPECT_EQ(Pair(strategy["not_computed_2"]), std::vector<double>(14, kMax));

    // The open position is not in the history: three closed long trades, no short ones.
    const QJsonArray firstSides = histories[0]["sides"].toArray();
    const QJsonArray longTrades = firstSides[0].toArray();
    ASSERT_EQ(longTrades.size(), 3);
    EXPECT_EQ(firstSides[1].toArray().size(), 0);
    for (int k = 0; k < 3; ++k) {
        const QJsonObject t = longTrades[k].toObject();
        // History entry k matches column position k because the one trade left out, the open one,
        // is the last.
        const auto col = [&](COptimizer::ENTradeColumn c) { return first.optimizer.GetTradeColumn(0, c).GetValue(k); };
        EXPECT_EQ(t["code"].toInt(), 1);
        // The padding is written as zeros, so equal runs can give files that are equal byte for
        // byte.
        EXPECT_EQ(t["pad1"].toInt(), 0);
        EXPECT_EQ(t["pad2"].toInt(), 0);
        EXPECT_EQ(t["enter_date"].toDouble(), col(COptimizer::TC_ENTER_DATE));
        EXPECT_EQ(t["exit_date"].toDouble(), col(COptimizer::TC_EXIT_DATE));
        EXPECT_EQ(t["enter_price"].toDouble(), col(COptimizer::TC_ENTER_PRICE));
        EXPECT_EQ(t["exit_price"].toDouble(), col(COptimizer::TC_EXIT_PRICE));
        // Stored as an integer in the file, while the column holds a double.
        EXPECT_EQ(t["quantity"].toInt(), col(COptimizer::TC_QUANTITY));
        EXPECT_EQ(t["run_up"].toDouble(), col(COptimizer::TC_RUN_UP));
        EXPECT_EQ(t["draw_down"].toDouble(), col(COptimizer::TC_DRAW_DOWN));
        EXPECT_EQ(t["enter_efficiency"].toDouble(), col(COptimizer::TC_ENTER_EFFICIENCY));
        EXPECT_EQ(t["exit_efficiency"].toDouble(), col(COptimizer::TC_EXIT_EFFICIENCY));
        EXPECT_EQ(t["total_efficiency"].toDouble(), col(COptimizer::TC_TOTAL_EFFICIENCY));
        EXPECT_EQ(t["return"].toDouble(), col(COptimizer::TC_RETURN));
        EXPECT_EQ(t["cum_return"].toDouble(), col(COptimizer::TC_CUM_RETURN));
        EXPECT_EQ(t["profit"].toDouble(), col(COptimizer::TC_PROFIT));
        EXPECT_EQ(t["cum_profit"].toDouble(), col(COptimizer::TC_CUM_PROFIT));
        EXPECT_EQ(t["fee"].toDouble(), col(COptimizer::TC_FEE));
    }

    // The reader finds the second strategy by name, past the first block's trades: one
    // short trade left by the target rule, stored as 212.
    const QJsonObject found = files["found"].toObject();
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(found["name"].toString(), "Second(5,20)");
    const QJsonArray shortTrades = found["sides"].toArray()[1].toArray();
    ASSERT_EQ(shortTrades.size(), 1);
    // The code is what proves the rule: leaving by formula on bar 7 would also be at 90 and give
    // the same profit.
    EXPECT_EQ(shortTrades[0]["code"].toInt(), 212);
    EXPECT_EQ(shortTrades[0]["quantity"].toInt(), 3);
    // (100 - 90) x 3 = 30. The trade leaves at the bar's price of 90, not at 92 where the target
    // is met, which would give 24.
    EXPECT_EQ(shortTrades[0]["profit"].toDouble(), 30);
    EXPECT_EQ(found["sides"].toArray()[0].toArray().size(), 0);

    // A run without trades: zero counts, empty history, the strategy record's reset values.
    const QJsonObject emptySummary = summaries[2].toObject();
    EXPECT_EQ(emptySummary["name"].toString(), "Empty");
    EXPECT_EQ(Pair(emptySummary["total_trades"]), (std::vector<double>{0, 0}));
    EXPECT_EQ(Pair(emptySummary["net_profit"]), (std::vector<double>{0, 0}));
    EXPECT_EQ(Pair(emptySummary["max_loss"]), (std::vector<double>{kMax, kMax}));
    EXPECT_EQ(histories[2]["sides"].toArray()[0].toArray().size(), 0);
    EXPECT_EQ(histories[2]["sides"].toArray()[1].toArray().size(), 0);
    const QJsonObject emptyStrategy = strategies[2].toObject();
    EXPECT_EQ(Pair(emptyStrategy["open_position"]), (std::vector<double>{0, 0}));
    EXPECT_EQ(Pair(emptyStrategy["adjusted_net_profit"]), (std::vector<double>{kMax, kMax}));
    EXPECT_EQ(Pair(emptyStrategy["adjusted_gross_loss"]), (std::vector<double>{kFloatMax, kFloatMax}));
    EXPECT_EQ(Pair(emptyStrategy["stddev_trades"]), (std::vector<double>{kMax, kMax}));
    // With no trades to divide by, the rate is shown as zero.
    EXPECT_EQ(none.optimizer.GetOptimizeResultInfo(ORCI_WIN_RATE), "0.00");
    EXPECT_EQ(none.optimizer.GetOptimizeResultInfo(ORCI_TRADES), "0(0/0)");
}

TEST(OptimizerResults, FilesThatCannotBeWritten)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    OptimizerOnBars run(PriceRows(kScenario));
    SetUpScenario(run);
    ASSERT_EQ(run.Run(1), 1);
    run.optimizer.SetPathChtUser(root.path());
    run.optimizer.SetChtTRNumber("0515");
    // A result folder that does not exist: nothing is written, nothing is reported.
    run.optimizer.WriteResultSummary("Missing", "A");
    // The writer must not create the folder either.
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Local0515/Result/Missing"));
    // A full name of 300 characters or more is not written either.
    QStringList segments;
    // 28 names of 10 characters with 27 separators make 307 characters, so the limit is passed
    // whatever the length of the temporary path.
    for (int i = 0; i < 28; ++i)
        segments << QString(10, u'd');
    // The folder is really made, so that a missing file below comes from the length of the name
    // and not from a missing folder.
    ASSERT_TRUE(QDir().mkpath(root.path() + "/Local0515/Result/" + segments.join('/')));
    run.optimizer.WriteResultSummary(segments.join('\\'), "A");
    EXPECT_FALSE(QFileInfo::exists(root.path() + "/Local0515/Result/" + segments.join('/') + "/OptimizeSummary.ors"));
    // The other files of a run are still written.
    const QString folder = ResultFolder(root, "Ok");
    run.optimizer.WriteResultStrategy("Ok", "A");
    // The size of exactly one record: the file has no header, and the failed writes before it left
    // nothing behind here.
    EXPECT_EQ(QFileInfo(folder + "/OptimizeStrategy.org").size(), tagOptResultStrategy::kFileSize);
    run.optimizer.WriteResultSummary("Ok", "A");
    // The strategy went first this time, so neither of these two files depends on the other being
    // there.
    EXPECT_EQ(QFileInfo(folder + "/OptimizeSummary.ors").size(), tagOptimizeSummary::kFileSize);
}
