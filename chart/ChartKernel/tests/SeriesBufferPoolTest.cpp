// The per-thread pool of large series buffers: a freed buffer comes back on the same thread,
// a series may be freed on another thread than the one that made it, the kept bytes stay
// bounded, and every series handed a reused buffer starts out empty.
#include "ChartKernel/Packet.h"
#include "ChartKernel/SeriesBufferPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace seriesbufferpool {

constexpr int kLarge = 200000; // values: well above the pooled minimum

// Whether every value of the series is the empty value.
bool AllEmpty(const CPacket& series)
{
    const double* values = series.GetPacket();
    return std::all_of(values, values + series.GetPacketSize(), [](double v) { return v == CHART_EMPTY_VALUE; });
}

// A large series whose values were all overwritten, so that a reuse of its buffer shows.
CPacket Written(int size)
{
    CPacket series;
    series.AllocPacket(size);
    std::fill_n(series.GetPacket(), size, 7.5);
    return series;
}

// A new large series gets the freed buffer (the only one kept) back, holding nothing but the
// empty value.
void ExpectReusedEmpty(const double* freed)
{
    CPacket again;
    again.AllocPacket(kLarge);
    EXPECT_EQ(again.GetPacket(), freed);
    EXPECT_TRUE(AllEmpty(again));
    EXPECT_EQ(series_buffers::ThreadCacheBytes(), 0u);
}

TEST(SeriesBufferPool, AFreedLargeBufferIsReusedOnTheSameThreadAndStartsEmpty)
{
    series_buffers::TrimThreadCache();
    const double* freed = nullptr;
    {
        const CPacket series = Written(kLarge);
        freed = series.GetPacket();
    }
    EXPECT_GE(series_buffers::ThreadCacheBytes(), kLarge * sizeof(double));
    ExpectReusedEmpty(freed);

    // A series far shorter than the kept buffer does not take it (nor pin its memory).
    std::size_t capacity = 0;
    double* large = series_buffers::Acquire(10 * kLarge, &capacity);
    series_buffers::Release(large, capacity);
    CPacket shorter;
    shorter.AllocPacket(kLarge);
    EXPECT_NE(shorter.GetPacket(), large);
    EXPECT_TRUE(AllEmpty(shorter));
    series_buffers::TrimThreadCache();
}

TEST(SeriesBufferPool, SeriesFreedOnAnotherThreadWork)
{
    series_buffers::TrimThreadCache();
    // Made here, freed by a worker: the worker keeps the buffer until it ends.
    std::size_t keptByWorker = 0;
    {
        CPacket series = Written(kLarge);
        std::thread worker([&series, &keptByWorker] {
            CPacket mine = std::move(series);
            mine.ClearPacket();
            keptByWorker = series_buffers::ThreadCacheBytes();
        });
        worker.join();
    }
    EXPECT_GE(keptByWorker, kLarge * sizeof(double));
    EXPECT_EQ(series_buffers::ThreadCacheBytes(), 0u);

    // Made by a worker, freed here: this thread reuses it, empty.
    const double* made = nullptr;
    {
        CPacket series;
        std::thread worker([&series, &made] {
            series = Written(kLarge);
            made = series.GetPacket();
        });
        worker.join();
    }
    ExpectReusedEmpty(made);
    series_buffers::TrimThreadCache();
}

TEST(SeriesBufferPool, TheKeptBytesStayBounded)
{
    series_buffers::TrimThreadCache();
    // Many large buffers given back at once (an optimizer's run ending): only some are kept.
    std::vector<std::pair<double*, std::size_t>> buffers;
    std::size_t released = 0;
    for (int k = 0; k < 200; ++k) {
        std::size_t capacity = 0;
        double* values = series_buffers::Acquire(kLarge + 1000 * static_cast<std::size_t>(k), &capacity);
        buffers.emplace_back(values, capacity);
        released += capacity * sizeof(double);
    }
    for (const auto& [values, capacity] : buffers)
        series_buffers::Release(values, capacity);
    const std::size_t keptSmall = series_buffers::ThreadCacheBytes();
    EXPECT_GT(keptSmall, 0u);
    EXPECT_LT(keptSmall, released / 2);

    // A few buffers of 64 MiB each (never written, so they cost no memory): the bytes are
    // bounded too, at 128 MiB.
    buffers.clear();
    for (int k = 0; k < 3; ++k) {
        std::size_t capacity = 0;
        buffers.emplace_back(series_buffers::Acquire(std::size_t(8) << 20, &capacity), capacity);
    }
    for (const auto& [values, capacity] : buffers)
        series_buffers::Release(values, capacity);
    EXPECT_LE(series_buffers::ThreadCacheBytes(), std::size_t(128) << 20);
    EXPECT_GT(series_buffers::ThreadCacheBytes(), 0u);

    series_buffers::TrimThreadCache();
    EXPECT_EQ(series_buffers::ThreadCacheBytes(), 0u);
}

TEST(SeriesBufferPool, SeriesMadeAfterATrimStartEmpty)
{
    {
        const CPacket a = Written(kLarge);
        const CPacket b = Written(2 * kLarge);
    }
    series_buffers::TrimThreadCache();
    EXPECT_EQ(series_buffers::ThreadCacheBytes(), 0u);
    CPacket made;
    made.AllocPacket(kLarge);
    EXPECT_TRUE(AllEmpty(made));
    // Grown past its buffer into a fresh one: the new part is empty, the old values stay.
    std::fill_n(made.GetPacket(), kLarge, 3.0);
    made.SetPacketSize(3 * kLarge);
    EXPECT_EQ(made.GetValue(kLarge - 1), 3.0);
    EXPECT_EQ(made.GetValue(kLarge), CHART_EMPTY_VALUE);
    EXPECT_EQ(made.GetValue(3 * kLarge - 1), CHART_EMPTY_VALUE);
    series_buffers::TrimThreadCache();
}

} // namespace seriesbufferpool
