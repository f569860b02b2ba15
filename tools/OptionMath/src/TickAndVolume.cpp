// Rounding to a tick and the common divisor of a set of volumes.
#include "OptionMath/OptionMath.h"

#include <algorithm>
#include <cmath>

double roundWithTick(double value, double tick, RoundMode mode)
{
    if (tick == 0 || std::fmod(value, tick) == 0)
        return value;
    switch (mode) {
    case ROUND_NEAREST:
        return tick * std::floor((value + tick / 2) / tick);
    case ROUND_UP:
        return tick * std::ceil(value / tick);
    case ROUND_DOWN:
        return tick * std::floor(value / tick);
    }
    return value;
}

namespace {

// The greatest common divisor of the volumes from the smallest down to 2, or 0.
int CommonDivisor(const int* volumes, int count)
{
    const int smallest = *std::min_element(volumes, volumes + count);
    for (int candidate = smallest; candidate >= 2; --candidate) {
        if (std::all_of(volumes, volumes + count, [&](int v) { return v % candidate == 0; }))
            return candidate;
    }
    return 0;
}

} // namespace

int getVolumeUpRatio(const int* volumes, int count, double& ratio)
{
    if (count <= 0 || !volumes) {
        ratio = 0;
        return 0;
    }
    if (count == 1) {
        ratio = 1.0 / volumes[0];
        return 1;
    }
    if (*std::min_element(volumes, volumes + count) <= 0) {
        ratio = 0;
        return 0;
    }
    const int divisor = CommonDivisor(volumes, count);
    ratio = divisor ? 1.0 / divisor : 1;
    return 1;
}

int getVolumeDownRatio(const int* volumes, int count, double& ratio)
{
    const int divisor = count > 0 && volumes ? CommonDivisor(volumes, count) : 0;
    ratio = divisor ? 1.0 / divisor : 0;
    return divisor ? 1 : 0;
}
