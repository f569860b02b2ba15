// The real-time path at market rates: a socket peer sends trade and quote records to the
// real-time port of the network channel in the LinkManager, which hands each to the
// terminal side's real-time controls; beside it the same bytes go through a plain relay
// between two processes over a local socket. See bench/RealTimePath/README.md.
//
//   RealTimePathBench [--seconds S] [benchmark options]   every case, timed (the live charts:
//                                                         --benchmark_filter=LiveChart)
//   RealTimePathBench --smoke                             every case of one rate once at 200
//                                                         records a second; status 1 when a
//                                                         record is lost, out of order or not
//                                                         the newest
#include "PathRun.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Settings {
    bool smoke = false;
    double seconds = 3;
};
Settings g_settings;
int g_failures = 0;
// The relay's CPU per record at each rate, for the ratio of the path's cases after it.
std::map<int, double> g_relayCpuUs;

void Report(benchmark::State& state, const PathFigures& figures, bool relay)
{
    if (!figures.error.isEmpty()) {
        state.SkipWithError(figures.error.toStdString().c_str());
        ++g_failures;
        return;
    }
    state.counters["sent_per_s"] = figures.sentRate;
    state.counters["lost"] = double(figures.Lost());
    state.counters["disorder"] = double(figures.disorder);
    state.counters["newest"] = figures.newestShown ? 1 : 0;
    state.counters["p50_us"] = figures.p50Us;
    state.counters["p99_us"] = figures.p99Us;
    state.counters["max_us"] = figures.maxUs;
    state.counters[relay ? "forwarder_us" : "linkmanager_us"] = figures.middleCpuUs;
    state.counters[relay ? "sink_us" : "terminal_us"] = figures.endCpuUs;
    state.counters["cpu_us"] = figures.CpuUs();
    if (!relay) {
        state.counters["cell_paints_per_s"] = figures.cellPaintsPerSecond;
        const auto reference = g_relayCpuUs.find(int(state.range(1)));
        if (reference != g_relayCpuUs.end() && reference->second > 0)
            state.counters["x_relay"] = figures.CpuUs() / reference->second;
    }
    if (figures.Lost() != 0 || figures.disorder != 0 || !figures.newestShown) {
        std::fprintf(stderr, "%s %lld at %lld a second: %lld of %lld records lost, %lld out of order, newest %s\n",
                     relay ? "relay" : "controls", static_cast<long long>(state.range(0)),
                     static_cast<long long>(state.range(1)),
                     static_cast<long long>(figures.Lost()), static_cast<long long>(figures.sent),
                     static_cast<long long>(figures.disorder), figures.newestShown ? "shown" : "not shown");
        ++g_failures;
    }
}

int Rate(int rate)
{
    return g_settings.smoke ? 200 : rate;
}

double Seconds()
{
    return g_settings.smoke ? 0.5 : g_settings.seconds;
}

// One push through the relay or the LinkManager path (range 0: its receivers or controls,
// range 1: the rate).
void PathCase(benchmark::State& state, bool relay)
{
    for (auto _ : state) {
        PathRun run;
        PathFigures figures;
        const int receivers = int(state.range(0));
        if (!(relay ? run.StartRelayPath(receivers) : run.StartLinkManagerPath(receivers)))
            figures.error = run.Error();
        else
            figures = run.Measure(Rate(int(state.range(1))), Seconds());
        state.SetIterationTime(Seconds());
        if (relay)
            g_relayCpuUs[int(state.range(1))] = figures.CpuUs();
        Report(state, figures, relay);
    }
}

// The chart's cost of a tick (the terminal side's CPU per trade the charts took) with no
// window open, by the charts' count and rate, for the ratio of the cases with every window open.
std::map<std::pair<int, int>, double> g_chartTickUs;

