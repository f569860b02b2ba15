#pragma once

#include "OptionMath/OptionMath.h"

#include <cmath>

// What the three underlying models change in the Black-Scholes formulas: the carry b, the
// adjusted underlying S* and the discount A of the underlying leg.
struct OptionModel {
    bool valid = false;
    double carry = 0;
    double underlying = 0;
    double discount = 1;
    // The theta term's rate: r for model 1, q for model 2, 0 for model 3.
    double thetaRate = 0;
};

inline OptionModel ModelOf(TypeOption model, double S, double r, double q, double D, double T)
{
    switch (model) {
    case OPTION_FUTURES:
        return {true, 0, S, std::exp(-r * T), r};
    case OPTION_YIELD:
        return {true, r - q, S, std::exp(-q * T), q};
    case OPTION_DIVIDEND:
        return {true, r, S - D, 1, 0};
    }
    return {};
}

inline double D1(double underlying, double K, double carry, double sigma, double T)
{
    const double root = sigma * std::sqrt(T);
    return (std::log(underlying / K) + carry * T) / root + root / 2;
}
