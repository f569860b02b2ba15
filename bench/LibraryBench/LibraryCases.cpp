// The compared indicators, their periods and how each library's values compare.
#include "LibraryCases.h"

#include <algorithm>

namespace {

struct Indicator {
    const char* key;
    int usualPeriod;
    Agreement taLib;
    Agreement tulip;
    bool smoothed;    // an exponential or Wilder smoothing: its seed shows for a while
    double floor;     // see IndicatorCase::floor
    const char* note; // why a library's values are not compared
};

// Bounded oscillators are compared relative to at least 1 (their scale is 0 to 100); MACD's
// line, a difference of two prices, relative to at least 1 too (prices are near 1e3).
const Indicator kIndicators[] = {
        {"SMA", 20, Agreement::Same, Agreement::Same, false, 0.0, ""},
        {"EMA", 20, Agreement::AfterSeed, Agreement::AfterSeed, true, 0.0, ""},
        {"RSI", 14, Agreement::Same, Agreement::Same, true, 1.0, ""},
        {"MACD", 12, Agreement::AfterSeed, Agreement::AfterSeed, true, 1.0, ""},
        {"BollingerUp", 20, Agreement::Same, Agreement::Same, false, 0.0, ""},
        {"WilliamsR", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"CCI", 20, Agreement::Same, Agreement::Drifts, false, 1.0, "its running average drifts by up to 1e-8"},
        {"ATR", 14, Agreement::AfterSeed, Agreement::AfterSeed, true, 0.0, ""},
        {"StochasticSlow", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"ADX", 14, Agreement::None, Agreement::None, true, 1.0,
         "smooths with Wilder's 1/n, the calculator with 2/(n+1)"},
        // The other window indicators both libraries have under the same definition.
        {"WMA", 20, Agreement::Drifts, Agreement::Drifts, false, 0.0, "its running weighted sum drifts by up to 3e-9"},
        {"Momentum", 14, Agreement::Same, Agreement::Same, false, 0.0, ""},
        {"ROC", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"MFI", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"Aroon", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"AroonOsc", 14, Agreement::Same, Agreement::Same, false, 1.0, ""},
        {"CMO", 14, Agreement::None, Agreement::Same, false, 1.0,
         "smooths the rises and falls with Wilder's 1/n, the calculator sums them over the window"},
        {"LinReg", 14, Agreement::Same, Agreement::Drifts, false, 0.0, "its running sums drift by up to 1e-8"},
        {"TRIX", 14, Agreement::AfterSeed, Agreement::None, true, 1.0,
         "divides the change of the triple average by its newer value, the calculator by the older"},
        {"DEMA", 20, Agreement::AfterSeed, Agreement::AfterSeed, true, 0.0, ""},
        {"TEMA", 20, Agreement::AfterSeed, Agreement::AfterSeed, true, 0.0, ""},
        {"UltimateOsc", 7, Agreement::Same, Agreement::Same, false, 0.0, ""},
        {"MovingSum", 20, Agreement::Same, Agreement::Same, false, 0.0, ""},
};

} // namespace

std::vector<IndicatorCase> MakeCases()
{
    std::vector<IndicatorCase> cases;
    for (const Indicator& indicator : kIndicators) {
        std::vector<int> periods = {indicator.usualPeriod, 200};
        // CCI's mean deviation slides from 600 bars on (below, each window is scanned): a
        // period above the switch shows its cost per bar staying flat.
        if (std::string(indicator.key) == "CCI")
            periods.push_back(1000);
        for (const int period : periods) {
            IndicatorCase c;
            c.name = std::string(indicator.key) + " " + std::to_string(period);
            if (std::string(indicator.key) == "MACD")
                c.name += "/" + std::to_string(MacdSlowPeriod(period));
            if (std::string(indicator.key) == "UltimateOsc")
                c.name += "/" + std::to_string(2 * period) + "/" + std::to_string(4 * period);
            c.period = period;
            // A smoothing of factor 2 / (n + 1) or 1 / n keeps less than 1e-13 of its seed after
            // 30 / factor bars; the slowest average of the case decides.
            const bool macd = std::string(indicator.key) == "MACD";
            const int slowest = macd ? MacdSlowPeriod(period) : period;
            c.settle = indicator.smoothed ? 32 * (slowest + 1) : 0;
            c.floor = indicator.floor;
            c.key = indicator.key;
            c.taLib = {nullptr, indicator.taLib, indicator.note};
            c.tulip = {nullptr, indicator.tulip, indicator.note};
            if (macd && period == 12) // Tulip's own choice for the usual periods
                c.tulip = {nullptr, Agreement::None, "fixed factors 0.15 and 0.075 at 12/26"};
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

void MakeImplementations(IndicatorCase& c, const RandomWalk& walk)
{
    c.project = ProjectImplementation(c.key, walk, c.period);
    c.taLib.implementation = TaLibImplementation(c.key, walk, c.period);
    c.tulip.implementation = TulipImplementation(c.key, walk, c.period);
}
