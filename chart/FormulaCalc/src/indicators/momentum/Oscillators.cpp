// Bar-by-bar combinations of two series: the ratio, the difference and the difference in
// percent of the second. The differences resize their output without keeping old values.
#include "core/CoreRoutineBinder.h"
#include "indicators/IndicatorKit.h"

using namespace formula::indicators;

namespace {

// Writes combine(a(i), b(i)) from the later of start and both start indexes on.
template <typename Combine>
int RunPairwise(CCalculator& calc, CPacket* input, CPacket* input2, CPacket* output, int start, int keep,
                Combine combine)
{
    if (!input || !input2)
        return -1;
    // The check below uses f rather than start, since an input that begins late can push the first
    // bar beyond what start alone would need.
    const int f = FirstBar(start, {input, input2});
    if (!calc.IsValidStartPeriod(f))
        return -1;
    // Both inputs are tied to output before it is resized, because a caller may pass the same
    // packet as input and output.
    const StableInput a(input, output);
    const StableInput b(input2, output);
    if (keep)
        SizeOutput(output, calc.m_nDataCount);
    else
        output->ReAllocPacket(calc.m_nDataCount, 0);
    for (long long i = f; i < calc.m_nDataCount; ++i)
        Put(output, i, combine(At(a.get(), i), At(b.get(), i)));
    output->SetStartIndex(f);
    return 0;
}

} // namespace

// A zero in the second series gives 0 instead of a division by zero.
int CCalculator::Basic_Ratio(CPacket* input, CPacket* input2, CPacket* output, int start)
{
    return RunPairwise(*this, input, input2, output, start, 1, [](double a, double b) { return Ratio0(a, b); });
}

// Keeps the sign of the first series minus the second, so swapping the inputs flips the result.
int CCalculator::Basic_Oscillator(CPacket* input, CPacket* input2, CPacket* output, int start)
{
    return RunPairwise(*this, input, input2, output, start, 0, [](double a, double b) { return a - b; });
}

// Values of 105 and 100 give (105 - 100) * 100 / 100 = 5 percent.
int CCalculator::Basic_OscillatorPct(CPacket* input, CPacket* input2, CPacket* output, int start)
{
    // A zero base gives 0, like the guarded ratios.
    return RunPairwise(*this, input, input2, output, start, 0, [](double a, double b) { return Ratio0((a - b) * 100.0, b); });
}

// Subtracts one price column from another straight from the store, so there are no input start
// indexes to respect and the first value lies at start itself.
int CCalculator::Basic_Oscillator(ENPacketDataType columnA, ENPacketDataType columnB, CPacket* output, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    output->ReAllocPacket(m_nDataCount, 0);
    const ColumnSource a{m_pPacketMemory, columnA};
    const ColumnSource b{m_pPacketMemory, columnB};
    for (long long i = start; i < m_nDataCount; ++i)
        Put(output, i, a(i) - b(i));
    output->SetStartIndex(start);
    return 0;
}

// Smooths both series with a simple average of the same period and writes the first average minus
// the second.
int CCalculator::Basic_LineOSC(CPacket* input, CPacket* input2, CPacket* output, int period, int start)
{
    if (!input || !input2 || !VarPeriodOk(*this, start, period - 1LL))
        return -1;
    // Both averages begin from the same bar, so their windows cover the same bars. With input
    // start indexes 3 and 5, start 0 and period 10, f is 5 and the first difference lies at bar
    // 14, where both windows are full.
    const int f = FirstBar(start, {input, input2});
    CPacket averageA;
    CPacket averageB;
    Basic_SMA(input, &averageA, period, f);
    Basic_SMA(input2, &averageB, period, f);
    Basic_Oscillator(&averageA, &averageB, output, Bar(f + period - 1LL));
    output->SetStartIndex(Bar(f + period - 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_LineOSC);
