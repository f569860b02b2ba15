// Runs of the optimizer as its callers make them: combined strategies, future bars,
// parameter grids, and worker threads that share nothing while the chart's data grows.
#include "OptimizerFixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <thread>
#include <tuple>

namespace {

// The positions of a series holding a signal.
std::vector<int> SignalBars(const CPacket& series)
{
    std::vector<int> bars;
    for (int i = std::max(series.GetStartIndex(), 0); i < series.GetPacketSize(); ++i)
        if (series.GetValue(i) != 0 && series.GetValue(i) != E)
            bars.push_back(i);
    return bars;
}

} // namespace

TEST(OptimizerRun, CombinedStrategiesAndMissingData)
{
    const std::vector<double> prices(12, 100.0);
    for (const auto& [andOr, expected] : std::vector<std::pair<int, std::vector<int>>>{
                 {1, {3, 5}},        // AND
                 {0, {1, 3, 5, 7}},  // OR
         }) {
        OptimizerOnBars run(PriceRows(prices));
        run.optimizer.m_OptimizeLogic.nUseAndOr = andOr;
        run.SetFormulas(BarsFormula({1, 3, 5}), BarsFormula({9}));
        ASSERT_EQ(run.optimizer.CalcOptimize(1, 1), 1);
        run.SetFormulas(BarsFormula({3, 5, 7}), BarsFormula({10}));
        ASSERT_EQ(run.optimizer.CalcOptimize(1, 0), 1);
        EXPECT_EQ(SignalBars(run.optimizer.GetSignalPacket(0)), expected) << andOr;

        // A part without data returns 0 and leaves the series of the parts before it.
        run.optimizer.m_nDataCount = 0;
        run.SetFormulas(BarsFormula({2}), BarsFormula({4}));
        EXPECT_EQ(run.optimizer.CalcOptimize(1, 0), 0);
        EXPECT_EQ(SignalBars(run.optimizer.GetSignalPacket(0)), expected) << andOr;
        run.optimizer.m_nDataCount = 12;
        run.optimizer.CalcPreResults(1);
        EXPECT_EQ(run.Trades(0).front().enterBar, expected.front()) << andOr;
    }
}

// The open-interest store reaches the formulas only on domestic futures and options
// markets; the trading-amount store always.
TEST(OptimizerRun, StoresByMarket)
{
    const auto rows = PriceRows(std::vector<double>(8, 100.0));
    std::vector<std::vector<double>> side = rows;
    for (std::size_t i = 0; i < side.size(); ++i)
        side[i][4] = i == 2 ? 60 : 40; // the close column carries the values
    const std::unique_ptr<CPacketMemory> extra = MakeStore(side);
    for (const auto& [formula, market, bars] : std::vector<std::tuple<const char*, int, std::vector<int>>>{
                 {"oi > 50", 14, {2}},
                 {"openinterest > 50", 1007, {2}},
                 {"oi > 50", 0, {}},
                 {"amount > 50", 0, {2}},
         }) {
        OptimizerOnBars run(rows);
        run.optimizer.m_nMarketCode = market;
        run.optimizer.SetPacketMemory(extra.get(), 3);
        run.optimizer.SetPacketMemory(extra.get(), 4);
        run.SetFormulas(formula, BarsFormula({6}));
        ASSERT_EQ(run.Run(1), 1);
        EXPECT_EQ(SignalBars(run.optimizer.GetSignalPacket(0)), bars) << formula << " " << market;
    }
}

TEST(OptimizerRun, FutureBarsExtendTheSignalsOnly)
{
    OptimizerOnBars run(PriceRows({100, 101, 102, 103, 104, 105}));
    run.optimizer.m_nFutureCount = 3;
    // The future bars repeat the last bar; an entry there is never walked.
    run.SetFormulas("barindex()>=4", "barindex()==8");
    ASSERT_EQ(run.Run(1), 1);
    EXPECT_EQ(run.optimizer.GetSignalPacket(0).GetPacketSize(), 9);
    EXPECT_EQ(run.optimizer.GetSignalPacket(0).GetValue(8), 1);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{4, -1, 0}}));
    // The chart's own data is not extended.
    EXPECT_EQ(run.store->GetPacketSize(), 6);
    EXPECT_EQ(run.optimizer.m_OptimizeStrategy.dOpenProfit[0], 1 * (105 - 104) * std::trunc(10000000 / 104.0));
}

TEST(OptimizerRun, LastBarBeyondTheData)
{
    // A caller's last bar past the data walks the bars there are, and values the open trade
    // from the data's last close.
    OptimizerOnBars run(PriceRows({100, 101, 102, 103, 104, 105}));
    run.optimizer.m_nLastIndex = INT_MAX - 1;
    run.optimizer.m_OptimizeSetup.InvestFundType = 2;
    run.optimizer.m_OptimizeSetup.InvestFund3 = 1;
    run.SetFormulas(BarsFormula({2}), BarsFormula({}));
    ASSERT_EQ(run.Run(1), 1);
    EXPECT_EQ(run.Trades(0), (std::vector<TakenTrade>{{2, -1, 0}}));
    EXPECT_EQ(AllPositions(run.optimizer.GetTradeColumn(0, COptimizer::TC_RUN_UP)), (Values{3}));
    EXPECT_EQ(run.optimizer.m_OptimizeStrategy.dOpenProfit[0], 3);
}

