#pragma once

#include <cstddef>
#include <vector>

namespace formula::indicators {

// The extreme of a window that slides one position at a time, at a constant cost per position
// on average: a queue of the candidates (values no later value beats), best first. `Beats(a, b)`
// says that a later value a replaces an earlier value b; ties replace, which gives the same
// value. The queue is a ring of positions, grown as needed; its size is a power of two, so
// that a position in it is a mask, not a division.
template <typename Beats> class SlidingExtreme {
public:
    void clear() { m_head = m_count = 0; }

    // Adds the value at the next position.
    void push(long long position, double value)
    {
        while (m_count > 0 && Beats{}(value, at(m_count - 1).value))
            --m_count;
        if (m_count == m_ring.size())
            grow();
        at(m_count++) = {position, value};
    }
    // Drops the candidates before `first`, the window's first position.
    void expire(long long first)
    {
        while (m_count > 0 && m_ring[m_head].position < first) {
            m_head = (m_head + 1) & m_mask;
            --m_count;
        }
    }
    bool empty() const { return m_count == 0; }
    double value() const { return m_ring[m_head].value; }
    long long position() const { return m_ring[m_head].position; }

private:
    struct Entry {
        long long position;
        double value;
    };
    Entry& at(std::size_t k) { return m_ring[(m_head + k) & m_mask]; }
    void grow()
    {
        std::vector<Entry> larger(m_ring.empty() ? 16 : 2 * m_ring.size());
        for (std::size_t k = 0; k < m_count; ++k)
            larger[k] = at(k);
        m_ring.swap(larger);
        m_mask = m_ring.size() - 1;
        m_head = 0;
    }

    std::vector<Entry> m_ring;
    std::size_t m_mask = 0;
    std::size_t m_head = 0;
    std::size_t m_count = 0;
};

struct HigherOrEqual {
    bool operator()(double later, double earlier) const { return later >= earlier; }
};
struct LowerOrEqual {
    bool operator()(double later, double earlier) const { return later <= earlier; }
};

} // namespace formula::indicators
