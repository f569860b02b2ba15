#pragma once

#include "LinearRows.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

// On a linear scale that is not inverted (a value's row only falls as the value rises), the
// least value whose row is r or above: a value lies on row r or above exactly when it is at
// least AtOrAbove(r). A renderer that walks many values against a few rows compares values
// instead of working out each value's row. Each row's value is found once, by a search over
// the doubles in order with the scale's own arithmetic as the judge, so it holds to the last
// bit wherever the scale rounds; NaN where no value reaches row r (none compares at least),
// -infinity where every value does.
class RowThresholds {
public:
    // `scale`: a prepared scale with a positive height, fill and range, not inverted.
    explicit RowThresholds(const LinearRows::Scale& scale)
        : m_scale(scale), m_highest(scale(kInfinity)), m_lowest(scale(-kInfinity))
    {
        // NaN: not found yet (a value found is never NaN).
        m_least.assign(m_lowest > m_highest ? size_t(m_lowest - m_highest) : 0, std::numeric_limits<double>::quiet_NaN());
    }

    double AtOrAbove(int r)
    {
        if (r < m_highest)
            return std::numeric_limits<double>::quiet_NaN();
        if (r >= m_lowest)
            return -kInfinity;
        double& least = m_least[size_t(r - m_highest)];
        if (least != least)
            least = Search(r);
        return least;
    }

private:
    static constexpr double kInfinity = std::numeric_limits<double>::infinity();
    static constexpr std::uint64_t kSign = std::uint64_t(1) << 63;

    // The doubles from -infinity to +infinity as unsigned integers in the same order.
    static std::uint64_t Key(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        return (bits & kSign) ? ~bits : bits | kSign;
    }
    static double Value(std::uint64_t key)
    {
        const std::uint64_t bits = (key & kSign) ? key & ~kSign : ~key;
        double v;
        std::memcpy(&v, &bits, sizeof v);
        return v;
    }
    bool OnOrAbove(std::uint64_t key, int r) const { return m_scale(Value(key)) <= r; }

    // m_highest <= r < m_lowest: -infinity lies below row r, +infinity on it or above.
    double Search(int r) const
    {
        std::uint64_t below = Key(-kInfinity), onOrAbove = Key(kInfinity);
        // Near the value whose offset is the row's lower edge, then out by doubling steps
        // until the edge is bracketed.
        const LinearRows::Scale& s = m_scale;
        const double guess = s.max - (((r + 1 - s.top) - s.margin) / s.fill / s.h) * s.range;
        if (std::isfinite(guess)) {
            const std::uint64_t at = Key(guess);
            if (OnOrAbove(at, r)) {
                onOrAbove = at;
                for (std::uint64_t step = 1; onOrAbove - below > step; step *= 2) {
                    if (!OnOrAbove(onOrAbove - step, r)) {
                        below = onOrAbove - step;
                        break;
                    }
                    onOrAbove -= step;
                }
            } else {
                below = at;
                for (std::uint64_t step = 1; onOrAbove - below > step; step *= 2) {
                    if (OnOrAbove(below + step, r)) {
                        onOrAbove = below + step;
                        break;
                    }
                    below += step;
                }
            }
        }
        while (onOrAbove - below > 1) {
            const std::uint64_t mid = below + (onOrAbove - below) / 2;
            (OnOrAbove(mid, r) ? onOrAbove : below) = mid;
        }
        return Value(onOrAbove);
    }

    LinearRows::Scale m_scale;
    int m_highest; // the row of +infinity, the least row a value takes
    int m_lowest;  // the row of -infinity
    std::vector<double> m_least; // rows m_highest .. m_lowest - 1
};
