#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/SeriesBufferPool.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstring>
#include <memory>
#include <vector>

// What a range scan of many values keeps of one fixed block of a series' values
// (series::scanExtremesKept fills and reads them): the block's highest and lowest value,
// empty values left out, and, once a scan needed it, the first position holding each and the
// value read back there.
struct SeriesBlockExtremes {
    enum State : signed char { Unknown, Known, OnlyEmpty, HoldsNan };
    double high = 0.0;
    double low = 0.0;
    double highValue = 0.0;
    double lowValue = 0.0;
    int highIndex = -1;
    int lowIndex = -1;
    State state = Unknown;
};

// A storage's kept block extremes, made on its first scan of many values; busy while one
// thread's scan reads and fills them.
struct SeriesKeptExtremes {
    std::vector<SeriesBlockExtremes> blocks;
    std::atomic<bool> busy{false};
};

// The owned values of one series or store column.
//
// The series report their capacity in blocks of 1024 values; the storage underneath grows
// geometrically so that appending N values costs O(N) copies, and it never holds fewer
// values than the series may touch. Fresh values hold the empty value, so nothing reads
// uninitialised memory. Large buffers come from and go back to the thread's buffer pool.
class SeriesStorage {
public:
    SeriesStorage() = default;
    ~SeriesStorage() { delete m_kept.load(std::memory_order_relaxed); }
    SeriesStorage(const SeriesStorage&) = delete;
    SeriesStorage& operator=(const SeriesStorage&) = delete;
    SeriesStorage(SeriesStorage&& other) noexcept
        : m_values(std::move(other.m_values)), m_allocated(other.m_allocated)
    {
        other.m_allocated = 0;
        other.valuesChanged();
    }
    SeriesStorage& operator=(SeriesStorage&& other) noexcept
    {
        m_values = std::move(other.m_values);
        m_allocated = other.m_allocated;
        other.m_allocated = 0;
        valuesChanged();
        other.valuesChanged();
        return *this;
    }

    bool exists() const { return m_values != nullptr; }
    // Write access: whoever takes it may write any value through the pointer, so the kept
    // block extremes are given up (the next scan of many values finds them afresh).
    double* data()
    {
        valuesChanged();
        return m_values.get();
    }
    const double* data() const { return m_values.get(); }
    // Write access for the one value at index: only the kept extremes of its block go (an
    // append past the kept blocks, the usual write, touches none).
    double* dataForOne(int index)
    {
        // A position below 0 holds no value to write.
        if (static_cast<unsigned>(index) < static_cast<unsigned>(m_keptValues.load(std::memory_order_relaxed)))
            m_kept.load(std::memory_order_relaxed)->blocks[static_cast<std::size_t>(index) / kExtremesBlock].state =
                SeriesBlockExtremes::Unknown;
        return m_values.get();
    }

    // Write access for a position at or past keptValues(), which the caller made sure of:
    // nothing kept there to give up.
    double* dataPastKept() { return m_values.get(); }
    // The values the kept block extremes cover, from position 0.
    int keptValues() const { return m_keptValues.load(std::memory_order_relaxed); }

    // Values in a block of kept extremes.
    static constexpr int kExtremesBlock = 256;
    // The kept block extremes for one scan of many values, none when a write access came since
    // the last scan; null while another thread's scan holds them. Hand them back with
    // releaseBlockExtremes.
    std::vector<SeriesBlockExtremes>* acquireBlockExtremes() const
    {
        SeriesKeptExtremes* kept = m_kept.load(std::memory_order_acquire);
        if (!kept) {
            auto* fresh = new SeriesKeptExtremes;
            if (m_kept.compare_exchange_strong(kept, fresh, std::memory_order_acq_rel))
                kept = fresh;
            else
                delete fresh;
        }
        if (kept->busy.exchange(true, std::memory_order_acquire))
            return nullptr;
        if (m_keptValues.load(std::memory_order_relaxed) == 0)
            kept->blocks.clear();
        return &kept->blocks;
    }
    void releaseBlockExtremes() const
    {
        SeriesKeptExtremes* kept = m_kept.load(std::memory_order_relaxed);
        m_keptValues.store(static_cast<int>(kept->blocks.size()) * kExtremesBlock, std::memory_order_relaxed);
        kept->busy.store(false, std::memory_order_release);
    }
    // Number of values that may be read and written.
    int allocated() const { return m_allocated; }

