// Differences of two moving averages of one series: MACD (exponential averages) and its
// histogram against a simple signal line, and the price oscillators of any kind, in points
// and in percent of the longer average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/PlainValues.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// The MACD line in one pass, where the source's values from bar b on lie within its storage,
// none is empty and it is not the output: both exponential averages (seeded with the value at
// b, as Basic_EMA does) advance together and only their difference is written, from the
// first bar of the longer average on. The values equal those of the three-step form to the
// bit; nothing else of the output changes either (ReAllocPacket keeps what lies below).
bool MacdDirect(CCalculator& calc, CPacket* input, CPacket* output, int shortPeriod, int longPeriod, int b)
{
    const int bars = calc.m_nDataCount;
    if (input == output || shortPeriod < 1 || longPeriod < 1 || b < 0 || b < input->GetStartIndex()
        || bars > input->GetPacketSize() || !calc.IsValidInputPacket(input)
        || !VarPeriodOk(calc, b, shortPeriod - 1LL) || !VarPeriodOk(calc, b, longPeriod - 1LL))
        return false;
    const double* x = input->GetPacket();
    if (!NoEmptyValue(x, b, bars))
        return false;
    const int first = Bar(b + static_cast<long long>(std::max(shortPeriod, longPeriod)) - 1);
    if (first >= bars)
        return false; // the three-step form fails its start check there
    output->ReAllocPacket(bars, 0);
    double* out = output->GetPacket();
    const double kFast = SmoothingFactor(shortPeriod);
    const double kSlow = SmoothingFactor(longPeriod);
    double fast = x[b];
    double slow = x[b];
    if (first == b)
        out[b] = fast - slow;
    for (int i = b + 1; i < bars; ++i) {
        fast = EmaStep(fast, x[i], kFast);
        slow = EmaStep(slow, x[i], kSlow);
        if (i >= first)
            out[i] = fast - slow;
    }
    output->SetStartIndex(first);
    return true;
}

} // namespace

int CCalculator::Basic_MACD(CPacket* input, CPacket* output, int shortPeriod, int longPeriod, int start)
{
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    const long long longest = std::max(shortPeriod, longPeriod);
    if (!VarPeriodOk(*this, b, longest - 1))
        return -1;
    if (MacdDirect(*this, input, output, shortPeriod, longPeriod, b))
        return 0;
    CPacket fast;
    CPacket slow;
    Basic_EMA(input, &fast, shortPeriod, b);
    Basic_EMA(input, &slow, longPeriod, b);
    Basic_Oscillator(&fast, &slow, output, Bar(b + longest - 1));
    output->SetStartIndex(Bar(b + longest - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MACD);

int CCalculator::Basic_MACDOscillator(CPacket* input, CPacket* output, int shortPeriod, int longPeriod, int signal,
                                      int start)
{
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    const long long longest = std::max(shortPeriod, longPeriod);
    if (!VarPeriodOk(*this, b, longest + signal - 2LL))
        return -1;
    CPacket macd;
    CPacket signalLine;
    Basic_MACD(input, &macd, shortPeriod, longPeriod, 0);
    Basic_SMA(&macd, &signalLine, signal, Bar(static_cast<long long>(macd.GetStartIndex()) + b));
    Basic_Oscillator(&macd, &signalLine, output, b);
    output->SetStartIndex(Bar(std::max<long long>(b + longest + signal - 2, signalLine.GetStartIndex())));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MACDOscillator);

namespace {

using Difference = int (CCalculator::*)(CPacket*, CPacket*, CPacket*, int);

int RunPriceOscillator(CCalculator& calc, Difference difference, CPacket* input, CPacket* output, int shortPeriod,
                       int longPeriod, ENMovingAvgCalcType kind, int start)
{
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    const long long longest = std::max(shortPeriod, longPeriod);
    if (!VarPeriodOk(calc, b, longest - 1))
        return -1;
    CPacket fast;
    CPacket slow;
    calc.Basic_MovingAVG(input, &fast, shortPeriod, kind, b);
    calc.Basic_MovingAVG(input, &slow, longPeriod, kind, b);
    (calc.*difference)(&fast, &slow, output, Bar(b + longest - 1));
    output->SetStartIndex(
        Bar(std::max({b + longest - 1, static_cast<long long>(fast.GetStartIndex()), static_cast<long long>(slow.GetStartIndex())})));
    return 0;
}

} // namespace

int CCalculator::Basic_PriceOscillator(CPacket* input, CPacket* output, int shortPeriod, int longPeriod,
                                       ENMovingAvgCalcType kind, int start)
{
    return RunPriceOscillator(*this, &CCalculator::Basic_Oscillator, input, output, shortPeriod, longPeriod, kind, start);
}
FORMULA_CORE_ROUTINE(Basic_PriceOscillator);

int CCalculator::Basic_PriceOscillatorPct(CPacket* input, CPacket* output, int shortPeriod, int longPeriod,
                                          ENMovingAvgCalcType kind, int start)
{
    return RunPriceOscillator(*this, &CCalculator::Basic_OscillatorPct, input, output, shortPeriod, longPeriod, kind, start);
}
FORMULA_CORE_ROUTINE(Basic_PriceOscillatorPct);
