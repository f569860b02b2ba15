// The special charts as screen 0502 shows them: the chart turned into a Renko or a
// point-and-figure chart (the chart-type page's path, ChangePriceKindType, then its series
// built and the view fitted to its newest elements), 1,000 elements in view, drawn in full
// beside the reference chart's full redraw of 1,000 bars. And a live tick on the newest bar
// of each chart of elements over 10,000 bars (the series built again, its indicators and the
// drawing that follows) beside that chart's full redraw; the series a tick leaves is a full
// build's; with the sample's price moving averages over the elements as well (their region
// box over the newest elements on, as the sample defines them), every element in view or,
// with fixed-width columns (the chart property's bar sizing), the newest three quarters.
#include "BenchOptions.h"
#include "ChartFixture.h"
#include "InTurn.h"

#include "BuildPaths.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ChartWindowSurface.h"

#include "ChartKernel/GlobalMemDC.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kElementsInView = 1000;

struct SpecialChart {
    std::unique_ptr<ChartFixture> chart;
    int elements = 0;
    int averages = 0;
};

// One chart per kind, number of bars, indicators and column layout, made on first use: `bars`
// bars of the fixture's walk turned into the kind, its newest elements in view; with
// `averages`, the sample's price moving averages added over the elements as the indicator
// menu adds them; with `fixedColumns`, columns of the pane's fixed width over the newest three
// quarters of the elements (at most 1,000).
std::map<std::tuple<int, int, bool, bool>, SpecialChart>& SpecialCharts()
{
    static std::map<std::tuple<int, int, bool, bool>, SpecialChart> charts;
    return charts;
}

