// Extremes, sums and means over a range of bars.
#include "indicators/IndicatorKit.h"

#include <algorithm>

using namespace formula::indicators;

namespace {

template <typename T> void Store(T* output, T value)
{
    if (output)
        *output = value;
}

// The bounds of a range in ascending order.
BarRange Ordered(int from, int to)
{
    return {std::min(from, to), std::max(from, to)};
}

// One pass over the values of lo..hi: the running extremes (from the given starting values,
// moved only by a value strictly beyond them, so ties keep the earliest bar), their bars, the
// sum and the number of values counted; zeros are passed over when skipZero is set.
struct Scan {
    double low;
    double high;
    int lowAt;
    int highAt;
    bool lowMoved = false;
    bool highMoved = false;
    double total = 0.0;
    int counted = 0;

    double mean() const { return counted ? total / counted : 0.0; } // the mean of nothing is 0
};

template <typename Values> Scan ScanRange(const Values& values, int lo, int hi, int skipZero, double low, double high)
{
    Scan scan{low, high, lo, lo};
    for (int i = lo; i <= hi; ++i) {
        const double v = values(i);
        if (skipZero && v == 0.0)
            continue;
        ++scan.counted;
        scan.total += v;
        if (v > scan.high) {
            scan.high = v;
            scan.highAt = i;
            scan.highMoved = true;
        }
        if (v < scan.low) {
            scan.low = v;
            scan.lowAt = i;
            scan.lowMoved = true;
        }
    }
    return scan;
}

// The bounds of a series' range: within the series and from its start index on.
BarRange SeriesRange(const CPacket* source, int from, int to)
{
    const BarRange range = Ordered(from, to);
    return {std::max({range.lo, 0, source->GetStartIndex()}), std::min(range.hi, source->GetPacketSize() - 1)};
}

} // namespace

int CCalculator::Base_StatBasic(double* lowest, double* highest, int from, int to, int* lowestPos, int* highestPos)
{
    if (!IsValidStartPeriod(from))
        return -1;
    const BarRange range = Ordered(from, to);
    const int lo = std::max(range.lo, 0);
    const int hi = std::min(range.hi, m_nDataCount - 1);
    const PriceBars prices(*this);
    double low = prices.low(lo);
    double high = prices.high(lo);
    int lowAt = lo;
    int highAt = lo;
    for (int i = lo; i <= hi; ++i) {
        if (prices.low(i) < low) {
            low = prices.low(i);
            lowAt = i;
        }
        if (prices.high(i) > high) {
            high = prices.high(i);
            highAt = i;
        }
    }
    Store(lowest, low);
    Store(highest, high);
    Store(lowestPos, lowAt);
    Store(highestPos, highAt);
    return 0;
}

int CCalculator::Base_StatVal(CPacket* source, double* min, double* max, double* mean, double* sum, int from, int to,
                              int skipZero, int* minPos, int* maxPos)
{
    if (!source)
        return -1;
    const BarRange range = SeriesRange(source, from, to);
    Scan scan{};
    // The bars of the range read straight from the values where they all lie inside them.
    ReadSeries(source, range.lo, range.hi + 1, [&](const auto& values) {
        const double first = SeriesSource{source}(range.lo);
        scan = ScanRange(values, range.lo, range.hi, skipZero, first, first);
    });
    Store(min, scan.low);
    Store(max, scan.high);
    Store(minPos, scan.lowAt);
    Store(maxPos, scan.highAt);
    Store(sum, scan.total);
    Store(mean, scan.mean());
    return 0;
}

int CCalculator::Base_StatVal(ENPacketDataType column, double* min, double* max, double* mean, double* sum, int from,
                              int to, int skipZero, int* minPos, int* maxPos)
{
    if (!IsValidStartPeriod(from))
        return -1;
    const ColumnSource values{m_pPacketMemory, column};
    const BarRange range = Ordered(from, to);
    const int lo = std::max(range.lo, 0);
    const Scan scan = ScanRange(values, lo, std::min(range.hi, m_nDataCount - 1), skipZero, values(lo), values(lo));
    // The positions keep the caller's values unless a value beyond the first one is found.
    if (scan.lowMoved)
        Store(minPos, scan.lowAt);
    if (scan.highMoved)
        Store(maxPos, scan.highAt);
    Store(min, scan.low);
    Store(max, scan.high);
    Store(sum, scan.total);
    Store(mean, scan.mean());
    return 0;
}

int CCalculator::Base_StatPos(CPacket* source, int* minPos, int* maxPos, int from, int to, int skipZero)
{
    if (!source)
        return -1;
    const BarRange range = SeriesRange(source, from, to);
    const SeriesSource values{source};
    const Scan scan = ScanRange(values, range.lo, range.hi, skipZero, values(range.lo), values(range.lo));
    Store(minPos, scan.lowAt);
    Store(maxPos, scan.highAt);
    return 0;
}

int CCalculator::Base_StatPos(ENPacketDataType column, int* minPos, int* maxPos, int from, int to, int skipZero,
                              double* min, double* max)
{
    if (!IsValidStartPeriod(from))
        return -1;
    const ColumnSource values{m_pPacketMemory, column};
    const BarRange range = Ordered(from, to);
    const int lo = std::max(range.lo, 0);
    // An extreme that is not asked for starts from the empty value: the running minimum then
    // takes the first value below it, the running maximum never moves.
    const Scan scan = ScanRange(values, lo, std::min(range.hi, m_nDataCount - 1), skipZero,
                                minPos ? values(lo) : kEmpty, maxPos ? values(lo) : kEmpty);
    Store(minPos, scan.lowAt);
    Store(maxPos, scan.highAt);
    Store(min, scan.low);
    Store(max, scan.high);
    return 0;
}
