// The window sums of squares and products behind Correlation: whatever path computes them,
// each equals, to the bit, the sum of the window's products added one by one.
#include "families/base/WindowAlgorithms.h"

#include "CalculatorFixture.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using formula::base::SlidingProductSums;

bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Windows that hold an empty value are never used, so they are not compared.
void ExpectOneByOneSums(const std::vector<double>& x, const std::vector<double>& y, int n, const std::string& what)
{
    const int size = static_cast<int>(x.size());
    const int first = n - 1;
    const auto sums = SlidingProductSums(x, y, first, n);
    for (int i = first; i < size; ++i) {
        double xx = 0.0, yy = 0.0, xy = 0.0;
        bool empty = false;
        for (int j = i - n + 1; j <= i; ++j) {
            empty = empty || IsEmptyValue(x[j]) || IsEmptyValue(y[j]);
            xx += x[j] * x[j];
            yy += y[j] * y[j];
            xy += x[j] * y[j];
        }
        if (empty)
            continue;
        ASSERT_TRUE(SameBits(sums.xx[i], xx)) << what << " xx at " << i << ": " << sums.xx[i] << " " << xx;
        ASSERT_TRUE(SameBits(sums.yy[i], yy)) << what << " yy at " << i;
        ASSERT_TRUE(SameBits(sums.xy[i], xy)) << what << " xy at " << i;
    }
}

// A walk of `count` values: start + step * (a pseudo-random whole number of steps).
std::vector<double> Walk(int count, double start, double step, std::uint32_t seed)
{
    std::vector<double> values;
    double v = start;
    for (int i = 0; i < count; ++i) {
        seed = seed * 1664525u + 1013904223u;
        v += (static_cast<int>(seed >> 28) - 8) * step;
        values.push_back(v);
    }
    return values;
}

} // namespace

TEST(WindowSums, EqualTheSumsAddedOneByOne)
{
    struct Case {
        const char* what;
        std::vector<double> x, y;
        int n;
    };
    std::vector<double> withEmpty = Walk(300, 100, 1, 5);
    withEmpty[40] = E;
    withEmpty[41] = E;
    const Case cases[] = {
            {"whole prices", Walk(300, 50000, 10, 1), Walk(300, 3000, 1, 2), 20},
            {"half and quarter ticks", Walk(300, 100, 0.25, 3), Walk(300, 7, 0.5, 4), 50},
            {"negative and zero", Walk(300, 0, 1, 6), Walk(300, -5, 0.5, 7), 7},
            {"an empty stretch", withEmpty, Walk(300, 10, 1, 8), 10},
            // Fractions that round: each window is summed afresh.
            {"thirds", Walk(300, 100, 1.0 / 3, 9), Walk(300, 1, 0.1, 10), 30},
            // Whole numbers whose window sums reach past 2^53 round too.
            {"beyond exact sums", Walk(300, 2e7 + 1, 1, 11), Walk(300, 3e7 + 1, 1, 12), 100},
            {"just within exact sums", Walk(300, 9e6, 1, 13), Walk(300, 9e6, 1, 14), 100},
            {"window of one", Walk(50, 10, 0.5, 15), Walk(50, 20, 1.0 / 7, 16), 1},
            {"window of all", Walk(64, 10, 0.5, 17), Walk(64, 20, 2, 18), 64},
    };
    for (const Case& c : cases)
        ExpectOneByOneSums(c.x, c.y, c.n, c.what);
}
