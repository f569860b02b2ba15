#pragma once

// The bars every implementation reads: a seeded random walk of fractional prices (no tick
// grid), the same on every machine. The walk is pulled gently back towards 1000, so that over
// a million bars it stays within about 200 to 5000: the libraries' running sums, which drift
// where a series' scale changes widely, then still agree closely enough to check values (the
// calculator's accuracy over a series spanning 1 to 1e6 is a test of its own).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

struct RandomWalk {
    std::vector<double> open, high, low, close;
    std::vector<double> volume; // whole numbers 100 to 5,099, from a stream of their own
    int size() const { return static_cast<int>(close.size()); }
};

inline RandomWalk MakeRandomWalk(int bars, std::uint64_t seed = 20261218)
{
    std::uint64_t state = seed;
    // splitmix64, then the top 53 bits as a fraction of 1.
    const auto unit = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((z ^ (z >> 31)) >> 11) * 0x1.0p-53;
    };
    RandomWalk walk;
    for (auto* column : {&walk.open, &walk.high, &walk.low, &walk.close})
        column->reserve(static_cast<std::size_t>(bars));
    double close = 1000.0;
    for (int i = 0; i < bars; ++i) {
        const double open = close * (1.0 + (unit() - 0.5) * 0.002);
        close = open * (1.0 + (unit() - 0.5) * 0.01) * std::pow(1000.0 / open, 0.001);
        walk.open.push_back(open);
        walk.close.push_back(close);
        walk.high.push_back(std::max(open, close) * (1.0 + unit() * 0.003));
        walk.low.push_back(std::min(open, close) * (1.0 - unit() * 0.003));
    }
    // The volumes draw from another stream, so that the prices stay those of a walk without them.
    state = seed ^ 0x5DEECE66Dull;
    walk.volume.reserve(static_cast<std::size_t>(bars));
    for (int i = 0; i < bars; ++i)
        walk.volume.push_back(100.0 + std::floor(unit() * 5000.0));
    return walk;
}
