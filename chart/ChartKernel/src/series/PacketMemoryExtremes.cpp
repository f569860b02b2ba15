// Data store: maximum and minimum of a column, with a cache of two slots per column.
#include "ChartKernel/PacketMemory.h"

#include "series/SeriesAlgorithms.h"

namespace {

// Tests the number alone, not whether the column has storage. The cache arrays are indexed by
// column number, so this is enough before touching them, whereas a scan must also pass hasColumn.
bool validColumn(int type)
{
    return type >= 0 && type < PACKET_COLUMN_COUNT;
}

} // namespace

// Both ends of the range are inclusive, so with 50 bars the largest accepted `to` is 49. The
// outputs are filled before the range test, which lets callers hand back max or min even when the
// result is false.
bool CPacketMemory::scanColumnExtremes(int from, int to, int type, int& maxIndex, double& max, int& minIndex,
                                       double& min) const
{
    const series::Extremes none;
    maxIndex = none.maxIndex;
    max = none.maxValue;
    minIndex = none.minIndex;
    min = none.minValue;
    if (!hasColumn(type) || from < 0 || m_nPacketSize < 1 || to >= m_nPacketSize)
        return false;
    const series::Extremes found = series::scanExtremesKept(m_pPacket[type], from, to);
    const int kept = m_pPacket[type].keptValues();
    int seen = m_keptBars.load(std::memory_order_relaxed);
    // Raises m_keptBars to `kept` and never lowers it. A failed exchange reloads `seen`, so the
    // test runs again on the fresh value: with kept 150 and seen 100, another thread storing 120
    // leads to a retry, while one storing 200 ends the loop. writeRecord compares its index with
    // this mark to choose its write path, so the mark has to cover the largest kept count a scan
    // has found.
    while (kept > seen && !m_keptBars.compare_exchange_weak(seen, kept, std::memory_order_relaxed)) {
    }
    maxIndex = found.maxIndex;
    max = found.maxValue;
    minIndex = found.minIndex;
    min = found.minValue;
    return true;
}

// Slot 0 picks the plain arrays, any other number the Ex arrays. With storeIndex false the value
// is replaced and the cached index stays as an earlier call left it.
void CPacketMemory::storeMaximum(int type, int slot, bool storeIndex, int index, double value)
{
    if (!validColumn(type))
        return;
    if (storeIndex)
        (slot == 0 ? m_nMaxPacketIndex : m_nMaxPacketIndexEx)[type] = index;
    (slot == 0 ? m_dMaxPacketValue : m_dMaxPacketValueEx)[type] = value;
}

void CPacketMemory::storeMinimum(int type, int slot, bool storeIndex, int index, double value)
{
    if (!validColumn(type))
        return;
    if (storeIndex)
        (slot == 0 ? m_nMinPacketIndex : m_nMinPacketIndexEx)[type] = index;
    (slot == 0 ? m_dMinPacketValue : m_dMinPacketValueEx)[type] = value;
}

// Caches index and value in slot 0 without a save flag. A refused range returns -1 and leaves the
// cache alone.
int CPacketMemory::GetMaxIndex(int from, int to, ENPacketDataType type)
{
    int maxIndex, minIndex;
    double max, min;
    if (!scanColumnExtremes(from, to, type, maxIndex, max, minIndex, min))
        return -1;
    storeMaximum(type, 0, true, maxIndex, max);
    return maxIndex;
}

int CPacketMemory::GetMinIndex(int from, int to, ENPacketDataType type)
{
    int maxIndex, minIndex;
    double max, min;
    if (!scanColumnExtremes(from, to, type, maxIndex, max, minIndex, min))
        return -1;
    storeMinimum(type, 0, true, minIndex, min);
    return minIndex;
}

double CPacketMemory::GetMaxValue(int from, int to, ENPacketDataType type, int save, int slot)
{
    int maxIndex, minIndex;
    double max, min;
    // A refused scan skips the store, and max then returns the default of an empty scan. A save
    // other than 1 leaves the cache as it was.
    if (scanColumnExtremes(from, to, type, maxIndex, max, minIndex, min) && save == 1)
        storeMaximum(type, slot, false, maxIndex, max);
    return max;
}

double CPacketMemory::GetMinValue(int from, int to, ENPacketDataType type, int save, int slot)
{
    int maxIndex, minIndex;
    double max, min;
    if (scanColumnExtremes(from, to, type, maxIndex, max, minIndex, min) && save == 1)
        storeMinimum(type, slot, false, minIndex, min);
    return min;
}

