// Bollinger bands: a moving average of any kind plus and minus a multiple of the population
// standard deviation of the last `period` bars, their width and the bandwidth index.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/SlidingDeviation.h"
#include "indicators/helpers/WideKernel.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

// The checks of the bands: the source, then `period` bars from s (the later of start and the
// source's start index). Answers s.
std::optional<int> BandChecks(CCalculator& calc, const CPacket* source, int period, int start)
{
    return SeriesChecks(calc, source, start, period - 1LL);
}

// The moving population deviation of `period` bars from s.
CPacket Deviation(CCalculator& calc, CPacket* source, int period, int s)
{
    CPacket deviation;
    calc.Basic_StdDevMv(source, &deviation, 0, period, s);
    return deviation;
}

// The moving average's value at a bar as the average wrote it. The simple average moves its
// start index one bar on when any of its windows begins or ends on an empty value, while its
// first window keeps its value: the bands have one from their first bar f on.
double MiddleAt(const CPacket& middle, long long bar)
{
    return bar >= 0 && bar < middle.GetPacketSize() ? middle.GetPacket()[bar] : kEmpty;
}

// middle + side × factor × deviation; the empty value where either has none.
double Band(double middle, double deviation, double side, double factor)
{
    if (IsEmptyValue(middle) || IsEmptyValue(deviation))
        return kEmpty;
    return middle + side * factor * deviation;
}

// One band of a simple average in one pass over block sums, where the values x[s .. bars - 1]
// can be read directly and all are regular numbers: the deviation of every window is the one
// Basic_StdDevMv gives there and the mean the centre of its sums plus their mean offset, or
// the window's own mean where those sums cancel (within rounding of Basic_SMA's), without the
// two work series.
// Answers false otherwise (having written nothing, or bands that the caller writes again).
template <bool Wide>
FORMULA_KERNEL_BODY bool SimpleBandBody(const CPacket* source, CPacket* output, int bars, int period, int s,
    double side, double factor)
{
    if (period < 2 || s < 0 || s < source->GetStartIndex() || bars > source->GetPacketSize()
        || static_cast<long long>(s) + period > bars)
        return false;
    const double* x = source->GetPacket();
    SizeOutput(output, bars);
    double* out = output->GetPacket();
    const double perValue = 1.0 / period;
    const double width = side * factor;
    // The values are checked for being regular numbers as they are summed; where one is not,
    // the bands the two work series give are written over every bar written here.
    return BlockWindowMoments(x, s, bars, period,
                       [&](long long from, long long count, const WindowMoments& m) {
                           // Every band from the sums first; then the windows whose sums
                           // cancel, directly.
                           double* band = out + from;
                           if (!WindowsFromMoments<Wide>(band, count, m, perValue, perValue, 1.0, width))
                               return;
                           for (long long t = 0; t < count; ++t) {
                               if (!MomentsCancel(m.offsets(t), m.squares(t), perValue))
                                   continue;
                               // Far from the centre (a step in the values): the window directly.
                               const double* window = x + from + t - period + 1;
                               double sum = 0.0;
                               for (int j = 0; j < period; ++j)
                                   sum += window[j];
                               band[t] = sum / period + width * DirectDeviation(window, period, 0);
                           }
                       });
}

bool SimpleBandBaseline(const CPacket* source, CPacket* output, int bars, int period, int s, double side, double factor)
{
    return SimpleBandBody<false>(source, output, bars, period, s, side, factor);
}

#if FORMULA_WIDE_KERNELS
FORMULA_WIDE_BUILD bool SimpleBandWide(const CPacket* source, CPacket* output, int bars, int period, int s, double side,
    double factor)
{
    return SimpleBandBody<true>(source, output, bars, period, s, side, factor);
}
#endif

bool SimpleBandDirect(const CPacket* source, CPacket* output, int bars, int period, int s, double side, double factor)
{
#if FORMULA_WIDE_KERNELS
    if (formula::WideKernelsChosen())
        return SimpleBandWide(source, output, bars, period, s, side, factor);
#endif
    return SimpleBandBaseline(source, output, bars, period, s, side, factor);
}

} // namespace

