// A full redraw of the chart area against the same primitives drawn directly: the pane's
// draw of 10,000 candles (and of 100 and 1,000) with volume and five indicators, and what
// that draw painted, recorded once and drawn again with QPainter on a picture of the same
// size.
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"
#include "PaintReplay.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/GlobalMemDC.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <map>
#include <memory>
#include <vector>

namespace {

struct Recorded {
    QList<PaintRecord> records;
    QImage picture; // the pane's own picture of the same draw
};

// Kept to the end of the cases (ReleaseRecordings): fonts and pens may not outlive the
// application object.
std::map<int, std::unique_ptr<const Recorded>>& Recordings()
{
    static std::map<int, std::unique_ptr<const Recorded>> recordings;
    return recordings;
}

const Recorded& Recording(int view)
{
    std::unique_ptr<const Recorded>& recorded = Recordings()[view];
    if (!recorded) {
        auto r = std::make_unique<Recorded>();
        ChartFixture& chart = PaintChart(view);
        r->records = RecordPaneDraw(*chart.Chain().GetBasicBlock());
        chart.Pane().DrawBasicBlock(ENDataParsingType(0));
        r->picture = chart.Chain().GetMemDC()->GetMemDCHBitmap()->copy();
        recorded = std::move(r);
    }
    return *recorded;
}

void Report(benchmark::State& state)
{
    ChartFixture& chart = PaintChart(int(state.range(0)));
    state.counters["per_bar"] = benchmark::Counter(double(chart.Pane().GetPacketViewSize()),
                                                   benchmark::Counter::kIsIterationInvariantRate
                                                       | benchmark::Counter::kInvert);
    state.counters["bars"] = chart.Pane().GetPacketViewSize();
    state.counters["indicator_objects"] = chart.IndicatorObjects();
}

// Every draw of the case a full one: each tells the window so.
bool CheckChart(benchmark::State& state, ChartFixture& chart)
{
    if (chart.IndicatorObjects() != 4) {
        ReportFailure(state, "an indicator was not added");
        return false;
    }
    return true;
}

void FullRedraw(benchmark::State& state)
{
    ChartFixture& chart = PaintChart(int(state.range(0)));
    if (!CheckChart(state, chart))
        return;
    ChartAreaWindow& window = chart.Host().Window();
    window.messages.clear();
    for (auto _ : state)
        chart.Chain().DrawBlockChain(ENDataParsingType(0));
    if (window.Count(WM_CHART_DATATRACE_SHOW) != int(state.iterations()))
        ReportFailure(state, "a redraw did not draw");
    window.messages.clear();
    SavePicture(*chart.Chain().GetMemDC()->GetMemDCHBitmap(), QStringLiteral("FullRedraw-bars-%1").arg(state.range(0)));
    Report(state);
}

void RecordedPrimitives(benchmark::State& state)
{
    const Recorded& recorded = Recording(int(state.range(0)));
    if (!CheckChart(state, PaintChart(int(state.range(0)))))
        return;
    QImage picture(recorded.picture.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&picture);
        ReplayRecords(recorded.records, painter);
    }
    Report(state);
    state.counters["records"] = double(recorded.records.size());
    // How closely the replay shows the pane's picture (1: every pixel).
    const double equal = EqualPixelShare(picture, recorded.picture);
    state.counters["equal_pixels"] = equal;
    if (recorded.records.isEmpty() || equal < 0.99)
        ReportFailure(state, "the primitives drawn directly do not show the pane's picture");
}

// Both in turn, so that a busy spell of the machine weighs on both alike: x_direct is the
// fastest redraw over the fastest direct drawing.
void RedrawOverDirect(benchmark::State& state)
{
    const Recorded& recorded = Recording(int(state.range(0)));
    ChartFixture& chart = PaintChart(int(state.range(0)));
    QImage picture(recorded.picture.size(), QImage::Format_RGB32);
    TimeInTurn(
        state, "x_direct", [&] { chart.Chain().DrawBlockChain(ENDataParsingType(0)); },
        [&] {
            QPainter painter(&picture);
            ReplayRecords(recorded.records, painter);
        });
}

} // namespace

void ReleaseRecordings()
{
    Recordings().clear();
}

void RegisterRedrawBenchmarks()
{
    const bool smoke = BenchOptions().smoke;
    auto* full = benchmark::RegisterBenchmark("Paint/FullRedraw", FullRedraw);
    // The whole store of 100,000 bars is drawn in full only (its recording would hold a
    // primitive for every bar).
    full->ArgName("bars")->Arg(kDensePaintStoreBars);
    for (auto* b : {full,
                    benchmark::RegisterBenchmark("Paint/RecordedPrimitives", RecordedPrimitives),
                    benchmark::RegisterBenchmark("Paint/RedrawOverDirect", RedrawOverDirect)}) {
        b->ArgName("bars")->Arg(10000)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
}
