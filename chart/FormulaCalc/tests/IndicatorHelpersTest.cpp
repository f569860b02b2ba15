// The statistics helpers of the indicator routines: per-bar prices, on-balance sums, range
// extremes and means, deviations, the least-squares line, rolling extremes and ranks.
#include "IndicatorFixture.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

TEST(IndicatorHelpers, PricesOfABar)
{
    IndicatorBench bench = DailyBench();
    CCalculator& calc = bench.calc;
    EXPECT_DOUBLE_EQ(calc.Base_MedianPrice(1), 13.5);
    EXPECT_DOUBLE_EQ(calc.Base_TypicalPrice(1), 41.0 / 3.0);
    EXPECT_DOUBLE_EQ(calc.Base_WeightedClose(1), 13.75);
    EXPECT_EQ(calc.Base_TrueHigh(0), 16); // the first bar has no previous close
    EXPECT_EQ(calc.Base_TrueLow(0), 9);
    EXPECT_EQ(calc.Base_TrueHigh(1), 15);
    EXPECT_EQ(calc.Base_TrueLow(1), 12);
    EXPECT_EQ(calc.Base_TrueRange(2), 4); // 15 - min(11, previous close 14)
    EXPECT_EQ(calc.Base_TrueRange(4), 5); // max(19, 15) - min(14, 15)
    EXPECT_DOUBLE_EQ(calc.Base_EMA(10, 20, 3), 15);
}

TEST(IndicatorHelpers, OnBalanceSums)
{
    IndicatorBench bench = DailyBench();
    CCalculator& calc = bench.calc;
    // Closes 13 14 12 15 17 16 with volumes 100 200 0 300 400 500: +200 -0 +300 +400 -500.
    EXPECT_EQ(calc.Base_OBVol(0, 5), 400);
    EXPECT_EQ(calc.IsVolumeCalculate(), 1);
    EXPECT_EQ(calc.Base_OBVol(2, 2), 0);

    // The open interest itself is summed, from the first bar's value on.
    auto interest = MakeStore(BarsOfCloses({50, 60, 55, 55, 70}));
    calc.SetPacketMemory(interest.get(), 3);
    EXPECT_EQ(calc.Base_OBOi(0, 4), 50 + 60 - 55 + 70);
    EXPECT_EQ(calc.Base_OBOi(2, 2), 55);
}

TEST(IndicatorHelpers, RangeExtremesAndMeans)
{
    IndicatorBench bench = DailyBench();
    CCalculator& calc = bench.calc;
    double lowest = 0, highest = 0;
    int lowAt = -1, highAt = -1;
    // The bounds in either order; ties keep the earliest bar.
    EXPECT_EQ(calc.Base_StatBasic(&lowest, &highest, 4, 1, &lowAt, &highAt), 0);
    EXPECT_EQ(lowest, 11);
    EXPECT_EQ(lowAt, 2);
    EXPECT_EQ(highest, 19);
    EXPECT_EQ(highAt, 4);
    EXPECT_EQ(calc.Base_StatBasic(&lowest, &highest, 6, 1, nullptr, nullptr), -1);
    EXPECT_EQ(calc.IsInCorrectParsing(), 1);

    CPacket values = SeriesOf({3, 0, 5, 0, 1});
    double min = 0, max = 0, mean = 0, sum = 0;
    int minAt = -1, maxAt = -1;
    calc.Base_StatVal(&values, &min, &max, &mean, &sum, 0, 4, 1, &minAt, &maxAt);
    EXPECT_EQ((Values{min, max, mean, sum}), (Values{1, 5, 3, 9}));
    EXPECT_EQ(minAt, 4);
    EXPECT_EQ(maxAt, 2);
    calc.Base_StatVal(&values, &min, &max, &mean, &sum, 4, 0, 0, &minAt, &maxAt);
    EXPECT_EQ((Values{min, max, mean, sum}), (Values{0, 5, 1.8, 9}));
    EXPECT_EQ(minAt, 1);

    // Nothing counted (zeros only, skipped): the mean is 0, not 0 / 0.
    CPacket zeros = SeriesOf({0, 0, 0});
    calc.Base_StatVal(&zeros, &min, &max, &mean, &sum, 0, 2, 1, &minAt, &maxAt);
    EXPECT_EQ(mean, 0);
    EXPECT_EQ(sum, 0);
    calc.Base_StatPos(&zeros, &minAt, &maxAt, 0, 2, 1);
    EXPECT_EQ(minAt, 0);
    EXPECT_EQ(maxAt, 0);

    // A series starting at bar 2 is read from there on.
    CPacket late = SeriesOf({9, 9, 4, 6, 5}, 2);
    calc.Base_StatPos(&late, &minAt, &maxAt, 0, 4, 0);
    EXPECT_EQ(minAt, 2);
    EXPECT_EQ(maxAt, 3);
}

