#pragma once

#include "ChartKernel/Packet.h"

#include <initializer_list>
#include <vector>

constexpr double E = CHART_EMPTY_VALUE;

// A series holding values, written by position as the calculator writes its results:
// start index 0, end index -1.
inline CPacket MakeSeries(std::initializer_list<double> values)
{
    CPacket series(static_cast<int>(values.size()), 0);
    int p = 0;
    for (double v : values)
        series.SetValue(p++, v);
    return series;
}

// A series grown by appends: the end index is the last position.
inline CPacket AppendedSeries(std::initializer_list<double> values)
{
    CPacket series;
    for (double v : values)
        series.Add(v);
    return series;
}

inline std::vector<double> ValuesOf(const CPacket& series)
{
    std::vector<double> values;
    for (int p = 0; p < series.GetPacketSize(); ++p)
        values.push_back(series.GetValue(p));
    return values;
}

// Values from the start index on, as the operators compute them.
inline std::vector<double> ComputedValuesOf(const CPacket& series)
{
    std::vector<double> values;
    for (int p = series.GetStartIndex(); p < series.GetPacketSize(); ++p)
        values.push_back(series.GetValue(p));
    return values;
}

using Values = std::vector<double>;
