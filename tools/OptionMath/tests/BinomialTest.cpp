// The tree against Black-Scholes where early exercise is worth nothing, early exercise where
// it is, its sensitivities and implied volatilities.
#include "OptionMath/OptionMath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Binomial, AnAmericanCallWithoutDividendsConvergesToBlackScholes)
{
    const double bs = getTheoryBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5);
    const double coarse = getTheoryBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 20);
    const double fine = getTheoryBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 800);
    EXPECT_NEAR(fine, bs, 0.005);
    EXPECT_LT(std::fabs(fine - bs), std::fabs(coarse - bs) + 1e-9);
}

TEST(Binomial, APutIsExercisedEarlyAndEveryOtherKindIsAPut)
{
    // Deep in the money: at least the exercise value at the root, and above the European put.
    const double american = getTheoryBin(OPTION_DIVIDEND, SYMBOL_PUT, 60, 100, 0.08, 0, 0, 0.2, 1, 200);
    EXPECT_GE(american, 40);
    EXPECT_GT(american, getTheoryBS(OPTION_DIVIDEND, SYMBOL_PUT, 60, 100, 0.08, 0, 0, 0.2, 1) + 1);
    EXPECT_EQ(getTheoryBin(OPTION_DIVIDEND, TypeSymbolClass(0), 60, 100, 0.08, 0, 0, 0.2, 1, 200), american);
    // The textbook American put at the money (S = K = 50, r = 10 %, sigma = 40 %, five
    // months): about 4.28 on a fine tree, against 4.08 for the European put.
    EXPECT_NEAR(getTheoryBin(OPTION_DIVIDEND, SYMBOL_PUT, 50, 50, 0.1, 0, 0, 0.4, 5.0 / 12, 500), 4.28, 0.01);
}

TEST(Binomial, SensitivitiesFollowBlackScholesAndNeedTwoSteps)
{
    double delta = 0, gamma = 0, theta = 0, vega = 0, rho = 0;
    getPartialsBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400, &delta, &gamma, &theta, &vega, &rho);
    EXPECT_NEAR(delta, getDeltaBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0.005);
    EXPECT_NEAR(gamma, getGammaBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0.005);
    EXPECT_NEAR(theta, getThetaBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0.0005);
    // Vega and rho are bumped by whole steps (2 and 5 points): within the bump's curvature.
    EXPECT_NEAR(vega, getVegaBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0.01);
    EXPECT_NEAR(rho, getRhoBS(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5), 0.02);
    EXPECT_EQ(getDeltaBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400), delta);
    EXPECT_EQ(getGammaBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400), gamma);
    EXPECT_EQ(getThetaBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400), theta);
    EXPECT_EQ(getVegaBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400), vega);
    EXPECT_EQ(getRhoBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 400), rho);
    // One step has no second level: every value 0.
    getPartialsBin(OPTION_DIVIDEND, SYMBOL_CALL, 42, 40, 0.1, 0, 0, 0.2, 0.5, 1, &delta, &gamma, &theta, &vega, &rho);
    EXPECT_EQ(delta, 0);
    EXPECT_EQ(gamma, 0);
    EXPECT_EQ(rho, 0);
}

TEST(Binomial, ImpliedVolatilityOnTheTreeFindsThePrice)
{
    for (TypeSymbolClass kind : {SYMBOL_CALL, SYMBOL_PUT}) {
        const double P = getTheoryBin(OPTION_YIELD, kind, 100, 95, 0.05, 0.02, 0, 0.35, 0.5, 100);
        const double newton = getImpliedVolBin(OPTION_YIELD, kind, 100, 95, 0.05, 0.02, 0, 0.5, 100, P);
        EXPECT_NEAR(getTheoryBin(OPTION_YIELD, kind, 100, 95, 0.05, 0.02, 0, newton, 0.5, 100), P, 1e-4) << kind;
        const double bisection = getImpliedVolBiSectionBin(OPTION_YIELD, kind, 100, 95, 0.05, 0.02, 0, 0.5, 100, P);
        EXPECT_NEAR(bisection, 0.35, 1e-4) << kind;
    }
    EXPECT_EQ(getImpliedVolBiSectionBin(OPTION_YIELD, SYMBOL_CALL, 100, 100, 0.05, 0, 0, 0.5, 50, 150), -1e40);
}

} // namespace