TEST(IndicatorHelpers, ColumnExtremesKeepWhatIsNotFound)
{
    IndicatorBench bench = DailyBench();
    CCalculator& calc = bench.calc;
    // Closes 17, 16 at bars 4, 5: the minimum moves, the maximum is the first value, so its
    // position output keeps the caller's value.
    double min = 0, max = 0, mean = 0;
    int minAt = 99, maxAt = 99;
    EXPECT_EQ(calc.Base_StatVal(PDT_CLOSE, &min, &max, &mean, nullptr, 4, 5, 0, &minAt, &maxAt), 0);
    EXPECT_EQ((Values{min, max, mean}), (Values{16, 17, 16.5}));
    EXPECT_EQ(minAt, 5);
    EXPECT_EQ(maxAt, 99);

    // An extreme not asked for starts from the empty value: the minimum still finds the
    // lowest close, the maximum never moves.
    calc.Base_StatPos(PDT_CLOSE, nullptr, &maxAt, 0, 5, 0, &min, &max);
    EXPECT_EQ(min, 12);
    EXPECT_EQ(max, 17);
    EXPECT_EQ(maxAt, 4);
    calc.Base_StatPos(PDT_CLOSE, &minAt, nullptr, 0, 5, 0, &min, &max);
    EXPECT_EQ(min, 12);
    EXPECT_EQ(minAt, 2);
    EXPECT_TRUE(IsEmptyValue(max));
}

TEST(IndicatorHelpers, DeviationsAndTheirShortRanges)
{
    IndicatorBench bench(8);
    CCalculator& calc = bench.calc;
    CPacket values = SeriesOf({2, 4, 4, 4, 5, 5, 7, 9});
    EXPECT_DOUBLE_EQ(calc.Base_StdDev(&values, 0, 0, 7), 2.0);
    EXPECT_DOUBLE_EQ(calc.Base_StdDev(&values, 1, 0, 7), std::sqrt(32.0 / 7.0));

    CPacket line = SeriesOf({1, 2, 4, 3});
    EXPECT_NEAR(calc.Base_StdErr(&line, 0, 3), std::sqrt(0.9), 1e-12);
    CPacket moves = SeriesOf({100, 110, 99});
    EXPECT_DOUBLE_EQ(calc.Base_Dispersion(&moves, 0, 2), std::sqrt((std::log(1.1) - std::log(0.9)) / 2.0));

    CPacket a = SeriesOf({1, 2, 3, 4});
    CPacket b = SeriesOf({2, 4, 6, 8});
    EXPECT_DOUBLE_EQ(calc.Base_CorCoef(&a, &b, 1, 0, 3), 1.0);
    // The products are divided by the deviations' own count: with population deviations (over
    // n) too, a series correlates with itself by exactly 1, and the result never leaves [-1, 1].
    EXPECT_DOUBLE_EQ(calc.Base_CorCoef(&a, &a, 0, 0, 3), 1.0);
    CPacket reversed = SeriesOf({8, 6, 4, 2});
    EXPECT_DOUBLE_EQ(calc.Base_CorCoef(&a, &reversed, 0, 0, 3), -1.0);
    EXPECT_DOUBLE_EQ(calc.Base_Covariance(&a, &b, 0, 2), 2.0);

    // Ranges too short for the divisor, a flat range, and changes without a logarithm give 0.
    const struct {
        const char* what;
        double value;
    } zeros[] = {
        {"population deviation of one bar", calc.Base_StdDev(&values, 0, 3, 3)},
        {"sample deviation of one bar", calc.Base_StdDev(&values, 1, 3, 3)},
        {"standard error of two bars", calc.Base_StdErr(&line, 0, 1)},
        {"standard error of one bar", calc.Base_StdErr(&line, 2, 2)},
        {"dispersion of one bar", calc.Base_Dispersion(&moves, 1, 1)},
        {"covariance of one bar", calc.Base_Covariance(&a, &b, 2, 2)},
        {"correlation of one bar", calc.Base_CorCoef(&a, &b, 1, 2, 2)},
        {"correlation of a flat range", calc.Base_CorCoef(&values, &values, 1, 1, 3)},
    };
    for (const auto& zero : zeros)
        EXPECT_EQ(zero.value, 0.0) << zero.what;
    CPacket signs = SeriesOf({0, 5, -5, 5});
    EXPECT_EQ(calc.Base_Dispersion(&signs, 0, 3), 0.0);
}

