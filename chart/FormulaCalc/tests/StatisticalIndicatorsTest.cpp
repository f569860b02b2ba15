// The statistical, regression and psychology indicators by hand tables.
#include "IndicatorFixture.h"

#include <cmath>
#include <cstdint>

namespace {

Values Line(int count, double from, double step)
{
    Values values;
    for (int i = 0; i < count; ++i)
        values.push_back(from + step * i);
    return values;
}

TEST(StatisticalIndicators, DeviationsAndCorrelations)
{
    IndicatorBench bench(6);
    CPacket x = SeriesOf({2, 4, 4, 4, 5, 5});
    CPacket out;
    // A one-bar window: 0 with population deviations, and 0 where the sample divisor is 0.
    ASSERT_EQ(bench.calc.Basic_StdDevMv(&x, &out, 0, 1, 0), 0);
    ExpectValuesFrom(out, 0, Values(6, 0.0));
    ASSERT_EQ(bench.calc.Basic_StdDevMv(&x, &out, 1, 1, 0), 0);
    ExpectValuesFrom(out, 0, Values(6, 0.0));
    ASSERT_EQ(bench.calc.Basic_StdDevMv(&x, &out, 0, 4, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    EXPECT_DOUBLE_EQ(out.GetValue(3), std::sqrt(0.75));

    // A steady rise: R² of 1, a standard error of 0 and bands that meet the middle line.
    CPacket line = SeriesOf(Line(6, 3, 2));
    ASSERT_EQ(bench.calc.Basic_RSquaredMv(&line, &out, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, Values(4, 1.0));
    CPacket middle;
    ASSERT_EQ(bench.calc.Basic_StdErrBands(&line, &middle, 2.0, 3, FT_StdErrBand_Mid, 0), 0);
    ExpectValuesFrom(middle, 2, {7, 9, 11, 13});
    for (ENFormularType band : {FT_StdErrBand_Hi, FT_StdErrBand_Lo}) {
        ASSERT_EQ(bench.calc.Basic_StdErrBands(&line, &out, 2.0, 3, band, 0), 0);
        ExpectValuesFrom(out, 2, {7, 9, 11, 13});
    }
    // Off the line, the bands stand the standard error times the factor away.
    CPacket bent = SeriesOf({1, 2, 4, 3, 5, 9});
    ASSERT_EQ(bench.calc.Basic_StdErrBands(&bent, &middle, 2.0, 4, FT_StdErrBand_Mid, 0), 0);
    ASSERT_EQ(bench.calc.Basic_StdErrBands(&bent, &out, 2.0, 4, FT_StdErrBand_Hi, 0), 0);
    EXPECT_NEAR(out.GetValue(3) - middle.GetValue(3), 2 * std::sqrt(0.9), 1e-12);

    // With population deviations too, a series correlates with its mirror by exactly -1.
    CPacket mirror = SeriesOf({-2, -4, -4, -4, -5, -5});
    ASSERT_EQ(bench.calc.Basic_RSquaredCoefMv(&x, &mirror, &out, 0, 4, 0), 0);
    ExpectValuesFrom(out, 3, {1, 1, 1});
}

TEST(StatisticalIndicators, MovingRegression)
{
    IndicatorBench bench(5);
    CPacket x = SeriesOf({1, 2, 3, 5, 4});
    CPacket slope;
    CPacket intercept;
    CPacket line;
    ASSERT_EQ(bench.calc.Basic_RegressionSlopeConst(&x, &slope, &intercept, 3, 0, -1), 0);
    EXPECT_EQ(slope.GetStartIndex(), 2);
    EXPECT_EQ(intercept.GetStartIndex(), 2);
    // 1, 2, 3 over x = 1, 2, 3: slope 1, intercept 0; then 2, 3, 5 and 3, 5, 4.
    ExpectValuesFrom(slope, 2, {1, 1.5, 0.5});
    ExpectValuesFrom(intercept, 2, {0, 1.0 / 3, 3});
    // The line's value at the window's oldest bar, not at its newest.
    ASSERT_EQ(bench.calc.Basic_RegressionLineMv(&x, &line, 3, 0, -1), 0);
    ExpectValuesFrom(line, 2, {1, 1.0 / 3 + 1.5, 3.5});
    // The last bar must lie past b + n, without the error state when it does not.
    EXPECT_EQ(bench.calc.Basic_RegressionLineMv(&x, &line, 3, 0, 2), -1);
    EXPECT_EQ(bench.calc.Basic_RegressionLineMv(&x, &line, 5, 0, -1), -1);
    EXPECT_EQ(bench.calc.IsInCorrectParsing(), 0);
    // A one-bar window has no slope: 0, and the value as intercept.
    ASSERT_EQ(bench.calc.Basic_RegressionSlopeConst(&x, &slope, &intercept, 1, 0, -1), 0);
    ExpectValuesFrom(slope, 0, Values(5, 0.0));
    ExpectValuesFrom(intercept, 0, {1, 2, 3, 5, 4});

    // Rank correlation against time: +100 rising, -100 falling, and a swap in between.
    CPacket rising = SeriesOf({1, 2, 3, 4, 5});
    CPacket falling = SeriesOf({5, 4, 3, 2, 1});
    CPacket mixed = SeriesOf({1, 3, 2, 4, 5});
    ASSERT_EQ(bench.calc.Basic_RankCorrelation(&rising, &line, 3, 0), 0);
    EXPECT_EQ(line.GetStartIndex(), 2);
    ExpectValuesFrom(line, 2, {100, 100, 100});
    ASSERT_EQ(bench.calc.Basic_RankCorrelation(&falling, &line, 3, 0), 0);
    ExpectValuesFrom(line, 2, {-100, -100, -100});
    ASSERT_EQ(bench.calc.Basic_RankCorrelation(&mixed, &line, 3, 0), 0);
    // 1 3 2: ranks of the newest first 2, 1, 3 -> d = 1 + 1 + 0; 3 2 4: 1, 3, 2 -> d = 0 + 1 + 1.
    ExpectValuesFrom(line, 2, {50, 50, 100});
}

TEST(StatisticalIndicators, ProjectionFamily)
{
    // Bars rising by 1 with a range of 2: the highs projected along their slope meet at the
    // current high, so the bands are the current high and low.
    IndicatorBench bench(BarsOfCloses(Line(12, 10, 1)));
    CPacket upper;
    CPacket lower;
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_ProjectionBand(&upper, 5, FT_ProjectionBand_Hi, 0), 0);
    ASSERT_EQ(bench.calc.Basic_ProjectionBand(&lower, 5, FT_ProjectionBand_Lo, 0), 0);
    EXPECT_EQ(upper.GetStartIndex(), 8);
    EXPECT_EQ(lower.GetStartIndex(), 8);
    ExpectValuesFrom(upper, 8, {19, 20, 21, 22});
    ExpectValuesFrom(lower, 8, {17, 18, 19, 20});
    ASSERT_EQ(bench.calc.Basic_ProjectionBandwidth(&out, 5, 0), 0);
    ExpectValuesFrom(out, 8, {2 * 200.0 / 36, 2 * 200.0 / 38, 2 * 200.0 / 40, 2 * 200.0 / 42});
    // The close halfway between the bands: 50; smoothed, its start moves by m - 1.
    ASSERT_EQ(bench.calc.Basic_ProjectionOscillator(&out, 5, 1, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 8);
    ExpectValuesFrom(out, 8, {50, 50, 50, 50});
    ASSERT_EQ(bench.calc.Basic_ProjectionOscillator(&out, 5, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 10);
    ExpectValuesFrom(out, 10, {50, 50});

    // A close at the upper band: 100.
    std::vector<std::vector<double>> rows = BarsOfCloses(Line(12, 10, 1));
    rows[9][4] = rows[9][2];
    IndicatorBench high(rows);
    ASSERT_EQ(high.calc.Basic_ProjectionOscillator(&out, 5, 1, 0), 0);
    EXPECT_DOUBLE_EQ(out.GetValue(9), 100);
}

TEST(StatisticalIndicators, EfficiencyAndSineWave)
{
    // A rise of 1 per bar: every segment √2, the straight line √((n - 1)² + n²).
    IndicatorBench bench(12);
    CPacket x = SeriesOf(Line(12, 1, 1));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_PFE(&x, &out, 4, 3, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 6);
    const double efficiency = std::sqrt(9.0 + 16.0) * 100 / (4 * std::sqrt(2.0));
    ExpectValuesFrom(out, 6, Values(6, efficiency));

    // The lead line is the main line's phase advanced by 45 degrees.
    IndicatorBench cycle(BarsOfCloses({10, 12, 15, 13, 11, 9, 10, 14, 16, 12}));
    CPacket main;
    CPacket lead;
    ASSERT_EQ(cycle.calc.Basic_MESAsinewave(&main, 5, FT_MESAsinewave, 0), 0);
    ASSERT_EQ(cycle.calc.Basic_MESAsinewave(&lead, 5, FT_MESAsinewaveLead, 0), 0);
    EXPECT_EQ(main.GetStartIndex(), 4);
    for (int i = 4; i < 10; ++i) {
        const double phase = std::asin(main.GetValue(i));
        EXPECT_TRUE(std::fabs(lead.GetValue(i) - std::sin(phase + M_PI / 4)) < 1e-9
                    || std::fabs(lead.GetValue(i) - std::sin(M_PI - phase + M_PI / 4)) < 1e-9)
            << i;
    }
}

// The sine wave's sums written out as they read (a sine and a cosine of each lag's angle,
// times the close that many bars back): the routine's values equal them bit for bit.
TEST(StatisticalIndicators, SineWaveEqualsItsSumsWrittenOut)
{
    std::uint64_t seed = 7;
    Values closes;
    for (int i = 0; i < 300; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        closes.push_back(1000.0 + static_cast<double>(seed >> 40) / 997.0);
    }
    IndicatorBench bench(BarsOfCloses(closes));
    constexpr double kDegree = M_PI / 180.0;
    for (const int period : {1, 2, 5, 14, 33}) {
        for (const int start : {0, 7}) {
            for (const ENFormularType line : {FT_MESAsinewave, FT_MESAsinewaveLead}) {
                CPacket out;
                ASSERT_EQ(bench.calc.Basic_MESAsinewave(&out, period, line, start), 0);
                const int first = start + period - 1;
                ASSERT_EQ(out.GetStartIndex(), first);
                for (int i = first; i < 300; ++i) {
                    double real = 0.0;
                    double imaginary = 0.0;
                    for (int k = 0; k < period; ++k) {
                        const double angle = 2.0 * M_PI * static_cast<double>(k) / period;
                        real += std::sin(angle) * closes[i - k];
                        imaginary += std::cos(angle) * closes[i - k];
                    }
                    double phase = std::fabs(imaginary) > 0.001 ? std::atan(real / imaginary) / kDegree : 0.0;
                    phase += 90.0;
                    if (imaginary < 0.0)
                        phase += 180.0;
                    if (phase > 270.0)
                        phase -= 360.0;
                    const double lead = line == FT_MESAsinewaveLead ? 45.0 : 0.0;
                    ASSERT_EQ(out.GetValue(i), std::sin((phase + lead) * kDegree))
                        << "period " << period << " start " << start << " bar " << i;
                }
            }
        }
    }
}

TEST(StatisticalIndicators, CountsOfMoves)
{
    IndicatorBench bench(8);
    CPacket rising = SeriesOf(Line(8, 1, 1));
    CPacket out;
    ASSERT_EQ(bench.calc.Basic_TrendScore(&rising, &out, 5, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 5);
    ExpectValuesFrom(out, 5, {5, 5, 5});
    ASSERT_EQ(bench.calc.Basic_PsychologyLine(&rising, &out, 5, 0), 0);
    ExpectValuesFrom(out, 5, {100, 100, 100});
    ASSERT_EQ(bench.calc.Basic_NewPsychology(&rising, &out, 5, 0), 0);
    ExpectValuesFrom(out, 5, {100, 100, 100});

    // Changes +2, 0, -1, +1 over 4: two rises, one fall, one unchanged (which scores +1).
    CPacket moves = SeriesOf({5, 7, 7, 6, 7, 7, 7, 7});
    ASSERT_EQ(bench.calc.Basic_TrendScore(&moves, &out, 4, 0), 0);
    EXPECT_DOUBLE_EQ(out.GetValue(4), 2);
    ASSERT_EQ(bench.calc.Basic_PsychologyLine(&moves, &out, 4, 0), 0);
    EXPECT_DOUBLE_EQ(out.GetValue(4), 50);
    ASSERT_EQ(bench.calc.Basic_NewPsychology(&moves, &out, 4, 0), 0);
    EXPECT_DOUBLE_EQ(out.GetValue(4), (2 * 0.75 - 1 * 0.25) * 100 / 4);

    // The neo psychology line counts only bars where the average exists.
    IndicatorBench late(20);
    CPacket source = SeriesOf({E, E, E, E, E, E, E, E, E, E, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 10);
    ASSERT_EQ(late.calc.Basic_NeoPsychology(&source, &out, 5, MACT_SIMPLE, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 14);
    ExpectValuesFrom(out, 14, {20, 40, 60, 80, 100, 100});
}

TEST(StatisticalIndicators, AverageSpreadAndEnvelope)
{
    IndicatorBench bench(12);
    CPacket x = SeriesOf({10, 12, 11, 13, 12, 14, 13, 15, 14, 16, 15, 17});
    CPacket out;
    // Four equal averages have no spread.
    ASSERT_EQ(bench.calc.Basic_QMAO(&x, &out, 3, 3, 3, 3, MACT_SIMPLE, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 2);
    ExpectValuesFrom(out, 2, Values(10, 0.0));
    // The bounds are empty until p4 values of QMAO exist.
    ASSERT_EQ(bench.calc.Basic_QMAOUp(&x, &out, 2, 3, 4, 3, MACT_SIMPLE, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    EXPECT_TRUE(IsEmptyValue(out.GetValue(3)));
    EXPECT_TRUE(IsEmptyValue(out.GetValue(4)));
    EXPECT_FALSE(IsEmptyValue(out.GetValue(5)));
    CPacket down;
    ASSERT_EQ(bench.calc.Basic_QMAODn(&x, &down, 2, 3, 4, 3, MACT_SIMPLE, 0), 0);
    CPacket qmao;
    ASSERT_EQ(bench.calc.Basic_QMAO(&x, &qmao, 2, 3, 4, 3, MACT_SIMPLE, 0), 0);
    const double high = std::max({qmao.GetValue(3), qmao.GetValue(4), qmao.GetValue(5)});
    const double low = std::min({qmao.GetValue(3), qmao.GetValue(4), qmao.GetValue(5)});
    EXPECT_NEAR(out.GetValue(5), (high - low) * 0.9 + low, 1e-12);
    EXPECT_NEAR(down.GetValue(5), (high - low) * 0.1 + low, 1e-12);

    // 5 % above and below the average.
    CPacket average;
    ASSERT_EQ(bench.calc.Basic_MovingAVG(&x, &average, 4, MACT_SIMPLE, 0), 0);
    ASSERT_EQ(bench.calc.Basic_MAEnvelope(&x, &out, 0.05, 4, MACT_SIMPLE, FT_MAEnvelope_Hi, 0), 0);
    EXPECT_EQ(out.GetStartIndex(), 3);
    for (int i = 3; i < 12; ++i)
        EXPECT_NEAR(out.GetValue(i), average.GetValue(i) * 1.05, 1e-12);
    ASSERT_EQ(bench.calc.Basic_MAEnvelope(&x, &out, 0.05, 4, MACT_SIMPLE, FT_MAEnvelope_Lo, 0), 0);
    for (int i = 3; i < 12; ++i)
        EXPECT_NEAR(out.GetValue(i), average.GetValue(i) * 0.95, 1e-12);
}

} // namespace
