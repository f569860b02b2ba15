// The special charts' geometry helpers: angles snapped to the 3.75-degree grid by their
// sine (expected values from Python's math.sin), points on an ellipse at a clock angle and
// the rounding of a value by its fixed-point text (expected values from Python's "%.2f").
#include "pane/CalcBlock.h"

#include <cfloat>
#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(PnfPresetsGeometry, SnapAngleBySine)
{
    // The boundary is the sine of the middle angle, not the mean of the two grid sines: those
    // average about 0.29013, so the row 1e-9 below this constant would snap to 18.75 under a mean.
    const double mid15 = 0.29028467725446233; // sin 16.875 degrees
    struct Case {
        const char* name;
        int quadrant;
        double sine;
        double degrees; // DBL_MAX: no grid angle
    };
    // Quadrants 0 and 3 expect a negative sine, so a positive one there has no grid angle. Small
    // sines, 0 included, rise to 7.5. At the upper end 80 degrees goes to 82.5 although 78.75 is
    // the nearer multiple of 3.75.
    const Case cases[] = {
        {"16 degrees to 15", 1, 0.27563735581699916, 15},
        {"17 degrees to 18.75", 2, 0.29237170472273677, 18.75},
        {"just below the midpoint", 1, mid15 - 1e-9, 15},
        {"just above the midpoint", 1, mid15 + 1e-9, 18.75},
        {"quadrants 0 and 3 turn the sine round", 0, -0.27563735581699916, 15},
        {"quadrant 3", 3, -0.29237170472273677, 18.75},
        {"a flat line to 7.5", 1, 0.0, 7.5},
        {"below sin 7.5 to 7.5", 2, 0.12879559657756280, 7.5},
        {"80 degrees to 82.5", 1, 0.984807753012208, 82.5},
        {"87 degrees: none", 1, 0.999, DBL_MAX},
        {"the wrong side: none", 0, 0.27563735581699916, DBL_MAX},
    };
    for (const Case& c : cases) {
        // No grid angle is negative, so -5 still standing afterwards shows that the output was not
        // written.
        double degrees = -5;
        const double radians = CCalcBlock::SnapAngleBySine(c.quadrant, c.sine, degrees);
        if (c.degrees == DBL_MAX) {
            EXPECT_EQ(radians, DBL_MAX) << c.name;
            EXPECT_EQ(degrees, -5) << c.name << ": untouched";
            continue;
        }
        EXPECT_EQ(degrees, c.degrees) << c.name;
        EXPECT_DOUBLE_EQ(radians, c.degrees * M_PI / 180.0) << c.name;
    }
}

TEST(PnfPresetsGeometry, GetAnglePointIsAClockAroundTheCentre)
{
    struct Case {
        const char* name;
        CRect rect;
        double angle;
        int rx, ry, shift, offset;
        CPoint want;
    };
    const CRect wide(0, 0, 200, 100);
    const CRect square(0, 0, 200, 200);
    // The sine and cosine offsets are truncated before they join the centre: at 45 degrees 70.71
    // becomes 70, giving y = 100 - 70 = 30, where truncating 29.29 would give 29.
    const Case cases[] = {
        {"0 straight above", wide, 0, 100, 40, 0, 0, CPoint(100, 10)},
        {"90 to the right at the centre's height", wide, 90, 100, 40, 0, 0, CPoint(200, 50)},
        {"180 ry below", wide, 180, 100, 40, 0, 0, CPoint(100, 90)},
        {"270 to the left", wide, 270, 100, 40, 0, 0, CPoint(0, 50)},
        {"45: 70.71 truncated", square, 45, 100, 100, 0, 0, CPoint(170, 30)},
        {"135: truncated toward zero below the centre", square, 135, 100, 100, 0, 0, CPoint(170, 170)},
        {"shift 1 adds the offset both ways", wide, 90, 100, 40, 1, 5, CPoint(205, 55)},
        {"an odd rectangle's centre truncates", CRect(0, 0, 101, 51), 0, 0, 0, 0, 0, CPoint(50, 25)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCalcBlock::GetAnglePoint(c.rect, c.angle, c.rx, c.ry, c.shift, c.offset), c.want) << c.name;
}

TEST(PnfPresetsGeometry, RoundValueRoundsTheExactDouble)
{
    struct Case {
        double value;
        int decimals;
        double want;
    };
    // Exact ties go to the even digit: 0.125 gives 0.12, 0.375 gives 0.38. Other decimals follow
    // the stored double: 2.675 is held slightly below its text and gives 2.67, 2.345 slightly
    // above and gives 2.35.
    const Case cases[] = {
        {2.675, 2, 2.67},  {1.005, 2, 1.00},  {2.345, 2, 2.35},          {0.125, 2, 0.12}, {0.375, 2, 0.38},
        {-2.675, 2, -2.67}, {0.001, 2, 0.00}, {123456.785, 2, 123456.79}, {2.5, 0, 2},      {3.5, 0, 4},
        {1.0005, 3, 1.000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCalcBlock::RoundValue(c.value, c.decimals), c.want) << c.value << " to " << c.decimals;
}

} // namespace