SpecialChart& Special(int kind, int bars, bool averages = false, bool fixedColumns = false)
{
    SpecialChart& special = SpecialCharts()[{kind, bars, averages, fixedColumns}];
    if (!special.chart) {
        special.chart = std::make_unique<ChartFixture>(
            bars, std::min(bars, 10000), 1600, 900, false,
            averages ? RootFile(QStringLiteral("sample/Data/Chart")) : QString());
        CBasicBlock& pane = special.chart->Pane();
        CBlockChain& chain = special.chart->Chain();
        if (fixedColumns)
            pane.SetEquiWidthType(1);
        // The special series' packet, as the chart window makes it with its others.
        pane.CreatePacketType(ENPacketMemoryType(7), PST_OHLCV_EXTRA);
        pane.ChangePriceKindType(ENPriceKindType(kind));
        chain.InitPacketSize(-1, 0);
        pane.Calculate();
        if (averages) {
            special.averages = pane.AddFMIndicaObj(ENObjectYScaleType(0), QString::fromUtf8("가격이동평균"), -1, 0, 0, 0);
            pane.Calculate();
        }
        // As the chart window fits a special chart's view: its own series counts the bars.
        const int own = pane.GetPacketTotSize(ENPacketMemoryType(7), PDT_CLOSE);
        special.elements = own;
        const int view = std::min(fixedColumns ? std::max(2, own - own / 4) : own, kElementsInView);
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

std::vector<tagPacketCoreData> SpecialSeriesRecords(const CBasicBlock& pane)
{
    std::vector<tagPacketCoreData> out;
    const CPacketMemory* series = pane.GetPacket(ENPacketMemoryType(7));
    for (int i = 0; series && i < series->GetPacketSize(); ++i)
        out.push_back(series->GetBasic(i));
    return out;
}

bool SameSpecialRecords(const std::vector<tagPacketCoreData>& a, const std::vector<tagPacketCoreData>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

constexpr int kSpecialTickBars = 10000;
constexpr int kSpecialTicksPerRound = 8;

// Ticks on the newest bar, a price step of a thousandth apart and back, the way a live
// market moves: each round one full redraw and the ticks after it, timed apart.
void SpecialTick(benchmark::State& state, int kind, bool averages, bool fixedColumns)
{
    using Clock = std::chrono::steady_clock;
    SpecialChart& special = Special(kind, kSpecialTickBars, averages, fixedColumns);
    CBasicBlock& pane = special.chart->Pane();
    CBlockChain& chain = special.chart->Chain();
    CPacketMemory* prices = pane.GetPacket(ENPacketMemoryType(0));
    state.counters["elements"] = special.elements;
    if (!pane.IsAnalysisChart() || !prices || special.elements < 10) {
        ReportFailure(state, "the special chart has too few elements");
        return;
    }
    if (averages && special.averages <= 0) {
        ReportFailure(state, "the sample's moving averages were not added");
        return;
    }
    if (fixedColumns && pane.IsFullSizeStatus()) {
        ReportFailure(state, "the chart shows every element instead of fixed-width columns");
        return;
    }
    const tagPacketCoreData last = prices->GetLastBasic();
    // The usual tick changes the newest element or none: of up and down a thousandth, the
    // way that keeps the number of elements (untimed, the bar put back after each try).
    const CPacketMemory* series = pane.GetPacket(ENPacketMemoryType(7));
    const auto keepsCount = [&](double close) {
        const int before = series->GetPacketSize();
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, close, -1);
        pane.CalculateNPReal(DPT_LAST_BAR, prices->GetLastBasic(), 0);
        const bool kept = series->GetPacketSize() == before;
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, last.dClose, -1);
        pane.CalculateNPReal(DPT_LAST_BAR, prices->GetLastBasic(), 0);
        return kept;
    };
    const double thousandth = std::max(1.0, std::round(last.dClose / 1000.0));
    const double step = keepsCount(last.dClose + thousandth) ? thousandth : -thousandth;
    const double closes[2] = {last.dClose + step, last.dClose};
    int tick = 0;
    double volume = last.dVolume;
    // The tick's calculation and its drawing, timed apart as well.
    double calculation = 0, bestCalculation = 1e30, bestDraw = 1e30;
    auto Tick = [&] {
        const auto t0 = Clock::now();
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, closes[tick++ % 2], -1);
        volume += 1.0;
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_VOLUME, volume, -1);
        pane.CalculateNPReal(DPT_LAST_BAR, prices->GetLastBasic(), 0);
        calculation = std::chrono::duration<double>(Clock::now() - t0).count();
        chain.DrawBlockChain(DPT_LAST_BAR);
    };
    double bestTick = 1e30, bestFull = 1e30;
    std::vector<double> ratios;
    const int partsBefore = chain.GetLastBarPartDraws();
    int ticks = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        chain.DrawBlockChain(DPT_WHOLE);
        const double full = std::chrono::duration<double>(Clock::now() - t0).count();
        Tick();
        ++ticks;
        double tickTime = 0;
        for (int i = 1; i < kSpecialTicksPerRound; ++i) {
            const auto t1 = Clock::now();
            Tick();
            const double one = std::chrono::duration<double>(Clock::now() - t1).count();
            bestTick = std::min(bestTick, one);
            bestCalculation = std::min(bestCalculation, calculation);
            bestDraw = std::min(bestDraw, one - calculation);
            tickTime += one;
            ++ticks;
        }
        bestFull = std::min(bestFull, full);
        ratios.push_back(tickTime / (kSpecialTicksPerRound - 1) / full);
    }
    const int partDraws = chain.GetLastBarPartDraws() - partsBefore;
    // The picture a tick leaves is the full redraw's.
    CheckTickPicture(state, chain, Tick);
    // The series the ticks left is the one a full build gives of the same bars.
    const std::vector<tagPacketCoreData> live = SpecialSeriesRecords(pane);
    pane.Calculate();
    if (!SameSpecialRecords(live, SpecialSeriesRecords(pane)))
        ReportFailure(state, "the series after the ticks differs from a full build's");
    // The bar as it was, for the cases that follow.
    pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, last.dClose, -1);
    pane.UpdatePacket(ENPacketMemoryType(0), PDT_VOLUME, last.dVolume, -1);
    pane.Calculate();
    chain.DrawBlockChain(DPT_WHOLE);
    std::sort(ratios.begin(), ratios.end());
    state.counters["tick_ms"] = bestTick * 1e3;
    state.counters["tick_calc_ms"] = bestCalculation * 1e3;
    state.counters["tick_draw_ms"] = bestDraw * 1e3;
    state.counters["full_redraw_ms"] = bestFull * 1e3;
    state.counters["x_full_redraw"] = bestTick / bestFull;
    state.counters["median_x_full_redraw"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    // The share of the ticks drawn by the partial redraw (the others were drawn in full).
    state.counters["part_share"] = ticks > 0 ? double(partDraws) / ticks : 0.0;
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
    // The charts of elements a live tick builds again, alone and with the sample's moving
    // averages, every element in view or in fixed-width columns.
    const struct {
        const char* name;
        int kind;
        bool averages;
        bool fixedColumns;
    } ticked[] = {{"SpecialTick/Renko", 13, false, false},
                  {"SpecialTick/PointAndFigure", 11, false, false},
                  {"SpecialTick/Kagi", 14, false, false},
                  {"SpecialTick/ThreeLineBreak", 10, false, false},
                  {"SpecialTick/RenkoWithAverages", 13, true, false},
                  {"SpecialTick/PointAndFigureWithAverages", 11, true, false},
                  {"SpecialTick/KagiWithAverages", 14, true, false},
                  {"SpecialTick/ThreeLineBreakWithAverages", 10, true, false},
                  {"SpecialTick/RenkoInFixedColumnsWithAverages", 13, true, true},
                  {"SpecialTick/PointAndFigureInFixedColumnsWithAverages", 11, true, true}};
    for (const auto& t : ticked) {
        const int kind = t.kind;
        const bool averages = t.averages;
        const bool fixedColumns = t.fixedColumns;
        auto* b = benchmark::RegisterBenchmark(t.name, [kind, averages, fixedColumns](benchmark::State& state) {
            SpecialTick(state, kind, averages, fixedColumns);
        });
        b->Unit(benchmark::kMillisecond);
        if (smoke)
            b->Iterations(1);
    }
}
