#pragma once

#include "ChartKernel/PacketMemory.h"

#include <cfloat>

// A store's value at a row, read with care: no value (DBL_MAX) without the store or outside
// its rows, so a stale index from paint or mouse code never reads past the series.
inline double CheckedValueAt(const CPacketMemory* store, ENPacketDataType column, int index)
{
    return store && index >= 0 && index < store->GetPacketSize() ? store->GetValue(column, index) : DBL_MAX;
}
