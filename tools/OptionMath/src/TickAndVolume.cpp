// Rounding to a tick and the common divisor of a set of volumes.
#include "OptionMath/OptionMath.h"

#include <algorithm>
#include <cmath>
#include <numeric>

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

// The greatest divisor from the smallest volume down to 2 that divides every volume, or 0.
// That is the volumes' greatest common divisor, found by Euclid's steps rather than by
// trying every candidate, which takes seconds for a volume near the int range.
int CommonDivisor(const int* volumes, int count)
{
    if (*std::min_element(volumes, volumes + count) < 2)
        return 0;
    int divisor = 0;
    for (int i = 0; i < count; ++i)
        divisor = std::gcd(divisor, volumes[i]);
    return divisor >= 2 ? divisor : 0;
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
