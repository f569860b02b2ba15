// Market breadth of an index chart from its breadth store: issue differences and ratios, the
// advance-decline line, the Arms index over a window, Bolton-Tremblay, the breadth thrust,
// Bretz' five-bar TRIN and the cumulative volume index. Without the breadth store every
// routine refuses (no error state).
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

#include <cmath>

using namespace formula::indicators;

namespace {

bool BreadthChecks(CCalculator& calc, int start)
{
    return calc.IsValidStartPeriod(start) && calc.m_pPacketIndustryMemory;
}

// out(start) = seed(start), then out(i) = step(i, out(i - 1)); start index `first`.
template <typename Seed, typename Step>
int Running(CCalculator& calc, CPacket* out, int start, long long first, Seed seed, Step step)
{
    if (!BreadthChecks(calc, start))
        return -1;
    SizeOutput(out, calc.m_nDataCount);
    const BreadthBars breadth(calc);
    double total = seed(breadth, start);
    Put(out, start, total);
    for (long long i = start + 1LL; i < calc.m_nDataCount; ++i) {
        total = step(breadth, i, total);
        Put(out, i, total);
    }
    out->SetStartIndex(Bar(first));
    return 0;
}

double AdvancingShare(const BreadthBars& b, long long i)
{
    const double issues = b.advancing(i) + b.declining(i);
    return issues == 0.0 ? 0.0 : b.advancing(i) / issues;
}

} // namespace

int CCalculator::Basic_ABI(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start,
                  [](const BreadthBars& b, long long i) { return std::fabs(b.advancing(i) - b.declining(i)); });
}
FORMULA_CORE_ROUTINE(Basic_ABI);

int CCalculator::Basic_ADIssues(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start,
                  [](const BreadthBars& b, long long i) { return b.advancing(i) - b.declining(i); });
}
FORMULA_CORE_ROUTINE(Basic_ADIssues);

int CCalculator::Basic_ADLine(CPacket* output, int start)
{
    // The line sums from start but reports from the bar after.
    return Running(
        *this, output, start, start + 1LL,
        [](const BreadthBars& b, long long i) { return b.advancing(i) - b.declining(i); },
        [](const BreadthBars& b, long long i, double total) { return total + b.advancing(i) - b.declining(i); });
}
FORMULA_CORE_ROUTINE(Basic_ADLine);

int CCalculator::Basic_ADLineBreadth(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start, AdvancingShare);
}
FORMULA_CORE_ROUTINE(Basic_ADLineBreadth);

int CCalculator::Basic_ADRatio(CPacket* output, int start)
{
    return WriteBreadthBars(*this, output, start, start, [](const BreadthBars& b, long long i) {
        return b.declining(i) == 0.0 ? 0.0 : b.advancing(i) / b.declining(i);
    });
}
FORMULA_CORE_ROUTINE(Basic_ADRatio);

int CCalculator::Basic_BoltonTremblay(CPacket* output, int start)
{
    return Running(
        *this, output, start, start + 1LL, [](const BreadthBars&, long long) { return 0.0; },
        [](const BreadthBars& b, long long i, double total) {
            const double unchanged = b.unchanged(i);
            if (unchanged == 0.0)
                return total;
            const double d = b.advancing(i) / unchanged - b.declining(i) / unchanged;
            return d >= 0.0 ? total + std::sqrt(d) : total - std::sqrt(-d);
        });
}
FORMULA_CORE_ROUTINE(Basic_BoltonTremblay);

int CCalculator::Basic_CVI(CPacket* output, int start)
{
    return Running(
        *this, output, start, start,
        [](const BreadthBars& b, long long i) { return b.advancingVolume(i) - b.decliningVolume(i); },
        [](const BreadthBars& b, long long i, double total) {
            return total + b.advancingVolume(i) - b.decliningVolume(i);
        });
}
FORMULA_CORE_ROUTINE(Basic_CVI);

int CCalculator::Basic_BreadthThrust(CPacket* output, int start)
{
    constexpr int kPeriod = 10;
    if (WriteBreadthBars(*this, output, start, start, AdvancingShare) != 0)
        return -1;
    Basic_SMA(output, output, kPeriod, start);
    output->SetStartIndex(std::min(start + kPeriod - 1, m_nDataCount - 1));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BreadthThrust);

int CCalculator::Basic_BretzTRIN5(CPacket* output, int start)
{
    constexpr int kPeriod = 5;
    if (!BreadthChecks(*this, start))
        return -1;
    Basic_TRIN(output, start);
    Basic_MovingSum(output, output, kPeriod, start);
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_BretzTRIN5);

int CCalculator::Basic_ARMSIndex(CPacket* output, int period, int smoothing, int start)
{
    // The window must lie within the bars: a period below 1 would put the start index before
    // the first bar (billions of bars before it for a large negative period, which the
    // smoothing would then walk) and read volumes past the last bar.
    if (!BreadthChecks(*this, start) || !VarPeriodOk(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const BreadthBars breadth(*this);
    // The day's issue ratio against the ratio of the window's advancing and declining volume.
    double advancingVolume = 0.0;
    double decliningVolume = 0.0;
    const auto arms = [&](long long i) {
        const double declining = breadth.declining(i);
        if (declining == 0.0 || advancingVolume == 0.0 || decliningVolume == 0.0)
            return 0.0;
        return (breadth.advancing(i) / declining) / (advancingVolume / decliningVolume);
    };
    const long long last = static_cast<long long>(start) + period - 1;
    for (long long j = start; j <= last && j < m_nDataCount; ++j) {
        advancingVolume += breadth.advancingVolume(j);
        decliningVolume += breadth.decliningVolume(j);
    }
    Put(output, last, arms(last));
    for (long long i = std::max(last + 1, 0LL); i < m_nDataCount; ++i) {
        advancingVolume += breadth.advancingVolume(i) - breadth.advancingVolume(i - period);
        decliningVolume += breadth.decliningVolume(i) - breadth.decliningVolume(i - period);
        Put(output, i, arms(i));
    }
    output->SetStartIndex(Bar(last + 1));
    if (smoothing > 1)
        Basic_SMA(output, output, smoothing, output->GetStartIndex());
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_ARMSIndex);
