// Optimizer runs per second: a grid of parameter combinations of a moving-average crossing
// strategy, each combination one back test, shared out to 1 or 2 worker threads that each
// hold their own copy of the optimizer, as the optimizer dialog's workers do.
#include "BenchCases.h"
#include "BenchSupport.h"
#include "Fixtures.h"

#include "FormulaCalc/Optimizer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kOptimizerBars = 2000;

// The fast and slow periods of each run: the fast period varies quickest.
std::vector<std::pair<int, int>> Grid(int runs)
{
    const int fastCount = runs >= 400 ? 20 : 4;
    std::vector<std::pair<int, int>> grid;
    for (int k = 0; k < runs; ++k)
        grid.emplace_back(2 + k % fastCount, 30 + 2 * (k / fastCount));
    return grid;
}

COptimizer Strategy()
{
    COptimizer optimizer;
    optimizer.SetPacketMemory(&FixtureStore(kOptimizerBars), 0);
    optimizer.m_nDataCount = kOptimizerBars;
    optimizer.m_nPeriodType = PPT_MINUTE;
    optimizer.m_OptimizeSetup.TradePosition = 2;
    optimizer.m_OptimizePayoff.MaxStoploss = 1;
    optimizer.m_OptimizePayoff.MaxStoploss1 = 2;
    tagOptimizeLogic& logic = optimizer.m_OptimizeLogic;
    logic.nParamCount = 2;
    logic.FuncParam[0].strName = QStringLiteral("fast");
    logic.FuncParam[1].strName = QStringLiteral("slow");
    const QString up = QStringLiteral("CROSSUP(SMA(C, fast), SMA(C, slow))");
    const QString down = QStringLiteral("CROSSDOWN(SMA(C, fast), SMA(C, slow))");
    logic.Formula[0].strFormula = up;
    logic.Formula[1].strFormula = down;
    logic.Formula[2].strFormula = down;
    logic.Formula[3].strFormula = up;
    return optimizer;
}

// Runs the whole grid over `workers` threads; the net profit of every run, in grid order.
std::vector<double> RunGrid(const COptimizer& strategy, const std::vector<std::pair<int, int>>& grid, int workers)
{
    std::vector<double> profits(grid.size(), 0.0);
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        COptimizer optimizer(strategy);
        for (std::size_t k = next++; k < grid.size(); k = next++) {
            optimizer.m_OptimizeLogic.FuncParam[0].dValue = grid[k].first;
            optimizer.m_OptimizeLogic.FuncParam[1].dValue = grid[k].second;
            if (!optimizer.CalcOptimize(0, 0)) {
                profits[k] = -1.0;
                continue;
            }
            optimizer.CalcPreResults(1);
            profits[k] = optimizer.m_dNetProfit;
        }
    };
    std::vector<std::thread> threads;
    for (int w = 0; w < workers; ++w)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    return profits;
}

void Optimize(benchmark::State& state, const std::string& key, int runs, int workers)
{
    const COptimizer strategy = Strategy();
    const std::vector<std::pair<int, int>> grid = Grid(runs);
    const std::vector<double> profits = RunGrid(strategy, grid, workers);
    if (!MatchesReference(state, key, profits.data(), static_cast<int>(profits.size()), 0))
        return;
    Measure measure(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(RunGrid(strategy, grid, workers));
    measure.Finish(static_cast<double>(kOptimizerBars) * runs, "per_bar_run");
    state.counters["runs_per_second"] =
            benchmark::Counter(static_cast<double>(runs) * static_cast<double>(state.iterations()),
                               benchmark::Counter::kIsRate);
}

// Seconds taken by one optimization of the grid over `workers` threads.
double GridSeconds(const COptimizer& strategy, const std::vector<std::pair<int, int>>& grid, int workers)
{
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(RunGrid(strategy, grid, workers));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// One worker and two in turn, every iteration both, so that both see the same machine. As
// LibraryBench takes the best of its runs, `two_over_one` is the fastest one-worker grid over
// the fastest two-worker grid: a run slowed by another process on the shared machine (a
// worker's core taken away for a while) drops out instead of moving the figure.
// `median_of_pairs` is the median of the pairs' ratios, for comparison.
void OptimizeInTurn(benchmark::State& state, const std::string& key, int runs)
{
    const COptimizer strategy = Strategy();
    const std::vector<std::pair<int, int>> grid = Grid(runs);
    if (!MatchesReference(state, key, RunGrid(strategy, grid, 2).data(), runs, 0))
        return;
    std::vector<double> ratios;
    double bestOne = 0.0;
    double bestTwo = 0.0;
    for (auto _ : state) {
        const double one = GridSeconds(strategy, grid, 1);
        const double two = GridSeconds(strategy, grid, 2);
        bestOne = ratios.empty() ? one : std::min(bestOne, one);
        bestTwo = ratios.empty() ? two : std::min(bestTwo, two);
        ratios.push_back(one / two);
    }
    if (ratios.empty())
        return;
    std::sort(ratios.begin(), ratios.end());
    const std::size_t half = ratios.size() / 2;
    state.counters["two_over_one"] = bestOne / bestTwo;
    state.counters["median_of_pairs"] = ratios.size() % 2 ? ratios[half] : (ratios[half - 1] + ratios[half]) / 2.0;
    state.counters["pairs"] = static_cast<double>(ratios.size());
}

} // namespace

void RegisterOptimizerBenchmarks()
{
    for (int runs : {20, 400, 1000}) {
        const std::string key = "Optimizer/grid:" + std::to_string(runs) + "/bars:" + std::to_string(kOptimizerBars);
        for (int workers : {1, 2}) {
            AddBench(key + "/workers:" + std::to_string(workers),
                     [key, runs, workers](benchmark::State& s, const std::string&) { Optimize(s, key, runs, workers); })
                    ->Unit(benchmark::kMillisecond)
                    ->UseRealTime();
        }
        benchmark::internal::Benchmark* inTurn =
                AddBench(key + "/in_turn",
                         [key, runs](benchmark::State& s, const std::string&) { OptimizeInTurn(s, key, runs); });
        inTurn->Unit(benchmark::kMillisecond)->UseRealTime();
        // Enough pairs for a median that one disturbed pair does not move.
        if (!Options().smoke && !Options().writeReferences)
            inTurn->Iterations(runs >= 400 ? 15 : 5);
    }
}
