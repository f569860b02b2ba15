#pragma once

// The values of a source as a plain array, for the routines that have a fast form over plain
// values and keep their bar-by-bar form for the rest.
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/LaneVectors.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formula::indicators {

#if defined(__SSE2__)
// The values of two bars in one register. GCC and Clang apply the arithmetic operators lane
// by lane, and a scalar operand to both lanes, so that a routine written for `auto` values
// serves one bar and two alike.
using ValuePair = __m128d;

inline void StoreValues(double* at, ValuePair values)
{
    _mm_storeu_pd(at, values);
}

// The first bar's value at `at`, the second's `stride` values on (a pair of bars that are not
// neighbours).
inline void StoreValues(double* at, long long stride, ValuePair values)
{
    _mm_storel_pd(at, values);
    _mm_storeh_pd(at + stride, values);
}
#endif

// Four bars' values, each `stride` values after the one before (four runs of blocks side by
// side; only the AVX2 builds' loops, into which it is inlined, hand four).
inline __attribute__((always_inline)) void StoreValues(double* at, long long stride, const Lanes4& values)
{
    at[0] = values[0];
    at[stride] = values[1];
    at[2 * stride] = values[2];
    at[3 * stride] = values[3];
}

inline void StoreValues(double* at, double value)
{
    *at = value;
}

inline void StoreValues(double* at, long long, double value)
{
    *at = value;
}

// The values x[0 ..] of a series or a store column, or null unless every bar from `from` to
// bars - 1 can be read from them (empty values or not).
inline const double* ReadableValues(const double* values, int readable, long long from, long long bars)
{
    return !values || from < 0 || bars > readable ? nullptr : values;
}

inline const double* ReadableValues(const SeriesSource& x, long long from, long long bars)
{
    if (!x.series || from < x.series->GetStartIndex())
        return nullptr;
    return ReadableValues(x.series->GetPacket(), x.series->GetPacketSize(), from, bars);
}

inline const double* ReadableValues(const ColumnSource& x, long long from, long long bars)
{
    int readable = 0;
    const double* values = x.store ? x.store->ColumnValues(x.column, &readable) : nullptr;
    return ReadableValues(values, readable, from, bars);
}

// Whether none of values[from .. bars - 1] is empty.
inline bool NoEmptyValue(const double* values, long long from, long long bars)
{
    // Without an early exit and two values per comparison where the processor has them (the
    // compiler keeps such a loop to one value at a time).
    long long i = from;
    bool empty = false;
#if defined(__SSE2__)
    const __m128d emptyValue = _mm_set1_pd(CHART_EMPTY_VALUE);
    __m128d any = _mm_setzero_pd();
    for (; i + 1 < bars; i += 2)
        any = _mm_or_pd(any, _mm_cmpeq_pd(_mm_loadu_pd(values + i), emptyValue));
    empty = _mm_movemask_pd(any) != 0;
#endif
    for (; i < bars; ++i)
        empty |= IsEmptyValue(values[i]);
    return !empty;
}

// The values x[0 ..] of a series or a store column, or null unless every bar from `from` to
// bars - 1 can be read from them and none of those is empty.
inline const double* PlainValues(const double* values, int readable, long long from, long long bars)
{
    values = ReadableValues(values, readable, from, bars);
    return values && NoEmptyValue(values, from, bars) ? values : nullptr;
}

template <typename Source> const double* PlainValues(const Source& x, long long from, long long bars)
{
    const double* values = ReadableValues(x, from, bars);
    return values && NoEmptyValue(values, from, bars) ? values : nullptr;
}

} // namespace formula::indicators
