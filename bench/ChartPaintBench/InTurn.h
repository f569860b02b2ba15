#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

// Times an operation of the chart and its reference in turn, once each per iteration, so that
// a busy spell of the machine weighs on both alike, and reports `name` as the fastest of the
// first over the fastest of the second, `median_<name>` as the median of the pairs' ratios and
// `<name>_ms` and `reference_ms` as both fastest times. `prepare` runs before each pair,
// untimed.
template <typename Chart, typename Reference, typename Prepare>
void TimeInTurn(benchmark::State& state, const std::string& name, Chart chart, Reference reference, Prepare prepare)
{
    using Clock = std::chrono::steady_clock;
    double bestChart = 1e30, bestReference = 1e30;
    std::vector<double> ratios;
    for (auto _ : state) {
        state.PauseTiming();
        prepare();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        chart();
        const auto t1 = Clock::now();
        reference();
        const auto t2 = Clock::now();
        const double a = std::chrono::duration<double>(t1 - t0).count();
        const double b = std::chrono::duration<double>(t2 - t1).count();
        bestChart = std::min(bestChart, a);
        bestReference = std::min(bestReference, b);
        ratios.push_back(a / b);
    }
    std::sort(ratios.begin(), ratios.end());
    state.counters["chart_ms"] = bestChart * 1e3;
    state.counters["reference_ms"] = bestReference * 1e3;
    state.counters[name] = bestChart / bestReference;
    state.counters["median_" + name] = ratios.empty() ? 0.0 : ratios[ratios.size() / 2];
}

template <typename Chart, typename Reference>
void TimeInTurn(benchmark::State& state, const std::string& name, Chart chart, Reference reference)
{
    TimeInTurn(state, name, chart, reference, [] {});
}
