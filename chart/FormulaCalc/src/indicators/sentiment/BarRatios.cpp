// Sentiment ratios of window sums of the parts of each bar (AR, BR and the buying and selling
// energy index) and the balance of power.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// P × 100 / Q of two sums of per-bar terms over the last `period` bars, written from bar
// `first` on; each sum moves with the window (the entering bar added, the leaving one taken
// off). 0 where Q is 0.
template <typename TermP, typename TermQ>
void WriteWindowRatio(CPacket* out, int bars, long long first, long long period, TermP termP, TermQ termQ)
{
    double p = 0.0;
    double q = 0.0;
    for (long long j = first - period + 1; j <= first; ++j) {
        p += termP(j);
        q += termQ(j);
    }
    for (long long i = first; i < bars; ++i) {
        if (i > first) {
            p += termP(i) - termP(i - period);
            q += termQ(i) - termQ(i - period);
        }
        Put(out, i, Ratio0(p * 100.0, q));
    }
}

// The buying line: highs over opens against opens over lows (also the AR ratio).
void WriteBuying(const PriceBars& bars, CPacket* out, int count, long long first, long long period)
{
    WriteWindowRatio(
        out, count, first, period, [&](long long j) { return bars.high(j) - bars.open(j); },
        [&](long long j) { return bars.open(j) - bars.low(j); });
}

// The selling line: highs over closes against closes over lows.
void WriteSelling(const PriceBars& bars, CPacket* out, int count, long long first, long long period)
{
    WriteWindowRatio(
        out, count, first, period, [&](long long j) { return bars.high(j) - bars.close(j); },
        [&](long long j) { return bars.close(j) - bars.low(j); });
}

} // namespace

int CCalculator::Basic_AR(CPacket* output, int period, int start)
{
    // A period below 1 has no window; one beyond the bars would scan far outside them.
    if (!IsValidStartPeriod(start) || !CountsOk(*this, {period - 1LL}) || !m_pPacketMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    WriteBuying(PriceBars(*this), output, m_nDataCount, first, period);
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_AR);

int CCalculator::Basic_BR(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars bars(*this);
    const long long first = static_cast<long long>(start) + period;
    // Plain differences against the previous close: a bar entirely below it counts negative.
    WriteWindowRatio(
        output, m_nDataCount, first, period, [&](long long j) { return bars.high(j) - bars.close(j - 1); },
        [&](long long j) { return bars.close(j - 1) - bars.low(j); });
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BR);

int CCalculator::Basic_BOP(CPacket* output, int period, int start)
{
    if (!ColumnChecks(*this, start, period))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars bars(*this);
    // The open is the previous bar's; bar 0 has none and gets the empty value.
    for (long long i = start; i < m_nDataCount; ++i)
        Put(output, i, i < 1 ? kEmpty : Ratio0(bars.close(i) - bars.open(i - 1), bars.high(i) - bars.low(i)));
    output->SetStartIndex(Bar(static_cast<long long>(start) + period));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BOP);

int CCalculator::Basic_EnergyIndex(CPacket* buying, CPacket* selling, int period, int start)
{
    if (!ColumnChecks(*this, start, period - 1LL))
        return -1;
    SizeOutput(buying, m_nDataCount);
    SizeOutput(selling, m_nDataCount);
    const PriceBars bars(*this);
    const long long first = static_cast<long long>(start) + period - 1;
    WriteBuying(bars, buying, m_nDataCount, first, period);
    WriteSelling(bars, selling, m_nDataCount, first, period);
    buying->SetStartIndex(Bar(first));
    selling->SetStartIndex(Bar(first));
    return 0;
}

int CCalculator::Basic_EnergyIndexBS(CPacket* output, int period, ENFormularType line, int start)
{
    // The buying line for its own number, the selling line for any other.
    CPacket other;
    return line == FT_EnergyIndex_Buy ? Basic_EnergyIndex(output, &other, period, start)
                                      : Basic_EnergyIndex(&other, output, period, start);
}
FORMULA_CORE_ROUTINE(Basic_EnergyIndexBS);
