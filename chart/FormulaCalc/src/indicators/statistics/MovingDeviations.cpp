// Moving standard deviation and standard error, the standard-error bands and R².
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingDeviation.h"

using namespace formula::indicators;

namespace {

// Writes statistic(i - n + 1, i) from the first full window on; answers its first bar.
template <typename Statistic> long long WriteWindows(CPacket* out, int bars, int b, int period, Statistic statistic)
{
    // A window needs period bars from b on: b = 3 and a period of 5 make bar 7 the first, over
    // bars 3 to 7.
    const long long first = static_cast<long long>(b) + period - 1;
    for (long long i = std::max(first, 0LL); i < bars; ++i)
        Put(out, i, statistic(Bar(i - period + 1), Bar(i)));
    out->SetStartIndex(Bar(first));
    return first;
}

// Squares in place, so it must run once, after the correlations are written; earlier bars and the
// start index stay as they are. The sign is lost: 0.8 and -0.8 both give 0.64.
void SquareFrom(CPacket* out, long long first, int bars)
{
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        const double r = At(out, i);
        Put(out, i, r * r);
    }
}

} // namespace

int CCalculator::Basic_StdDevMv(CPacket* input, CPacket* output, int sample, int period, int start)
{
    // The source is not checked for values, only for being there.
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    if (!VarPeriodOk(*this, b, period - 1LL))
        return -1;
    const StableInput source(input, output);
    CPacket* x = const_cast<CPacket*>(source.get());
    // Must come before the sliding pass, which is handed the raw output pointer instead of going
    // through Put here.
    SizeOutput(output, m_nDataCount);
    const auto direct = [&](long long to) { return Base_StdDev(x, sample, Bar(to - period + 1), Bar(to)); };
    const long long first = static_cast<long long>(b) + period - 1;
    // Windows within the source's values slide; those reaching past its end (where its mean
    // counts fewer values than its squares) and periods below 2 take the direct definition.
    const long long inside = std::min(x->GetPacketSize(), m_nDataCount) - 1LL;
    // With 80 source values on a chart of 100 bars, b = 0 and a period of 10, bars 9 to 79 slide
    // and bars 80 to 99 go through direct. If the first window already ends past the source, next
    // stays where it is and the loop below does all the bars.
    long long next = std::max(first, 0LL);
    if (period >= 2 && b >= 0 && first <= inside) {
        SlidingDeviations(x->GetPacket(), first, inside, period, sample, output->GetPacket(), direct);
        next = inside + 1;
    }
    for (long long i = next; i < m_nDataCount; ++i)
        Put(output, i, direct(i));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StdDevMv);

int CCalculator::Basic_StdErrMv(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    const StableInput source(input, output);
    CPacket* x = const_cast<CPacket*>(source.get());
    SizeOutput(output, m_nDataCount);
    // Both window bounds are inclusive, and WriteWindows sets the start index too.
    WriteWindows(output, m_nDataCount, *b, period, [&](int from, int to) { return Base_StdErr(x, from, to); });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StdErrMv);

int CCalculator::Basic_StdErrBands(CPacket* input, CPacket* output, double factor, int period, ENFormularType line,
                                   int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    // The middle band is the least-squares average itself and needs no standard error, so it
    // leaves before any window is worked out.
    if (line == FT_StdErrBand_Mid) {
        Basic_LstSqrMA(input, output, period, *b);
        return 0;
    }
    const StableInput source(input, output);
    CPacket* x = const_cast<CPacket*>(source.get());
    CPacket middle;
    Basic_LstSqrMA(x, &middle, period, *b);
    SizeOutput(output, m_nDataCount);
    // The middle line has returned by now, so all but FT_StdErrBand_Hi take the lower side. A
    // middle of 50, a factor of 2 and an error of 1.5 give 53 and 47.
    const double side = line == FT_StdErrBand_Hi ? 1.0 : -1.0;
    WriteWindows(output, m_nDataCount, *b, period, [&](int from, int to) {
        return At(&middle, to) + side * factor * Base_StdErr(x, from, to);
    });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_StdErrBands);

int CCalculator::Basic_RSquaredMv(CPacket* input, CPacket* output, int period, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    // R² against time: the correlation with the bar numbers, squared.
    CPacket time = WorkSeries(m_nDataCount);
    // Correlation ignores a constant offset, so whole-chart bar numbers serve every window; a
    // straight run gives 1 whether it rises or falls.
    for (int i = 0; i < m_nDataCount; ++i)
        Put(&time, i, i);
    time.SetStartIndex(0);
    Basic_CorCoefMv(&time, input, output, 1, period, *b);
    SquareFrom(output, *b + period - 1LL, m_nDataCount);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RSquaredMv);

int CCalculator::Basic_RSquaredCoefMv(CPacket* input, CPacket* input2, CPacket* output, int sample, int period,
                                      int start)
{
    if (!input || !input2 || !VarPeriodOk(*this, start, period - 1LL))
        return -1;
    // The correlation and the squaring share this first bar, so that squaring begins where the
    // first coefficient belongs.
    const int first = FirstBar(start, {input, input2});
    Basic_CorCoefMv(input, input2, output, sample, period, first);
    SquareFrom(output, first + period - 1LL, m_nDataCount);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_RSquaredCoefMv);