// Whether two results are the same double (NaN counted as one value).
bool SameDouble(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// A seeded series of `count` values around 100 with zeros, negatives and empty values among
// them, from `start` on.
CPacket RandomSeries(std::uint64_t& seed, int count, int start)
{
    Values values;
    for (int i = 0; i < count; ++i) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        const int pick = static_cast<int>(seed >> 58);
        const double v = 100.0 + static_cast<double>(seed >> 41) / 4099.0;
        values.push_back(pick == 0 ? 0.0 : pick == 1 ? -v : pick == 2 ? E : v);
    }
    return SeriesOf(values, start);
}

// The correlation and covariance of two series over a range equal what the separate
// statistics give: the means of Base_StatVal, the products of the deviations from them and the
// deviations of Base_StdDev. Ranges inside both series, across their start indexes and ends
// (the second series is shorter than the bars), reversed and of one bar.
TEST(IndicatorHelpers, PairStatisticsEqualTheSeparateStatistics)
{
    constexpr int kBars = 90;
    IndicatorBench bench(kBars);
    CCalculator& calc = bench.calc;
    std::uint64_t seed = 11;
    for (int round = 0; round < 40; ++round) {
        CPacket a = RandomSeries(seed, kBars, round % 3);
        CPacket b = RandomSeries(seed, kBars - (round % 4 == 0 ? 10 : 0), round % 5);
        for (const auto& [from, to] : {std::pair{0, 89}, {10, 29}, {3, 7}, {40, 40}, {70, 95}, {85, 60}, {-4, 12},
                                        {2, 3}, {round, round + 19}}) {
            const int lo = std::max({std::min(from, to), a.GetStartIndex(), b.GetStartIndex()});
            const int hi = std::min(to, kBars - 1);
            double meanA = 0.0, meanB = 0.0;
            calc.Base_StatVal(&a, nullptr, nullptr, &meanA, nullptr, lo, hi, 0, nullptr, nullptr);
            calc.Base_StatVal(&b, nullptr, nullptr, &meanB, nullptr, lo, hi, 0, nullptr, nullptr);
            double products = 0.0;
            for (int i = lo; i <= hi; ++i)
                products += (std::as_const(a)[i] - meanA) * (std::as_const(b)[i] - meanB);
            const double covariance = hi <= lo ? 0.0 : products / (hi - lo);
            EXPECT_TRUE(SameDouble(calc.Base_Covariance(&a, &b, from, to), covariance))
                << "round " << round << " bars " << from << ".." << to;
            for (const int sample : {0, 1, 2}) {
                const double spread = calc.Base_StdDev(&a, sample, lo, hi) * calc.Base_StdDev(&b, sample, lo, hi);
                const long long divisor = hi - lo + 1LL - (sample ? 1 : 0);
                const double correlation = spread == 0.0 || hi <= lo || divisor < 1
                                               ? 0.0
                                               : std::clamp(products / static_cast<double>(divisor) / spread, -1.0, 1.0);
                EXPECT_TRUE(SameDouble(calc.Base_CorCoef(&a, &b, sample, from, to), correlation))
                    << "round " << round << " sample " << sample << " bars " << from << ".." << to;
            }
        }
    }
}

// The moving dispersion equals the dispersion of each window on its own, over series with
// zeros, changes of sign and empty values.
TEST(IndicatorHelpers, MovingDispersionEqualsEachWindowsDispersion)
{
    constexpr int kBars = 120;
    IndicatorBench bench(kBars);
    std::uint64_t seed = 5;
    for (int round = 0; round < 12; ++round) {
        CPacket source = RandomSeries(seed, kBars - (round % 3 == 0 ? 15 : 0), round % 4);
        for (const int period : {1, 2, 3, 20, 100}) {
            CPacket out;
            ASSERT_EQ(bench.calc.Basic_DispersionMv(&source, &out, period, round % 7), 0);
            const int first = std::max(round % 7, source.GetStartIndex()) + period - 1;
            ASSERT_EQ(out.GetStartIndex(), first);
            for (int i = first; i < kBars; ++i)
                ASSERT_TRUE(SameDouble(out.GetValue(i), bench.calc.Base_Dispersion(&source, i - period + 1, i)))
                    << "round " << round << " period " << period << " bar " << i;
        }
    }
}

