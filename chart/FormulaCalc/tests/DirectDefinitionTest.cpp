// The price-bar indicators that take one pass over the store's columns (MACD, the average true
// range, ADX, CCI, the stochastics, Williams %R, Bollinger's lower band, the money flow index
// and the per-bar price composites) against their direct definitions written plainly in long double: over a
// million bars whose prices span 1 to 1e6, flat bars, a step from 1e6 to 5, too few bars,
// and empty values inside the windows, where the routines must give what their step-by-step
// forms give.
#include "AccuracySeries.h"
#include "IndicatorFixture.h"
#include "indicators/helpers/SlidingAbsoluteDeviation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

// A named namespace: a unity build joins this file with other tests whose file-local helpers
// have the same names.
namespace directdefinition {

using LD = long double;
constexpr double kEmpty = CHART_EMPTY_VALUE;
constexpr double kUntouched = -4242.0; // what an output holds before a routine writes into it

struct Extremes {
    LD high, low;
};

struct Bars {
    Values high, low, close;
    int count() const { return static_cast<int>(close.size()); }

    // The window extremes of the last period asked for, kept for the next definition that asks
    // (the four stochastic lines scan the same windows).
    mutable int extremesPeriod = 0;
    mutable std::vector<Extremes> extremes;
};

// Bars around the closes: each high and low a seeded 0 to 1% away from its close.
Bars BarsAround(const Values& close)
{
    Bars bars;
    std::uint64_t state = 11;
    const auto uniform = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) * 0x1.0p-53;
    };
    for (double c : close) {
        bars.close.push_back(c);
        bars.high.push_back(c * (1.0 + 0.01 * uniform()));
        bars.low.push_back(c * (1.0 - 0.01 * uniform()));
    }
    return bars;
}

// A seeded walk of `bars` closes around 100 (steps of up to 2% either way): short series whose
// moves go both ways, unlike the climb of a short wide walk.
Values NoisyWalk(int bars)
{
    Values close;
    std::uint64_t state = 5;
    double c = 100.0;
    for (int i = 0; i < bars; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        c *= 1.0 + 0.04 * (static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5);
        close.push_back(c);
    }
    return close;
}

// A calculator over a store of the bars.
struct Bench {
    std::unique_ptr<CPacketMemory> store = std::make_unique<CPacketMemory>();
    CCalculator calc;

    explicit Bench(const Bars& bars)
    {
        store->ResetPacket(PST_OHLCV);
        for (int i = 0; i < bars.count(); ++i) {
            tagPacketCoreData bar;
            bar.dDateTime = 20000103.0 + i;
            bar.dOpen = bars.close[static_cast<size_t>(i)];
            bar.dHigh = bars.high[static_cast<size_t>(i)];
            bar.dLow = bars.low[static_cast<size_t>(i)];
            bar.dClose = bars.close[static_cast<size_t>(i)];
            bar.dVolume = 1000;
            store->AddBasic(bar);
        }
        calc.SetPacketMemory(store.get(), 0);
        calc.m_nDataCount = store->GetPacketSize();
    }
};

// An output of the bar count holding kUntouched everywhere, so that what a routine leaves
// alone can be seen.
CPacket Untouched(int bars)
{
    return SeriesOf(Values(static_cast<size_t>(bars), kUntouched));
}

// What the direct definition gives from bar `from` on (value[i] with the scale its error is
// measured against), and the start index the routine reports.
struct Direct {
    long long from = 0;
    long long startIndex = 0;
    std::vector<LD> value, scale;

    Direct(const Bars& bars, long long from_, long long startIndex_)
        : from(from_), startIndex(startIndex_), value(static_cast<size_t>(bars.count())),
          scale(static_cast<size_t>(bars.count()))
    {
    }
    void set(long long i, LD v, LD s)
    {
        value[static_cast<size_t>(i)] = v;
        scale[static_cast<size_t>(i)] = std::fabs(s);
    }
};

LD H(const Bars& b, long long i)
{
    return b.high[static_cast<size_t>(i)];
}
LD L(const Bars& b, long long i)
{
    return b.low[static_cast<size_t>(i)];
}
LD C(const Bars& b, long long i)
{
    return b.close[static_cast<size_t>(i)];
}

LD TrueRange(const Bars& b, long long i, long long s)
{
    if (i == s)
        return std::fabs(H(b, i) - L(b, i));
    return std::max({std::fabs(H(b, i) - L(b, i)), std::fabs(H(b, i) - C(b, i - 1)), std::fabs(L(b, i) - C(b, i - 1))});
}

LD Ema(LD previous, LD value, int period)
{
    const LD k = 2.0L / (period + 1.0L);
    return previous * (1 - k) + value * k;
}

