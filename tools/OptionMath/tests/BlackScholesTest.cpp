// Black-Scholes prices against textbook values and put-call parity, every sensitivity
// against a central difference of the price, and the failure values.
#include "OptionMath/OptionMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Market {
    double S, K, r, q, D, sigma, T;
};

double Price(TypeOption model, TypeSymbolClass kind, const Market& m)
{
    return getTheoryBS(model, kind, m.S, m.K, m.r, m.q, m.D, m.sigma, m.T);
}

TEST(BlackScholes, PricesMatchTheTextbookAndParity)
{
    // S = 42, K = 40, r = 10 %, sigma = 20 %, half a year: call 4.76, put 0.81 (no dividend,
    // no yield: models 2 and 3 agree).
    const Market hull{42, 40, 0.1, 0, 0, 0.2, 0.5};
    for (TypeOption model : {OPTION_YIELD, OPTION_DIVIDEND}) {
        EXPECT_NEAR(Price(model, SYMBOL_CALL, hull), 4.76, 0.005) << model;
        EXPECT_NEAR(Price(model, SYMBOL_PUT, hull), 0.81, 0.005) << model;
    }
    // Futures at the money: call and put are worth the same.
    const Market futures{100, 100, 0.05, 0, 0, 0.2, 1};
    EXPECT_NEAR(Price(OPTION_FUTURES, SYMBOL_CALL, futures), Price(OPTION_FUTURES, SYMBOL_PUT, futures), 1e-12);
    // A yield and a cash dividend lower the call by what they take off the underlying.
    const Market yield{100, 95, 0.05, 0.03, 0, 0.25, 0.75};
    EXPECT_NEAR(Price(OPTION_YIELD, SYMBOL_CALL, yield) - Price(OPTION_YIELD, SYMBOL_PUT, yield),
                100 * std::exp(-0.03 * 0.75) - 95 * std::exp(-0.05 * 0.75), 1e-6);
    const Market dividend{100, 95, 0.05, 0, 2, 0.25, 0.75};
    EXPECT_NEAR(Price(OPTION_DIVIDEND, SYMBOL_CALL, dividend) - Price(OPTION_DIVIDEND, SYMBOL_PUT, dividend),
                98 - 95 * std::exp(-0.05 * 0.75), 1e-6);
}

TEST(BlackScholes, SensitivitiesAreTheDerivativesOfThePriceScaledPerDayAndPoint)
{
    const Market base{52, 50, 0.06, 0.02, 1.5, 0.3, 0.4};
    const double h = 1e-4;
    for (TypeOption model : {OPTION_FUTURES, OPTION_YIELD, OPTION_DIVIDEND}) {
        for (TypeSymbolClass kind : {SYMBOL_CALL, SYMBOL_PUT}) {
            auto bumped = [&](double Market::*field, double by) {
                Market m = base;
                m.*field += by;
                return Price(model, kind, m);
            };
            auto slope = [&](double Market::*field) { return (bumped(field, h) - bumped(field, -h)) / (2 * h); };
            const double S = base.S, K = base.K, r = base.r, q = base.q, D = base.D, v = base.sigma, T = base.T;
            SCOPED_TRACE(testing::Message() << "model " << model << " kind " << kind);
            // Within 1e-4 of the value: the polynomial N is not exactly the integral of n.
            auto near = [](double analytic, double numeric) {
                return std::fabs(analytic - numeric) <= 1e-4 * std::fabs(analytic) + 1e-8;
            };
            EXPECT_PRED2(near, getDeltaBS(model, kind, S, K, r, q, D, v, T), slope(&Market::S));
            const double curvature =
                (bumped(&Market::S, 1e-2) - 2 * Price(model, kind, base) + bumped(&Market::S, -1e-2)) / 1e-4;
            // A second difference of the approximate N: within a thousandth.
            EXPECT_NEAR(getGammaBS(model, kind, S, K, r, q, D, v, T), curvature, 1e-3 * curvature);
            EXPECT_PRED2(near, getVegaBS(model, kind, S, K, r, q, D, v, T), slope(&Market::sigma) / 100);
            EXPECT_PRED2(near, getThetaBS(model, kind, S, K, r, q, D, v, T), -slope(&Market::T) / 365);
            EXPECT_PRED2(near, getRhoBS(model, kind, S, K, r, q, D, v, T), slope(&Market::r) / 100);
            double delta = 0, gamma = 0, theta = 0, vega = 0, rho = 0;
            getPartialsBS(model, kind, S, K, r, q, D, v, T, &delta, &gamma, &theta, &vega, &rho);
            EXPECT_EQ(delta, getDeltaBS(model, kind, S, K, r, q, D, v, T));
            EXPECT_EQ(gamma, getGammaBS(model, kind, S, K, r, q, D, v, T));
            EXPECT_EQ(theta, getThetaBS(model, kind, S, K, r, q, D, v, T));
            EXPECT_EQ(vega, getVegaBS(model, kind, S, K, r, q, D, v, T));
            EXPECT_EQ(rho, getRhoBS(model, kind, S, K, r, q, D, v, T));
        }
    }
}

