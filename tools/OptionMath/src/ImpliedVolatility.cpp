// Implied volatilities by Newton's iteration and by bisection, against the Black-Scholes
// price or the tree's.
#include "OptionModel.h"

#include <functional>

namespace {

// Both failure values are negative, so a caller can tell them from a volatility, but the two
// methods use different ones.
constexpr double kNewtonFailed = -9.9e11;
constexpr double kBisectionFailed = -1e40;
constexpr int kMaxSteps = 100;

using PriceAt = std::function<double(double sigma)>;

// x: the d1 of the Newton step at sigma; scale: the underlying the step divides by.
double Newton(const PriceAt& price, double P, double start, double T, double scale,
              const std::function<double(double)>& x)
{
    // An option's price rises with sigma, so a target below the price at almost no volatility has
    // no solution and gives 0.
    if (P < price(0.00001))
        return 0;
    double sigma = start;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double value = price(sigma);
        // The tolerance applies to the price, not to sigma. A NaN never passes this test, so it
        // runs out the loop and ends as kNewtonFailed.
        if (std::fabs(P - value) < 0.0001)
            return sigma;
        // The divisor is the price's slope in sigma without the discount, which alters the step's
        // length but not where it settles. For S = K = 100, r = 0.05, T = 1 and P = 10.45, the
        // price at 0.3 is 14.23, and the step of -3.78 / 37.94 leads to about 0.2004.
        sigma += (P - value) / (n(x(sigma)) * std::sqrt(T) * scale);
    }
    return kNewtonFailed;
}

double Bisection(const PriceAt& price, double P)
{
    if (P < price(0.0001))
        return 0;
    double hi = 0.3;
    // Doubles hi until its price reaches P. A target no volatility can reach, such as a call above
    // its underlying, gives up after 35 doublings.
    while (price(hi) < P) {
        hi *= 2;
        if (hi > 1e10)
            return kBisectionFailed;
    }
    double lo = 0.0001;
    for (int i = 0; i < kMaxSteps; ++i) {
        const double mid = (hi + lo) / 2;
        const double value = price(mid);
        // Keeps price(lo) at or below P and price(hi) at or above it, which relies on a price that
        // rises with sigma.
        if (value >= P)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(value - P) < 0.00001)
            return mid;
    }
    return kBisectionFailed;
}

} // namespace

double getImpliedVolBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                       double T, double P)
{
    const OptionModel m = ModelOf(model, S, r, q, D, T);
    // For an unrecognised model the price is 0 at every sigma; the fixed x of 0 avoids a logarithm
    // of 0.
    return Newton([&](double sigma) { return getTheoryBS(model, kind, S, K, r, q, D, sigma, T); }, P, 0.3, T, S,
                  [&](double sigma) { return m.valid ? D1(m.underlying, K, m.carry, sigma, T) : 0; });
}

double getImpliedVolBiSectionBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                double D, double T, double P)
{
    return Bisection([&](double sigma) { return getTheoryBS(model, kind, S, K, r, q, D, sigma, T); }, P);
}

double getImpliedVolBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                        double T, int steps, double P)
{
    const OptionModel m = ModelOf(model, S, r, q, D, T);
    const double underlying = m.valid ? m.underlying : S;
    // The tree's step uses the carry of its growth: r - q for model 2, r otherwise.
    const double carry = model == OPTION_YIELD ? r - q : r;
    // The start is scaled from the target itself: P = 10.45, an underlying of 100 and T = 1 give
    // 0.1045 / 0.398, about 0.263.
    return Newton([&](double sigma) { return getTheoryBin(model, kind, S, K, r, q, D, sigma, T, steps); }, P,
                  P / underlying / (std::sqrt(T) * 0.398), T, underlying,
                  [&](double sigma) { return D1(underlying, K, carry, sigma, T); });
}

double getImpliedVolBiSectionBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                 double D, double T, int steps, double P)
{
    return Bisection([&](double sigma) { return getTheoryBin(model, kind, S, K, r, q, D, sigma, T, steps); }, P);
}
