// The directional indicators +DI and -DI, the directional index DX, its averages ADX and
// ADXR and the commodity selection index. The lines are smoothed with the exponential
// average (2 / (period + 1)), not with Wilder's.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <cmath>

using namespace formula::indicators;

namespace {

struct Moves {
    double plus = 0.0;
    double minus = 0.0;
};

// The directional moves of a bar: the larger of the rise of the high and the fall of the low,
// none on an inside bar or when both moves are equal.
// Without branches: the moves of a random walk defeat the predictor.
Moves MovesOf(double up, double down)
{
    const bool none = (up < 0.0 && down < 0.0) || up == down;
    return Moves{!none && up > down ? up : 0.0, !none && !(up > down) ? down : 0.0};
}

Moves DirectionalMoves(const PriceBars& prices, long long i)
{
    return MovesOf(prices.high(i) - prices.high(i - 1), prices.low(i - 1) - prices.low(i));
}

// The moves of one side (or both) from bar s + 1 and the true range from s, each smoothed in
// place with the exponential average of the period; answers the first bar of the lines.
struct SmoothedMoves {
    CPacket plus;
    CPacket minus;
    CPacket range;
    long long first = 0;
};

SmoothedMoves SmoothMoves(CCalculator& calc, int period, int s, bool plus, bool minus)
{
    const int bars = calc.m_nDataCount;
    SmoothedMoves m{WorkSeries(bars), WorkSeries(bars), WorkSeries(bars)};
    const PriceBars prices(calc);
    for (long long i = s + 1LL; i < bars; ++i) {
        const Moves moves = DirectionalMoves(prices, i);
        Put(&m.plus, i, moves.plus);
        Put(&m.minus, i, moves.minus);
    }
    m.plus.SetStartIndex(Bar(s + 1LL));
    m.minus.SetStartIndex(Bar(s + 1LL));
    if (plus)
        calc.Basic_EMA(&m.plus, &m.plus, period, Bar(s + 1LL));
    if (minus)
        calc.Basic_EMA(&m.minus, &m.minus, period, Bar(s + 1LL));
    calc.Basic_TR(&m.range, s);
    calc.Basic_EMA(&m.range, &m.range, period, s);
    m.first = std::max<long long>(s, static_cast<long long>(s) + period);
    return m;
}

// One directional line: the smoothed move in percent of the smoothed true range.
void WriteLine(CPacket* out, const CPacket& moves, const CPacket& range, long long first, int bars)
{
    for (long long i = std::max(first, 0LL); i < bars; ++i) {
        const double r = At(&range, i);
        Put(out, i, r == 0.0 ? 0.0 : At(&moves, i) * 100.0 / r);
    }
    out->SetStartIndex(Bar(first));
}

int SingleLine(CCalculator& calc, CPacket* out, int period, int start, bool plus)
{
    if (!ColumnChecks(calc, start, period - 1LL))
        return -1;
    SizeOutput(out, calc.m_nDataCount);
    const SmoothedMoves m = SmoothMoves(calc, period, start, plus, !plus);
    WriteLine(out, plus ? m.plus : m.minus, m.range, m.first, calc.m_nDataCount);
    return 0;
}

} // namespace

int CCalculator::Basic_DMI(CPacket* plusOutput, CPacket* minusOutput, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(plusOutput, m_nDataCount);
    SizeOutput(minusOutput, m_nDataCount);
    const SmoothedMoves m = SmoothMoves(*this, period, start, true, true);
    WriteLine(plusOutput, m.plus, m.range, m.first, m_nDataCount);
    WriteLine(minusOutput, m.minus, m.range, m.first, m_nDataCount);
    return 0;
}

int CCalculator::Basic_PlusDI(CPacket* output, int period, int start)
{
    return SingleLine(*this, output, period, start, true);
}
FORMULA_CORE_ROUTINE(Basic_PlusDI);

int CCalculator::Basic_MinusDI(CPacket* output, int period, int start)
{
    return SingleLine(*this, output, period, start, false);
}
FORMULA_CORE_ROUTINE(Basic_MinusDI);

int CCalculator::Basic_DX(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL))
        return -1;
    CPacket plus;
    CPacket minus;
    if (Basic_DMI(&plus, &minus, period, start) != 0)
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        const double p = At(&plus, i);
        const double m = At(&minus, i);
        Put(output, i, p == m ? 0.0 : Ratio0(std::fabs(p - m) * 100.0, p + m));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_DX);

