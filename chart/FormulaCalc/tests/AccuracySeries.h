#pragma once

// Series of the accuracy tests, which compare the indicator routines with their direct
// definitions over values whose scale moves far (where a plain running sum would drift).
#include "CalculatorFixture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace accuracy {

// A seeded walk whose logarithm climbs from 0 to ln 1e6 and back, with a step noise of about
// 1%, and a flat stretch of `flat` equal values (at most the last two thirds) in the middle of it.
inline Values WideWalk(int bars, int flat = 300)
{
    Values values;
    std::uint64_t state = 7;
    const double top = std::log(1e6);
    for (int i = 0; i < bars; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const double noise = (static_cast<double>(state >> 11) * 0x1.0p-53 - 0.5) * 0.02;
        const double phase = 2.0 * i / bars;
        values.push_back(std::exp(top * (phase < 1.0 ? phase : 2.0 - phase) + noise));
    }
    if (bars > 0) {
        flat = std::clamp(flat, 0, bars - bars / 3);
        std::fill(values.begin() + bars / 3, values.begin() + bars / 3 + flat, values[bars / 3]);
    }
    return values;
}

} // namespace accuracy
