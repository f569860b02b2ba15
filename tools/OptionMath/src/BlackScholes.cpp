// Black-Scholes prices and sensitivities for the three underlying models.
#include "OptionModel.h"

namespace {

// Everything one evaluation needs.
struct Evaluation {
    // m.valid gates the rest: for an unrecognised model d1 and d2 stay 0, and the public functions
    // skip every formula that would read them.
    OptionModel m;
    double K, r, sigma, T, d1, d2, strikeDiscount;
};

Evaluation Evaluate(TypeOption model, double S, double K, double r, double q, double D, double sigma, double T)
{
    // The values are matched to the fields by position, and after the first all are doubles, so
    // reordering the struct would misfill it without a compile error.
    Evaluation e{ModelOf(model, S, r, q, D, T), K, r, sigma, T, 0, 0, std::exp(-r * T)};
    if (e.m.valid) {
        e.d1 = D1(e.m.underlying, K, e.m.carry, sigma, T);
        e.d2 = e.d1 - sigma * std::sqrt(T);
    }
    return e;
}

// Takes each kind but a call as a put, so callers test IsOption first. With the figures given at
// Evaluate a call is 100 * 0.6368 - 95.12 * 0.5596, about 10.45.
double Price(const Evaluation& e, TypeSymbolClass kind)
{
    // For OPTION_DIVIDEND this S has already been reduced by D.
    const double A = e.m.discount, S = e.m.underlying;
    if (kind == SYMBOL_CALL)
        return A * S * N(e.d1) - e.K * e.strikeDiscount * N(e.d2);
    return e.K * e.strikeDiscount * N(-e.d2) - A * S * N(-e.d1);
}

bool IsOption(TypeSymbolClass kind)
{
    return kind == SYMBOL_CALL || kind == SYMBOL_PUT;
}

double Delta(const Evaluation& e, TypeSymbolClass kind)
{
    return kind == SYMBOL_CALL ? e.m.discount * N(e.d1) : -e.m.discount * N(-e.d1);
}

// Calls and puts share one gamma, because their deltas differ only by the discount, which does not
// depend on the underlying.
double Gamma(const Evaluation& e)
{
    return e.m.discount * n(e.d1) / (e.m.underlying * e.sigma * std::sqrt(e.T));
}

double Theta(const Evaluation& e, TypeSymbolClass kind)
{
    const double A = e.m.discount, S = e.m.underlying, g = e.m.thetaRate;
    // The decay is the same for both kinds; only the interest and carry terms below change sign.
    // Dividing by 365 turns the yearly rate into one per calendar day.
    const double decay = -A * S * e.sigma * n(e.d1) / (2 * std::sqrt(e.T));
    if (kind == SYMBOL_CALL)
        return (decay - e.r * e.K * e.strikeDiscount * N(e.d2) + g * A * S * N(e.d1)) / 365;
    return (decay + e.r * e.K * e.strikeDiscount * N(-e.d2) - g * A * S * N(-e.d1)) / 365;
}

double Vega(const Evaluation& e)
{
    // The division by 100 gives the change for one percentage point of sigma, 0.01, and not for a
    // whole unit.
    return e.m.discount * e.m.underlying * std::sqrt(e.T) * n(e.d1) / 100;
}

double Rho(const Evaluation& e, TypeOption model, TypeSymbolClass kind)
{
    // With a carry of 0, r acts only through the discount that both legs share, so the derivative
    // is -T times the price.
    if (model == OPTION_FUTURES)
        return -e.T * Price(e, kind) / 100;
    if (kind == SYMBOL_CALL)
        return e.K * e.T * e.strikeDiscount * N(e.d2) / 100;
    return -e.K * e.T * e.strikeDiscount * N(-e.d2) / 100;
}

} // namespace

double getTheoryBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                   double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    if (!e.m.valid)
        return 0;
    // A kind that is no option is worth the caller's own S, without the deduction of D.
    return IsOption(kind) ? Price(e, kind) : S;
}

double getDeltaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                  double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    if (!e.m.valid)
        return 0;
    return IsOption(kind) ? Delta(e, kind) : 1;
}

double getGammaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                  double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    return e.m.valid && IsOption(kind) ? Gamma(e) : 0;
}

double getThetaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                  double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    return e.m.valid && IsOption(kind) ? Theta(e, kind) : 0;
}

double getVegaBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                 double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    return e.m.valid && IsOption(kind) ? Vega(e) : 0;
}

double getRhoBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                double sigma, double T)
{
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    return e.m.valid && IsOption(kind) ? Rho(e, model, kind) : 0;
}

void getPartialsBS(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                   double sigma, double T, double* delta, double* gamma, double* theta, double* vega, double* rho)
{
    // One evaluation serves all five results, where the single getters would each repeat it.
    const Evaluation e = Evaluate(model, S, K, r, q, D, sigma, T);
    if (!e.m.valid) {
        // The original scaled whatever the caller's theta, vega and rho held.
        *theta /= 365;
        *vega /= 100;
        *rho /= 100;
        return;
    }
    if (!IsOption(kind)) {
        *delta = 1;
        *gamma = *theta = *vega = *rho = 0;
        return;
    }
    *delta = Delta(e, kind);
    *gamma = Gamma(e);
    *theta = Theta(e, kind);
    *vega = Vega(e);
    *rho = Rho(e, model, kind);
}
