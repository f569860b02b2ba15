#pragma once

// The values of a source as a plain array, for the routines that have a fast form over plain
// values and keep their bar-by-bar form for the rest.
#include "indicators/IndicatorKit.h"

#include <algorithm>

namespace formula::indicators {

// The values x[0 ..] of a series or a store column, or null unless every bar from `from` to
// bars - 1 can be read from them and none of those is empty.
inline const double* PlainValues(const double* values, int readable, long long from, long long bars)
{
    if (!values || from < 0 || bars > readable
        || std::any_of(values + from, values + bars, [](double v) { return IsEmptyValue(v); }))
        return nullptr;
    return values;
}

inline const double* PlainValues(const SeriesSource& x, long long from, long long bars)
{
    if (!x.series || from < x.series->GetStartIndex())
        return nullptr;
    return PlainValues(x.series->GetPacket(), x.series->GetPacketSize(), from, bars);
}

inline const double* PlainValues(const ColumnSource& x, long long from, long long bars)
{
    int readable = 0;
    const double* values = x.store ? x.store->ColumnValues(x.column, &readable) : nullptr;
    return PlainValues(values, readable, from, bars);
}

} // namespace formula::indicators