double CPacketMemory::GetMaxValueIndex(int from, int to, ENPacketDataType type, int& index, int save, int slot)
{
    int minIndex;
    double max, min;
    if (!scanColumnExtremes(from, to, type, index, max, minIndex, min))
        return max;
    if (save == 1)
        storeMaximum(type, slot, true, index, max);
    return max;
}

double CPacketMemory::GetMinValueIndex(int from, int to, ENPacketDataType type, int& index, int save, int slot)
{
    int maxIndex;
    double max, min;
    if (!scanColumnExtremes(from, to, type, maxIndex, max, index, min))
        return min;
    if (save == 1)
        storeMinimum(type, slot, true, index, min);
    return min;
}

// A negative `to` stands for the last bar: with 50 bars, from 0 and to -1 scans 0 to 49. The
// overload called here takes `to` as given.
double CPacketMemory::GetMaxMinValue(int from, int to, ENPacketDataType type, double& max, double& min, int save,
                                     int slot)
{
    int maxIndex, minIndex;
    return GetMaxMinValueIndex(from, to < 0 ? m_nPacketSize - 1 : to, type, max, min, maxIndex, minIndex, save,
                               slot);
}

double CPacketMemory::GetMaxMinValueIndex(int from, int to, ENPacketDataType type, double& max, double& min,
                                          int& maxIndex, int& minIndex, int save, int slot)
{
    // A refused range gives CHART_EMPTY_VALUE instead of a difference, while max and min hold the
    // defaults of an empty scan.
    if (!scanColumnExtremes(from, to, type, maxIndex, max, minIndex, min))
        return CHART_EMPTY_VALUE;
    if (save == 1) {
        storeMaximum(type, slot, false, maxIndex, max);
        storeMinimum(type, slot, false, minIndex, min);
    }
    return max - min;
}

// ---- the cache ----

double CPacketMemory::GetMaxValue(ENPacketDataType type, int slot) const
{
    // No scan happens here: the answer is whatever was last put in the slot.
    if (!validColumn(type))
        return CHART_NO_MAXIMUM;
    return (slot == 0 ? m_dMaxPacketValue : m_dMaxPacketValueEx)[type];
}

double CPacketMemory::GetMinValue(ENPacketDataType type, int slot) const
{
    if (!validColumn(type))
        return CHART_EMPTY_VALUE;
    return (slot == 0 ? m_dMinPacketValue : m_dMinPacketValueEx)[type];
}

double CPacketMemory::GetMaxValueIndex(ENPacketDataType type, int& index) const
{
    index = GetMaxPacketIndex(type);
    return GetMaxValue(type, 0);
}

double CPacketMemory::GetMinValueIndex(ENPacketDataType type, int& index) const
{
    index = GetMinPacketIndex(type);
    return GetMinValue(type, 0);
}

double CPacketMemory::GetMaxMinValue(ENPacketDataType type, double& max, double& min, int slot) const
{
    max = GetMaxValue(type, slot);
    min = GetMinValue(type, slot);
    return max - min;
}

double CPacketMemory::GetMaxMinValueIndex(ENPacketDataType type, double& max, double& min, int& maxIndex,
                                          int& minIndex, int slot) const
{
    // The indexes come from the same slot as the values, whereas GetMaxPacketIndex and
    // GetMinPacketIndex read slot 0.
    maxIndex = validColumn(type) ? (slot == 0 ? m_nMaxPacketIndex : m_nMaxPacketIndexEx)[type] : -1;
    minIndex = validColumn(type) ? (slot == 0 ? m_nMinPacketIndex : m_nMinPacketIndexEx)[type] : -1;
    return GetMaxMinValue(type, max, min, slot);
}

int CPacketMemory::GetMaxPacketIndex(ENPacketDataType type) const
{
    return validColumn(type) ? m_nMaxPacketIndex[type] : -1;
}

double CPacketMemory::GetMaxPacketValue(ENPacketDataType type) const
{
    return GetMaxValue(type, 0);
}

int CPacketMemory::GetMinPacketIndex(ENPacketDataType type) const
{
    return validColumn(type) ? m_nMinPacketIndex[type] : -1;
}

double CPacketMemory::GetMinPacketValue(ENPacketDataType type) const
{
    return GetMinValue(type, 0);
}
