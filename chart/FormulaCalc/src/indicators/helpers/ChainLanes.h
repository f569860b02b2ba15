#pragma once

// Chained exponential averages over a long run of bars, eight stretches of the bars at once.
//
// Each bar's average needs the one before, a multiplication and an addition: one bar after the
// other, a chain is bound by those two instructions' latency however little else a bar does.
// Here the bars are cut into eight stretches, and eight lanes run the chain over them side by
// side, each lane doing one bar's steps in their order, so that a lane rounds every step as the
// single chain does. A lane cannot know the averages at the start of its stretch: it starts
// from the source's value `warmup` bars before it, over which the difference from the true
// averages shrinks by the factor 1 - k a bar until it is gone (the same doubles). Whether it is
// gone is not assumed: the state a lane starts its stretch with is compared, to the bit, with
// the state the lane before ends its stretch with. Where the two differ (a source whose values
// leave more than rounding after the warm-up: a jump of many magnitudes, a stretch with no
// change that holds the averages at different roundings), the stretch is run again one bar
// after the other from the true state, up to a kept state of the lane that the new run meets.
// Every value is therefore the single chain's, to the bit, for any source.
#include "indicators/IndicatorKit.h"
#include "indicators/helpers/LaneVectors.h"

#include <bit>
#include <cstdint>
#include <vector>