// MACD of the closes over p and 2p: both exponential averages seeded with the close at s.
Direct DirectMacd(const Bars& b, int p, int s)
{
    const long long first = s + 2LL * p - 1;
    Direct d(b, first, first);
    LD fast = C(b, s), slow = C(b, s);
    for (long long i = s + 1; i < b.count(); ++i) {
        fast = Ema(fast, C(b, i), p);
        slow = Ema(slow, C(b, i), 2 * p);
        if (i >= first)
            d.set(i, fast - slow, std::fabs(fast) + std::fabs(slow));
    }
    return d;
}

// The true range from s (below the first window too), then Wilder's average of it.
Direct DirectAtr(const Bars& b, int p, int s)
{
    const long long first = s + p - 1LL;
    Direct d(b, s, first);
    LD sum = 0, average = 0;
    for (long long i = s; i < b.count(); ++i) {
        const LD range = TrueRange(b, i, s);
        if (i < first) {
            sum += range;
            d.set(i, range, range);
            continue;
        }
        average = i == first ? (sum + range) / p : (average * (p - 1) + range) / p;
        d.set(i, average, average);
    }
    return d;
}

// ADX over p and p: the moves and the true range smoothed exponentially, the lines in percent
// of the range, their index and its exponential average, seeded with the index at s + p.
Direct DirectAdx(const Bars& b, int p, int s)
{
    const long long first = s + static_cast<long long>(p);
    Direct d(b, first, first + p - 1);
    LD range = TrueRange(b, s, s), plus = 0, minus = 0, average = 0;
    for (long long i = s + 1; i < b.count(); ++i) {
        range = Ema(range, TrueRange(b, i, s), p);
        const LD up = H(b, i) - H(b, i - 1);
        const LD down = L(b, i - 1) - L(b, i);
        const bool none = (up < 0 && down < 0) || up == down;
        const LD plusMove = !none && up > down ? up : 0;
        const LD minusMove = !none && up < down ? down : 0;
        plus = i == s + 1 ? plusMove : Ema(plus, plusMove, p);
        minus = i == s + 1 ? minusMove : Ema(minus, minusMove, p);
        if (i < first)
            continue;
        const LD pl = range == 0 ? 0 : plus * 100 / range;
        const LD mi = range == 0 ? 0 : minus * 100 / range;
        const LD dx = pl + mi == 0 ? 0 : std::fabs(pl - mi) * 100 / (pl + mi);
        average = i == first ? dx : Ema(average, dx, p);
        d.set(i, average, 100);
    }
    return d;
}

LD Typical(const Bars& b, long long i)
{
    return (C(b, i) + H(b, i) + L(b, i)) / 3;
}

// CCI: the typical price's distance from its mean in units of 0.015 mean absolute deviations;
// 0 where the deviation is 0. Its error is that of the distance and the deviation, which
// carry the rounding of the prices (a few units in the last place, times the window).
Direct DirectCci(const Bars& b, int p, int s)
{
    const long long first = s + p - 1LL;
    Direct d(b, first, first);
    std::vector<LD> typical(static_cast<size_t>(b.count()));
    for (long long i = 0; i < b.count(); ++i)
        typical[static_cast<size_t>(i)] = Typical(b, i);
    for (long long i = first; i < b.count(); ++i) {
        const LD* window = typical.data() + i - p + 1;
        LD sum = 0;
        for (int j = 0; j < p; ++j)
            sum += window[j];
        const LD mean = sum / p;
        LD deviation = 0;
        for (int j = 0; j < p; ++j)
            deviation += std::fabs(window[j] - mean);
        deviation = deviation / p * 0.015L;
        const LD tp = window[p - 1];
        const LD cci = deviation == 0 ? 0 : (tp - mean) / deviation;
        d.set(i, cci, deviation == 0 ? 0 : (std::fabs(cci) + std::fabs(tp) / deviation) * (p + 8) / 8);
    }
    return d;
}

Extremes WindowExtremes(const Bars& b, long long i, int p)
{
    if (b.extremesPeriod != p || b.extremes.size() != static_cast<size_t>(b.count())) {
        b.extremes.assign(static_cast<size_t>(b.count()), {});
        for (long long k = std::max(p - 1, 0); k < b.count(); ++k) {
            Extremes e{H(b, k), L(b, k)};
            for (long long j = k - p + 1; j < k; ++j) {
                e.high = std::max(e.high, H(b, j));
                e.low = std::min(e.low, L(b, j));
            }
            b.extremes[static_cast<size_t>(k)] = e;
        }
        b.extremesPeriod = p;
    }
    return b.extremes[static_cast<size_t>(i)];
}

LD PercentK(const Bars& b, long long i, int p)
{
    const Extremes e = WindowExtremes(b, i, p);
    return e.high == e.low ? 0 : (C(b, i) - e.low) * 100 / (e.high - e.low);
}

