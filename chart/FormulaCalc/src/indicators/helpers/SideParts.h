#pragma once

// Splits an amount between a rising and a falling side by the direction of a move, with masks
// rather than a branch: on a walk the direction changes every other bar or so, and a branch
// there mispredicts about half the time (it cost the money flow index 7 ns per bar).
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formula::indicators {

// *rising = amount where now > before and *falling = amount where now < before, 0 otherwise
// (both are 0 where the two are equal or either is not a number).
inline void SideParts(double now, double before, double amount, double* rising, double* falling)
{
#if defined(__SSE2__)
    const __m128d a = _mm_set_sd(now), b = _mm_set_sd(before), all = _mm_set_sd(amount);
    *rising = _mm_cvtsd_f64(_mm_and_pd(_mm_cmpgt_sd(a, b), all));
    *falling = _mm_cvtsd_f64(_mm_and_pd(_mm_cmplt_sd(a, b), all));
#else
    *rising = now > before ? amount : 0.0;
    *falling = now < before ? amount : 0.0;
#endif
}

} // namespace formula::indicators