int CCalculator::Basic_BollingerBands(CPacket* input, CPacket* upper, CPacket* middle, CPacket* lower, double factor,
                                      int period, ENMovingAvgCalcType kind, int start)
{
    const std::optional<int> s = BandChecks(*this, input, period, start);
    if (!s)
        return -1;
    // The source is read whole before any output is written: an output may be the source.
    CPacket source(*input);
    const CPacket deviation = Deviation(*this, &source, period, *s);
    SizeOutput(upper, m_nDataCount);
    SizeOutput(lower, m_nDataCount);
    Basic_MovingAVG(&source, middle, period, kind, *s);
    SizeOutput(middle, m_nDataCount);
    const long long first = *s + period - 1LL;
    for (long long i = first; i < m_nDataCount; ++i) {
        Put(upper, i, Band(MiddleAt(*middle, i), At(&deviation, i), 1.0, factor));
        Put(lower, i, Band(MiddleAt(*middle, i), At(&deviation, i), -1.0, factor));
    }
    for (CPacket* line : {upper, middle, lower})
        line->SetStartIndex(Bar(first));
    return 0;
}

int CCalculator::Basic_BollingerMid(CPacket* input, CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    const std::optional<int> s = BandChecks(*this, input, period, start);
    if (!s)
        return -1;
    Basic_MovingAVG(input, output, period, kind, *s);
    SizeOutput(output, m_nDataCount);
    output->SetStartIndex(Bar(*s + period - 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BollingerMid);

int CCalculator::Basic_BollingerUpDn(CPacket* input, CPacket* output, ENFormularType line, double factor, int period,
                                     ENMovingAvgCalcType kind, int start)
{
    const std::optional<int> s = BandChecks(*this, input, period, start);
    if (!s)
        return -1;
    // Only an output that is also the source needs a copy of it.
    const StableInput stable(input, output);
    CPacket* source = const_cast<CPacket*>(stable.get());
    const double side = line == FT_Bollinger_Up ? 1.0 : -1.0;
    const long long first = *s + period - 1LL;
    if (kind == MACT_SIMPLE && SimpleBandDirect(source, output, m_nDataCount, period, *s, side, factor)) {
        output->SetStartIndex(Bar(first));
        return 0;
    }
    const CPacket deviation = Deviation(*this, source, period, *s);
    CPacket middle;
    Basic_MovingAVG(source, &middle, period, kind, *s);
    SizeOutput(output, m_nDataCount);
    for (long long i = first; i < m_nDataCount; ++i)
        Put(output, i, Band(MiddleAt(middle, i), At(&deviation, i), side, factor));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BollingerUpDn);

int CCalculator::Basic_BollingerWidth(CPacket* input, CPacket* output, double factor, int period, int start)
{
    const std::optional<int> s = BandChecks(*this, input, period, start);
    if (!s)
        return -1;
    CPacket source(*input);
    const CPacket deviation = Deviation(*this, &source, period, *s);
    SizeOutput(output, m_nDataCount);
    const long long first = *s + period - 1LL;
    // The distance between the bands, not divided by the middle.
    for (long long i = first; i < m_nDataCount; ++i) {
        const double d = At(&deviation, i);
        Put(output, i, IsEmptyValue(d) ? kEmpty : 2.0 * factor * d);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BollingerWidth);

int CCalculator::Basic_BWI(CPacket* input, CPacket* output, double factor, int period, ENMovingAvgCalcType kind,
                           int start)
{
    if (!VarPeriodOk(*this, start, period) || !IsValidInputPacket(input))
        return -1;
    CPacket upper;
    CPacket middle;
    CPacket lower;
    Basic_BollingerBands(input, &upper, &middle, &lower, factor, period, kind, 0);
    SizeOutput(output, m_nDataCount);
    // Below the bands' first bar all three read the empty value: the index is 0 there.
    for (long long i = start; i < m_nDataCount; ++i) {
        const double m = At(&middle, i);
        const double width = At(&upper, i) - At(&lower, i);
        Put(output, i, IsEmptyValue(m) ? 0.0 : Ratio0(width, m));
    }
    output->SetStartIndex(Bar(start + period - 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BWI);