Direct DirectStochasticFast(const Bars& b, int p, int s)
{
    const long long first = s + p - 1LL;
    Direct d(b, first, first);
    for (long long i = first; i < b.count(); ++i)
        d.set(i, PercentK(b, i, p), 100);
    return d;
}

constexpr int kSmoothing = 3;

// %K, its simple average over kSmoothing bars and their difference (the oscillator).
struct SlowK {
    long long first, averageFirst;
    std::vector<LD> k, average;
};

SlowK SlowStochastic(const Bars& b, int p, int s)
{
    SlowK slow{s + p - 1LL, s + p - 1LL + kSmoothing - 1, {}, {}};
    slow.k.resize(static_cast<size_t>(b.count()));
    slow.average.resize(static_cast<size_t>(b.count()));
    for (long long i = slow.first; i < b.count(); ++i) {
        slow.k[static_cast<size_t>(i)] = PercentK(b, i, p);
        if (i >= slow.averageFirst) {
            LD sum = 0;
            for (long long j = i - kSmoothing + 1; j <= i; ++j)
                sum += slow.k[static_cast<size_t>(j)];
            slow.average[static_cast<size_t>(i)] = sum / kSmoothing;
        }
    }
    return slow;
}

// The slow stochastic leaves %K where its average has no window yet.
Direct DirectStochasticSlow(const Bars& b, int p, int s)
{
    const SlowK slow = SlowStochastic(b, p, s);
    Direct d(b, slow.first, slow.averageFirst);
    for (long long i = slow.first; i < b.count(); ++i) {
        const size_t k = static_cast<size_t>(i);
        d.set(i, i < slow.averageFirst ? slow.k[k] : slow.average[k], 100);
    }
    return d;
}

Direct DirectStochasticOsc(const Bars& b, int p, int s)
{
    const SlowK slow = SlowStochastic(b, p, s);
    Direct d(b, slow.averageFirst, slow.averageFirst);
    for (long long i = slow.averageFirst; i < b.count(); ++i)
        d.set(i, slow.k[static_cast<size_t>(i)] - slow.average[static_cast<size_t>(i)], 100);
    return d;
}

Direct DirectWilliamsR(const Bars& b, int p, int s)
{
    const long long first = s + p - 1LL;
    Direct d(b, first, first);
    for (long long i = first; i < b.count(); ++i) {
        const Extremes e = WindowExtremes(b, i, p);
        d.set(i, e.high == e.low ? 0 : (C(b, i) - e.high) * 100 / (e.high - e.low), 100);
    }
    return d;
}

// The mean of the closes less twice their population deviation; the error allowed is that
// of the window's mean (a plain sum of p values), as for the upper band.
Direct DirectBollingerDown(const Bars& b, int p, int s)
{
    const long long first = s + p - 1LL;
    Direct d(b, first, first);
    for (long long i = first; i < b.count(); ++i) {
        LD sum = 0;
        for (long long j = i - p + 1; j <= i; ++j)
            sum += C(b, j);
        const LD mean = sum / p;
        LD squares = 0;
        for (long long j = i - p + 1; j <= i; ++j)
            squares += (C(b, j) - mean) * (C(b, j) - mean);
        const LD band = mean - 2 * std::sqrt(squares / p);
        d.set(i, band, std::fabs(band) + 2.5e-4L * p * std::fabs(mean));
    }
    return d;
}

template <LD (*Composite)(const Bars&, long long)> Direct DirectComposite(const Bars& b, int, int s)
{
    Direct d(b, s, s);
    for (long long i = s; i < b.count(); ++i)
        d.set(i, Composite(b, i), Composite(b, i));
    return d;
}

LD Median(const Bars& b, long long i)
{
    return (H(b, i) + L(b, i)) / 2;
}
LD Weighted(const Bars& b, long long i)
{
    return (2 * C(b, i) + H(b, i) + L(b, i)) / 4;
}

