// Indicators computed directly by their routines and through the calculator from a formula,
// at periods 14 and 200 over 1e4 to 1e6 bars. Both ways share one reference: the formula
// must give exactly what the routine gives.
#include "BenchCases.h"
#include "ChartCalculator.h"

#include <functional>
#include <vector>

namespace {

// The routine called directly on the close series (or the store, for those that read it).
using DirectCall = std::function<int(CCalculator&, CPacket* close, CPacket* output, int period)>;

struct Indicator {
    const char* name;
    const char* formula; // %1 the period, %2 twice the period
    DirectCall direct;
};

const std::vector<Indicator>& Indicators()
{
    static const std::vector<Indicator> indicators = {
            {"SMA", "SMA(C, %1)", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_SMA(in, out, p, 0); }},
            {"EMA", "EMA(C, %1)", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_EMA(in, out, p, 0); }},
            {"RSI", "RSI(C, %1)", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_RSI(in, out, p, 0); }},
            {"MACD", "MACD(C, %1, %2)",
             [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_MACD(in, out, p, 2 * p, 0); }},
            {"Ichimoku", "IchimokuSenkouSpan2(9, 26, 26, %1, 26)",
             [](CCalculator& c, CPacket*, CPacket* out, int p) {
                 return c.Basic_Ichimoku(out, 9, 26, 26, p, 26, FT_IchimokuSenkouSpan2, 0);
             }},
            {"StochasticSlow", "StochasticSlow(%1, 3, 2)",
             [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_StochasticSlow(out, p, 3, MACT_SIMPLE, 0); }},
            {"BollingerUp", "Bollinger_Up(C, 2, %1, 2)",
             [](CCalculator& c, CPacket* in, CPacket* out, int p) {
                 return c.Basic_BollingerUpDn(in, out, FT_Bollinger_Up, 2.0, p, MACT_SIMPLE, 0);
             }},
            {"ADX", "ADX(%1, %1)", [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_ADX(out, p, p, 0); }},
    };
    return indicators;
}

CPacket CloseSeries(int bars)
{
    CPacket close;
    close.Copy(FixtureStore(bars).GetPacket(PDT_CLOSE), bars);
    close.SetStartIndex(0);
    return close;
}

void Direct(benchmark::State& state, const std::string& key, const Indicator& indicator, int period, int bars)
{
    ChartCalculator chart(bars);
    CPacket close = CloseSeries(bars);
    const auto run = [&](CPacket& output) {
        output = CPacket();
        return indicator.direct(chart.calculator, &close, &output, period);
    };
    CPacket output;
    if (run(output) != 0) {
        state.SkipWithError((key + ": the routine refused its input").c_str());
        return;
    }
    if (!MatchesReference(state, key, output))
        return;
    Measure measure(state);
    for (auto _ : state) {
        run(output);
        benchmark::DoNotOptimize(output.GetPacket());
    }
    measure.Finish(bars);
}

} // namespace

void RegisterIndicatorBenchmarks()
{
    for (const Indicator& indicator : Indicators()) {
        for (int period : {14, 200}) {
            for (int bars : {10000, 100000, 1000000}) {
                const std::string key = std::string("Indicator/") + indicator.name + "/period:" +
                                        std::to_string(period) + "/bars:" + std::to_string(bars);
                // Only some formulas take a second period ("%2"); filling it where there is none
                // would make Qt warn about a missing place marker.
                QString formula = QString::fromUtf8(indicator.formula).arg(period);
                if (formula.contains(QLatin1String("%2")))
                    formula = formula.arg(2 * period);
                AddBench(key + "/direct", [&indicator, period, bars, key](benchmark::State& s, const std::string&) {
                    Direct(s, key, indicator, period, bars);
                })->Unit(benchmark::kMicrosecond);
                AddBench(key + "/formula", [formula, bars, key](benchmark::State& s, const std::string&) {
                    TimeFormula(s, key, bars, formula);
                })->Unit(benchmark::kMicrosecond);
            }
        }
    }
}
