// The projection bands: the last n highs (lows) carried forward to the current bar along the
// regression slope of the highs (lows), the band the outermost of them; their bandwidth and
// the projection oscillator.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

using namespace formula::indicators;

namespace {

// One band into out from s + 2n - 2: upper over the highs, lower over the lows.
void WriteBand(CCalculator& calc, CPacket* out, int period, int s, bool upper)
{
    const int bars = calc.m_nDataCount;
    CPacket prices = PriceColumnCopy(calc, calc.m_ePacketType[upper ? PDT_HIGH : PDT_LOW]);
    CPacket slope;
    CPacket intercept;
    calc.Basic_RegressionSlopeConst(&prices, &slope, &intercept, period, s, bars - 1);
    SizeOutput(out, bars);
    // With s = 0 and period = 5 the slopes begin at bar 4 but the band at bar 8, where every bar
    // of its window has a slope of its own.
    const long long first = static_cast<long long>(s) + 2LL * period - 2;
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        // Lag 0 needs no projection, so the bar's own price opens the search: the upper band
        // cannot end below the current high, nor the lower one above the current low.
        double band = At(&prices, i);
        const double g = At(&slope, i);
        for (long long k = 1; k < period; ++k) {
            // All lags use the slope g of the current bar, not the slope of their own bar: a high
            // of 50 three bars back with g = 2 counts as 56 here.
            const double projected = At(&prices, i - k) + static_cast<double>(k) * g;
            if (upper ? projected >= band : projected <= band)
                band = projected;
        }
        Put(out, i, band);
    }
    out->SetStartIndex(Bar(first));
}

// Only tells whether the columns reach far enough; callers work out their first bar from start
// themselves.
bool BandChecks(CCalculator& calc, int start, long long span)
{
    return ColumnChecks(calc, start, span).has_value();
}

} // namespace

int CCalculator::Basic_ProjectionBand(CPacket* output, int period, ENFormularType line, int start)
{
    if (!BandChecks(*this, start, 2LL * period - 2))
        return -1;
    // Any line other than FT_ProjectionBand_Hi yields the lower band.
    WriteBand(*this, output, period, start, line == FT_ProjectionBand_Hi);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ProjectionBand);

int CCalculator::Basic_ProjectionBands(CPacket* upperOutput, CPacket* lowerOutput, int period, int start)
{
    if (!BandChecks(*this, start, 2LL * period - 2))
        return -1;
    WriteBand(*this, upperOutput, period, start, true);
    WriteBand(*this, lowerOutput, period, start, false);
    return 0;
}

int CCalculator::Basic_ProjectionBandwidth(CPacket* output, int period, int start)
{
    if (!BandChecks(*this, start, 2LL * period - 2))
        return -1;
    CPacket upper;
    CPacket lower;
    // The result can be ignored because the same check with the same span has just passed.
    Basic_ProjectionBands(&upper, &lower, period, start);
    SizeOutput(output, m_nDataCount);
    // The width is a percentage of the midpoint, hence 200 over the sum: bands at 110 and 90 give
    // 20 * 200 / 200 = 20.
    const long long first = static_cast<long long>(start) + 2LL * period - 2;
    // Bands that add up to 0 (zero prices) give a width of 0.
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i)
        Put(output, i, Ratio0((At(&upper, i) - At(&lower, i)) * 200.0, At(&upper, i) + At(&lower, i)));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ProjectionBandwidth);

int CCalculator::Basic_ProjectionOscillator(CPacket* output, int period, int smoothing, int start)
{
    // Smoothing over m bars needs m - 1 more bars than the bands: period 5 and smoothing 3 ask for
    // 10 instead of 8. Below 2 nothing is smoothed and nothing is added.
    const long long span = smoothing < 2 ? 2LL * period - 2 : smoothing + 2LL * period - 3;
    if (!BandChecks(*this, start, span))
        return -1;
    CPacket upper;
    CPacket lower;
    Basic_ProjectionBands(&upper, &lower, period, start);
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    const long long first = static_cast<long long>(start) + 2LL * period - 2;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        const double u = At(&upper, i);
        const double d = At(&lower, i);
        // Places the close between the bands, 0 at the lower and 100 at the upper: a close of 105
        // between 90 and 110 gives 75. Bands that coincide would divide by 0, so they give 0.
        Put(output, i, u == d ? 0.0 : (prices.close(i) - d) * 100.0 / (u - d));
    }
    output->SetStartIndex(Bar(first));
    if (smoothing > 1)
        Basic_EMA(output, output, smoothing, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ProjectionOscillator);
