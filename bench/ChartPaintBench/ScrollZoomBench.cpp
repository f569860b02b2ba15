// One-bar scrolls and zoom steps of the chart area over a large store, at views of 100,
// 1,000 and 10,000 bars: each step is drawn in full, so its cost should follow the bars in
// view and not the bars in the store.
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "platform/WinScroll.h"

#include "ChartKernel/GlobalMemDC.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// The large store: 1e6 bars, 30,000 in the smoke run; the small one is the redraw's chart.
constexpr int kSmallStore = 20000;
int LargeStore()
{
    return BenchOptions().smoke ? 30000 : 1000000;
}

// The chart of the case's store, its view in the middle of the store, away from both ends.
ChartFixture& ShowMiddle(int store, int view)
{
    ChartFixture& chart = SharedChart(store);
    chart.ShowBars(store / 2 - view / 2, view);
    return chart;
}

int Store(const benchmark::State& state)
{
    return state.range(1) == 0 ? kSmallStore : LargeStore();
}

void PerBar(benchmark::State& state, int view)
{
    state.counters["per_bar"] = benchmark::Counter(double(view), benchmark::Counter::kIsIterationInvariantRate
                                                                     | benchmark::Counter::kInvert);
    state.counters["store"] = Store(state);
}

// Right and left in turn, one bar each, drawn.
void ScrollOneBar(benchmark::State& state)
{
    const int view = int(state.range(0));
    ChartFixture& chart = ShowMiddle(Store(state), view);
    CBlockChain& chain = chart.Chain();
    const int first = chart.Pane().GetStartIndex();
    bool right = true;
    for (auto _ : state) {
        chain.OnHScroll(right ? SB_LINERIGHT : SB_LINELEFT, 0, 0);
        right = !right;
    }
    // An odd number of steps ends one bar right of where it began.
    if (chart.Pane().GetPacketViewSize() != view
        || chart.Pane().GetStartIndex() != first + int(state.iterations() % 2))
        ReportFailure(state, "the scrolls did not move the view by one bar");
    SavePicture(*chain.GetMemDC()->GetMemDCHBitmap(),
                QStringLiteral("Scroll-view-%1-large-%2").arg(view).arg(state.range(1)));
    PerBar(state, view);
}

// One zoom step in or out (in turn) from the view, drawn; the view is set again untimed.
void ZoomStep(benchmark::State& state)
{
    const int view = int(state.range(0));
    const int store = Store(state);
    CBlockChain& chain = SharedChart(store).Chain();
    bool in = true;
    for (auto _ : state) {
        state.PauseTiming();
        ShowMiddle(store, view);
        state.ResumeTiming();
        if (chain.OnZoomChange(in ? 1 : -1, 0, -1, 1, 0) != 1 || SharedChart(store).Pane().GetPacketViewSize() == view)
            ReportFailure(state, "a zoom step did not change the view");
        in = !in;
    }
    PerBar(state, view);
}

// A step over the 1e6-bar store beside the reference chart's full redraw of as many bars, in
// turn: x_reference is the fastest step over the fastest reference drawing.
void ScrollOverReference(benchmark::State& state)
{
    const int view = int(state.range(0));
    ChartFixture& chart = ShowMiddle(LargeStore(), view);
    CBlockChain& chain = chart.Chain();
    bool right = true;
    TimeInTurn(
        state, "x_reference",
        [&] {
            chain.OnHScroll(right ? SB_LINERIGHT : SB_LINELEFT, 0, 0);
            right = !right;
        },
        [&] { DrawReferenceFullRedraw(view); });
}

void ZoomOverReference(benchmark::State& state)
{
    const int view = int(state.range(0));
    const int store = LargeStore();
    CBlockChain& chain = SharedChart(store).Chain();
    bool in = true;
    TimeInTurn(
        state, "x_reference",
        [&] {
            chain.OnZoomChange(in ? 1 : -1, 0, -1, 1, 0);
            in = !in;
        },
        [&] { DrawReferenceFullRedraw(view); },
        // The view set again before each step, untimed.
        [&] { ShowMiddle(store, view); });
}

} // namespace

void RegisterScrollZoomBenchmarks()
{
    const bool smoke = BenchOptions().smoke;
    for (auto* b : {benchmark::RegisterBenchmark("Scroll/OneBar", ScrollOneBar),
                    benchmark::RegisterBenchmark("Zoom/OneStep", ZoomStep)}) {
        // large 1: the 1e6-bar store; large 0: 20,000 bars, to show that the store's size
        // does not weigh.
        b->ArgNames({"view", "large"})->ArgsProduct({{100, 1000, 10000}, {1, 0}})->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
    for (auto* b : {benchmark::RegisterBenchmark("Scroll/OneBarOverReference", ScrollOverReference),
                    benchmark::RegisterBenchmark("Zoom/OneStepOverReference", ZoomOverReference)}) {
        b->ArgName("view")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
}
