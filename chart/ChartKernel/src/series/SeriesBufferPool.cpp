#include "ChartKernel/SeriesBufferPool.h"

#include <algorithm>
#include <vector>

namespace series_buffers {

namespace {

// What a thread keeps: enough for the temporary series of the largest composed indicator
// over a million bars, bounded so that an idle chart thread holds little.
constexpr std::size_t kMaxBuffers = 64;
constexpr std::size_t kMaxBytes = std::size_t(128) << 20;

struct Buffer {
    double* values;
    std::size_t capacity;
};

// Set when the thread's cache is gone: series destroyed later on the same thread (statics at
// exit) free their buffers directly.
thread_local bool t_cacheGone = false;

class ThreadCache {
public:
    ~ThreadCache()
    {
        trim(0, 0);
        t_cacheGone = true;
    }

    double* take(std::size_t count, std::size_t* capacity)
    {
        // The smallest kept buffer that fits, unless it is more than twice the request (a
        // short series should not pin a long one's memory). The first of the request's own
        // size is that buffer: the look ends there (a store's columns ask for one size, and
        // the pool is mostly buffers of it).
        auto best = m_buffers.end();
        for (auto it = m_buffers.begin(); it != m_buffers.end(); ++it) {
            if (it->capacity >= count && it->capacity / 2 <= count
                && (best == m_buffers.end() || it->capacity < best->capacity)) {
                best = it;
                if (it->capacity == count)
                    break;
            }
        }
        if (best == m_buffers.end())
            return nullptr;
        double* values = best->values;
        *capacity = best->capacity;
        m_bytes -= best->capacity * sizeof(double);
        m_buffers.erase(best);
        return values;
    }

    void keep(double* values, std::size_t capacity)
    {
        m_buffers.push_back({values, capacity});
        m_bytes += capacity * sizeof(double);
        trim(kMaxBuffers, kMaxBytes);
    }

    // Frees the oldest buffers until at most `buffers` and `bytes` remain.
    void trim(std::size_t buffers, std::size_t bytes) noexcept
    {
        std::size_t drop = 0;
        while (drop < m_buffers.size() && (m_buffers.size() - drop > buffers || m_bytes > bytes)) {
            m_bytes -= m_buffers[drop].capacity * sizeof(double);
            delete[] m_buffers[drop].values;
            ++drop;
        }
        m_buffers.erase(m_buffers.begin(), m_buffers.begin() + static_cast<std::ptrdiff_t>(drop));
    }

    std::size_t bytes() const { return m_bytes; }

private:
    std::vector<Buffer> m_buffers;
    std::size_t m_bytes = 0;
};

ThreadCache& Cache()
{
    thread_local ThreadCache cache;
    return cache;
}

} // namespace

double* Acquire(std::size_t count, std::size_t* capacity)
{
    count = std::max<std::size_t>(count, 1);
    if (count >= kPooledMinimum && !t_cacheGone) {
        if (double* values = Cache().take(count, capacity))
            return values;
    }
    *capacity = count;
    return new double[count];
}

void Release(double* values, std::size_t capacity) noexcept
{
    if (!values)
        return;
    if (capacity < kPooledMinimum || t_cacheGone) {
        delete[] values;
        return;
    }
    try {
        Cache().keep(values, capacity);
    } catch (...) {
        delete[] values; // no room to remember it: give it back
    }
}

void TrimThreadCache() noexcept
{
    if (!t_cacheGone)
        Cache().trim(0, 0);
}

std::size_t ThreadCacheBytes() noexcept
{
    return t_cacheGone ? 0 : Cache().bytes();
}

} // namespace series_buffers