// The money flow index: the flows (volume × typical price) of the bars whose typical price
// rose against those whose price fell over the window; 0 where none fell. The side of a bar
// is that of its typical price as the store's doubles give it (equal prices have none).
Direct DirectMfi(const Bars& b, int p, int s)
{
    constexpr LD kVolume = 1000; // every bar's volume in Bench
    // The flows of every bar on its side, and their prefix sums in quadruple precision (113
    // bits): a window's sum is the difference of two, exact far beyond 1e-12 of the smallest
    // window over a series spanning 1 to 1e6, without adding up every window. From an empty
    // price on (whose flow swamps the prefix sums) each window is added up itself.
    const size_t count = static_cast<size_t>(b.count());
    std::vector<LD> rise(count), fall(count);
    std::vector<__float128> rises(count + 1), falls(count + 1);
    std::vector<int> empties(count + 1);
    double previous = 0;
    for (size_t k = 0; k < count; ++k) {
        const double typical = (b.close[k] + (b.high[k] + b.low[k])) / 3.0;
        const LD flow = kVolume * Typical(b, static_cast<long long>(k));
        rise[k] = k > 0 && typical > previous ? flow : 0;
        fall[k] = k > 0 && typical < previous ? flow : 0;
        rises[k + 1] = rises[k] + static_cast<__float128>(rise[k]);
        falls[k + 1] = falls[k] + static_cast<__float128>(fall[k]);
        const bool empty = b.close[k] == kEmpty || b.high[k] == kEmpty || b.low[k] == kEmpty;
        empties[k + 1] = empties[k] + (empty ? 1 : 0);
        previous = typical;
    }
    const long long first = s + static_cast<long long>(p);
    Direct d(b, first, first);
    for (long long i = first; i < b.count(); ++i) {
        const size_t end = static_cast<size_t>(i) + 1;
        const size_t begin = end - static_cast<size_t>(p);
        LD rising = static_cast<LD>(rises[end] - rises[begin]);
        LD falling = static_cast<LD>(falls[end] - falls[begin]);
        if (empties[end] > 0) {
            rising = falling = 0;
            for (size_t j = begin; j < end; ++j) {
                rising += rise[j];
                falling += fall[j];
            }
        }
        d.set(i, falling == 0 ? 0 : 100 - 100 / (rising / falling + 1), 100);
    }
    return d;
}

// The routines as called on a calculator over the bars' store.
CPacket CloseSeries(CCalculator& c)
{
    const double* close = c.m_pPacketMemory->GetPacket(PDT_CLOSE);
    return SeriesOf(Values(close, close + c.m_nDataCount));
}
int Macd(CCalculator& c, CPacket* out, int p, int s)
{
    CPacket close = CloseSeries(c);
    return c.Basic_MACD(&close, out, p, 2 * p, s);
}
int Atr(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_ATR(out, p, s);
}
int Adx(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_ADX(out, p, p, s);
}
int Cci(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_CCI(out, p, s);
}
int StochasticFast(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_StochasticFast(out, p, s);
}
int StochasticSlow(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_StochasticSlow(out, p, kSmoothing, MACT_SIMPLE, s);
}
int StochasticOsc(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_StochasticOSC(out, p, kSmoothing, MACT_SIMPLE, s);
}
int WilliamsR(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_WilliamsR(out, p, s);
}
int BollingerDown(CCalculator& c, CPacket* out, int p, int s)
{
    CPacket close = CloseSeries(c);
    return c.Basic_BollingerUpDn(&close, out, FT_Bollinger_Dn, 2.0, p, MACT_SIMPLE, s);
}
int Mfi(CCalculator& c, CPacket* out, int p, int s)
{
    return c.Basic_MoneyFlowIndex(out, p, s);
}
int TypicalPrices(CCalculator& c, CPacket* out, int, int s)
{
    return c.Basic_TypicalPrices(out, s);
}
int MedianPrices(CCalculator& c, CPacket* out, int, int s)
{
    return c.Basic_MedianPrices(out, s);
}
int WeightedCloses(CCalculator& c, CPacket* out, int, int s)
{
    return c.Basic_WeightedCloses(out, s);
}

// The step-by-step forms of the composed routines, from the routines they are made of.
int MacdInSteps(CCalculator& c, CPacket* out, int p, int s)
{
    CPacket close = CloseSeries(c);
    CPacket fast, slow;
    c.Basic_EMA(&close, &fast, p, s);
    c.Basic_EMA(&close, &slow, 2 * p, s);
    c.Basic_Oscillator(&fast, &slow, out, s + 2 * p - 1);
    out->SetStartIndex(s + 2 * p - 1);
    return 0;
}
int AtrInSteps(CCalculator& c, CPacket* out, int p, int s)
{
    c.Basic_TR(out, s);
    return c.Basic_WellesMA(out, out, p, s);
}
int AdxInSteps(CCalculator& c, CPacket* out, int p, int s)
{
    c.Basic_DX(out, p, s);
    c.Basic_EMA(out, out, p, s + p);
    out->SetStartIndex(s + 2 * p - 1);
    return 0;
}
int StochasticSlowInSteps(CCalculator& c, CPacket* out, int p, int s)
{
    c.Basic_StochasticFast(out, p, s);
    return c.Basic_MovingAVG(out, out, kSmoothing, MACT_SIMPLE, s + p - 1);
}
int StochasticOscInSteps(CCalculator& c, CPacket* out, int p, int s)
{
    CPacket k = Untouched(c.m_nDataCount);
    c.Basic_StochasticFast(&k, p, s);
    c.Basic_MovingAVG(&k, out, kSmoothing, MACT_SIMPLE, s + p - 1);
    const int start = out->GetStartIndex();
    c.Basic_Oscillator(&k, out, out, s + p - 1);
    out->SetStartIndex(start);
    return 0;
}

