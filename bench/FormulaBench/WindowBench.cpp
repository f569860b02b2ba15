// Window functions whose plain form costs the window's length at every bar.
#include "BenchCases.h"
#include "ChartCalculator.h"

namespace {

constexpr int kWindowBars = 10000;

struct WindowCase {
    const char* name;
    const char* formula; // %1 the period
};

// Correlation is timed on prices in whole ticks and on a computed series with fractions,
// whose sums round.
constexpr WindowCase kCases[] = {
        {"HIGHEST", "HIGHEST(H, %1)"},
        {"LOWEST", "LOWEST(L, %1)"},
        {"Percentile", "Percentile(C, %1, 0.3, 1)"},
        {"PercentileExclusive", "Percentile(C, %1, 0.5, 0)"},
        {"Correlation", "Correlation(C, V, %1)"},
        {"CorrelationFractions", "Correlation(C / 3, (H + L) / 7, %1)"},
};

} // namespace

void RegisterWindowBenchmarks()
{
    for (const WindowCase& c : kCases) {
        for (int period : {20, 200, 1000}) {
            const QString formula = QString::fromUtf8(c.formula).arg(period);
            AddBench(std::string("Window/") + c.name + "/period:" + std::to_string(period) +
                             "/bars:" + std::to_string(kWindowBars),
                     [formula](benchmark::State& s, const std::string& k) { TimeFormula(s, k, kWindowBars, formula); })
                    ->Unit(benchmark::kMicrosecond);
        }
    }
}
