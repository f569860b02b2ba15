// Bar compression: groups of n consecutive bars from bar 0 merged into one bar of a longer
// period (the first open, the highest high, the lowest low, the last close and date-time,
// the summed volume).
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

struct MergedBar {
    double dateTime;
    double open;
    double high;
    double low;
    double close;
    double volume;
};

// The merged bar of the bars first..last (last within the bars, first at least 0).
MergedBar Merge(const PriceBars& bars, long long first, long long last)
{
    MergedBar merged{bars.dateTime(last), bars.open(first), bars.high(first), bars.low(first), bars.close(last), 0.0};
    for (long long i = first; i <= last; ++i) {
        merged.high = std::max(merged.high, bars.high(i));
        merged.low = std::min(merged.low, bars.low(i));
        merged.volume += bars.volume(i);
    }
    return merged;
}

} // namespace

int CCalculator::Basic_Compress(CPacket* outputs, int barsPerGroup, int start)
{
    if (!IsValidVarPeriod(start, barsPerGroup))
        return -1;
    if (barsPerGroup < 1) {
        SetParsingFailed();
        return -1;
    }
    if (!m_pPacketMemory)
        return -1;
    for (int k = 0; k < 6; ++k)
        SizeOutput(&outputs[k], m_nDataCount);
    const PriceBars bars(*this);
    for (long long first = 0; first < m_nDataCount; first += barsPerGroup) {
        const long long last = std::min<long long>(first + barsPerGroup, m_nDataCount) - 1;
        const MergedBar merged = Merge(bars, first, last);
        const double values[6] = {merged.dateTime, merged.open, merged.high, merged.low, merged.close, merged.volume};
        for (long long i = first; i <= last; ++i) {
            for (int k = 0; k < 6; ++k)
                Put(&outputs[k], i, values[k]);
        }
    }
    for (int k = 0; k < 6; ++k)
        outputs[k].SetStartIndex(start);
    return 0;
}

tagPacketCoreData CCalculator::Basic_CompressPos(int barsPerGroup, int position)
{
    tagPacketCoreData record;
    record.dExtra = 1.0;
    if (barsPerGroup < 1 || position < 0 || position >= m_nDataCount || !m_pPacketMemory)
        return record;
    // A position inside a group gives its own group; one whose next bar starts a new group
    // gives the group before it, except in the first group, which has none before it.
    const long long n = barsPerGroup;
    const long long own = position / n;
    const long long group = (position + 1) % n != 0 ? own : std::max(own - 1, 0LL);
    const long long first = group * n;
    const long long last = std::min<long long>(first + n, m_nDataCount) - 1;
    const MergedBar merged = Merge(PriceBars(*this), first, last);
    record.dDateTime = merged.dateTime;
    record.field(m_ePacketType[PDT_OPEN]) = merged.open;
    record.field(m_ePacketType[PDT_HIGH]) = merged.high;
    record.field(m_ePacketType[PDT_LOW]) = merged.low;
    record.field(m_ePacketType[PDT_CLOSE]) = merged.close;
    record.dVolume = merged.volume;
    record.dExtra = 1.0;
    return record;
}
