// Costs of the texts a chart draws on every repaint: Y-scale values in a decimal scale with
// thousands separators, bond fractions, and X-axis date-time labels. Each reports the time
// per label ("per_label").
#include "ChartKernel/ValueFormat.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kLabels = 100;

void PerLabel(benchmark::State& state)
{
    state.counters["per_label"] = benchmark::Counter(double(kLabels) * double(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void YScaleLabels(benchmark::State& state)
{
    const int decimalScale = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i)
            benchmark::DoNotOptimize(GetYPacketStringOfFormat(12000.0 + i * 37.125, decimalScale, 1));
    }
    PerLabel(state);
}
BENCHMARK(YScaleLabels)->Arg(0)->Arg(2)->Arg(75)->Arg(77);

void XAxisLabels(benchmark::State& state)
{
    for (auto _ : state) {
        for (int i = 0; i < kLabels; ++i)
            benchmark::DoNotOptimize(GetXPacketStringOfFormat(20180227090000.0 + i * 100, 18, 1, 0));
    }
    PerLabel(state);
}
BENCHMARK(XAxisLabels);

} // namespace
