// A live tick on the last bar, as the chart window takes one: the newest bar's close and
// volume change in place, its indicators are calculated again for that bar and the chart
// area draws by its real-time path (DrawBlockChain with the last bar's parsing type: the part
// a tick can change), at views of 100, 1,000 and 10,000 bars, beside the full redraw of the
// same view; the picture a tick leaves is checked against the full redraw's.
#include "BenchOptions.h"
#include "ChartFixture.h"

#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartPaint/ChartWindowSurface.h"

#include "ChartKernel/PacketMemory.h"

#include <benchmark/benchmark.h>

#include <QImage>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <vector>

namespace {

// Ticks drawn after each full redraw: the first one settles the real-time path (it follows a
// full draw), the others are timed.
constexpr int kTicksPerRound = 8;

// The rounds whose ticks keep the newest bar's volume, raised by one a tick from `volume`,
// below the highest of the other bars in view: a tick past it moves the volume scale and is
// drawn in full, and the full redraws after it are of another scale.
int RoundsBelowHighestVolume(const CBasicBlock& pane, const CPacketMemory& prices, double volume)
{
    const int last = prices.GetPacketSize() - 1;
    const int first = std::max(0, last - pane.GetPacketViewSize() + 1);
    double highest = volume;
    for (int i = first; i < last; ++i)
        if (const double v = prices.GetValue(PDT_VOLUME, i); v != DBL_MAX)
            highest = std::max(highest, v);
    return std::max(1, int((highest - volume - 1.0) / kTicksPerRound));
}

void LastBarTick(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const int view = int(state.range(0));
    ChartFixture& chart = PaintChart(view);
    CBasicBlock& pane = chart.Pane();
    CBlockChain& chain = chart.Chain();
    CPacketMemory* prices = pane.GetPacket(ENPacketMemoryType(0));
    if (!prices || prices->GetPacketSize() < 2) {
        ReportFailure(state, "the chart has no bars");
        return;
    }
    const tagPacketCoreData last = prices->GetLastBasic();
    // Trades a price step (10) apart, as a live market moves, inside the bar's range so that
    // the value scales stay as they are.
    const double step = last.dClose + 10.0 <= last.dHigh ? 10.0 : -10.0;
    const double closes[2] = {last.dClose + step, last.dClose};
    double volume = last.dVolume;
    int tick = 0;
    // The tick's calculation and its drawing, timed apart as well.
    double calculation = 0, bestCalculation = 1e30;
    auto Tick = [&] {
        const auto t0 = Clock::now();
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, closes[tick++ % 2], -1);
        volume += 1.0;
        pane.UpdatePacket(ENPacketMemoryType(0), PDT_VOLUME, volume, -1);
        pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        calculation = std::chrono::duration<double>(Clock::now() - t0).count();
        chain.DrawBlockChain(DPT_LAST_BAR);
    };

    // Every run takes the same ticks whatever its number of rounds: after as many rounds as
    // the volume's room below the view's highest holds, the bar takes its own close and
    // volume again (untimed, before the round's full redraw) and the ticks go on from there.
    const int roundsPerClimb = RoundsBelowHighestVolume(pane, *prices, last.dVolume);
    double bestTick = 1e30, bestFull = 1e30, bestDraw = 1e30;
    std::vector<double> ratios;
    const int partsBefore = chain.GetLastBarPartDraws();
    int ticks = 0;
    int round = 0;
    for (auto _ : state) {
        if (round++ == roundsPerClimb) {
            round = 1;
            tick = 0;
            volume = last.dVolume;
            pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, last.dClose, -1);
            pane.UpdatePacket(ENPacketMemoryType(0), PDT_VOLUME, volume, -1);
            pane.CalculateReal(DPT_LAST_BAR, 1, 0);
        }
        const auto t0 = Clock::now();
        chain.DrawBlockChain(DPT_WHOLE);
        const double full = std::chrono::duration<double>(Clock::now() - t0).count();
        Tick();
        ++ticks;
        double tickTime = 0;
        for (int i = 1; i < kTicksPerRound; ++i) {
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
        ratios.push_back(tickTime / (kTicksPerRound - 1) / full);
    }
    const int partDraws = chain.GetLastBarPartDraws() - partsBefore;
    // The picture a tick leaves is the full redraw's.
    CheckTickPicture(state, chain, Tick);
    // The bar as it was, for the cases that follow.
    pane.UpdatePacket(ENPacketMemoryType(0), PDT_CLOSE, last.dClose, -1);
    pane.UpdatePacket(ENPacketMemoryType(0), PDT_VOLUME, last.dVolume, -1);
    pane.CalculateReal(DPT_LAST_BAR, 1, 0);
    chain.DrawBlockChain(DPT_WHOLE);
    if (pane.GetPacketViewSize() != view || prices->GetLastBasic().dClose != last.dClose)
        ReportFailure(state, "the ticks moved the view or the bar was not restored");

    std::sort(ratios.begin(), ratios.end());
    state.counters["tick_ms"] = bestTick * 1e3;
    state.counters["tick_calc_ms"] = bestCalculation * 1e3;
    state.counters["tick_draw_ms"] = bestDraw * 1e3;
    state.counters["full_redraw_ms"] = bestFull * 1e3;
    state.counters["x_full_redraw"] = bestTick / bestFull;
    state.counters["median_x_full_redraw"] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
    // The share of the ticks drawn by the partial redraw (the others moved a scale or a label
    // row and were drawn in full).
    state.counters["part_share"] = ticks > 0 ? double(partDraws) / ticks : 0.0;
}

} // namespace

void RegisterTickBenchmarks()
{
    auto* b = benchmark::RegisterBenchmark("Tick/LastBar", LastBarTick);
    b->ArgName("view")->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
    if (BenchOptions().smoke)
        b->Iterations(1);
}
