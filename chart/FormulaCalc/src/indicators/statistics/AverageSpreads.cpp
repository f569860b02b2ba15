// The spread of four moving averages (QMAO) with its upper and lower bounds, and the
// moving-average envelope.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <cmath>

using namespace formula::indicators;

// Measures how far four moving averages of one series lie apart, weighted by their periods and
// scaled to thousandths of the series' value. The two bounds build on it: they run the spread into
// a local packet, take its highest and lowest over a window and place a line between them. The
// envelope stands apart and passes a single moving average on to Basic_Envelope.
int CCalculator::Basic_QMAO(CPacket* input, CPacket* output, int period1, int period2, int period3, int period4,
                            ENMovingAvgCalcType kind, int start)
{
    const int periods[] = {period1, period2, period3, period4};
    const int longest = std::max({period1, period2, period3, period4});
    const std::optional<int> b = SeriesChecks(*this, input, start, longest - 1LL);
    if (!b)
        return -1;
    const StableInput source(input, output);
    CPacket* x = const_cast<CPacket*>(source.get());
    CPacket averages[4];
    for (int k = 0; k < 4; ++k)
        Basic_MovingAVG(x, &averages[k], periods[k], kind, 0);
    // Each period occurs in three of the six pairs, so the pair weights add up to this divisor and
    // the spread is a weighted mean distance. Periods 5, 10, 20 and 40 give 3 * 75 = 225, as do
    // the pair sums 15 + 25 + 45 + 30 + 50 + 60.
    const double weights = 3.0 * (static_cast<double>(period1) + period2 + period3 + period4);
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(*b) + longest - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        double spread = 0.0;
        for (int a = 0; a < 4; ++a) {
            for (int c = a + 1; c < 4; ++c)
                spread += Ratio0(std::fabs(At(&averages[a], i) - At(&averages[c], i)) * (periods[a] + static_cast<double>(periods[c])), weights);
        }
        const double value = At(x, i);
        // A mean distance of 2 on a value of 100 gives 20; a zero value gives 0 instead of a
        // division by zero.
        Put(output, i, value == 0.0 ? 0.0 : spread * 1000.0 / value);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_QMAO);

namespace {

// The bound a fraction of the way from the lowest to the highest QMAO of the last p4 values;
// empty where the highest is (series arithmetic keeps empty values empty).
int QMAOBound(CCalculator& calc, CPacket* input, CPacket* output, const int (&periods)[4], ENMovingAvgCalcType kind,
              int start, double fraction)
{
    const int longest = std::max({periods[0], periods[1], periods[2], periods[3]});
    const std::optional<int> b = SeriesChecks(calc, input, start, longest - 1LL);
    if (!b)
        return -1;
    CPacket qmao;
    calc.Basic_QMAO(input, &qmao, periods[0], periods[1], periods[2], periods[3], kind, *b);
    // The window is the fourth period as passed, which need not be the longest.
    CPacket highest = calc.Base_Highest(&qmao, periods[3], *b);
    CPacket lowest = calc.Base_Lowest(&qmao, periods[3], *b);
    const CPacket width = CCalculator::CalcOperatorBinary1(CCalculator::CALC_SUBTRACT, highest, lowest);
    const CPacket part = CCalculator::CalcOperatorBinary3(CCalculator::CALC_MULTIPLY, width, fraction);
    // With a highest of 30 and a lowest of 10, the fraction 0.9 gives 28 and 0.1 gives 12.
    CPacket bound = CCalculator::CalcOperatorBinary1(CCalculator::CALC_ADD, part, lowest);
    SizeOutput(output, calc.m_nDataCount);
    // The bound has the length the series arithmetic left it, so chart bars past its end get the
    // empty value.
    for (long long i = 0; i < calc.m_nDataCount; ++i)
        Put(output, i, i < bound.GetPacketSize() ? bound.GetPacket()[i] : kEmpty);
    output->SetStartIndex(Bar(static_cast<long long>(*b) + longest - 1));
    return 0;
}

} // namespace

int CCalculator::Basic_QMAOUp(CPacket* input, CPacket* output, int period1, int period2, int period3, int period4,
                              ENMovingAvgCalcType kind, int start)
{
    return QMAOBound(*this, input, output, {period1, period2, period3, period4}, kind, start, 0.9);
}
FORMULA_CORE_ROUTINE(Basic_QMAOUp);

int CCalculator::Basic_QMAODn(CPacket* input, CPacket* output, int period1, int period2, int period3, int period4,
                              ENMovingAvgCalcType kind, int start)
{
    return QMAOBound(*this, input, output, {period1, period2, period3, period4}, kind, start, 0.1);
}
FORMULA_CORE_ROUTINE(Basic_QMAODn);

int CCalculator::Basic_MAEnvelope(CPacket* input, CPacket* output, double factor, int period, ENMovingAvgCalcType kind,
                                  ENFormularType line, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    CPacket average;
    Basic_MovingAVG(input, &average, period, kind, *b);
    // Any line but FT_MAEnvelope_Hi becomes the lower one. An average of 50 with a factor of 0.1
    // gives 55 above and 45 below.
    Basic_Envelope(&average, output, factor, line == FT_MAEnvelope_Hi ? FT_Envelope_Hi : FT_Envelope_Lo, *b);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MAEnvelope);
