// Differences of two moving averages of one series: MACD (exponential averages) and its
// histogram against a simple signal line, and the price oscillators of any kind, in points
// and in percent of the longer average.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

int CCalculator::Basic_MACD(CPacket* input, CPacket* output, int shortPeriod, int longPeriod, int start)
{
    if (!input)
        return -1;
    const int b = FirstBar(start, {input});
    const long long longest = std::max(shortPeriod, longPeriod);
    if (!VarPeriodOk(*this, b, longest - 1))
        return -1;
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