TEST(IndicatorHelpers, LeastSquaresLine)
{
    IndicatorBench bench = DailyBench();
    CCalculator& calc = bench.calc;
    double slope = -1, intercept = -1;
    CPacket values = SeriesOf({1, 2, E, 4});
    calc.Base_Regression(&values, &slope, &intercept, 1, 1);
    EXPECT_EQ(slope, 0);
    EXPECT_EQ(intercept, 2);
    // The empty value is left out of the sums (x counts 1, 2, 3 over the values taken) but
    // n counts all four bars.
    calc.Base_Regression(&values, &slope, &intercept, 0, 3);
    EXPECT_DOUBLE_EQ(slope, 1.3);
    EXPECT_NEAR(intercept, -0.2, 1e-12);
    CPacket empties = SeriesOf({E, E, E});
    calc.Base_Regression(&empties, &slope, &intercept, 0, 2);
    EXPECT_EQ(slope, 0);
    EXPECT_EQ(intercept, 0);

    // 400 bars of a straight line: exact, although Sx² passes the 32-bit range.
    Values straight;
    for (int i = 0; i < 400; ++i)
        straight.push_back(3.0 + 0.5 * i);
    CPacket long_line = SeriesOf(straight);
    calc.Base_Regression(&long_line, &slope, &intercept, 0, 399);
    EXPECT_DOUBLE_EQ(slope, 0.5);
    EXPECT_DOUBLE_EQ(intercept, 2.5);

    // Closes 13 14 12 at bars 0..2.
    calc.Base_Regression(PDT_CLOSE, &slope, &intercept, 0, 2);
    EXPECT_DOUBLE_EQ(slope, -0.5);
    EXPECT_DOUBLE_EQ(intercept, 14);
    calc.Base_Regression(PDT_CLOSE, &slope, &intercept, 3, 3);
    EXPECT_EQ(slope, 0);
    EXPECT_EQ(intercept, 15);
}

// The least-squares average of a series is, at every bar, period * slope + intercept of the line
// Base_Regression fits to the window ending there, to the bit: series without empty values
// (fitted four windows at a time), with them, from a start index on, shorter than the bars,
// and periods whose windows leave one to three bars after the last four.
TEST(IndicatorHelpers, LeastSquaresAverageIsEachWindowsLine)
{
    constexpr int kBars = 203;
    IndicatorBench bench(kBars);
    std::uint64_t seed = 17;
    for (int round = 0; round < 8; ++round) {
        CPacket source = RandomSeries(seed, kBars - (round == 3 ? 9 : 0), round % 3);
        if (round % 2 == 0) {
            // No empty value (a few zeros and negatives stay).
            for (int i = 0; i < source.GetPacketSize(); ++i)
                if (IsEmptyValue(source.GetPacket()[i]))
                    source.GetPacket()[i] = 50.0 + i;
        }
        for (const int period : {1, 2, 3, 7, 20, 64, 200}) {
            for (const int start : {0, 4}) {
                CPacket out;
                ASSERT_EQ(bench.calc.Basic_LstSqrMA(&source, &out, period, start), 0);
                const int first = std::max(start, source.GetStartIndex()) + period - 1;
                ASSERT_EQ(out.GetStartIndex(), first);
                for (int i = first; i < kBars; ++i) {
                    double slope = 0.0, intercept = 0.0;
                    bench.calc.Base_Regression(&source, &slope, &intercept, i - period + 1, i);
                    ASSERT_TRUE(SameDouble(out.GetValue(i), period * slope + intercept))
                        << "round " << round << " period " << period << " start " << start << " bar " << i;
                }
            }
        }
    }
}

TEST(IndicatorHelpers, RollingHighestAndLowest)
{
    IndicatorBench bench(10);
    CCalculator& calc = bench.calc;
    CPacket values = SeriesOf({0, 0, 0, 0, 0, 4, 7, 5, 2, 6}, 5);
    const CPacket highest = calc.Base_Highest(&values, 3, 0);
    EXPECT_EQ(highest.GetStartIndex(), 5);
    ExpectValuesFrom(highest, 5, {E, E, 7, 7, 6}, "highest");
    // Empty positions below the start never win the minimum.
    const CPacket lowest = calc.Base_Lowest(&values, 3, 0);
    ExpectValuesFrom(lowest, 5, {4, 4, 4, 2, 2}, "lowest");
    EXPECT_EQ(calc.IsInCorrectParsing(), 0);

    EXPECT_EQ(calc.Base_Highest(&values, 10, 0).GetPacketSize(), 0);
    EXPECT_EQ(calc.IsInCorrectParsing(), 1);
}

TEST(IndicatorHelpers, RankOfALaggedValue)
{
    IndicatorBench bench(5);
    CCalculator& calc = bench.calc;
    CPacket values = SeriesOf({3, 1, 4, 1, 5});
    // Positions before the series read as empty, above every value.
    const CPacket rank = calc.Base_RankCorrelation(&values, 3, 0, 0);
    EXPECT_EQ(rank.GetStartIndex(), 0);
    ExpectValuesFrom(rank, 0, {3, 3, 1, 2, 1});
    // A window far longer than the series is counted at once.
    EXPECT_EQ(calc.Base_RankCorrelation(&values, 2000000000, 0, 0).GetValue(0), 2000000000);
    EXPECT_EQ(calc.Base_RankCorrelation(&values, 3, 5, 0).GetPacketSize(), 0);
    EXPECT_EQ(calc.Base_RankCorrelation(&values, 3, -1, 0).GetPacketSize(), 0);
}

} // namespace
