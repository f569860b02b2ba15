// The indicator kernels compiled twice, as a baseline build and as one for processors with AVX2
// (FormulaCalc/KernelBuilds.h): over a table of price series (a walk, empty values and a value
// near the double's largest in either build's one-pass and fallback forms, flat stretches,
// short series) and periods (1, a few, longer than the series), both builds give the same
// values to the bit, the same result and the same first bar. Where the processor lacks AVX2
// both runs take the baseline build.
#include "FamilyFixture.h"
#include "IndicatorFixture.h"

#include "FormulaCalc/KernelBuilds.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <string>

// A namespace of its own: the tests are compiled in batches.
namespace kernel_builds {
namespace {

using Rows = std::vector<std::vector<double>>;

Rows WithValue(Rows rows, int bar, int column, double value)
{
    rows[static_cast<std::size_t>(bar)][static_cast<std::size_t>(column)] = value;
    return rows;
}

// The walk with every price of bars from..to at one level: windows that hold no change.
Rows WithFlat(Rows rows, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        for (int column = 1; column <= 4; ++column)
            rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(column)] = 100.0;
    }
    return rows;
}

struct Input {
    std::string name;
    Rows rows;
};

std::vector<Input> Inputs()
{
    const Rows walk = RandomWalkRows(5000, 11);
    return {
            {"a walk of 5,000 bars", walk},
            {"an empty close at bar 3,001", WithValue(walk, 3001, 4, E)},
            {"an empty high at bar 2", WithValue(walk, 2, 2, E)},
            {"an empty low at the last bar", WithValue(walk, 4999, 3, E)},
            {"a close of 1e308 at bar 2,500 (averages past the double's range)", WithValue(walk, 2500, 4, 1e308)},
            {"a flat stretch of 400 bars", WithFlat(walk, 1000, 1399)},
            {"a series of 3 bars", RandomWalkRows(3, 5)},
            {"a series of 1 bar", RandomWalkRows(1, 5)},
    };
}

// A routine over the close series, the output and a period.
struct Routine {
    const char* name;
    std::function<int(CCalculator&, CPacket* close, CPacket* output, int period)> run;
};

const Routine kRoutines[] = {
        {"UltimateOsc",
         [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_UltimateOsc(out, p, 2 * p, 4 * p, 0); }},
        {"DEMA", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_DEMA(in, out, p, 0); }},
        {"TEMA", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_TEMA(in, out, p, 0); }},
        {"T3", [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_T3(in, out, p, 0.7, 3, 0); }},
        {"RegressionLine",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) { return c.Basic_RegressionLineMv(in, out, p, 0, -1); }},
        {"RegressionSlope",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) {
             CPacket constant;
             return c.Basic_RegressionSlopeConst(in, out, &constant, p, 0, -1);
         }},
        {"RegressionConstant",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) {
             CPacket slope;
             return c.Basic_RegressionSlopeConst(in, &slope, out, p, 0, -1);
         }},
        {"BollingerUp",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) {
             return c.Basic_BollingerUpDn(in, out, FT_Bollinger_Up, 2.0, p, MACT_SIMPLE, 0);
         }},
        {"BollingerDown",
         [](CCalculator& c, CPacket* in, CPacket* out, int p) {
             return c.Basic_BollingerUpDn(in, out, FT_Bollinger_Dn, 2.5, p, MACT_SIMPLE, 0);
         }},
        {"AroonUp", [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_AroonUp(out, p, 0); }},
        {"AroonDn", [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_AroonDn(out, p, 0); }},
        {"AroonOsc", [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_AroonOsc(out, p, 0); }},
        {"CCI", [](CCalculator& c, CPacket*, CPacket* out, int p) { return c.Basic_CCI(out, p, 0); }},
};

struct Outcome {
    int result = 0;
    int start = 0;
    std::vector<std::uint64_t> bits;
};

Outcome RunOnce(const Routine& routine, const Rows& rows, int period, bool baseline)
{
    formula::UseBaselineKernels(baseline);
    IndicatorBench bench(rows);
    Values closes;
    for (const std::vector<double>& row : rows)
        closes.push_back(row[4]);
    CPacket close = SeriesOf(closes);
    CPacket output;
    Outcome outcome;
    outcome.result = routine.run(bench.calc, &close, &output, period);
    outcome.start = output.GetStartIndex();
    for (int i = 0; i < output.GetPacketSize(); ++i)
        outcome.bits.push_back(std::bit_cast<std::uint64_t>(output.GetPacket()[i]));
    formula::UseBaselineKernels(false);
    return outcome;
}

} // namespace
} // namespace kernel_builds

using namespace kernel_builds;

TEST(KernelBuilds, EachKernelsAvx2BuildGivesTheBaselineBuildsValuesToTheBit)
{
    for (const Input& input : Inputs()) {
        const int bars = static_cast<int>(input.rows.size());
        for (const Routine& routine : kRoutines) {
            for (const int period : {1, 2, 7, 20, 200, bars + 5}) {
                const std::string what = std::string(routine.name) + " " + std::to_string(period) + " over " + input.name;
                const Outcome baseline = RunOnce(routine, input.rows, period, true);
                const Outcome best = RunOnce(routine, input.rows, period, false);
                EXPECT_EQ(best.result, baseline.result) << what;
                EXPECT_EQ(best.start, baseline.start) << what;
                ASSERT_EQ(best.bits.size(), baseline.bits.size()) << what;
                for (std::size_t i = 0; i < best.bits.size(); ++i)
                    ASSERT_EQ(best.bits[i], baseline.bits[i]) << what << ", bar " << i;
            }
        }
    }
}

TEST(KernelBuilds, TheBaselineBuildsCanBeAskedForAndLeftAgain)
{
    formula::UseBaselineKernels(true);
    EXPECT_FALSE(formula::WideKernelsChosen());
    formula::UseBaselineKernels(false);
    EXPECT_EQ(formula::WideKernelsChosen(), formula::ProcessorRunsWideKernels());
}
