/*
 * Steps a linear congruential generator and takes bits 16 to 30, giving 0 to 32767, which Between
 * scales linearly between its two bounds, given in either order.
 */
#include "ChartOverlay/PreviewRandom.h"

#include <algorithm>

int PreviewRandom::Next()
{
    m_state = m_state * 214013u + 2531011u;
    return int((m_state >> 16) & 0x7FFFu);
}

double PreviewRandom::Between(double a, double b)
{
    const double lo = std::min(a, b);
    const double hi = std::max(a, b);
    return lo + Next() / double(kMax + 1) * (hi - lo);
}