    // Writes count empty values from values on: one written, then the written run copied after
    // itself until the room is full, a few block copies for a new store's thousands of
    // values where a loop takes a step (and, in an instrumented build, a traced compare)
    // for each.
    static void fillEmpty(double* values, int count)
    {
        if (count <= 0)
            return;
        values[0] = CHART_EMPTY_VALUE;
        for (int done = 1; done < count;) {
            const int step = std::min(done, count - done);
            std::memcpy(values + done, values, static_cast<size_t>(step) * sizeof(double));
            done += step;
        }
    }

    void release()
    {
        m_values.reset();
        m_allocated = 0;
        valuesChanged();
    }

    // Fresh storage for count values (count < 0 counts as 0), all empty; the old values go.
    void create(int count)
    {
        count = std::max(count, 0);
        Values values = allocate(count);
        fillEmpty(values.get(), std::max(count, 1));
        m_values = std::move(values);
        m_allocated = count;
        valuesChanged();
    }

    // Makes room for at least count values, keeping every value held so far (values past a
    // series' size may be a bar being filled). Creates the storage when there is none.
    void reserve(int count)
    {
        if (!exists()) {
            create(count);
            return;
        }
        if (count <= m_allocated)
            return;
        growTo(Grown(m_allocated, count));
    }

    // The room reserve(count) leaves storage of `allocated` values (not none) with.
    static int Grown(int allocated, int count)
    {
        if (count <= allocated)
            return allocated;
        const long long doubled = 2LL * allocated;
        return static_cast<int>(std::min<long long>(std::max<long long>(count, doubled), INT_MAX));
    }

    // Room for exactly target values (more than allocated), keeping every value held.
    void growTo(int target)
    {
        Values values = allocate(target);
        if (m_allocated > 0)
            std::memcpy(values.get(), m_values.get(), static_cast<size_t>(m_allocated) * sizeof(double));
        fillEmpty(values.get() + m_allocated, target - m_allocated);
        m_values = std::move(values);
        m_allocated = target;
        valuesChanged();
    }

    // Storage for max(count, the values to copy) values holding the first `used` values of source.
    void copyFrom(const SeriesStorage& source, int used, int count)
    {
        used = std::clamp(used, 0, source.allocated());
        count = std::max(count, used);
        Values values = allocate(count);
        if (used > 0)
            std::memcpy(values.get(), source.data(), static_cast<size_t>(used) * sizeof(double));
        fillEmpty(values.get() + used, std::max(count, 1) - used);
        m_values = std::move(values);
        m_allocated = count;
        valuesChanged();
    }

private:
    using Values = std::unique_ptr<double[], series_buffers::BufferDeleter>;

    // Uninitialised room for max(count, 1) values.
    static Values allocate(int count)
    {
        std::size_t capacity = 0;
        double* values = series_buffers::Acquire(static_cast<std::size_t>(std::max(count, 1)), &capacity);
        return Values(values, series_buffers::BufferDeleter{capacity});
    }

    void valuesChanged()
    {
        // Mostly nothing is kept: a load, and the store only where it changes something.
        if (m_keptValues.load(std::memory_order_relaxed) != 0)
            m_keptValues.store(0, std::memory_order_relaxed);
    }

    Values m_values;
    int m_allocated = 0;
    // The values the kept block extremes cover (whole blocks from position 0); 0 when none
    // are kept, or a write access came since.
    mutable std::atomic<int> m_keptValues{0};
    mutable std::atomic<SeriesKeptExtremes*> m_kept{nullptr};
};
