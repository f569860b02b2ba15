// The special charts as screen 0502 shows them: the chart turned into a Renko or a
// point-and-figure chart (the chart-type page's path, ChangePriceKindType, then its series
// built and the view fitted to its newest elements), 1,000 elements in view, drawn in full
// beside the reference chart's full redraw of 1,000 bars.
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"

#include "ChartKernel/GlobalMemDC.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <map>
#include <memory>

namespace {

constexpr int kElementsInView = 1000;

struct SpecialChart {
    std::unique_ptr<ChartFixture> chart;
    int elements = 0;
};

// One chart per kind, made on first use: `bars` bars of the fixture's walk turned into the
// kind, its newest elements in view.
std::map<int, SpecialChart>& SpecialCharts()
{
    static std::map<int, SpecialChart> charts;
    return charts;
}

SpecialChart& Special(int kind, int bars)
{
    SpecialChart& special = SpecialCharts()[kind];
    if (!special.chart) {
        special.chart = std::make_unique<ChartFixture>(bars, std::min(bars, 10000), 1600, 900, false);
        CBasicBlock& pane = special.chart->Pane();
        CBlockChain& chain = special.chart->Chain();
        // The special series' packet, as the chart window makes it with its others.
        pane.CreatePacketType(ENPacketMemoryType(7), PST_OHLCV_EXTRA);
        pane.ChangePriceKindType(ENPriceKindType(kind));
        chain.InitPacketSize(-1, 0);
        pane.Calculate();
        // As the chart window fits a special chart's view: its own series counts the bars.
        const int own = pane.GetPacketTotSize(ENPacketMemoryType(7), PDT_CLOSE);
        special.elements = own;
        const int view = std::min(own, kElementsInView);
        chain.InitPacketSize(own, 0);
        pane.SetStartIndex(own - view);
        pane.SetEndIndex(own - 1);
        pane.SetPacketViewSize(view);
        chain.SetShowAllStatus(view == own ? 1 : 0);
        pane.SetFullSizeStatus(view == own ? 1 : 0);
        chain.OnZoomChange(2, view, own - view, 0, 0);
        chain.CalcEquiXWidthSize(pane.GetPacketViewSize());
        chain.DrawBlockChain(DPT_WHOLE);
    }
    return special;
}


void SpecialRedraw(benchmark::State& state, int kind, int bars, const char* name)
{
    SpecialChart& special = Special(kind, bars);
    CBasicBlock& pane = special.chart->Pane();
    state.counters["elements"] = special.elements;
    state.counters["in_view"] = pane.GetPacketViewSize();
    if (!pane.IsAnalysisChart() || pane.GetPacketViewSize() < kElementsInView) {
        ReportFailure(state, "the special chart has fewer elements in view than it should");
        return;
    }
    CBlockChain& chain = special.chart->Chain();
    TimeInTurn(
        state, "x_reference", [&] { chain.DrawBlockChain(DPT_WHOLE); },
        [&] { DrawReferenceFullRedraw(kElementsInView); });
    SavePicture(*chain.GetMemDC()->GetMemDCHBitmap(), QString::fromLatin1(name));
}

} // namespace

void ReleaseSpecialCharts()
{
    SpecialCharts().clear();
}

void RegisterSpecialBenchmarks()
{
    const bool smoke = BenchOptions().smoke;
    // Renko (13) and point and figure (11) at the kinds' own automatic amounts, over enough
    // bars of the walk for more than 1,000 elements.
    auto* renko = benchmark::RegisterBenchmark("Special/Renko", [](benchmark::State& state) {
        SpecialRedraw(state, 13, 150000, "Special-Renko");
    });
    auto* pnf = benchmark::RegisterBenchmark("Special/PointAndFigure", [](benchmark::State& state) {
        SpecialRedraw(state, 11, 80000, "Special-PointAndFigure");
    });
    for (auto* b : {renko, pnf}) {
        b->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
}
