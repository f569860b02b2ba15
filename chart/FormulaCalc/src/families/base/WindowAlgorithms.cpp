/*
 * Computes extremes, ranks and product sums over windows of a value array, as the moving extreme,
 * percentile and correlation functions need them. Comparisons of values go through OrderedAbove,
 * so the queue, the table of ranges and the two ordered sets agree on where not-a-number stands. A
 * fixed window uses the queue, while windows whose length changes are answered from a table built
 * once. SlidingRank keeps state between calls: its caller inserts a full window before reading a
 * rank, then erases one value per value inserted. The product sums slide only after a check that
 * whole-number arithmetic is exact for the data.
 */
#include "families/base/WindowAlgorithms.h"

#include <bit>
#include <cstdint>
#include <cmath>
#include <deque>

namespace formula::base {

bool OrderedAbove(double a, double b)
{
    // Two not-a-number values are not above one another, so they count as equal. With a plain >
    // such a value would tie with every number, and the multisets ordered by this test would lose
    // their order.
    if (std::isnan(a))
        return !std::isnan(b);
    if (std::isnan(b))
        return false;
    return a > b;
}

namespace {

// True when a is a better extreme than b (strictly).
bool Better(Extreme extreme, double a, double b)
{
    return extreme == Extreme::Highest ? OrderedAbove(a, b) : OrderedAbove(b, a);
}

} // namespace

double PickExtreme(Extreme extreme, double a, double b)
{
    return Better(extreme, b, a) ? b : a;
}

void FixedWindowExtremes(const std::vector<double>& v, int first, int window, Extreme extreme, double* out)
{
    const int size = static_cast<int>(v.size());
    const long long span = std::max(window, 1);
    // Indices whose values only get worse from front to back: the front is the extreme.
    std::deque<int> candidates;
    // Starts span - 1 positions early so that the window at first is already complete: first 4
    // with window 3 starts at index 2.
    const int from = static_cast<int>(std::max<long long>(first - span + 1, 0));
    for (int i = from; i < size; ++i) {
        // An older value that is not strictly better can never win again, because the newcomer
        // stays in the window longer. For the highest of 3, 1, 2 the arriving 2 removes 1 and
        // leaves 3 in front. An index enters and leaves once, which keeps the whole pass linear.
        while (!candidates.empty() && !Better(extreme, v[candidates.back()], v[i]))
            candidates.pop_back();
        candidates.push_back(i);
        const long long windowStart = i - span + 1;
        // Needs no test for an empty queue: i was just added and is never before windowStart,
        // since span is at least 1.
        while (candidates.front() < windowStart)
            candidates.pop_front();
        if (i < first)
            continue;
        double best = v[candidates.front()];
        // Positions before 0 are not in the queue, so their empty value is applied here;
        // not-a-number still ranks above it. The lowest needs no such step, as the empty value
        // loses there.
        if (windowStart < 0 && extreme == Extreme::Highest && !std::isnan(best))
            best = CHART_EMPTY_VALUE;
        out[i] = best;
    }
}

RangeExtremes::RangeExtremes(const std::vector<double>& v, Extreme extreme) : m_extreme(extreme)
{
    m_levels.push_back(v);
    // Joins two neighbouring ranges of the level below into one of twice the length. Five values
    // give levels of 5, 4 and 2 entries, for lengths 1, 2 and 4.
    for (std::size_t width = 1; width * 2 <= v.size(); width *= 2) {
        const std::vector<double>& below = m_levels.back();
        std::vector<double> level(v.size() - width * 2 + 1);
        for (std::size_t i = 0; i < level.size(); ++i)
            level[i] = Pick(below[i], below[i + width]);
        m_levels.push_back(std::move(level));
    }
}

double RangeExtremes::Pick(double a, double b) const
{
    return PickExtreme(m_extreme, a, b);
}

double RangeExtremes::Query(long long from, int to) const
{
    const bool beforeZero = from < 0;
    const int lo = static_cast<int>(std::max<long long>(from, 0));
    const unsigned length = static_cast<unsigned>(to - lo + 1);
    // The largest power of two that fits the range; two blocks of that length, one from each end,
    // cover it. For 3 to 7 the length is 5 and the level 2, so the blocks are 3 to 6 and 4 to 7.
    // Their overlap is harmless because an extreme may count a value twice.
    const int level = std::bit_width(length) - 1;
    const std::vector<double>& values = m_levels[static_cast<std::size_t>(level)];
    double best = Pick(values[static_cast<std::size_t>(lo)], values[static_cast<std::size_t>(to - (1 << level) + 1)]);
    if (beforeZero && m_extreme == Extreme::Highest && !std::isnan(best))
        best = CHART_EMPTY_VALUE;
    return best;
}

SlidingRank::SlidingRank(int k, int window)
    : m_k(k), m_window(window), m_lowCount(static_cast<std::size_t>(std::clamp(k, 0, std::max(window, 0))))
{
}

void SlidingRank::Insert(double value)
{
    if (!m_low.empty() && !OrderedAbove(value, *m_low.rbegin()))
        m_low.insert(value);
    else
        m_high.insert(value);
    Balance();
}

void SlidingRank::Erase(double value)
{
    // A value not above the largest of the low part is held there (equal values are alike).
    if (!m_low.empty() && !OrderedAbove(value, *m_low.rbegin())) {
        // Erasing through the iterator removes a single copy; erasing by value would drop all
        // equal values of the window.
        const auto found = m_low.find(value);
        if (found != m_low.end())
            m_low.erase(found);
    } else {
        const auto found = m_high.find(value);
        if (found != m_high.end())
            m_high.erase(found);
    }
    Balance();
}

void SlidingRank::Balance()
{
    // Restores the split after a change by moving values across the border. With k = 2, low {3, 5}
    // and high {8}, inserting 4 makes low {3, 4, 5}, and 5 moves up.
    while (m_low.size() > m_lowCount) {
        const auto largest = std::prev(m_low.end());
        m_high.insert(*largest);
        m_low.erase(largest);
    }
    while (m_low.size() < m_lowCount && !m_high.empty()) {
        m_low.insert(*m_high.begin());
        m_high.erase(m_high.begin());
    }
}

double SlidingRank::Lower() const
{
    // Tests the original k, since m_lowCount was clamped and no longer shows that k was out of
    // range.
    if (m_k < 1 || m_k > m_window || m_low.empty())
        return CHART_EMPTY_VALUE;
    return *m_low.rbegin();
}

double SlidingRank::Upper() const
{
    // Here k = 0 is valid and gives the smallest value, while k equal to the window has no next
    // value.
    if (m_k < 0 || m_k >= m_window || m_high.empty())
        return CHART_EMPTY_VALUE;
    return *m_high.begin();
}

namespace {

// The smallest q with value * 2^q a whole number, or -1 beyond 60 (or for a value that is not
// finite).
int FractionBits(double value)
{
    if (!std::isfinite(value))
        return -1;
    if (value == 0.0)
        return 0;
    int exponent = 0;
    const double mantissa = std::frexp(std::fabs(value), &exponent); // value = mantissa * 2^exponent
    const auto bits = static_cast<std::uint64_t>(std::ldexp(mantissa, 53));
    // For 0.75 the exponent is 0 and bits is 3 * 2^51, so lowest is -2 and the result 2: 0.75 * 4
    // = 3.
    const int lowest = exponent - 53 + std::countr_zero(bits); // the exponent of the lowest set bit
    return lowest >= 0 ? 0 : (-lowest > 60 ? -1 : -lowest);
}

// The scale 2^q that makes every used value whole with all window sums below 2^53, or -1.
int ExactScale(const std::vector<double>& x, const std::vector<double>& y, int from, int n)
{
    const int size = static_cast<int>(x.size());
    int q = 0;
    double largest = 0.0;
    for (int j = from; j < size; ++j) {
        for (const double v : {x[static_cast<std::size_t>(j)], y[static_cast<std::size_t>(j)]}) {
            if (IsEmptyValue(v))
                continue;
            const int bits = FractionBits(v);
            if (bits < 0)
                return -1;
            // One scale must serve both series, so the value with the most fraction bits decides.
            q = std::max(q, bits);
            largest = std::max(largest, std::fabs(v));
        }
    }
    // Every product is at most largest^2 * 2^(2q) in scaled units, a window sum n times that.
    const long double bound = static_cast<long double>(std::ldexp(largest, q)) * std::ldexp(largest, q) * n;
    return bound < 9007199254740992.0L ? q : -1; // 2^53
}

} // namespace

WindowProductSums SlidingProductSums(const std::vector<double>& xValues, const std::vector<double>& yValues,
                                     int first, int n)
{
    WindowProductSums sums;
    const int size = static_cast<int>(xValues.size());
    const double* x = xValues.data();
    const double* y = yValues.data();
    const std::size_t count = xValues.size();
    sums.xx.assign(count, 0.0);
    sums.yy.assign(count, 0.0);
    sums.xy.assign(count, 0.0);
    if (first >= size)
        return sums;
    const int q = ExactScale(xValues, yValues, first - n + 1, n);
    if (q < 0) {
        for (int i = first; i < size; ++i) {
            double xx = 0.0, yy = 0.0, xy = 0.0;
            // Adds from the window's start afresh, because subtracting rounded products would let
            // errors build up from bar to bar.
            for (int j = i - n + 1; j <= i; ++j) {
                xx += x[j] * x[j];
                yy += y[j] * y[j];
                xy += x[j] * y[j];
            }
            sums.xx[static_cast<std::size_t>(i)] = xx;
            sums.yy[static_cast<std::size_t>(i)] = yy;
            sums.xy[static_cast<std::size_t>(i)] = xy;
        }
        return sums;
    }
    // Whole numbers: every product and partial sum is exact in a double, so the sliding sums
    // equal the sums added one by one. Empty values count 0; their windows are not used.
    const auto whole = [q](double v) { return IsEmptyValue(v) ? 0 : static_cast<std::int64_t>(std::ldexp(v, q)); };
    std::int64_t xx = 0, yy = 0, xy = 0;
    // Both factors carry 2^q, so a product carries 2^(2q). With q = 2, 0.75 * 1.5 becomes 3 * 6 =
    // 18, and 18 / 16 = 1.125.
    const double unit = std::ldexp(1.0, -2 * q);
    for (int i = first - n + 1; i < size; ++i) {
        const std::int64_t a = whole(x[i]);
        const std::int64_t b = whole(y[i]);
        xx += a * a;
        yy += b * b;
        xy += a * b;
        // Only values that were added may leave, so the first removal happens at first + 1. Until
        // then the sums briefly hold n + 1 products, which 64 bits hold easily given the 2^53
        // bound.
        if (i - n >= first - n + 1) {
            const std::int64_t oa = whole(x[i - n]);
            const std::int64_t ob = whole(y[i - n]);
            xx -= oa * oa;
            yy -= ob * ob;
            xy -= oa * ob;
        }
        if (i < first)
            continue;
        sums.xx[static_cast<std::size_t>(i)] = static_cast<double>(xx) * unit;
        sums.yy[static_cast<std::size_t>(i)] = static_cast<double>(yy) * unit;
        sums.xy[static_cast<std::size_t>(i)] = static_cast<double>(xy) * unit;
    }
    return sums;
}

} // namespace formula::base
