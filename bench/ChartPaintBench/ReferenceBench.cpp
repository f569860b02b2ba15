// The chart area's full redraw beside the same chart drawn the straightforward way with
// QPainter (ReferenceChart), every bar drawn, and beside its per-pixel-column form (also at
// 100,000 bars in view).
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"
#include "ReferenceChart.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/GlobalMemDC.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <memory>

namespace {

const ReferenceSeries& Series()
{
    // The walk of the largest store: the smaller stores' bars are its first ones.
    static const ReferenceSeries series = MakeReferenceSeries(kDensePaintStoreBars);
    return series;
}

// The engine's picture size and its label font, from the chart's memory DC.
struct ReferenceSetup {
    QImage picture;
    std::unique_ptr<ReferenceChart> chart;
};

// Kept to the end of the cases (ReleaseReference): fonts may not outlive the application
// object.
std::unique_ptr<ReferenceSetup>& SetupHolder()
{
    static std::unique_ptr<ReferenceSetup> setup;
    return setup;
}

ReferenceSetup& Setup()
{
    std::unique_ptr<ReferenceSetup>& setup = SetupHolder();
    if (!setup) {
        setup = std::make_unique<ReferenceSetup>();
        ChartFixture& chart = PaintChart(100);
        CGlobalMemDC* memDC = chart.Chain().GetMemDC();
        setup->picture = QImage(memDC->GetMemDCHBitmap()->size(), QImage::Format_RGB32);
        setup->chart = std::make_unique<ReferenceChart>(Series(), memDC->GetDibCDC()->font());
    }
    return *setup;
}

void DrawReference(int view, bool perColumn)
{
    ReferenceSetup& setup = Setup();
    setup.chart->Draw(setup.picture, PaintStoreBars(view) - view, view, perColumn);
}

void Reference(benchmark::State& state, bool perColumn)
{
    const int view = int(state.range(0));
    for (auto _ : state)
        DrawReference(view, perColumn);
    SavePicture(Setup().picture, QStringLiteral("Reference%1-bars-%2").arg(perColumn ? "PerColumn" : "").arg(view));
    state.counters["per_bar"] = benchmark::Counter(double(view), benchmark::Counter::kIsIterationInvariantRate
                                                                      | benchmark::Counter::kInvert);
}

void ReferenceEveryBar(benchmark::State& state)
{
    Reference(state, false);
}

void ReferencePerColumn(benchmark::State& state)
{
    Reference(state, true);
}

// The full redraw against both references in turn: x_reference against every bar drawn,
// x_per_column against the per-column form.
void RedrawOver(benchmark::State& state, bool perColumn)
{
    const int view = int(state.range(0));
    ChartFixture& chart = PaintChart(view);
    Setup();
    TimeInTurn(
        state, perColumn ? "x_per_column" : "x_reference",
        [&] { chart.Chain().DrawBlockChain(ENDataParsingType(0)); }, [&] { DrawReference(view, perColumn); });
}

void RedrawOverReference(benchmark::State& state)
{
    RedrawOver(state, false);
}

void RedrawOverPerColumn(benchmark::State& state)
{
    RedrawOver(state, true);
}

} // namespace

void DrawReferenceFullRedraw(int view)
{
    DrawReference(view, false);
}

void ReleaseReference()
{
    SetupHolder().reset();
}

void RegisterReferenceBenchmarks()
{
    const bool smoke = BenchOptions().smoke;
    // Every bar drawn is the reference of the sparser views only; the per-column form is also
    // drawn over the whole store of 100,000 bars.
    const struct {
        benchmark::internal::Benchmark* bench;
        bool dense;
    } cases[] = {{benchmark::RegisterBenchmark("Paint/Reference", ReferenceEveryBar), false},
                 {benchmark::RegisterBenchmark("Paint/ReferencePerColumn", ReferencePerColumn), true},
                 {benchmark::RegisterBenchmark("Paint/RedrawOverReference", RedrawOverReference), false},
                 {benchmark::RegisterBenchmark("Paint/RedrawOverPerColumn", RedrawOverPerColumn), true}};
    for (const auto& c : cases) {
        c.bench->ArgName("bars");
        if (c.dense)
            c.bench->Arg(kDensePaintStoreBars);
        c.bench->Arg(10000)->Arg(1000)->Arg(100)->Unit(benchmark::kMillisecond);
        if (smoke)
            c.bench->Iterations(1);
    }
}
