#pragma once

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/PacketMemory.h"

#include <algorithm>
#include <cfloat>
#include <utility>

// The highest and lowest of the values seen, the empty value (the largest double) left out;
// max stays unset (CHART_UNSET_MAXIMUM) and min the largest double without a value.
struct ValueExtremes {
    double max = CHART_UNSET_MAXIMUM;
    double min = DBL_MAX;

    bool Empty() const { return min == DBL_MAX; }
    void Widen(double value)
    {
        if (value == DBL_MAX)
            return;
        max = std::max(max, value);
        min = std::min(min, value);
    }
    // A column's values from..to (within the store).
    void Widen(const CPacketMemory* packet, ENPacketDataType column, int from, int to)
    {
        if (!packet)
            return;
        to = std::min(to, packet->GetPacketSize() - 1);
        for (int i = std::max(from, 0); i <= to; ++i)
            Widen(packet->GetValue(column, i));
    }
    // The rows the two map to, top first; none (top below bottom) without a value.
    template <class Row>
    std::pair<int, int> Rows(const Row& row) const
    {
        if (Empty())
            return {1, 0};
        const int a = row(max), b = row(min);
        return {std::min(a, b), std::max(a, b)};
    }
};
