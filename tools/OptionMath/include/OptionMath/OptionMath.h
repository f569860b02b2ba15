#pragma once

#include "OptionMath/OptionMathExport.h"
#include "OptionMath/SOVector.h"

// Option mathematics for programs outside the terminal: Black-Scholes prices and
// sensitivities for three underlying models, the same on a Cox-Ross-Rubinstein tree with
// early exercise, implied volatilities, the normal distributions, tick rounding and the
// common divisor of a set of volumes. Failures show only in the results: 0 for an unknown
// model, -9.9e11 when Newton's iteration does not converge, -1e40 when bisection cannot
// bracket or converge, -99.9 from the bivariate normal for a case it does not cover.
//
// Arguments, in this order where present: model, kind, S (underlying), K (strike), r
// (rate), q (yield, model 2), D (dividend, model 3), sigma, T (years), steps, P (price).

// The underlying: 1 a futures price (Black's model), 2 a price with a continuous yield or
// foreign rate q, 3 a price with a known cash dividend D taken off the spot.
enum TypeOption : int { OPTION_FUTURES = 1, OPTION_YIELD = 2, OPTION_DIVIDEND = 3 };
// 1 call, 2 put; any other value is the underlying itself in the Black-Scholes functions
// and a put on the tree.
enum TypeSymbolClass : int { SYMBOL_CALL = 1, SYMBOL_PUT = 2 };
// 0 to the nearest tick, 1 up, 2 down.
enum RoundMode : int { ROUND_NEAREST = 0, ROUND_UP = 1, ROUND_DOWN = 2 };

// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getTheoryBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                     double D, double sigma, double T);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getDeltaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                    double D, double sigma, double T);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getGammaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                    double D, double sigma, double T);
// Per calendar day.
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getThetaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                    double D, double sigma, double T);
// Per volatility point.
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getVegaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                   double D, double sigma, double T);
// Per rate point.
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getRhoBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                  double D, double sigma, double T);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT void getPartialsBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                     double D, double sigma, double T, double* delta, double* gamma, double* theta,
                                     double* vega, double* rho);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getImpliedVolBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r,
                                         double q, double D, double T, double P);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getImpliedVolBiSectionBS(TypeOption model, TypeSymbolClass kind, double S, double K,
                                                  double r, double q, double D, double T, double P);

// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getTheoryBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                      double D, double sigma, double T, int steps);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT void getPartialsBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                      double D, double sigma, double T, int steps, double* delta, double* gamma,
                                      double* theta, double* vega, double* rho);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getDeltaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                     double D, double sigma, double T, int steps);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getGammaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                     double D, double sigma, double T, int steps);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getVegaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                    double D, double sigma, double T, int steps);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getThetaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                     double D, double sigma, double T, int steps);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getRhoBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                                   double D, double sigma, double T, int steps);
// Note the order: steps before P.
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getImpliedVolBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r,
                                          double q, double D, double T, int steps, double P);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double getImpliedVolBiSectionBin(TypeOption model, TypeSymbolClass kind, double S, double K,
                                                   double r, double q, double D, double T, int steps, double P);

// The standard normal density, and the normal density of a mean and deviation.
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double n(double x);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double n(double x, double mean, double sd);
// The standard normal distribution (a polynomial approximation), and the bivariate one
// with correlation rho (Drezner's method).
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double N(double x);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double N(double a, double b, double rho);

// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT double roundWithTick(double value, double tick, RoundMode mode);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT int getVolumeUpRatio(const int* volumes, int count, double& ratio);
// for outside callers: option-pricing programs that load OptionMath
OPTIONMATH_EXPORT int getVolumeDownRatio(const int* volumes, int count, double& ratio);
