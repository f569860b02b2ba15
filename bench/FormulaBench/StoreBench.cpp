// The chart data store: appending bars, ticks on the last bar, and the extremes of the
// visible window that a repaint asks for.
#include "BenchCases.h"
#include "BenchSupport.h"
#include "Fixtures.h"

#include <string>
#include <vector>

namespace {

// The columns of a store one after the other, for one reference check.
std::vector<double> AllColumns(const CPacketMemory& store)
{
    std::vector<double> values;
    for (ENPacketDataType column : {PDT_DATETIME, PDT_OPEN, PDT_HIGH, PDT_LOW, PDT_CLOSE, PDT_VOLUME}) {
        const double* data = store.GetPacket(column);
        values.insert(values.end(), data, data + store.GetPacketSize());
    }
    return values;
}

void AppendBars(CPacketMemory& store, int count)
{
    store.ResetPacket(PST_OHLCV);
    for (const tagPacketCoreData& bar : FixtureBars(count))
        store.AddBasic(bar);
}

void Appends(benchmark::State& state, const std::string& key, int bars)
{
    {
        CPacketMemory store;
        AppendBars(store, bars);
        const std::vector<double> columns = AllColumns(store);
        if (!MatchesReference(state, key, columns.data(), static_cast<int>(columns.size()), 0))
            return;
    }
    Measure measure(state);
    for (auto _ : state) {
        CPacketMemory store;
        AppendBars(store, bars);
        benchmark::DoNotOptimize(store.GetPacket(PDT_CLOSE));
    }
    measure.Finish(bars);
}

// A tick on the last bar: the close follows the price, the high and the low widen, the
// volume adds up. The ticks walk up and down by one price step.
void Tick(CPacketMemory& store, int n)
{
    const double price = store.GetLastValue(PDT_OPEN) + ((n / 8) % 2 == 0 ? n % 8 : 8 - n % 8) * 10.0;
    store.Update(PDT_CLOSE, price);
    if (price > store.GetLastValue(PDT_HIGH))
        store.Update(PDT_HIGH, price);
    if (price < store.GetLastValue(PDT_LOW))
        store.Update(PDT_LOW, price);
    store.UpdateAdd(PDT_VOLUME, 1.0);
}

void LastBarUpdates(benchmark::State& state, const std::string& key, int bars)
{
    {
        CPacketMemory store = FixtureStore(bars);
        for (int n = 0; n < 1000; ++n)
            Tick(store, n);
        const tagPacketCoreData last = store.GetLastBasic();
        const double values[] = {last.dOpen, last.dHigh, last.dLow, last.dClose, last.dVolume};
        if (!MatchesReference(state, key, values, 5, 0))
            return;
    }
    CPacketMemory store = FixtureStore(bars);
    int n = 0;
    Measure measure(state);
    for (auto _ : state)
        Tick(store, n++);
    measure.Finish(1);
}

// The high and low extremes of the last `window` bars, as the price scale asks for them.
void Extremes(benchmark::State& state, const std::string& key, int bars, int window)
{
    CPacketMemory store = FixtureStore(bars);
    const int last = store.GetPacketSize() - 1;
    {
        // The extremes of windows ending at a spread of bars.
        std::vector<double> values;
        for (int end = window - 1; end <= last; end += std::max(1, bars / 64)) {
            double max = 0, min = 0;
            store.GetMaxMinValue(end - window + 1, end, PDT_HIGH, max, min, 1, 0);
            values.push_back(max);
            store.GetMaxMinValue(end - window + 1, end, PDT_LOW, max, min, 1, 0);
            values.push_back(min);
        }
        if (!MatchesReference(state, key, values.data(), static_cast<int>(values.size()), 0))
            return;
    }
    double max = 0, min = 0;
    Measure measure(state);
    for (auto _ : state) {
        store.GetMaxMinValue(last - window + 1, last, PDT_HIGH, max, min, 1, 0);
        store.GetMaxMinValue(last - window + 1, last, PDT_LOW, max, min, 1, 0);
        benchmark::DoNotOptimize(max);
        benchmark::DoNotOptimize(min);
    }
    measure.Finish(window);
}

} // namespace

void RegisterStoreBenchmarks()
{
    for (int bars : kFixtureSizes) {
        const std::string size = "/bars:" + std::to_string(bars);
        AddBench("Store/Append" + size, [bars](benchmark::State& s, const std::string& k) { Appends(s, k, bars); })
                ->Unit(benchmark::kMicrosecond);
    }
    for (int bars : kFixtureSizes) {
        const std::string size = "/bars:" + std::to_string(bars);
        AddBench("Store/LastBarTick" + size,
                 [bars](benchmark::State& s, const std::string& k) { LastBarUpdates(s, k, bars); });
    }
    for (int window : {100, 1000, 10000}) {
        AddBench("Store/VisibleExtremes/window:" + std::to_string(window) + "/bars:1000000",
                 [window](benchmark::State& s, const std::string& k) { Extremes(s, k, 1000000, window); });
    }
}
