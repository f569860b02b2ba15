// The real-time case: a bar arrives and a chart of 20 formula objects over 1e4 bars is
// recomputed, each object from its whole series, within the 200 ms tick of the chart timer.
#include "BenchCases.h"
#include "ChartCalculator.h"

#include <memory>
#include <vector>

namespace {

constexpr int kRealTimeBars = 10000;

// The formulas of the chart's 20 objects.
const char* const kObjects[] = {
        "C",
        "V",
        "SMA(C, 5)",
        "SMA(C, 20)",
        "SMA(C, 60)",
        "EMA(C, 120)",
        "SMA(V, 20)",
        "RSI(C, 14)",
        "MACD(C, 12, 26)",
        "EMA(MACD(C, 12, 26), 9)",
        "IchimokuTenkan(9, 26, 26, 52, 26)",
        "IchimokuKijun(9, 26, 26, 52, 26)",
        "(C - LOWEST(L, 14)) / (HIGHEST(H, 14) - LOWEST(L, 14)) * 100",
        "HIGHEST(H, 20)",
        "LOWEST(L, 20)",
        "ACCUM(IF(C > C(1), V, IF(C < C(1), -V, 0)))",
        "CROSSUP(C, SMA(C, 20))",
        "Percentile(C, 20, 0.5, 1)",
        "Correlation(C, V, 20)",
        "(C - C(10)) / C(10) * 100",
};

void RecomputeChart(benchmark::State& state, const std::string& key)
{
    CPacketMemory store = FixtureStore(kRealTimeBars);
    std::vector<std::unique_ptr<ChartCalculator>> objects;
    for (std::size_t i = 0; i < std::size(kObjects); ++i)
        objects.push_back(std::make_unique<ChartCalculator>(store));

    // A bar arrives: the oldest is dropped, as a full chart does, and every object recomputes.
    int arrived = 0;
    const auto tick = [&](std::vector<double>* lastValues) {
        store.AddShiftBasic(FixtureBarAfter(kRealTimeBars + arrived), 0);
        ++arrived;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            CCalculator& calculator = objects[i]->calculator;
            calculator.m_nDataCount = store.GetPacketSize();
            calculator.SetCalcDataParsingORG(DPT_APPENDED_DROPPED);
            const CPacket result = objects[i]->Run(QString::fromUtf8(kObjects[i]));
            if (lastValues)
                lastValues->push_back(result.GetPacketSize() > 0 ? result.GetLastValue() : -1.0);
        }
    };
    std::vector<double> lastValues;
    tick(&lastValues);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i]->calculator.GetParsingErrorCount() > 0) {
            const std::string error = key + ": " + kObjects[i] + ": " +
                                      objects[i]->calculator.GetParsingErrorMsg(0).toStdString();
            state.SkipWithError(error.c_str());
            return;
        }
    }
    lastValues.push_back(store.GetPacketSize());
    if (!MatchesReference(state, key, lastValues.data(), static_cast<int>(lastValues.size()), 0))
        return;
    Measure measure(state);
    for (auto _ : state)
        tick(nullptr);
    measure.Finish(kRealTimeBars);
    state.counters["objects"] = static_cast<double>(objects.size());
}

} // namespace

void RegisterRealTimeBenchmarks()
{
    AddBench("RealTime/AppendAndRecompute20/bars:" + std::to_string(kRealTimeBars), RecomputeChart)
            ->Unit(benchmark::kMillisecond);
}
