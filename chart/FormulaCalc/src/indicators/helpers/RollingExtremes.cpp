// Rolling highest and lowest values and the rolling rank of a lagged value.
#include "indicators/IndicatorKit.h"

#include <algorithm>
#include <deque>
#include <utility>

using namespace formula::indicators;

namespace {

// The extreme of src over the window i - period + 1 .. i at every bar from the first one,
// positions outside the source reading as the empty value. `keeps(a, b)` says that a value a
// already in the window stays the extreme when b arrives. One pass with a queue of candidates.
template <typename Keeps> CPacket RollingExtreme(CCalculator& calc, const CPacket* src, int period, int start, Keeps keeps)
{
    if (!calc.IsValidInputPacket(src))
        return CPacket();
    const int first = FirstBar(start, {src});
    if (!calc.IsValidVarPeriod(first, period))
        return CPacket();
    const int bars = calc.m_nDataCount;
    CPacket result = WorkSeries(bars);
    result.SetStartIndex(first);
    const int width = std::max(period, 1);
    const int last = std::min(src->GetPacketSize(), bars) - 1;
    std::deque<std::pair<long long, double>> candidates;
    for (long long j = static_cast<long long>(first) - width + 1; j <= last; ++j) {
        const double v = At(src, j);
        while (!candidates.empty() && !keeps(candidates.back().second, v))
            candidates.pop_back();
        candidates.emplace_back(j, v);
        if (candidates.front().first <= j - width)
            candidates.pop_front();
        if (j >= first)
            Put(&result, j, candidates.front().second);
    }
    return result;
}

} // namespace

CPacket CCalculator::Base_Highest(CPacket* source, int period, int start)
{
    return RollingExtreme(*this, source, period, start, [](double kept, double arriving) { return kept > arriving; });
}

CPacket CCalculator::Base_Lowest(CPacket* source, int period, int start)
{
    return RollingExtreme(*this, source, period, start, [](double kept, double arriving) { return kept < arriving; });
}

CPacket CCalculator::Base_RankCorrelation(const CPacket* source, int length, int lag, int from)
{
    if (!source || m_nDataCount < 1 || lag >= m_nDataCount || lag < 0 || from >= m_nDataCount)
        return CPacket();
    CPacket result = WorkSeries(m_nDataCount);
    result.SetStartIndex(0);
    // Positions before the source's first value read as empty, which is above every value:
    // they are counted at once instead of one by one, so a long window costs no time.
    const long long firstReal = std::max(0, source->GetStartIndex());
    for (long long i = std::max(from, 0); i < m_nDataCount; ++i) {
        const double value = At(source, i - lag);
        const long long lo = i - length + 1;
        long long above = 0;
        if (value < kEmpty)
            above += std::max(0LL, std::min(firstReal, i + 1) - lo);
        for (long long j = std::max(lo, firstReal); j <= i; ++j) {
            if (At(source, j) > value)
                ++above;
        }
        Put(&result, i, static_cast<double>(1 + above));
    }
    return result;
}