// The live charts (range 0: charts, 1: every window open, 2: trades a second on each chart;
// each trade is sent with its quote record, which the charts ignore).
void ChartCase(benchmark::State& state)
{
    const int charts = int(state.range(0));
    const bool windows = state.range(1) != 0;
    const int ticks = int(state.range(2));
    for (auto _ : state) {
        PathRun run;
        PathFigures figures;
        if (!run.StartChartPath(charts, windows))
            figures.error = run.Error();
        else
            figures = run.Measure(Rate(2 * ticks * charts), Seconds());
        state.SetIterationTime(Seconds());
        if (!figures.error.isEmpty()) {
            state.SkipWithError(figures.error.toStdString().c_str());
            ++g_failures;
            continue;
        }
        const double tickUs =
            figures.ticks > 0 ? figures.endCpuUs * double(figures.received) / double(figures.ticks) : 0;
        state.counters["ticks_per_s"] = double(figures.ticks) / Seconds();
        state.counters["lost"] = double(figures.Lost());
        state.counters["newest"] = figures.chartNewest && figures.newestShown ? 1 : 0;
        state.counters["tick_us"] = tickUs;
        state.counters["p99_us"] = figures.p99Us;
        state.counters["stall_ms"] = figures.stallMs;
        state.counters["busy_ms"] = figures.busyMs;
        state.counters["late_ms"] = figures.lateMs;
        state.counters["chart_paints_per_s"] = figures.chartPaintsPerSecond;
        if (!windows)
            g_chartTickUs[{charts, ticks}] = tickUs;
        else if (const auto none = g_chartTickUs.find({charts, ticks}); none != g_chartTickUs.end() && none->second > 0)
            state.counters["x_none"] = tickUs / none->second;
        if (figures.Lost() != 0 || !figures.chartNewest || !figures.newestShown) {
            std::fprintf(stderr, "%d chart(s)%s: %lld of %lld records lost, the newest %s\n", charts,
                         windows ? " with every window" : "", static_cast<long long>(figures.Lost()),
                         static_cast<long long>(figures.sent), figures.chartNewest ? "shown" : "not shown");
            ++g_failures;
        }
    }
}

void IdleCase(benchmark::State& state)
{
    for (auto _ : state) {
        PathRun run;
        if (!run.StartLinkManagerPath(int(state.range(0)))) {
            state.SkipWithError(run.Error().toStdString().c_str());
            ++g_failures;
            continue;
        }
        const double seconds = g_settings.smoke ? 0.5 : 5;
        double linkManager = 0, terminal = 0;
        run.Idle(seconds, &linkManager, &terminal);
        state.SetIterationTime(seconds);
        state.counters["linkmanager_pct"] = linkManager;
        state.counters["terminal_pct"] = terminal;
    }
}

void RegisterCases()
{
    // The smoke run sends every case at one rate, so that the rates' cases would repeat
    // one another: it runs the first rate's.
    const std::vector<int> rates = g_settings.smoke ? std::vector<int>{1000} : std::vector<int>{1000, 10000, 50000};
    for (int rate : rates) {
        // The relay has as many receivers as the largest case has controls: the same codes.
        benchmark::RegisterBenchmark("Relay", PathCase, true)
            ->ArgNames({"receivers", "rate"})
            ->Args({1000, rate})
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        for (int controls : {1, 100, 1000}) {
            benchmark::RegisterBenchmark("LinkManager", PathCase, false)
                ->ArgNames({"controls", "rate"})
                ->Args({controls, rate})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    // One chart at 1,000 trades a second, ten at 100 each (2,000 records a second with their
    // quotes) and ten at 500 each (10,000 records a second), with no window and with every
    // window of a live chart open (the case without first: the ratio's reference).
    // The smoke run sends them all at one rate: the last would repeat the ten charts' case.
    std::vector<std::pair<int, int>> chartCases{{1, 1000}, {10, 100}, {10, 500}};
    if (g_settings.smoke)
        chartCases.pop_back();
    for (const auto& [charts, ticks] : chartCases) {
        for (int windows : {0, 1}) {
            benchmark::RegisterBenchmark("LiveChart", ChartCase)
                ->ArgNames({"charts", "windows", "ticks"})
                ->Args({charts, windows, ticks})
                ->Iterations(1)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RegisterBenchmark("Idle", IdleCase)
        ->ArgNames({"controls"})
        ->Arg(100)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            g_settings.smoke = true;
        else if (std::strcmp(argv[i], "--seconds") == 0 && i + 1 < argc)
            g_settings.seconds = std::max(0.5, std::atof(argv[++i]));
        else
            arguments.push_back(argv[i]);
    }
    int count = int(arguments.size());
    arguments.push_back(nullptr);
    QCoreApplication application(count, arguments.data());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;
    RegisterCases();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_failures > 0) {
        std::fprintf(stderr, "%d case(s) failed\n", g_failures);
        return 1;
    }
    return 0;
}