TEST(BlackScholes, TheUnderlyingKindAndAnUnknownModel)
{
    const auto underlying = TypeSymbolClass(0);
    EXPECT_EQ(getTheoryBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 42);
    EXPECT_EQ(getDeltaBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 1);
    EXPECT_EQ(getGammaBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    EXPECT_EQ(getThetaBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    EXPECT_EQ(getVegaBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    EXPECT_EQ(getRhoBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    double delta = 5, gamma = 5, theta = 5, vega = 5, rho = 5;
    getPartialsBS(OPTION_YIELD, underlying, 42, 40, 0.1, 0, 0, 0.2, 0.5, &delta, &gamma, &theta, &vega, &rho);
    EXPECT_EQ(delta, 1);
    EXPECT_EQ(gamma + theta + vega + rho, 0);

    const auto unknown = TypeOption(4);
    EXPECT_EQ(getTheoryBS(unknown, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    EXPECT_EQ(getDeltaBS(unknown, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0);
    EXPECT_EQ(getTheoryBin(unknown, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 50), 0);
    // The unknown model scales what the caller's last three values held and leaves the rest.
    delta = gamma = 7;
    theta = 365;
    vega = rho = 100;
    getPartialsBS(unknown, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, &delta, &gamma, &theta, &vega, &rho);
    EXPECT_EQ(delta, 7);
    EXPECT_EQ(gamma, 7);
    EXPECT_EQ(theta, 1);
    EXPECT_EQ(vega, 1);
    EXPECT_EQ(rho, 1);
}

TEST(BlackScholes, ImpliedVolatilityFindsThePriceOrGivesItsSentinel)
{
    for (TypeSymbolClass kind : {SYMBOL_CALL, SYMBOL_PUT}) {
        const double P = getTheoryBS(OPTION_YIELD, kind, 100, 105, 0.04, 0.01, 0, 0.25, 0.6);
        const double newton = getImpliedVolBS(OPTION_YIELD, kind, 100, 105, 0.04, 0.01, 0, 0.6, P);
        EXPECT_NEAR(getTheoryBS(OPTION_YIELD, kind, 100, 105, 0.04, 0.01, 0, newton, 0.6), P, 1e-4) << kind;
        EXPECT_NEAR(newton, 0.25, 1e-4);
        const double bisection = getImpliedVolBiSectionBS(OPTION_YIELD, kind, 100, 105, 0.04, 0.01, 0, 0.6, P);
        EXPECT_NEAR(getTheoryBS(OPTION_YIELD, kind, 100, 105, 0.04, 0.01, 0, bisection, 0.6), P, 1e-5) << kind;
    }
    // Below the price at almost no volatility: 0 from both.
    const double floor = getTheoryBS(OPTION_YIELD, SYMBOL_CALL, 120, 100, 0.04, 0, 0, 0.00001, 0.5);
    EXPECT_EQ(getImpliedVolBS(OPTION_YIELD, SYMBOL_CALL, 120, 100, 0.04, 0, 0, 0.5, floor - 0.5), 0);
    EXPECT_EQ(getImpliedVolBiSectionBS(OPTION_YIELD, SYMBOL_CALL, 120, 100, 0.04, 0, 0, 0.5, floor - 0.5), 0);
    // A call dearer than its underlying has no volatility.
    EXPECT_EQ(getImpliedVolBS(OPTION_YIELD, SYMBOL_CALL, 100, 100, 0.04, 0, 0, 0.5, 150), -9.9e11);
    EXPECT_EQ(getImpliedVolBiSectionBS(OPTION_YIELD, SYMBOL_CALL, 100, 100, 0.04, 0, 0, 0.5, 150), -1e40);
}

} // namespace
