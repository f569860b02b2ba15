// The normal density and distribution, and the bivariate normal distribution.
#include "OptionMath/OptionMath.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
// Lies outside 0 to 1, so it cannot be mistaken for a probability.
constexpr double kUncovered = -99.9;

// Counts 0 as positive, so the factor never wipes out a product.
double Sign(double x)
{
    return x >= 0 ? 1 : -1;
}

// Drezner's four-point sum for a, b and rho all at most 0.
double DreznerSum(double a, double b, double rho)
{
    // w[i] belongs to t[i]; the two tables must keep the same order.
    static const double w[4] = {0.325303, 0.4211071, 0.1334425, 0.006374323};
    static const double t[4] = {0.1337764, 0.6243247, 1.3425378, 2.2626645};
    // Needs rho strictly between -1 and 1, or root becomes 0 and the divisions below fail.
    const double root = std::sqrt(2 * (1 - rho * rho));
    const double a1 = a / root;
    const double b1 = b / root;
    double sum = 0;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j)
            sum += w[i] * w[j]
                   * std::exp(a1 * (2 * t[i] - a1) + b1 * (2 * t[j] - b1) + 2 * rho * (t[i] - a1) * (t[j] - b1));
    }
    return std::sqrt(1 - rho * rho) / kPi * sum;
}

} // namespace

double n(double x)
{
    return std::exp(-x * x / 2) / std::sqrt(2 * kPi);
}

double n(double x, double mean, double sd)
{
    const double z = (x - mean) / sd;
    return std::exp(-z * z / 2) / (std::sqrt(2 * kPi) * sd);
}

double N(double x)
{
    if (x > 6)
        return 1;
    if (x < -6)
        return 0;
    // The polynomial works on |x|, and negative x is reflected through N(-x) = 1 - N(x). At 0, k
    // is 1 and the bracket sums to 1.25331, which gives 0.5.
    const double k = 1 / (1 + 0.2316419 * std::fabs(x));
    const double value =
        1
        - 0.3989423 * std::exp(-x * x / 2) * k
              * (0.31938153 + k * (-0.356563782 + k * (1.781477937 + k * (-1.821255978 + k * 1.330274429))));
    return x < 0 ? 1 - value : value;
}

// Recursion ends in DreznerSum: a mixed-sign case flips signs until no argument is positive, and a
// positive product splits into two calls whose b is 0, which then fall under the earlier branches.
double N(double a, double b, double rho)
{
    if (a <= 0 && b <= 0 && rho <= 0)
        return DreznerSum(a, b, rho);
    if (a * b * rho <= 0) {
        if (a <= 0 && b >= 0 && rho >= 0)
            return N(a) - N(a, -b, -rho);
        if (a >= 0 && b <= 0 && rho >= 0)
            return N(b) - N(-a, b, -rho);
        if (a >= 0 && b >= 0 && rho <= 0)
            return N(a) + N(b) - 1 + N(-a, -b, rho);
        return kUncovered;
    }
    if (a * b * rho > 0) {
        const double s = std::sqrt(a * a - 2 * rho * a * b + b * b);
        const double rho1 = (rho * a - b) * Sign(a) / s;
        const double rho2 = (rho * b - a) * Sign(b) / s;
        // Is 0 when a and b have the same sign and 0.5 when they differ.
        const double delta = (1 - Sign(a) * Sign(b)) / 4;
        return N(a, 0, rho1) + N(b, 0, rho2) - delta;
    }
    // Reached when an argument is NaN, as it fails every comparison above.
    return kUncovered;
}
