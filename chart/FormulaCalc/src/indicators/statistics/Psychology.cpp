// Counts of rising and falling bars: the trend score, the psychology line, the new
// psychology line (weighted by the sizes of the moves) and the neo psychology line (bars
// above their moving average). The counts are running totals over the window.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// The running totals of the changes x(j) - x(j - 1) of the window.
struct ChangeCounts {
    double score = 0.0; // +1 per change >= 0, -1 per fall
    double rises = 0.0;
    double falls = 0.0;
    double risen = 0.0; // sum of the rises
    double fallen = 0.0; // sum of the falls, as a positive amount

    void take(double change, double sign)
    {
        score += sign * (change >= 0.0 ? 1.0 : -1.0);
        if (change > 0.0) {
            rises += sign;
            risen += sign * change;
        } else if (change < 0.0) {
            falls += sign;
            fallen -= sign * change;
        }
    }
};

// Moves the window of the n changes ending at each bar from b + n on and writes value(counts).
template <typename Value> int RunCounts(CCalculator& calc, CPacket* input, CPacket* output, int period, int start, Value value)
{
    const std::optional<int> b = SeriesChecks(calc, input, start, period);
    if (!b)
        return -1;
    const StableInput source(input, output);
    const CPacket* x = source.get();
    SizeOutput(output, calc.m_nDataCount);
    const auto change = [x](long long j) { return At(x, j) - At(x, j - 1); };
    const long long first = static_cast<long long>(*b) + period;
    ChangeCounts counts;
    for (long long j = first - period + 1; j < first; ++j)
        counts.take(change(j), 1.0);
    for (long long i = std::max(first, 0LL); i < calc.m_nDataCount; ++i) {
        counts.take(change(i), 1.0);
        if (i > first)
            counts.take(change(i - period), -1.0);
        Put(output, i, value(counts, static_cast<double>(period)));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}

} // namespace

int CCalculator::Basic_TrendScore(CPacket* input, CPacket* output, int period, int start)
{
    return RunCounts(*this, input, output, period, start, [](const ChangeCounts& c, double) { return c.score; });
}
FORMULA_CORE_ROUTINE(Basic_TrendScore);

int CCalculator::Basic_PsychologyLine(CPacket* input, CPacket* output, int period, int start)
{
    return RunCounts(*this, input, output, period, start,
                     [](const ChangeCounts& c, double n) { return Ratio0(c.rises * 100.0, n); });
}
FORMULA_CORE_ROUTINE(Basic_PsychologyLine);

int CCalculator::Basic_NewPsychology(CPacket* input, CPacket* output, int period, int start)
{
    return RunCounts(*this, input, output, period, start, [](const ChangeCounts& c, double n) {
        const double total = c.risen + c.fallen;
        const double up = Ratio0(c.risen, total);
        const double down = Ratio0(c.fallen, total);
        return Ratio0((c.rises * up - c.falls * down) * 100.0, n);
    });
}
FORMULA_CORE_ROUTINE(Basic_NewPsychology);

int CCalculator::Basic_NeoPsychology(CPacket* input, CPacket* output, int period, ENMovingAvgCalcType kind, int start)
{
    const std::optional<int> b = SeriesChecks(*this, input, start, period - 1LL);
    if (!b)
        return -1;
    const StableInput source(input, output);
    const CPacket* x = source.get();
    CPacket average;
    Basic_MovingAVG(const_cast<CPacket*>(x), &average, period, kind, 0);
    SizeOutput(output, m_nDataCount);
    // A bar without an average reads it as the empty value and is not counted.
    const auto above = [&](long long j) { return At(x, j) - At(&average, j) > 0.0 ? 1.0 : 0.0; };
    const long long first = static_cast<long long>(*b) + period - 1;
    double count = 0.0;
    for (long long j = first - period + 1; j < first; ++j)
        count += above(j);
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        count += above(i);
        if (i > first)
            count -= above(i - period);
        Put(output, i, Ratio0(count * 100.0, period));
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_NeoPsychology);
