// Breadth indicators of the advancing and declining volume and issues: the up/down volume
// ratio and difference, the Arms index (TRIN) and its ten-bar open form, STIX, the
// overbought/oversold line and the McClellan oscillator and summation.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// The issue ratio over the volume ratio; 0 unless all four are nonzero.
double ArmsRatio(double advancing, double declining, double advancingVolume, double decliningVolume)
{
    // A zero advancing volume would make the divisor below 0, and the other two zero divisors
    // would fail sooner, so such bars read 0 instead of infinity.
    if (advancing == 0.0 || declining == 0.0 || advancingVolume == 0.0 || decliningVolume == 0.0)
        return 0.0;
    return (advancing / declining) / (advancingVolume / decliningVolume);
}

// A per-bar breadth value smoothed in place with the exponential average over the period.
template <typename Value> int Smoothed(CCalculator& calc, CPacket* out, int period, int start, Value value)
{
    // Both conditions are tested before the first write, so a refused call leaves the output as it
    // was.
    if (!VarPeriodOk(calc, start, period) || !calc.m_pPacketIndustryMemory)
        return -1;
    // The raw values go into the output first and the average then reads them from that same
    // packet, so these two calls cannot change places.
    WriteBreadthBars(calc, out, start, start, value);
    calc.Basic_EMA(out, out, period, start);
    return 0;
}

} // namespace

int CCalculator::Basic_UpDownRatio(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start, [](const BreadthBars& b, long long i) {
        return b.decliningVolume(i) == 0.0 ? 0.0 : b.advancingVolume(i) / b.decliningVolume(i);
    });
}
FORMULA_CORE_ROUTINE(Basic_UpDownRatio);

int CCalculator::Basic_UpDownVolume(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start,
                  [](const BreadthBars& b, long long i) { return b.advancingVolume(i) - b.decliningVolume(i); });
}
FORMULA_CORE_ROUTINE(Basic_UpDownVolume);

int CCalculator::Basic_TRIN(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start, [](const BreadthBars& b, long long i) {
        return ArmsRatio(b.advancing(i), b.declining(i), b.advancingVolume(i), b.decliningVolume(i));
    });
}
FORMULA_CORE_ROUTINE(Basic_TRIN);

int CCalculator::Basic_Open10TRIN(CPacket* output, int start)
{
    constexpr long long kBars = 10;
    const BreadthBars breadth(*this);
    if (!IsValidStartPeriod(start) || !breadth.hasVolumes())
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = start + kBars - 1;
    // Running totals over the window, in order: advancing issues, declining issues, advancing
    // volume, declining volume.
    double sums[4] = {};
    const auto add = [&](long long j, double sign) {
        sums[0] += sign * breadth.advancing(j);
        sums[1] += sign * breadth.declining(j);
        sums[2] += sign * breadth.advancingVolume(j);
        sums[3] += sign * breadth.decliningVolume(j);
    };
    // Only the first nine bars are summed here; the main loop adds the tenth itself before it
    // writes a value.
    for (long long j = start; j < first && j < m_nDataCount; ++j)
        add(j, 1.0);
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i) {
        add(i, 1.0);
        // Nothing leaves the window at its first full bar. With start 0 that is bar 9; bar 10 then
        // adds itself and drops bar 0, so the sums always cover ten bars.
        if (i > first)
            add(i - kBars, -1.0);
        // The ratio is taken of the summed values, not averaged over daily ratios, so one bar with
        // a zero count does not blank the window. The advancing sum needs no test, as a zero there
        // already gives 0.
        const bool defined = sums[1] != 0.0 && sums[2] != 0.0 && sums[3] != 0.0;
        Put(output, i, defined ? (sums[0] / sums[1]) / (sums[2] / sums[3]) : 0.0);
    }
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_Open10TRIN);

int CCalculator::Basic_STIX(CPacket* output, int period, int start)
{
    return Smoothed(*this, output, period, start, [](const BreadthBars& b, long long i) {
        const double issues = b.advancing(i) + b.declining(i);
        // The advancing share in percent: 300 advancing and 100 declining issues give 75. A bar
        // without issues counts as 0 in the average.
        return issues == 0.0 ? 0.0 : b.advancing(i) * 100.0 / issues;
    });
}
FORMULA_CORE_ROUTINE(Basic_STIX);

int CCalculator::Basic_OverBoughtSold(CPacket* output, int period, int start)
{
    return Smoothed(*this, output, period, start,
                    [](const BreadthBars& b, long long i) { return b.advancing(i) - b.declining(i); });
}
FORMULA_CORE_ROUTINE(Basic_OverBoughtSold);

int CCalculator::Basic_McClellanOscillator(CPacket* output, int period1, int period2, int start)
{
    // Testing the longer period covers both averages, whichever argument holds it.
    if (!m_pPacketIndustryMemory || !VarPeriodOk(*this, start, std::max(period1, period2)))
        return -1;
    const BreadthBars breadth(*this);
    // The breadth columns are copied into packets of their own because Basic_Oscillator works on
    // packets, not on the breadth reader.
    CPacket advancing = CopiedColumn(m_nDataCount, [&](long long i) { return breadth.advancing(i); });
    CPacket declining = CopiedColumn(m_nDataCount, [&](long long i) { return breadth.declining(i); });
    CPacket difference;
    Basic_Oscillator(&advancing, &declining, &difference, start);
    CPacket fast;
    CPacket slow;
    Basic_EMA(&difference, &fast, period1, start);
    Basic_EMA(&difference, &slow, period2, start);
    Basic_Oscillator(&fast, &slow, output, start);
    // The line starts where both averages have started, and never before the requested start.
    output->SetStartIndex(std::max({start, fast.GetStartIndex(), slow.GetStartIndex()}));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_McClellanOscillator);

int CCalculator::Basic_McClellanSummation(CPacket* output, int period1, int period2, int start)
{
    if (!m_pPacketIndustryMemory || !VarPeriodOk(*this, start, std::max(period1, period2)))
        return -1;
    // The oscillator is written to the output and then summed in place, so its start index must be
    // read after this call.
    Basic_McClellanOscillator(output, period1, period2, start);
    const int first = output->GetStartIndex();
    // The first bar keeps its oscillator value as the seed. Going upwards matters, because the bar
    // before must already hold its total: 3, -1, 4 becomes 3, 2, 6.
    for (long long i = std::max(start, first) + 1LL; i < m_nDataCount; ++i)
        Put(output, i, At(output, i) + At(output, i - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_McClellanSummation);
