// One-bar scrolls and zoom steps of the chart area over a large store, at views of 100,
// 1,000 and 10,000 bars: each step is drawn in full, so its cost should follow the bars in
// view and not the bars in the store.
#include "BenchOptions.h"
#include "ChartFixture.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/WinScroll.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The store: 1e6 bars, 30,000 in the smoke run.
int StoreBars()
{
    return BenchOptions().smoke ? 30000 : 1000000;
}

ChartFixture& StoreChart()
{
    return SharedChart(StoreBars(), 1000);
}

// The view starts in the middle of the store, away from both ends.
void ShowMiddle(int view)
{
    StoreChart().ShowBars(StoreBars() / 2 - view / 2, view);
}

void PerBar(benchmark::State& state, int view)
{
    state.counters["per_bar"] = benchmark::Counter(double(view), benchmark::Counter::kIsIterationInvariantRate
                                                                     | benchmark::Counter::kInvert);
    state.counters["store"] = StoreBars();
}

// Right and left in turn, one bar each, drawn.
void ScrollOneBar(benchmark::State& state)
{
    const int view = int(state.range(0));
    ShowMiddle(view);
    CBlockChain& chain = StoreChart().Chain();
    bool right = true;
    for (auto _ : state) {
        chain.OnHScroll(right ? SB_LINERIGHT : SB_LINELEFT, 0, 0);
        right = !right;
    }
    if (StoreChart().Pane().GetPacketViewSize() != view)
        state.SkipWithError("the view changed while scrolling");
    PerBar(state, view);
}

// One zoom step in or out (in turn) from the view, drawn; the view is set again untimed.
void ZoomStep(benchmark::State& state)
{
    const int view = int(state.range(0));
    CBlockChain& chain = StoreChart().Chain();
    bool in = true;
    for (auto _ : state) {
        state.PauseTiming();
        ShowMiddle(view);
        state.ResumeTiming();
        chain.OnZoomChange(in ? 1 : -1, 0, -1, 1, 0);
        in = !in;
    }
    PerBar(state, view);
}

} // namespace

void RegisterScrollZoomBenchmarks()
{
    const bool smoke = BenchOptions().smoke;
    for (auto* b : {benchmark::RegisterBenchmark("Scroll/OneBar", ScrollOneBar),
                    benchmark::RegisterBenchmark("Zoom/OneStep", ZoomStep)}) {
        b->ArgName("view")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
}
