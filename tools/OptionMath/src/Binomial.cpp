// American option values and sensitivities on a Cox-Ross-Rubinstein tree.
#include "OptionModel.h"

#include <algorithm>

namespace {

// The values of the root and of the first two levels above it.
struct TreeNodes {
    // The first digit is the level, the second the number of up moves to the node. So f21 took one
    // up and one down move and sits at the root's price again.
    double f00 = 0, f10 = 0, f11 = 0, f20 = 0, f21 = 0, f22 = 0;
    double up = 1, down = 1, dt = 0, underlying = 0;
};

// Rolls the tree back to its root; nodes keeps the values of levels 2 and 1 when asked.
double RollBack(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D, double sigma,
                double T, int steps, TreeNodes* nodes)
{
    const OptionModel m = ModelOf(model, S, r, q, D, T);
    // An unknown model or a step count below 1 gives 0, before T is divided by steps.
    if (!m.valid || steps < 1)
        return 0;
    const double dt = T / steps;
    const double growth = model == OPTION_YIELD ? std::exp((r - q) * dt) : std::exp(r * dt);
    const double discount = 1 / growth;
    const double up = std::exp(sigma * std::sqrt(dt));
    // With down the reciprocal of up, an up and a down move cancel in either order. Paths
    // recombine, so level j has just j + 1 nodes and one array slot per node is enough.
    const double down = 1 / up;
    const double p = (growth - down) / (up - down);
    const bool call = kind == SYMBOL_CALL;
    auto exercise = [&](double price) { return std::max(call ? price - K : K - price, 0.0); };

    // The int argument selects the sizing constructor; a double here would make a one-element
    // scalar instead.
    SOVector prices(steps + 1);
    SOVector values(steps + 1);
    // Index 0 is the lowest leaf, reached by down moves alone. Each next leaf swaps one down for
    // an up, a factor of up * up: from 100 with up 1.25 and two steps, the leaves are 64, 100 and
    // 156.25.
    prices[0] = std::pow(down, steps) * m.underlying;
    for (int i = 1; i <= steps; ++i)
        prices[i] = up * up * prices[i - 1];
    for (int i = 0; i <= steps; ++i)
        values[i] = exercise(prices[i]);
    for (int j = steps - 1; j >= 0; --j) {
        for (int i = 0; i <= j; ++i) {
            // Both arrays are overwritten in place. Going up in i keeps slot i + 1 at the later
            // level until it has been read; a descending loop would mix levels.
            values[i] = discount * (p * values[i + 1] + (1 - p) * values[i]);
            // The node's price is one down move from its upper child: with leaves 64, 100, 156.25
            // and down 0.8, level 1 becomes 80 and 125.
            prices[i] = down * prices[i + 1];
            // At the root the exercise value is taken at S* itself.
            values[i] = std::max(values[i], exercise(j == 0 ? m.underlying : prices[i]));
        }
        // Copied once the whole level is done, because the next pass overwrites these slots.
        if (nodes && j == 2) {
            nodes->f20 = values[0];
            nodes->f21 = values[1];
            nodes->f22 = values[2];
        } else if (nodes && j == 1) {
            nodes->f10 = values[0];
            nodes->f11 = values[1];
        }
    }
    if (nodes) {
        nodes->f00 = values[0];
        nodes->up = up;
        nodes->down = down;
        nodes->dt = dt;
        nodes->underlying = m.underlying;
    }
    return values[0];
}

} // namespace

double getTheoryBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                    double sigma, double T, int steps)
{
    return RollBack(model, kind, S, K, r, q, D, sigma, T, steps, nullptr);
}

void getPartialsBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                    double sigma, double T, int steps, double* delta, double* gamma, double* theta, double* vega,
                    double* rho)
{
    // A tree of fewer than two steps has no second level to measure: every value is 0.
    if (steps < 2 || !ModelOf(model, S, r, q, D, T).valid) {
        *delta = *gamma = *theta = *vega = *rho = 0;
        return;
    }
    TreeNodes t;
    RollBack(model, kind, S, K, r, q, D, sigma, T, steps, &t);
    // These are the model's adjusted underlying and its moves, not the S argument. Delta and gamma
    // are differences across nodes of one level. Theta compares f21 with the root, the same price
    // two steps later. Vega and rho each reprice a whole tree with a raised input.
    const double s = t.underlying, u = t.up, d = t.down;
    *delta = (t.f11 - t.f10) / (s * u - s * d);
    *gamma = ((t.f22 - t.f21) / (s * u * u - s) - (t.f21 - t.f20) / (s - s * d * d)) / (0.5 * (s * u * u - s * d * d));
    *theta = (t.f21 - t.f00) / (2 * t.dt) / 365;
    *vega = (getTheoryBin(model, kind, S, K, r, q, D, sigma + 0.02, T, steps) - t.f00) / 0.02 / 100;
    *rho = (getTheoryBin(model, kind, S, K, r + 0.05, q, D, sigma, T, steps) - t.f00) / 0.05 / 100;
}

namespace {

// The enumerators index the array in OnePartial, so their order must match the output order of
// getPartialsBin.
enum class Sensitivity { Delta, Gamma, Theta, Vega, Rho };

// Computes all five sensitivities, three tree passes, and returns one. A caller needing several
// does less work with a single getPartialsBin call.
double OnePartial(Sensitivity which, TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q,
                  double D, double sigma, double T, int steps)
{
    double values[5] = {};
    getPartialsBin(model, kind, S, K, r, q, D, sigma, T, steps, &values[0], &values[1], &values[2], &values[3],
                   &values[4]);
    return values[int(which)];
}

} // namespace

double getDeltaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                   double sigma, double T, int steps)
{
    return OnePartial(Sensitivity::Delta, model, kind, S, K, r, q, D, sigma, T, steps);
}

double getGammaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                   double sigma, double T, int steps)
{
    return OnePartial(Sensitivity::Gamma, model, kind, S, K, r, q, D, sigma, T, steps);
}

double getThetaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                   double sigma, double T, int steps)
{
    return OnePartial(Sensitivity::Theta, model, kind, S, K, r, q, D, sigma, T, steps);
}

double getVegaBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                  double sigma, double T, int steps)
{
    return OnePartial(Sensitivity::Vega, model, kind, S, K, r, q, D, sigma, T, steps);
}

// The change in value for a rate raised by 0.05, divided by 5 to give it per rate point.
double getRhoBin(TypeOption model, TypeSymbolClass kind, double S, double K, double r, double q, double D,
                 double sigma, double T, int steps)
{
    return OnePartial(Sensitivity::Rho, model, kind, S, K, r, q, D, sigma, T, steps);
}