namespace formula::indicators {

// The factor k of an exponential smoothing (SmoothingFactor) and 1 - k, for a double or for
// four lanes. Kept apart from the chain's stages, so that the compiler keeps both in registers.
template <typename V> struct ChainFactor {
    V k;
    V q;
    explicit ChainFactor(double factor) : k(V{} + factor), q(V{} + (1.0 - factor)) {}
};

// Chained exponential smoothing: stage j smooths stage j - 1, stage 0 the source. V is a
// double, or four lanes' doubles, each lane a chain of its own.
template <int Stages, typename V = double> struct Chain {
    static_assert(Stages >= 1 && Stages <= 3);
    V stage[Stages];

    // By reference: a vector of four passed by value to a constructor the compiler leaves out of
    // line (at -O1) would cross between the AVX2 build's ABI and the baseline one.
    explicit Chain(const V& seed)
    {
        for (V& e : stage)
            e = seed;
    }

    // Each stage by its own index, so that the compiler keeps every stage in a register.
    void step(const V& source, const ChainFactor<V>& f)
    {
        stage[0] = stage[0] * f.q + source * f.k;
        if constexpr (Stages > 1)
            stage[1] = stage[1] * f.q + stage[0] * f.k;
        if constexpr (Stages > 2)
            stage[2] = stage[2] * f.q + stage[1] * f.k;
    }
};

// A combination of a chain's stages, or no value where it ran past the double's range: not an
// infinity (or NaN) for the chart to draw. The test reads the exponent's bits in the integer
// registers, beside the chain's arithmetic (as a floating-point comparison it took 5% of the
// single chain's loop).
inline double FiniteOrEmpty(double value)
{
    const std::uint64_t exponent = std::bit_cast<std::uint64_t>(value) >> 52 & 0x7ff;
    return exponent != 0x7ff ? value : kEmpty;
}

// The same for four lanes, in place (a vector of four is no argument of a baseline build's call).
inline __attribute__((always_inline)) void KeepFinite(Lanes4& value)
{
    const LaneMask4 exponent = reinterpret_cast<LaneMask4>(value) & 0x7ff0000000000000LL;
    value = exponent != 0x7ff0000000000000LL ? value : Lanes4{} + kEmpty;
}

// Runs a chain over bars from..to - 1 of a source (x(bar) reads it), one after the other.
template <int Stages, typename Source, typename Combine>
inline __attribute__((always_inline)) void RunChainBars(Chain<Stages>& chain, const ChainFactor<double>& factor,
                                                          const Source& x, double* out, long long from, long long to,
                                                          Combine combine)
{
    for (long long i = from; i < to; ++i) {
        chain.step(x(i), factor);
        double value;
        combine(chain, value);
        out[i] = FiniteOrEmpty(value);
    }
}

constexpr int kChainLanes = 8;

// The bars a lane runs before its stretch: after 32 × (n + 1) bars, (1 - 2 / (n + 1)) to that
// power is below e^-64 (1e-28), so a start off by the whole price is left below the rounding
// even where a third stage multiplies the difference by the bars squared.
inline long long ChainWarmup(int period)
{
    return 32LL * (std::max(period, 1) + 1LL);
}

// The bars run between two kept states of each lane.
constexpr long long kChainKeptEvery = 2048;

// The chain's run over bars from..to - 1 of plain values x, the chain seeded at bar from - 1
// with x[from - 1] in every stage, in eight lanes where the bars are many enough that each
// stretch is at least its warm-up long; answers false, having written nothing, otherwise.
template <int Stages, typename Combine>
inline __attribute__((always_inline)) bool RunChainLanes(const double* __restrict x, double* __restrict out,
                                                          long long from, long long to, double factor,
                                                          long long warmup, Combine combine)
{
    const long long stretch = (to - from - warmup) / kChainLanes;
    if (stretch < warmup || warmup < 1)
        return false;
    // Lane j runs bars from + j × stretch + t for t < warmup + stretch: lane 0 from the seed,
    // which is its true state, the others their warm-up first. A lane's warm-up bars are the
    // last of the lane before's stretch, which writes them later in the loop.
    const double* xs = x + from;
    double* os = out + from;
    Lanes4 seeds[2];
    for (int j = 0; j < kChainLanes; ++j)
        seeds[j / 4][j % 4] = xs[j * stretch - 1];
    Chain<Stages, Lanes4> low(seeds[0]);
    Chain<Stages, Lanes4> high(seeds[1]);
    const long long s1 = stretch, s2 = 2 * stretch, s3 = 3 * stretch, s4 = 4 * stretch;
    // The loop's chains are its own, so that they stay in registers.
    auto run = [&](long long begin, long long end) __attribute__((always_inline)) {
        const ChainFactor<Lanes4> f(factor);
        Chain<Stages, Lanes4> lanesLow = low;
        Chain<Stages, Lanes4> lanesHigh = high;
        for (long long t = begin; t < end; ++t) {
            const double* xl = xs + t;
            const double* xh = xl + s4;
            lanesLow.step(Lanes4{xl[0], xl[s1], xl[s2], xl[s3]}, f);
            lanesHigh.step(Lanes4{xh[0], xh[s1], xh[s2], xh[s3]}, f);
            Lanes4 a, b;
            combine(lanesLow, a);
            combine(lanesHigh, b);
            KeepFinite(a);
            KeepFinite(b);
            double* ol = os + t;
            double* oh = ol + s4;
            ol[0] = a[0];
            ol[s1] = a[1];
            ol[s2] = a[2];
            ol[s3] = a[3];
            oh[0] = b[0];
            oh[s1] = b[1];
            oh[s2] = b[2];
            oh[s3] = b[3];
        }
        low = lanesLow;
        high = lanesHigh;
    };
    // A lane's state: stage by stage, lane by lane.
    using State = double[Stages][kChainLanes];
    auto keep = [&](State& state) {
        for (int stage = 0; stage < Stages; ++stage) {
            for (int j = 0; j < kChainLanes; ++j)
                state[stage][j] = j < 4 ? low.stage[stage][j] : high.stage[stage][j - 4];
        }
    };
    run(0, warmup);
    State starts;
    keep(starts);
    const long long keptCount = (stretch + kChainKeptEvery - 1) / kChainKeptEvery;
    std::vector<double> keptValues(static_cast<std::size_t>(keptCount) * Stages * kChainLanes);
    State* kept = reinterpret_cast<State*>(keptValues.data());
    for (long long c = 0; c < keptCount; ++c) {
        const long long begin = warmup + c * kChainKeptEvery;
        run(begin, std::min(begin + kChainKeptEvery, warmup + stretch));
        keep(kept[c]);
    }

    // Each lane's start against the true state at the end of the stretch before it.
    const PlainSeriesSource source{x};
    const ChainFactor<double> f(factor);
    Chain<Stages> truth(0.0);
    for (int stage = 0; stage < Stages; ++stage)
        truth.stage[stage] = kept[keptCount - 1][stage][0];
    auto same = [&](const State& state, int j) {
        for (int stage = 0; stage < Stages; ++stage) {
            if (std::bit_cast<std::uint64_t>(state[stage][j]) != std::bit_cast<std::uint64_t>(truth.stage[stage]))
                return false;
        }
        return true;
    };
    auto takeLane = [&](const State& state, int j) {
        for (int stage = 0; stage < Stages; ++stage)
            truth.stage[stage] = state[stage][j];
    };
    for (int j = 1; j < kChainLanes; ++j) {
        if (same(starts, j)) {
            takeLane(kept[keptCount - 1], j);
            continue;
        }
        // Again one bar after the other from the true state, until it meets a kept state.
        const long long begin = from + j * stretch + warmup;
        long long done = begin;
        bool met = false;
        for (long long c = 0; c < keptCount && !met; ++c) {
            const long long end = begin + std::min((c + 1) * kChainKeptEvery, stretch);
            RunChainBars(truth, f, source, out, done, end, combine);
            done = end;
            met = same(kept[c], j);
        }
        if (met)
            takeLane(kept[keptCount - 1], j);
    }
    RunChainBars(truth, f, source, out, from + warmup + kChainLanes * stretch, to, combine);
    return true;
}

} // namespace formula::indicators
