// Cumulative volume lines: on-balance volume (by the close, by the market's breadth, over a
// moving window), on-balance open interest, the negative and positive volume indices, the
// price-volume trend and rank, and Williams' accumulation/distribution.
#include "core/CoreRoutineBinder.h"
#include "indicators/StoreReaders.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

// The checks of a cumulative volume line: the first bar, then the volume column (whose
// absence sets no error state); sets the volume flag.
bool VolumeLineChecks(CCalculator& calc, int start)
{
    if (!calc.IsValidStartPeriod(start) || !HasVolume(calc))
        return false;
    calc.m_bVolumeCalculate = 1;
    return true;
}

// out(s) = 0, then out(i) = out(i - 1) + step(i) for every later bar; start index `first`.
template <typename Step> void Accumulate(CCalculator& calc, CPacket* out, int s, long long first, Step step)
{
    SizeOutput(out, calc.m_nDataCount);
    double total = 0.0;
    Put(out, s, total);
    for (long long i = s + 1LL; i < calc.m_nDataCount; ++i) {
        total = step(i, total);
        Put(out, i, total);
    }
    out->SetStartIndex(Bar(first));
}

double SignedVolume(double direction, double volume)
{
    return direction > 0.0 ? volume : direction < 0.0 ? -volume : 0.0;
}

} // namespace

int CCalculator::Basic_OBV(CPacket* output, int start)
{
    if (!VolumeLineChecks(*this, start))
        return -1;
    const PriceBars prices(*this);
    Accumulate(*this, output, start, start, [&](long long i, double total) {
        return total + SignedVolume(prices.close(i) - prices.close(i - 1), prices.volume(i));
    });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_OBV);

int CCalculator::Basic_MOBV(CPacket* output, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketIndustryMemory || !HasVolume(*this))
        return -1;
    m_bVolumeCalculate = 1;
    const PriceBars prices(*this);
    const BreadthBars breadth(*this);
    Accumulate(*this, output, start, start, [&](long long i, double total) {
        return total + SignedVolume(breadth.advancing(i) - breadth.declining(i), prices.volume(i));
    });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_MOBV);

int CCalculator::Basic_OBVolMv(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL))
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i)
        Put(output, i, Base_OBVol(Bar(i - period + 1), Bar(i)));
    m_bVolumeCalculate = 1;
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_OBVolMv);

int CCalculator::Basic_OBOiMv(CPacket* output, int period, int start)
{
    if (!VarPeriodOk(*this, start, period - 1LL) || !m_pPacketOptionMemory)
        return -1;
    SizeOutput(output, m_nDataCount);
    const long long first = static_cast<long long>(start) + period - 1;
    for (long long i = std::max(first, 0LL); i < m_nDataCount; ++i)
        Put(output, i, Base_OBOi(Bar(i - period + 1), Bar(i)));
    output->SetStartIndex(Bar(first));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_OBOiMv);

namespace {

// The volume index that moves on bars whose volume fell (negative) or rose (positive).
int VolumeIndex(CCalculator& calc, CPacket* out, int start, bool onRisingVolume)
{
    if (!VolumeLineChecks(calc, start))
        return -1;
    const PriceBars prices(calc);
    Accumulate(calc, out, start, start + 1LL, [&](long long i, double total) {
        const double volume = prices.volume(i);
        const double previousVolume = prices.volume(i - 1);
        const double previous = prices.close(i - 1);
        const bool moves = onRisingVolume ? volume > previousVolume : volume < previousVolume;
        return moves && previous != 0.0 ? total + (prices.close(i) - previous) / previous : total;
    });
    return 0;
}

} // namespace

int CCalculator::Basic_NVI(CPacket* output, int start)
{
    return VolumeIndex(*this, output, start, false);
}
FORMULA_CORE_ROUTINE(Basic_NVI);

int CCalculator::Basic_PVI(CPacket* output, int start)
{
    return VolumeIndex(*this, output, start, true);
}
FORMULA_CORE_ROUTINE(Basic_PVI);

int CCalculator::Basic_PVT(CPacket* output, int start)
{
    // Its own check of the first bar, which sets no error state.
    if (m_nDataCount <= 0 || start >= m_nDataCount || !HasVolume(*this))
        return -1;
    m_bVolumeCalculate = 1;
    const PriceBars prices(*this);
    // A previous close of 0 has no change to weigh: the trend starts again from 0.
    Accumulate(*this, output, start, start + 1LL, [&](long long i, double total) {
        const double previous = prices.close(i - 1);
        return previous == 0.0 ? 0.0 : (prices.close(i) - previous) * prices.volume(i) / previous + total;
    });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PVT);

int CCalculator::Basic_PVRank(CPacket* output, int start)
{
    if (!VolumeLineChecks(*this, start))
        return -1;
    SizeOutput(output, m_nDataCount);
    const PriceBars prices(*this);
    for (long long i = start + 1LL; i < m_nDataCount; ++i) {
        const bool priceHeld = prices.close(i) >= prices.close(i - 1);
        const bool volumeHeld = prices.volume(i) >= prices.volume(i - 1);
        Put(output, i, priceHeld ? (volumeHeld ? 1.0 : 2.0) : (volumeHeld ? 4.0 : 3.0));
    }
    output->SetStartIndex(Bar(start + 1LL));
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_PVRank);

int CCalculator::Basic_WilliamsAD(CPacket* output, int start)
{
    if (!IsValidStartPeriod(start) || !m_pPacketMemory)
        return -1;
    const PriceBars prices(*this);
    Accumulate(*this, output, start, start + 1LL, [&](long long i, double total) {
        const double close = prices.close(i);
        const double previous = prices.close(i - 1);
        if (close > previous)
            return total + (close - std::min(prices.low(i), previous));
        if (close < previous)
            return total - (std::max(prices.high(i), previous) - close);
        return total;
    });
    return 0;
}
FORMULA_CORE_ROUTINE(Basic_WilliamsAD);
