// Costs of the chart data: appending bars, updating the last bar, the extremes of a
// visible window at the end of a long store, and whole-store copies. Each reports the
// time per bar ("per_bar", seconds with an SI prefix).
#include "ChartKernel/Packet.h"
#include "ChartKernel/PacketMemory.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

tagPacketCoreData BarAt(int i)
{
    tagPacketCoreData bar;
    const double price = 1000 + (i * 7919LL % 200) - 100;
    bar.dDateTime = 20200101000000.0 + i;
    bar.dOpen = price;
    bar.dHigh = price + 5;
    bar.dLow = price - 5;
    bar.dClose = price + 1;
    bar.dVolume = 100 + i % 17;
    return bar;
}

CPacketMemory StoreOf(int bars)
{
    CPacketMemory store;
    store.ResetPacket(PST_OHLCV);
    for (int i = 0; i < bars; ++i)
        store.AddBasic(BarAt(i));
    return store;
}

void PerBar(benchmark::State& state, double barsPerIteration)
{
    state.counters["per_bar"] = benchmark::Counter(barsPerIteration * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AppendBarsToStore(benchmark::State& state)
{
    const int bars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CPacketMemory store;
        store.ResetPacket(PST_OHLCV);
        for (int i = 0; i < bars; ++i)
            store.AddBasic(BarAt(i));
        benchmark::DoNotOptimize(store.GetPacket(PDT_CLOSE));
    }
    PerBar(state, bars);
}
BENCHMARK(AppendBarsToStore)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// The reference of AppendBarsToStore: the same six values of every bar pushed into six plain
// vectors, growing as they go.
void AppendBarsToVectors(benchmark::State& state)
{
    const int bars = static_cast<int>(state.range(0));
    for (auto _ : state) {
        std::vector<double> columns[6];
        for (int i = 0; i < bars; ++i) {
            const tagPacketCoreData bar = BarAt(i);
            columns[0].push_back(bar.dDateTime);
            columns[1].push_back(bar.dOpen);
            columns[2].push_back(bar.dHigh);
            columns[3].push_back(bar.dLow);
            columns[4].push_back(bar.dClose);
            columns[5].push_back(bar.dVolume);
        }
        benchmark::DoNotOptimize(columns[4].data());
    }
    PerBar(state, bars);
}
BENCHMARK(AppendBarsToVectors)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

void AppendValuesToSeries(benchmark::State& state)
{
    const int values = static_cast<int>(state.range(0));
    for (auto _ : state) {
        CPacket series;
        for (int i = 0; i < values; ++i)
            series.Add(i);
        benchmark::DoNotOptimize(series.GetPacket());
    }
    PerBar(state, values);
}
BENCHMARK(AppendValuesToSeries)->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond);

// A tick on the last bar: close, high and low follow the price, the volume adds up.
void UpdateLastBar(benchmark::State& state)
{
    CPacketMemory store = StoreOf(100000);
    double price = 1000;
    for (auto _ : state) {
        price += 0.25;
        store.Update(PDT_CLOSE, price);
        if (price > store.GetLastValue(PDT_HIGH))
            store.Update(PDT_HIGH, price);
        if (price < store.GetLastValue(PDT_LOW))
            store.Update(PDT_LOW, price);
        store.UpdateAdd(PDT_VOLUME, 1.0);
        if (price > 2000)
            price = 1000;
    }
    PerBar(state, 1);
}
BENCHMARK(UpdateLastBar);

void UpdateLastBarRecord(benchmark::State& state)
{
    CPacketMemory store = StoreOf(100000);
    tagPacketCoreData bar = store.GetLastBasic();
    for (auto _ : state) {
        bar.dClose += 0.25;
        store.UpdateBasic(bar);
    }
    PerBar(state, 1);
}
BENCHMARK(UpdateLastBarRecord);

// The extremes of the visible bars at the end of a store of 1e6 bars, kept in cache slot 0.
void VisibleWindowExtremes(benchmark::State& state)
{
    static CPacketMemory store = StoreOf(1000000);
    const int window = static_cast<int>(state.range(0));
    const int last = store.GetPacketSize() - 1;
    double max = 0, min = 0;
    for (auto _ : state) {
        store.GetMaxMinValue(last - window + 1, last, PDT_HIGH, max, min, 1, 0);
        store.GetMaxMinValue(last - window + 1, last, PDT_LOW, max, min, 1, 0);
        benchmark::DoNotOptimize(max);
    }
    PerBar(state, window);
}
BENCHMARK(VisibleWindowExtremes)->Arg(100)->Arg(1000)->Arg(10000);

void CopyWholeStore(benchmark::State& state)
{
    const CPacketMemory source = StoreOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CPacketMemory copy;
        copy.ResetPacket(PST_OHLCV);
        copy.CopyPacket(source);
        benchmark::DoNotOptimize(copy.GetPacket(PDT_CLOSE));
    }
    PerBar(state, static_cast<double>(state.range(0)));
}
BENCHMARK(CopyWholeStore)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void CopyWholeSeries(benchmark::State& state)
{
    CPacket source;
    for (int i = 0; i < state.range(0); ++i)
        source.Add(i);
    for (auto _ : state) {
        CPacket copy(source);
        benchmark::DoNotOptimize(copy.GetPacket());
    }
    PerBar(state, static_cast<double>(state.range(0)));
}
BENCHMARK(CopyWholeSeries)->Arg(10000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