using Routine = int (*)(CCalculator&, CPacket* out, int period, int start);

struct Case {
    const char* name;
    Routine routine;
    Direct (*direct)(const Bars&, int period, int start);
    Routine inSteps; // the step-by-step form, for the composed routines
    int moreBars;    // bars beyond the start index the routine asks for
};

const Case kCases[] = {
        {"MACD", Macd, DirectMacd, MacdInSteps, 0},
        {"ATR", Atr, DirectAtr, AtrInSteps, 0},
        {"ADX", Adx, DirectAdx, AdxInSteps, 0},
        {"CCI", Cci, DirectCci, nullptr, 0},
        {"StochasticFast", StochasticFast, DirectStochasticFast, nullptr, 0},
        {"StochasticSlow", StochasticSlow, DirectStochasticSlow, StochasticSlowInSteps, 0},
        {"StochasticOSC", StochasticOsc, DirectStochasticOsc, StochasticOscInSteps, 0},
        {"WilliamsR", WilliamsR, DirectWilliamsR, nullptr, 1},
        {"Bollinger_Dn", BollingerDown, DirectBollingerDown, nullptr, 0},
        {"MoneyFlowIndex", Mfi, DirectMfi, nullptr, 0},
        {"TypicalPrices", TypicalPrices, DirectComposite<Typical>, nullptr, 0},
        {"MedianPrices", MedianPrices, DirectComposite<Median>, nullptr, 0},
        {"WeightedCloses", WeightedCloses, DirectComposite<Weighted>, nullptr, 0},
};

// Whether got is within 1e-12 of the value's scale from the direct definition.
::testing::AssertionResult Near(double got, LD want, LD scale, long long bar)
{
    const LD error = std::fabs(static_cast<LD>(got) - want);
    if (error <= 1e-12L * scale)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "bar " << bar << ": " << got << " against " << static_cast<double>(want)
                                         << " (error " << static_cast<double>(error) << ", scale "
                                         << static_cast<double>(scale) << ")";
}

// The routine's result against the direct definition from its first bar on; below it the
// output keeps what it held (or, for a composed routine, what its steps leave there).
void CheckCase(const Case& c, Bench& bench, const Bars& bars, int period, int start, const std::string& series)
{
    SCOPED_TRACE(std::string(c.name) + " over " + series + ", period " + std::to_string(period) + ", start "
                 + std::to_string(start));
    CPacket result = Untouched(bars.count());
    ASSERT_EQ(c.routine(bench.calc, &result, period, start), 0);
    const Direct direct = c.direct(bars, period, start);
    EXPECT_EQ(result.GetStartIndex(), direct.startIndex);
    int failures = 0;
    for (long long i = direct.from; i < bars.count() && failures < 5; ++i) {
        const auto near = Near(result.GetValue(static_cast<int>(i)), direct.value[static_cast<size_t>(i)],
                               direct.scale[static_cast<size_t>(i)], i);
        EXPECT_TRUE(near);
        failures += !near;
    }
    CPacket steps = Untouched(bars.count());
    if (c.inSteps)
        c.inSteps(bench.calc, &steps, period, start);
    for (int i = 0; i < direct.from && failures < 5; ++i) {
        EXPECT_EQ(result.GetValue(i), steps.GetValue(i)) << "below the first bar, at " << i;
        failures += result.GetValue(i) != steps.GetValue(i);
    }
}

TEST(DirectDefinitionAccuracy, AMillionBarsFromOneToAMillion)
{
    const Bars bars = BarsAround(accuracy::WideWalk(1000000));
    Bench bench(bars);
    for (const int period : {14, 200}) {
        for (const Case& c : kCases)
            CheckCase(c, bench, bars, period, 0, "a million bars");
    }
}

// A step from 1e6 to 5 inside the windows (the large values must leave no trace in the small
// ones), flat bars (no range, no deviation) and later start indexes.
TEST(DirectDefinitionAccuracy, StepsFlatBarsAndLaterStarts)
{
    Values step(150, 1e6);
    step.resize(300, 5.0);
    const Bars stepBars = BarsAround(step);
    Bars flat;
    flat.close = flat.high = flat.low = Values(300, 1234.5678);
    const Bars walk = BarsAround(NoisyWalk(600));
    Bench stepBench(stepBars), flatBench(flat), walkBench(walk);
    for (const Case& c : kCases) {
        for (const int period : {2, 14, 100}) {
            CheckCase(c, stepBench, stepBars, period, 0, "a step");
            CheckCase(c, flatBench, flat, period, 0, "flat bars");
            CheckCase(c, walkBench, walk, period, 37, "a walk");
        }
    }
}