namespace {

// The average directional index in one pass over the store's own columns, where every bar from
// start on lies within them: the directional moves, the true range and their exponential
// averages, the two lines, the index and its average advance together, each by the same
// operations the step-by-step form makes over its work series, so that the values are the
// same to the bit. Answers false, having written nothing, where the columns cannot be read
// directly or the steps would not all run.
bool AdxDirect(CCalculator& calc, CPacket* output, int dxPeriod, int averagePeriod, int start)
{
    const int bars = calc.m_nDataCount;
    const long long first = static_cast<long long>(start) + dxPeriod;
    if (start < 0 || dxPeriod < 1 || averagePeriod < 1 || first >= bars || !calc.m_pPacketMemory)
        return false;
    const DirectPriceColumns columns = PriceColumnsDirect(calc);
    if (!columns)
        return false;
    const double* high = columns.high;
    const double* low = columns.low;
    const double* close = columns.close;

    SizeOutput(output, bars);
    double* out = output->GetPacket();
    const double k = SmoothingFactor(dxPeriod);
    const double ka = SmoothingFactor(averagePeriod);
    double range = 0.0, plus = 0.0, minus = 0.0, average = 0.0;
    for (long long i = start; i < bars; ++i) {
        const double tr = i == start ? std::fabs(high[i] - low[i]) : TrueRangeOf(high[i], low[i], close[i - 1]);
        range = i == start ? tr : EmaStep(range, tr, k);
        if (i == start)
            continue;
        const Moves moves = MovesOf(high[i] - high[i - 1], low[i - 1] - low[i]);
        plus = i == start + 1 ? moves.plus : EmaStep(plus, moves.plus, k);
        minus = i == start + 1 ? moves.minus : EmaStep(minus, moves.minus, k);
        if (i < first)
            continue;
        const double p = range == 0.0 ? 0.0 : plus * 100.0 / range;
        const double m = range == 0.0 ? 0.0 : minus * 100.0 / range;
        const double dx = p == m ? 0.0 : Ratio0(std::fabs(p - m) * 100.0, p + m);
        average = i == first ? dx : EmaStep(average, dx, ka);
        out[i] = average;
    }
    return true;
}

} // namespace

int CCalculator::Basic_ADX(CPacket* output, int dxPeriod, int averagePeriod, int start)
{
    if (!VarPeriodOk(*this, start, dxPeriod + static_cast<long long>(averagePeriod) - 1))
        return -1;
    if (AdxDirect(*this, output, dxPeriod, averagePeriod, start)) {
        output->SetStartIndex(Bar(static_cast<long long>(start) + dxPeriod + averagePeriod - 1));
        return 0;
    }
    Basic_DX(output, dxPeriod, start);
    Basic_EMA(output, output, averagePeriod, Bar(static_cast<long long>(start) + dxPeriod));
    output->SetStartIndex(Bar(static_cast<long long>(start) + dxPeriod + averagePeriod - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ADX);

int CCalculator::Basic_ADXR(CPacket* output, int dxPeriod, int averagePeriod, int lag, int start)
{
    const long long span = static_cast<long long>(dxPeriod) + averagePeriod + lag - 1;
    if (!VarPeriodOk(*this, start, span))
        return -1;
    CPacket adx;
    Basic_ADX(&adx, dxPeriod, averagePeriod, start);
    SizeOutput(output, m_nDataCount);
    const long long first = start + span;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i)
        Put(output, i, (At(&adx, i) + At(&adx, i - lag)) * 0.5);
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ADXR);

int CCalculator::Basic_CSIndex(CPacket* output, int period, double margin, double commission, double pointValue,
                               int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    CPacket adxr;
    Basic_ADXR(&adxr, period, period, period, start);
    SizeOutput(output, m_nDataCount);
    // A margin of 0 (or below) has no square root to divide by: the factor, and the index, is 0.
    const double factor = margin > 0.0 ? Ratio0(pointValue / std::sqrt(margin) * 100.0, commission + 150.0) : 0.0;
    const long long n = period;
    const long long first = start + 3 * n - 1;
    double range = 0.0;
    for (long long j = start + 2 * n; j <= first && j < m_nDataCount; ++j)
        range += Base_TrueRange(Bar(j));
    range = Ratio0(range, static_cast<double>(n));
    Put(output, first, At(&adxr, first) * factor * range);
    for (long long i = std::max(first + 1, 0LL); i < m_nDataCount; ++i) {
        range = Ratio0(range * static_cast<double>(n - 1) + Base_TrueRange(Bar(i)), static_cast<double>(n));
        Put(output, i, factor * At(&adxr, i) * range);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_CSIndex);
