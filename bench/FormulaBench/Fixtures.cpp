/*
 * Builds one seeded random walk of minute bars on first use and serves every fixture from it.
 * FixtureBars answers a view of its first bars, FixtureStore loads such a view into a store kept
 * per size, and FixtureBarAfter reads the bar just past it. Counts must not exceed kLargest, or
 * kLargest + 1 for FixtureBars itself. The seed and the order of the random draws fix the prices,
 * so changing either changes the results compared with the references.
 */
#include "Fixtures.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace {

constexpr int kLargest = 1000000;
constexpr int kBarsPerDay = 390; // 09:00 to 15:29
constexpr double kTick = 10.0;

// splitmix64: small, fast and the same everywhere.
struct Random {
    std::uint64_t state;
    std::uint64_t Next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1; n must be positive, as zero would divide by zero.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
};

// Calendar days from 2000-01-03 on, weekdays only, as YYYYMMDD.
double TradingDay(int index)
{
    static std::vector<double> days;
    if (days.empty()) {
        int y = 2000, m = 1, d = 3, weekday = 1; // a Monday
        const auto daysIn = [](int year, int month) {
            static const int length[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
            return month == 2 && leap ? 29 : length[month - 1];
        };
        // Ends with 1000000 / 390 + 2 = 2566 days; the highest index MakeBars asks for is 2564.
        while (static_cast<int>(days.size()) <= kLargest / kBarsPerDay + 1) {
            if (weekday < 6)
                days.push_back(y * 10000.0 + m * 100 + d);
            weekday = weekday % 7 + 1;
            if (++d > daysIn(y, m)) {
                d = 1;
                if (++m > 12) {
                    m = 1;
                    ++y;
                }
            }
        }
    }
    return days[static_cast<std::size_t>(index)];
}

std::vector<tagPacketCoreData> MakeBars(int count)
{
    std::vector<tagPacketCoreData> bars;
    bars.reserve(static_cast<std::size_t>(count));
    Random random{20240611};
    double close = 50000.0;
    for (int i = 0; i < count; ++i) {
        tagPacketCoreData bar;
        const int minute = i % kBarsPerDay;
        // YYYYMMDDhhmmss as a number, which a double holds exactly: bar 450 is minute 60 of day 1,
        // so 20000104100000.
        bar.dDateTime = TradingDay(i / kBarsPerDay) * 1000000.0 + (9 + minute / 60) * 10000.0 + (minute % 60) * 100.0;
        bar.dOpen = close + (random.Below(5) - 2) * kTick;
        close = bar.dOpen + (random.Below(9) - 4) * kTick;
        if (close < 1000.0) // keep the walk positive
            close = 1000.0 + random.Below(10) * kTick;
        // High and low come after the floor on close, so that they still enclose it.
        bar.dHigh = std::max(bar.dOpen, close) + random.Below(4) * kTick;
        bar.dLow = std::min(bar.dOpen, close) - random.Below(4) * kTick;
        bar.dClose = close;
        bar.dVolume = 100.0 + random.Below(5000);
        bars.push_back(bar);
    }
    return bars;
}

} // namespace

std::span<const tagPacketCoreData> FixtureBars(int count)
{
    // Every fixture is a prefix of the largest one, so that sizes compare like with like.
    static const std::vector<tagPacketCoreData> all = MakeBars(kLargest + 1);
    return std::span(all).first(static_cast<std::size_t>(count));
}

CPacketMemory& FixtureStore(int count)
{
    static std::map<int, std::unique_ptr<CPacketMemory>> stores;
    // A new size gets a null entry here, filled below; the store's address stays valid as other
    // sizes are added.
    std::unique_ptr<CPacketMemory>& store = stores[count];
    if (!store) {
        store = std::make_unique<CPacketMemory>();
        store->ResetPacket(PST_OHLCV);
        for (const tagPacketCoreData& bar : FixtureBars(count))
            store->AddBasic(bar);
    }
    return *store;
}

tagPacketCoreData FixtureBarAfter(int count)
{
    return FixtureBars(count + 1).back();
}