// CCI scans short windows and slides long ones in whole-number sums, falling back on the scan
// where the values do not allow those sums: periods on both sides of the switch over series that
// slide (a wide walk, a step, flat bars, prices either side of 0, whole numbers, just one window)
// and series
// that fall back (an empty value, magnitudes too far apart).
struct CciSeries {
    const char* name;
    Bars bars;
    int start;
};

Bars WithBar(Bars bars, size_t at, double high, double low, double close)
{
    bars.high[at] = high;
    bars.low[at] = low;
    bars.close[at] = close;
    return bars;
}

TEST(DirectDefinitionAccuracy, CciOnBothSidesOfTheSlidingSwitch)
{
    const int slide = formula::indicators::kSlidingAbsoluteDeviationPeriod;
    Values step(static_cast<size_t>(3 * slide), 1e6);
    step.resize(static_cast<size_t>(6 * slide), 5.0);
    Bars flat;
    flat.close = flat.high = flat.low = Values(static_cast<size_t>(3 * slide), 1234.5678);
    Values aroundZero = NoisyWalk(5 * slide);
    for (double& c : aroundZero)
        c -= 100.0;
    const Bars walk = BarsAround(NoisyWalk(5 * slide));
    const auto early = static_cast<size_t>(slide / 2), late = static_cast<size_t>(9 * slide / 2);
    Bars whole; // bars of one whole-number price: the typical prices are whole, their means are not
    for (const double c : NoisyWalk(5 * slide))
        whole.close.push_back(std::round(c * 10.0));
    whole.high = whole.low = whole.close;
    const CciSeries series[] = {
            {"a wide walk", BarsAround(accuracy::WideWalk(40000)), 0},
            {"a wide walk from a later start", BarsAround(accuracy::WideWalk(20000)), 37},
            {"a step from 1e6 to 5", BarsAround(step), 0},
            {"flat bars", flat, 0},
            {"prices either side of 0", BarsAround(aroundZero), 0},
            {"whole-number prices", whole, 0},
            {"just one window", BarsAround(NoisyWalk(slide)), 0},
            // Apart by more than the longest window (two empty values in one window overflow a sum).
            {"an empty close and an empty high",
             WithBar(WithBar(walk, early, walk.high[early], walk.low[early], kEmpty), late, kEmpty, walk.low[late],
                     walk.close[late]),
             0},
            {"a bar of 1e-30 among prices near 100", WithBar(walk, early, 1e-30, 1e-30, 1e-30), 0},
    };
    const Case& cci = *std::find_if(std::begin(kCases), std::end(kCases),
                                    [](const Case& c) { return std::string(c.name) == "CCI"; });
    for (const CciSeries& s : series) {
        Bench bench(s.bars);
        for (const int period : {slide - 1, slide, 5 * slide / 2}) {
            if (s.start + period <= s.bars.count())
                CheckCase(cci, bench, s.bars, period, s.start, s.name);
        }
    }
}

// With exactly the bars the first value needs the routine gives that one value (from the
// first bar and from a later start); with one bar fewer it is refused, as its checks always
// did.
TEST(DirectDefinitionAccuracy, TooFewBarsAreRefused)
{
    const Bars all = BarsAround(NoisyWalk(100));
    const auto first = [&all](int count) {
        Bars bars = all;
        for (Values* column : {&bars.high, &bars.low, &bars.close})
            column->resize(static_cast<size_t>(count));
        return bars;
    };
    const int period = 6;
    for (const Case& c : kCases) {
        for (const int start : {0, 4}) {
            const Bars bars = first(static_cast<int>(c.direct(all, period, start).startIndex) + 1 + c.moreBars);
            Bench bench(bars);
            CheckCase(c, bench, bars, period, start, "just enough bars");
        }
        Bench bench(first(static_cast<int>(c.direct(all, period, 0).startIndex) + c.moreBars));
        CPacket result;
        EXPECT_EQ(c.routine(bench.calc, &result, period, 0), -1) << c.name;
    }
}

// What the routines give on windows that hold an empty value: a bar missing its close (20)
// and one missing its high (40), over windows of 5 bars (the close first: an empty high
// turns the directional index into not-a-number for good, in both forms). The empty value enters the
// arithmetic as the step-by-step forms let it (a window's highest high becomes the empty
// value, a composite of it overflows); the composed routines give what their steps give at
// every bar, the others these values, and every window without an empty value its direct
// definition.
struct EmptyWindows {
    const char* routine;
    int from, to;    // the bars
    double low, high; // the range the values lie in (equal: that value exactly)
};

constexpr double kInf = std::numeric_limits<double>::infinity();

