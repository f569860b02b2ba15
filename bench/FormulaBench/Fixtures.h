#pragma once

#include "ChartKernel/PacketMemory.h"

#include <span>

// Seeded OHLCV fixtures: minute bars of a random walk in whole price ticks, the same on every
// machine and run. The sizes the benchmarks use.
inline constexpr int kFixtureSizes[] = {500, 10000, 100000, 1000000};

// The bars of a fixture, as records.
std::span<const tagPacketCoreData> FixtureBars(int count);
// A date-time .. volume store of the first count fixture bars, made once and kept.
// Benchmarks copy it before changing it.
CPacketMemory& FixtureStore(int count);
// The bar that would follow the fixture of count bars.
tagPacketCoreData FixtureBarAfter(int count);
