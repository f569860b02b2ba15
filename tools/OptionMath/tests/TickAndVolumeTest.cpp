// Rounding to a tick and the common divisor of a set of volumes.
#include "OptionMath/OptionMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TickAndVolume, RoundingModesAndVolumeDivisors)
{
    struct Rounding {
        double value, tick;
        // Kept as an int so that the table can hold 7, which matches no rounding mode and returns
        // the value unchanged.
        int mode;
        double expected;
    };
    // Nearest adds half a tick and rounds down: (1234.3 + 2.5) / 5 = 247.36 gives 247 * 5 = 1235.
    // Down goes towards minus infinity, so -12.5 becomes -20.
    const Rounding roundings[] = {
        {1234.3, 5, 0, 1235}, {1234.3, 5, 1, 1235}, {1234.3, 5, 2, 1230}, {1235, 5, 0, 1235},
        {1235, 5, 1, 1235},   {1235, 5, 2, 1235},   {1232.4, 5, 0, 1230}, {1234.3, 0, 1, 1234.3},
        {1234.3, 5, 7, 1234.3}, {-12.5, 10, 2, -20},
    };
    for (const Rounding& c : roundings)
        EXPECT_EQ(roundWithTick(c.value, c.tick, RoundMode(c.mode)), c.expected) << c.value << " " << c.mode;

    struct Volumes {
        std::vector<int> volumes;
        double upRatio;
        int up;
        double downRatio;
        int down;
    };
    // The two functions differ when the common divisor is 1, as for 3 and 5: up succeeds with
    // ratio 1, down fails with ratio 0.
    const Volumes volumes[] = {
        {{300, 500, 1000}, 0.01, 1, 0.01, 1},
        {{3, 5}, 1, 1, 0, 0},
        {{}, 0, 0, 0, 0},
        {{4}, 0.25, 1, 0.25, 1},
        {{1}, 1, 1, 0, 0},
        {{0, 10}, 0, 0, 0, 0},
        {{12, 18, -6}, 0, 0, 0, 0},
        {{18, 12, 30}, 1.0 / 6, 1, 1.0 / 6, 1},
        // Volumes near the int range answer at once.
        {{2147483646, 1073741823}, 1.0 / 1073741823, 1, 1.0 / 1073741823, 1},
        {{2147483647, 2147483646}, 1, 1, 0, 0},
    };
    for (const Volumes& c : volumes) {
        // No expected ratio is -1, so a call that left the ratio unwritten would show, even where
        // it returns 0.
        double ratio = -1;
        EXPECT_EQ(getVolumeUpRatio(c.volumes.data(), int(c.volumes.size()), ratio), c.up);
        EXPECT_DOUBLE_EQ(ratio, c.upRatio) << c.volumes.size();
        ratio = -1;
        EXPECT_EQ(getVolumeDownRatio(c.volumes.data(), int(c.volumes.size()), ratio), c.down);
        EXPECT_DOUBLE_EQ(ratio, c.downRatio) << c.volumes.size();
    }
}

} // namespace
