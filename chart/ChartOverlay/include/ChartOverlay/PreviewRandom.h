#pragma once

#include "platform/Export.h"

#include <cstdint>

// The random numbers of the preview's graph samples: the C run-time's classic 15-bit
// linear congruential generator (state * 214013 + 2531011, bits 16 to 30 of the new state
// as the value), which a program that never seeds it starts at 1. The samples therefore look
// the same in every run, as they always have; each preview keeps its own state so that one
// preview's samples do not depend on another's.
class KAVRA_EXPORT PreviewRandom {
public:
    static constexpr int kMax = 32767;

    // 0 to kMax.
    int Next();
    // lo + value * 2^-15 * (hi - lo) with lo and hi the smaller and the larger of a and b:
    // at least lo and below hi (lo when both are equal).
    double Between(double a, double b);

private:
    std::uint32_t m_state = 1;
};
