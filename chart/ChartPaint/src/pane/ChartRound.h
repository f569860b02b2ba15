#pragma once

#include <cmath>

// The chart's rounding to a number of decimals: halves go up, toward positive infinity
// (2.5 gives 3, -2.5 gives -2), unlike std::round, which takes halves away from zero.
// round<double, 0> rounds to whole numbers.
template <class T, int Decimals> T round(T value)
{
    static_assert(Decimals >= 0, "a count of decimals");
    T scale = 1;
    for (int i = 0; i < Decimals; ++i)
        scale *= 10;
    const T scaled = value * scale;
    const T down = std::floor(scaled);
    return (scaled - down < T(0.5) ? down : std::ceil(scaled)) / scale;
}