const EmptyWindows kEmptyWindows[] = {
        {"WilliamsR", 20, 20, kInf, kInf},
        {"WilliamsR", 40, 44, -kInf, -kInf}, // (close - empty) × 100 overflows
        {"StochasticFast", 20, 20, kInf, kInf},
        {"StochasticFast", 40, 44, 0.0, 1e-300}, // (close - lowest) is nothing beside empty - lowest
        {"TypicalPrices", 20, 20, kEmpty / 3, kEmpty / 3},
        {"TypicalPrices", 40, 40, kEmpty / 3, kEmpty / 3},
        {"MedianPrices", 40, 40, kEmpty * 0.5, kEmpty * 0.5},
        {"WeightedCloses", 20, 20, kInf, kInf},
        {"WeightedCloses", 40, 40, kEmpty * 0.25, kEmpty * 0.25},
        {"Bollinger_Dn", 20, 24, kEmpty, kEmpty}, // a window of closes holding an empty value
};

TEST(DirectDefinitionAccuracy, EmptyValuesInsideTheWindowsGiveWhatTheStepsGive)
{
    Bars bars = BarsAround(NoisyWalk(80));
    bars.close[20] = kEmpty;
    bars.high[40] = kEmpty;
    const int period = 5;
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Bench bench(bars);
        CPacket result = Untouched(bars.count());
        ASSERT_EQ(c.routine(bench.calc, &result, period, 0), 0);
        if (c.inSteps) {
            CPacket steps = Untouched(bars.count());
            c.inSteps(bench.calc, &steps, period, 0);
            EXPECT_EQ(result.GetStartIndex(), steps.GetStartIndex());
            for (int i = 0; i < bars.count(); ++i) {
                const double want = steps.GetValue(i);
                const double got = result.GetValue(i);
                if (std::isfinite(want) && !IsEmptyValue(want))
                    EXPECT_TRUE(Near(got, want, std::fabs(want), i));
                else if (std::isnan(want))
                    EXPECT_TRUE(std::isnan(got)) << "bar " << i << ": " << got;
                else
                    EXPECT_EQ(got, want) << "bar " << i;
            }
            continue;
        }
        const Direct direct = c.direct(bars, period, 0);
        std::vector<bool> given(static_cast<size_t>(bars.count()));
        for (const EmptyWindows& w : kEmptyWindows) {
            if (std::string(w.routine) != c.name)
                continue;
            for (int i = w.from; i <= w.to; ++i) {
                given[static_cast<size_t>(i)] = true;
                const double got = result.GetValue(i);
                if (w.low == w.high)
                    EXPECT_EQ(got, w.low) << "bar " << i;
                else
                    EXPECT_TRUE(got >= w.low && got <= w.high) << "bar " << i << ": " << got;
            }
        }
        for (long long i = direct.from; i < bars.count(); ++i) {
            if (!given[static_cast<size_t>(i)]) {
                EXPECT_TRUE(Near(result.GetValue(static_cast<int>(i)), direct.value[static_cast<size_t>(i)],
                                 direct.scale[static_cast<size_t>(i)], i));
            }
        }
    }
}

// The ultimate oscillator over periods p, 2p, 4p: three weighted ratios of the window sums of
// the buying pressure (close - true low) and the true range, 0 to 1, from prefix sums in
// quadruple precision (see DirectMfi).
std::vector<LD> DirectUltimate(const Bars& b, int p)
{
    const size_t count = static_cast<size_t>(b.count());
    std::vector<__float128> buying(count + 1), ranges(count + 1);
    for (size_t k = 0; k < count; ++k) {
        const LD previous = k == 0 ? 0 : static_cast<LD>(b.close[k - 1]);
        const LD trueLow = k == 0 ? static_cast<LD>(b.low[k]) : std::min<LD>(b.low[k], previous);
        const LD trueHigh = k == 0 ? static_cast<LD>(b.high[k]) : std::max<LD>(b.high[k], previous);
        buying[k + 1] = buying[k] + static_cast<__float128>(b.close[k] - trueLow);
        ranges[k + 1] = ranges[k] + static_cast<__float128>(trueHigh - trueLow);
    }
    std::vector<LD> out(count);
    const struct {
        int period;
        LD weight;
    } stages[] = {{p, 4}, {2 * p, 2}, {4 * p, 1}};
    for (const auto& stage : stages) {
        for (size_t i = static_cast<size_t>(stage.period); i < count; ++i) {
            const size_t from = i + 1 - static_cast<size_t>(stage.period);
            const LD a = static_cast<LD>(buying[i + 1] - buying[from]);
            const LD r = static_cast<LD>(ranges[i + 1] - ranges[from]);
            if (stage.weight == 4)
                out[i] = r == 0 ? 0 : 4 * a / r;
            else if (r != 0 && out[i] != 0)
                out[i] += stage.weight * a / r;
        }
    }
    for (LD& v : out)
        v /= 7;
    return out;
}

