// Searches, sorting, reversing and the maximum and minimum of a series.
#include "ChartKernel/Packet.h"

#include "series/SeriesAlgorithms.h"

// Searches a series by value, reorders it in place, and finds its highest and lowest values. The
// searches, the sort and the reversal pass the stored array and its bounds to the shared series
// functions. The extreme queries that take a range go through a range check and one scan, which
// may save its result in the object. The overloads without a range return those saved results and
// scan nothing, so a saving call must come first.
int CPacket::FindIndexBetweenValues(double low, double high) const
{
    if (!hasValues() || IsEmptyValue(low) || IsEmptyValue(high))
        return -1;
    return series::findBetween(values(), series::scanStart(m_nStartIndex), m_nPacketSize, low, high);
}

// A value equal to the limit counts as a hit, while empty positions are passed over although they
// compare as the largest number.
int CPacket::FindIndexOverValue(double value) const
{
    if (!hasValues() || IsEmptyValue(value))
        return -1;
    return series::findOver(values(), series::scanStart(m_nStartIndex), m_nPacketSize, value);
}

// Finds the first neighbouring pair that encloses value and returns its left position, even if the
// right one is nearer: 1, 3, 5 searched for 4.9 gives 1. A series of one value has no pair and
// gives -1.
int CPacket::FindIndexClosestValues(double value) const
{
    if (!hasValues() || IsEmptyValue(value))
        return -1;
    return series::findClosest(values(), series::scanStart(m_nStartIndex), m_nPacketSize, value);
}

int CPacket::FindIndexsBetweenValues(double first, double second, int& firstIndex, int& secondIndex) const
{
    if (!hasValues())
        return 0;
    // The second value is looked for only behind the first. If it is missing, the result is 0 but
    // firstIndex still holds the position found.
    return series::findPair(values(), series::scanStart(m_nStartIndex), m_nPacketSize, first, second,
                            firstIndex, secondIndex)
               ? 1
               : 0;
}

int CPacket::FindValuePos(double value, int direction) const
{
    if (!hasValues())
        return -1;
    return series::findValuePos(values(), m_nPacketSize, value, direction);
}

int CPacket::SortPacket(int order)
{
    if (m_nPacketSize < 0)
        return 0;
    // Any order other than 1 sorts descending, which puts empty values in front; NaN goes last
    // either way.
    if (hasValues())
        series::sortValues(values(), m_nPacketSize, order == 1);
    return 1;
}

int CPacket::ReversePacket()
{
    // Position p takes the old value at size - 1 - p, so with start 1 and end 4, 10 20 30 40 50
    // becomes 10 40 30 20 10. An end beyond the last value would start the read before the array,
    // hence the clamped one.
    if (hasValues())
        series::reverseRange(values(), m_nPacketSize, series::scanStart(m_nStartIndex), clampedEndIndex());
    return 1;
}

namespace {

bool usableRange(int from, int to, int size, bool hasStorage)
{
    // A from above to passes; the scan then visits nothing and leaves its defaults, index -1 among
    // them.
    return hasStorage && from >= 0 && size >= 1 && to < size;
}

} // namespace

int CPacket::GetMaxIndex(int from, int to)
{
    int index = -1;
    scanMaximum(from, to, index, true, true);
    return index;
}

int CPacket::GetMinIndex(int from, int to)
{
    int index = -1;
    scanMinimum(from, to, index, true, true);
    return index;
}

double CPacket::GetMaxValue(int from, int to, int save)
{
    int index = -1;
    // Only the value can be saved here; the saved index stays that of an earlier call.
    return scanMaximum(from, to, index, false, save == 1);
}

double CPacket::GetMinValue(int from, int to, int save)
{
    int index = -1;
    return scanMinimum(from, to, index, false, save == 1);
}

double CPacket::GetMaxValueIndex(int from, int to, int& index, int save)
{
    return scanMaximum(from, to, index, save == 1, save == 1);
}

double CPacket::GetMinValueIndex(int from, int to, int& index, int save)
{
    return scanMinimum(from, to, index, save == 1, save == 1);
}

double CPacket::scanMaximum(int from, int to, int& index, bool storeIndex, bool storeValue)
{
    index = -1;
    // A refused range returns before the saved maximum is touched.
    if (!usableRange(from, to, m_nPacketSize, m_pPacket.exists()))
        return CHART_NO_MAXIMUM;
    const series::Extremes found = series::scanExtremes(values(), from, to);
    index = found.maxIndex;
    if (storeIndex)
        m_nMaxPacketIndex = found.maxIndex;
    if (storeValue)
        m_dMaxPacketValue = found.maxValue;
    return found.maxValue;
}

double CPacket::scanMinimum(int from, int to, int& index, bool storeIndex, bool storeValue)
{
    index = -1;
    if (!usableRange(from, to, m_nPacketSize, m_pPacket.exists()))
        return CHART_EMPTY_VALUE;
    const series::Extremes found = series::scanExtremes(values(), from, to);
    index = found.minIndex;
    if (storeIndex)
        m_nMinPacketIndex = found.minIndex;
    if (storeValue)
        m_dMinPacketValue = found.minValue;
    return found.minValue;
}

double CPacket::GetMaxMinValue(int from, int to, double& max, double& min, int save)
{
    int maxIndex = -1;
    int minIndex = -1;
    return GetMaxMinValueIndex(from, to, max, min, maxIndex, minIndex, save);
}

double CPacket::GetMaxMinValueIndex(int from, int to, double& max, double& min, int& maxIndex, int& minIndex,
                                    int save)
{
    series::Extremes found;
    if (!usableRange(from, to, m_nPacketSize, m_pPacket.exists())) {
        max = found.maxValue;
        min = found.minValue;
        maxIndex = -1;
        minIndex = -1;
        return CHART_EMPTY_VALUE;
    }
    found = series::scanExtremes(values(), from, to);
    max = found.maxValue;
    min = found.minValue;
    maxIndex = found.maxIndex;
    minIndex = found.minIndex;
    // The positions go to the caller only; the saved indexes keep their previous content.
    if (save == 1) {
        m_dMaxPacketValue = max;
        m_dMinPacketValue = min;
    }
    return max - min;
}

double CPacket::GetMaxMinValue(double& max, double& min) const
{
    max = m_dMaxPacketValue;
    min = m_dMinPacketValue;
    return max - min;
}

double CPacket::GetMaxMinValueIndex(double& max, double& min, int& maxIndex, int& minIndex) const
{
    maxIndex = m_nMaxPacketIndex;
    minIndex = m_nMinPacketIndex;
    return GetMaxMinValue(max, min);
}

double CPacket::GetMaxValueIndex(int& index) const
{
    index = m_nMaxPacketIndex;
    return m_dMaxPacketValue;
}

double CPacket::GetMinValueIndex(int& index) const
{
    index = m_nMinPacketIndex;
    return m_dMinPacketValue;
}
