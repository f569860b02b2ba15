// The relative volatility index (of a series, and of the highs and lows), the inertia built
// on it, and the relative vigor index.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

using namespace formula::indicators;

namespace {

// The bars of the deviation: ten values ending at the bar.
constexpr long long kDeviationBars = 10;

// With up = 3 and down = 1 the share is 100 * 3 / 4 = 75. When neither side has any deviation the
// result is 0, not a neutral 50, and the division by 0 is avoided.
double UpShare(double up, double down)
{
    return up + down == 0.0 ? 0.0 : 100.0 * up / (up + down);
}

} // namespace

// Averages the deviations of rising bars and of falling bars separately and writes the rising
// share. The first value rests on a plain average of `period` bars; each later one updates the
// previous `up` and `down`, so the bars must be visited from oldest to newest.
int CCalculator::Basic_RVIOrigin(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period + 8LL);
    if (!b)
        return -1;
    const StableInput source(input, output);
    CPacket* x = const_cast<CPacket*>(source.get());
    SizeOutput(output, m_nDataCount);
    const auto deviation = [&](long long j) { return Base_StdDev(x, 1, Bar(j - kDeviationBars + 1), Bar(j)); };
    const double n = period;
    const long long first = *b + period + 8LL;
    double up = 0.0;
    double down = 0.0;
    // The seed covers exactly `period` bars, starting at b + 9, the earliest bar with ten values
    // from b on. With b = 0 and a period of 14 it runs over bars 9 to 22, and 22 is also `first`.
    // An unchanged bar adds to neither side.
    for (long long j = *b + 9LL; j <= first && j < m_nDataCount; ++j) {
        if (At(x, j) > At(x, j - 1))
            up += deviation(j);
        else if (At(x, j) < At(x, j - 1))
            down += deviation(j);
    }
    up = Ratio0(up, n);
    down = Ratio0(down, n);
    Put(output, first, UpShare(up, down));
    for (long long i = std::max(first + 1, 0LL); i < m_nDataCount; ++i) {
        const double sigma = deviation(i);
        const double rise = At(x, i) > At(x, i - 1) ? sigma : 0.0;
        const double fall = At(x, i) < At(x, i - 1) ? sigma : 0.0;
        // Both sides are updated on every bar, so the side that did not move decays: with n = 14
        // and up = 2.8, a falling bar leaves 13 * 2.8 / 14 = 2.6.
        up = Ratio0((n - 1.0) * up + rise, n);
        down = Ratio0((n - 1.0) * down + fall, n);
        Put(output, i, UpShare(up, down));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RVIOrigin);

int CCalculator::Basic_RVI(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period + 8LL))
        return -1;
    CPacket highs = PriceColumnCopy(*this, m_ePacketType[PDT_HIGH]);
    CPacket lows = PriceColumnCopy(*this, m_ePacketType[PDT_LOW]);
    CPacket ofHighs;
    CPacket ofLows;
    Basic_RVIOrigin(&highs, &ofHighs, period, start);
    Basic_RVIOrigin(&lows, &ofLows, period, start);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period + 8;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i)
        Put(output, i, (At(&ofHighs, i) + At(&ofLows, i)) / 2.0);
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RVI);

int CCalculator::Basic_Inertia(CPacket* output, int rviPeriod, int regressionPeriod, int start)
{
    if (!VarPeriodOk(*this, start, static_cast<long long>(regressionPeriod) + 8 + rviPeriod))
        return -1;
    CPacket rvi;
    // The index runs from bar 0 whatever `start` is, so its smoothed value at a bar does not
    // depend on `start`. Its first value falls on bar rviPeriod + 8; the regression begins that
    // many bars after `start`, at bar 22 for an rviPeriod of 14 and a start of 0.
    Basic_RVI(&rvi, rviPeriod, 0);
    Basic_LstSqrMA(&rvi, output, regressionPeriod, Bar(static_cast<long long>(start) + 8 + rviPeriod));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Inertia);

int CCalculator::Basic_RelativeVigorIndex(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, 3))
        return -1;
    const int bars = m_nDataCount;
    const PriceBars prices(*this);
    // The body and the range of every bar, each weighted 1-2-2-1 over four bars.
    CPacket body = WorkSeries(bars);
    CPacket range = WorkSeries(bars);
    for (long long i = start + 3LL; i < bars; ++i) {
        const auto weighted = [&](auto value) {
            return (value(i) + 2.0 * value(i - 1) + 2.0 * value(i - 2) + value(i - 3)) / 6.0;
        };
        Put(&body, i, weighted([&](long long j) { return prices.close(j) - prices.open(j); }));
        Put(&range, i, weighted([&](long long j) { return prices.high(j) - prices.low(j); }));
    }
    body.SetStartIndex(Bar(start + 3LL));
    range.SetStartIndex(Bar(start + 3LL));
    Basic_SMA(&body, &body, period, start);
    Basic_SMA(&range, &range, period, start);
    SizeOutput(output, bars);
    // The weighted series begin at start + 3 and a window of `period` values ends period - 1 bars
    // later: for start 0 and period 10, at bar 12.
    const long long first = static_cast<long long>(start) + period + 2;
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        const double r = At(&range, i);
        Put(output, i, r == 0.0 ? 0.0 : At(&body, i) / r);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RelativeVigorIndex);