TEST(OptimizerRun, FormulasThatFailGiveNoTrades)
{
    OptimizerOnBars run(PriceRows(std::vector<double>(10, 100.0)));
    run.SetFormulas("nosuchfunction(c)", BarsFormula({5}));
    ASSERT_EQ(run.Run(1), 1);
    EXPECT_TRUE(run.Trades(0).empty());
    EXPECT_EQ(run.optimizer.GetOptimizeResultInfo(ORCI_TRADES), "0(0/0)");
}

namespace {

// One optimization as a dialog's worker runs it: every combination of the two parameters,
// results appended to the worker's own folder.
void RunGrid(COptimizer& optimizer, const QString& folder)
{
    for (int fast : {3, 5}) {
        for (int slow : {10, 20, 30}) {
            tagOptimizeLogic& logic = optimizer.m_OptimizeLogic;
            logic.FuncParam[0].dValue = fast;
            logic.FuncParam[1].dValue = slow;
            if (!optimizer.CalcOptimize(0, 0))
                continue;
            optimizer.CalcPreResults(1);
            const QString name = QStringLiteral("Cross(%1,%2)").arg(fast).arg(slow);
            optimizer.WriteResultSummary(folder, name);
            optimizer.WriteResultHistorys(folder, name);
            optimizer.WriteResultStrategy(folder, name);
        }
    }
}

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Two workers run the same grid at once while the chart's store keeps taking real-time bars
// (growing its columns to new storage); each worker reads its own snapshot, so both write the
// same bytes as a run made before any bar arrived.
TEST(OptimizerRun, WorkerThreadsShareNothing)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const auto rows = RandomWalkRows(1500, 99);
    OptimizerOnBars chart(rows);
    COptimizer& base = chart.optimizer;
    base.SetPathChtUser(root.path());
    base.SetChtTRNumber("0515");
    base.m_OptimizeSetup.TradePosition = 2;
    base.m_OptimizePayoff.MaxStoploss = 1;
    base.m_OptimizePayoff.MaxStoploss1 = 2;
    tagOptimizeLogic& logic = base.m_OptimizeLogic;
    logic.nParamCount = 2;
    logic.FuncParam[0].strName = "fast";
    logic.FuncParam[1].strName = "slow";
    chart.SetFormulas("crossup(sum(c,fast)/fast,sum(c,slow)/slow)", "crossdown(sum(c,fast)/fast,sum(c,slow)/slow)",
                      "crossdown(sum(c,fast)/fast,sum(c,slow)/slow)", "crossup(sum(c,fast)/fast,sum(c,slow)/slow)");
    for (const char* folder : {"Baseline", "WorkerA", "WorkerB"})
        QDir().mkpath(root.path() + "/Local0515/Result/" + folder);

    COptimizer baseline(base);
    RunGrid(baseline, "Baseline");

    COptimizer first(base);
    COptimizer second(base);
    std::atomic<int> running{2};
    std::thread a([&] {
        RunGrid(first, "WorkerA");
        --running;
    });
    std::thread b([&] {
        RunGrid(second, "WorkerB");
        --running;
    });
    // Real-time bars keep arriving on this thread meanwhile.
    tagPacketCoreData bar = chart.store->GetLastBasic();
    while (running > 0 && chart.store->GetPacketSize() < 200000) {
        bar.dClose += 0.5;
        chart.store->AddBasic(bar);
    }
    a.join();
    b.join();

    const QString result = root.path() + "/Local0515/Result/";
    for (const char* file : {"OptimizeSummary.ors", "OptimizeStrategy.org", "OptimizeHistory.oth"}) {
        const QByteArray expected = FileBytes(result + "Baseline/" + file);
        EXPECT_EQ(FileBytes(result + "WorkerA/" + file), expected) << file;
        EXPECT_EQ(FileBytes(result + "WorkerB/" + file), expected) << file;
    }
    // Six runs, each with trades of its own parameters.
    const QByteArray summaries = FileBytes(result + "Baseline/OptimizeSummary.ors");
    ASSERT_EQ(summaries.size(), 6 * tagOptimizeSummary::kFileSize);
    for (int k = 1; k < 6; ++k)
        EXPECT_NE(summaries.mid(k * 488 + 200, 288), summaries.mid(200, 288)) << k;
    EXPECT_GT(FileBytes(result + "Baseline/OptimizeHistory.oth").size(), 6 * 208 + 60 * 128);
}
