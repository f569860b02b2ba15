#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The rows of one pixel column that are painted already, for a renderer that walks a
// column's bars from the last back: each bar paints only the rows that no later bar paints
// (a later bar's pixels lie over the earlier's). While the rows taken are one run they are
// kept as its ends (bars of a price mostly overlap); once a bar's rows come apart from them,
// one bit a row over every row the column's bars reach.
class ColumnCover {
public:
    // A fresh column.
    void Begin()
    {
        m_low = 1;
        m_high = 0;
        m_bits = false;
    }
    // Whether the rows taken are one run (or none).
    bool OneRun() const { return !m_bits; }
    // While they are one run: whether no row is taken, and the run's first and last rows.
    bool Empty() const { return m_low > m_high; }
    int Low() const { return m_low; }
    int High() const { return m_high; }
    // Whether rows low..high may be taken as things stand: they join the run taken, or the
    // rows are kept as bits. Otherwise ToBits first.
    bool Joins(int low, int high) const { return m_bits || m_low > m_high || (low <= m_high + 1 && high >= m_low - 1); }
    // Keeps the rows as bits from here on, over top..bottom: every row the column's bars reach.
    void ToBits(int top, int bottom)
    {
        m_bits = true;
        m_top = top;
        m_words.assign(size_t(bottom - top + 1 + 63) / 64, 0);
        for (int r = m_low; r <= m_high; ++r)
            Set(r);
    }
    // Takes rows low..high that join the one run taken (OneRun, not Empty), with no call.
    void Widen(int low, int high)
    {
        m_low = std::min(m_low, low);
        m_high = std::max(m_high, high);
    }
    // Whether rows low..high are all taken.
    bool Covers(int low, int high) const
    {
        if (!m_bits)
            return m_low <= low && high <= m_high;
        for (int r = low; r <= high; ++r)
            if (!Taken(r))
                return false;
        return true;
    }
    // Takes rows low..high (Joins them) and calls paint(from, to) for each run of rows among
    // them that was free, top down.
    template <class Paint>
    void Take(int low, int high, const Paint& paint)
    {
        if (!m_bits) {
            if (m_low > m_high) {
                m_low = low;
                m_high = high;
                paint(low, high);
                return;
            }
            if (low < m_low)
                paint(low, m_low - 1);
            if (high > m_high)
                paint(m_high + 1, high);
            m_low = std::min(m_low, low);
            m_high = std::max(m_high, high);
            return;
        }
        int runFrom = -1;
        for (int r = low; r <= high; ++r) {
            if (Taken(r)) {
                if (runFrom >= 0)
                    paint(runFrom, r - 1);
                runFrom = -1;
                continue;
            }
            Set(r);
            if (runFrom < 0)
                runFrom = r;
        }
        if (runFrom >= 0)
            paint(runFrom, high);
    }

private:
    bool Taken(int r) const
    {
        const int bit = r - m_top;
        return (m_words[size_t(bit) >> 6] >> (bit & 63)) & 1;
    }
    void Set(int r)
    {
        const int bit = r - m_top;
        m_words[size_t(bit) >> 6] |= std::uint64_t(1) << (bit & 63);
    }

    int m_low = 1, m_high = 0; // the run taken while there is one
    bool m_bits = false;
    int m_top = 0; // the first row of the bits
    std::vector<std::uint64_t> m_words;
};