// The bars with the last high empty, which sends the oscillator to its step-by-step form.
Bars LastHighEmpty(Bars bars)
{
    bars.high.back() = kEmpty;
    return bars;
}

// Over a million bars spanning 1 to 1e6, a step and flat bars: the oscillator equals its
// direct definition, and equals its step-by-step form (taken where a price is empty: here
// the last bar's high, which only the last window holds) at every other bar.
TEST(DirectDefinitionAccuracy, UltimateOscillatorEqualsItsDefinitionAndItsSteps)
{
    Values step(150, 1e6);
    step.resize(300, 5.0);
    Bars flat;
    flat.close = flat.high = flat.low = Values(300, 1234.5678);
    const struct {
        const char* name;
        Bars bars;
        std::vector<int> periods;
    } series[] = {{"a million bars", BarsAround(accuracy::WideWalk(1000000)), {7, 200}},
                  {"a step", BarsAround(step), {1, 7, 30}},
                  {"flat bars", flat, {1, 7}}};
    for (const auto& one : series) {
        Bench bench(one.bars);
        Bench brokenBench(LastHighEmpty(one.bars));
        const int last = one.bars.count() - 1;
        for (const int p : one.periods) {
            SCOPED_TRACE(std::string(one.name) + ", period " + std::to_string(p));
            CPacket result = Untouched(one.bars.count());
            CPacket steps = Untouched(one.bars.count());
            ASSERT_EQ(bench.calc.Basic_UltimateOsc(&result, p, 2 * p, 4 * p, 0), 0);
            ASSERT_EQ(brokenBench.calc.Basic_UltimateOsc(&steps, p, 2 * p, 4 * p, 0), 0);
            EXPECT_EQ(result.GetStartIndex(), 4 * p);
            EXPECT_EQ(steps.GetStartIndex(), 4 * p);
            const std::vector<LD> direct = DirectUltimate(one.bars, p);
            int failures = 0;
            for (int i = 0; i < last && failures < 5; ++i) {
                const double got = result.GetValue(i);
                const bool same = i < p ? got == kUntouched && steps.GetValue(i) == kUntouched
                                        : Near(got, direct[static_cast<size_t>(i)], 1, i)
                                                  && Near(got, steps.GetValue(i), 1e-3L, i);
                EXPECT_TRUE(same) << "bar " << i << ": " << got << ", steps " << steps.GetValue(i) << ", direct "
                                  << static_cast<double>(direct[static_cast<size_t>(i)]);
                failures += !same;
            }
        }
    }
}

// From a later start and with periods that are neither doubled nor even (so that the third
// stage begins at any bar of a pair), short and long periods together (the tails of short
// blocks are made a chunk at a time, of long ones block by block), the oscillator equals its
// step-by-step form (taken where the last bar's high is empty) from the first stage's first
// bar on, and leaves the bars before it untouched.
TEST(DirectDefinitionAccuracy, UltimateOscillatorFromAnyStartEqualsItsSteps)
{
    Values step(150, 1e6);
    step.resize(300, 5.0);
    const struct {
        const char* name;
        Bars bars;
    } series[] = {{"a walk", BarsAround(accuracy::WideWalk(5000))}, {"a step", BarsAround(step)}};
    const struct {
        int p1, p2, p3, start;
    } cases[] = {{3, 5, 9, 1},   {7, 14, 28, 3},   {1, 1, 2, 0}, {4, 4, 4, 5},
                 {2, 9, 13, 2}, {30, 64, 65, 4}, {63, 90, 131, 0}};
    for (const auto& one : series) {
        Bench bench(one.bars);
        Bench brokenBench(LastHighEmpty(one.bars));
        const int last = one.bars.count() - 1;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(one.name) + ", periods " + std::to_string(c.p1) + "/" + std::to_string(c.p2) + "/"
                         + std::to_string(c.p3) + " from " + std::to_string(c.start));
            CPacket result = Untouched(one.bars.count());
            CPacket steps = Untouched(one.bars.count());
            ASSERT_EQ(bench.calc.Basic_UltimateOsc(&result, c.p1, c.p2, c.p3, c.start), 0);
            ASSERT_EQ(brokenBench.calc.Basic_UltimateOsc(&steps, c.p1, c.p2, c.p3, c.start), 0);
            EXPECT_EQ(result.GetStartIndex(), c.start + c.p3);
            int failures = 0;
            for (int i = 0; i < last && failures < 5; ++i) {
                const double got = result.GetValue(i);
                const double want = steps.GetValue(i);
                const bool same = i < c.start + c.p1 ? got == kUntouched && want == kUntouched
                                                     : static_cast<bool>(Near(got, want, 1, i));
                EXPECT_TRUE(same) << "bar " << i << ": " << got << ", steps " << want;
                failures += !same;
            }
        }
    }
}

} // namespace directdefinition
