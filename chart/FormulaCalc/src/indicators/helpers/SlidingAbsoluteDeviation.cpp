#include "indicators/helpers/SlidingAbsoluteDeviation.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace formula::indicators {

namespace {

using Units = __int128;

constexpr int kMantissaBits = 52;
constexpr int kExponentBias = 1075; // a double is mantissa × 2^(exponent - 1075)
constexpr int kUnitBits = 124;      // the bits a window's sums may take, with room for their differences

struct Parts {
    std::uint64_t mantissa;
    int exponent; // of the mantissa's last bit
    bool negative;
};

inline Parts Split(double v)
{
    const auto bits = std::bit_cast<std::uint64_t>(v);
    const int biased = static_cast<int>((bits >> kMantissaBits) & 0x7ff);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << kMantissaBits) - 1);
    if (biased != 0)
        mantissa |= std::uint64_t{1} << kMantissaBits;
    return {mantissa, std::max(biased, 1) - kExponentBias, (bits >> 63) != 0};
}

// v in units of 2^-scale: exact where v is a multiple of the unit (every value of the series is,
// and so is a floored mean).
inline Units ToUnits(double v, int scale)
{
    const Parts p = Split(v);
    const int shift = p.exponent + scale;
    const Units u = shift >= 0 ? static_cast<Units>(p.mantissa) << shift : static_cast<Units>(p.mantissa >> -shift);
    return p.negative ? -u : u;
}

// The scale (a unit of 2^-scale) of the finest power of two that every value of x[from .. to - 1]
// is a multiple of, where a sum of n of them or of the means (from means[from + n - 1] on) in
// that unit fits kUnitBits bits.
std::optional<int> UnitScale(const double* x, const double* means, long long from, long long to, int n)
{
    int lowest = INT_MAX;  // the exponent of the lowest set bit of any value
    int highest = INT_MIN; // the exponent of the highest, of the values and the means
    for (long long j = from; j < to; ++j) {
        if (!(std::fabs(x[j]) < 1e300))
            return std::nullopt; // not a number, infinite or the empty value
        const Parts p = Split(x[j]);
        if (p.mantissa == 0)
            continue;
        lowest = std::min(lowest, p.exponent + std::countr_zero(p.mantissa));
        highest = std::max(highest, p.exponent + 63 - std::countl_zero(p.mantissa));
    }
    for (long long j = from + n - 1; j < to; ++j) {
        if (!(std::fabs(means[j]) < 1e300))
            return std::nullopt;
        const Parts p = Split(means[j]);
        if (p.mantissa != 0)
            highest = std::max(highest, p.exponent + 63 - std::countl_zero(p.mantissa));
    }
    if (lowest == INT_MAX)
        return 0; // all zero
    const int scale = -lowest;
    // 2^scale and 2^-scale must be doubles: the means are scaled by them.
    if (scale > 1000 || scale < -1000)
        return std::nullopt;
    if (highest + 1 + scale + std::bit_width(static_cast<unsigned>(n)) + 1 > kUnitBits)
        return std::nullopt;
    return scale;
}

struct Entry {
    double key; // the value below the mean, its negation above: the top is the one nearest the mean
    long long bar;
};

// The values of a window on one side of its mean, in a four-way heap whose top is the one nearest
// the mean. Values that left the window stay in the heap until they reach its top or the heap
// is compacted. The heap's own loops choose a child without a branch (std::pop_heap's branch on
// the larger child is taken at random and cost most of the time).
class Side
{
    static constexpr size_t kArity = 4; // a shallow heap: the sifts cost its depth

public:
    Units sum = 0;
    long long count = 0;

    explicit Side(long long window) { heap.reserve(static_cast<size_t>(2 * window + 17)); }

    void add(const Entry& e, Units u)
    {
        heap.push_back(e);
        siftUp(heap.size() - 1, e);
        sum += u;
        ++count;
    }
    void leave(Units u)
    {
        sum -= u;
        --count;
    }
    // The entry nearest the mean among those still in the window (from `oldest` on), or none.
    const Entry* top(long long oldest)
    {
        while (!heap.empty() && heap.front().bar < oldest)
            pop();
        return heap.empty() ? nullptr : &heap.front();
    }
    Entry take(Units u)
    {
        const Entry e = heap.front();
        pop();
        leave(u);
        return e;
    }
    // Drops the entries that left the window once they outnumber those in it.
    void compact(long long oldest, long long window)
    {
        if (static_cast<long long>(heap.size()) <= 2 * window + 16)
            return;
        std::erase_if(heap, [oldest](const Entry& e) { return e.bar < oldest; });
        for (size_t i = heap.size() / kArity + 1; i-- > 0;) {
            if (i < heap.size())
                siftDown(i, Entry(heap[i]));
        }
    }

private:
    std::vector<Entry> heap;

    void siftUp(size_t i, const Entry& e)
    {
        Entry* h = heap.data();
        while (i > 0) {
            const size_t parent = (i - 1) / kArity;
            if (!(e.key > h[parent].key))
                break;
            h[i] = h[parent];
            i = parent;
        }
        h[i] = e;
    }
    void pop()
    {
        const Entry e = heap.back();
        heap.pop_back();
        if (!heap.empty())
            siftDown(0, e);
    }
    void siftDown(size_t i, const Entry& e)
    {
        const size_t n = heap.size();
        Entry* h = heap.data();
        for (size_t c = kArity * i + 1; c < n; c = kArity * i + 1) {
            // The largest of the children, without a branch where all four are there.
            if (c + kArity <= n) {
                const size_t a = c + static_cast<size_t>(h[c + 1].key > h[c].key);
                const size_t b = c + 2 + static_cast<size_t>(h[c + 3].key > h[c + 2].key);
                c = h[b].key > h[a].key ? b : a;
            } else {
                for (size_t d = c + 1; d < n; ++d)
                    c = h[d].key > h[c].key ? d : c;
            }
            if (!(h[c].key > e.key))
                break;
            h[i] = h[c];
            i = c;
        }
        h[i] = e;
    }
};

} // namespace

bool SlidingAbsoluteDeviations(const double* x, const double* means, long long first, long long bars, int n,
                               double* out)
{
    if (n < 1 || first + n > bars)
        return true;
    const std::optional<int> scale = UnitScale(x, means, first, bars, n);
    if (!scale)
        return false;
    const double toUnits = std::ldexp(1.0, *scale);
    const double fromUnits = std::ldexp(1.0, -*scale);
    Side below(n);
    Side above(n);
    const auto unitsOf = [s = *scale](double v) { return ToUnits(v, s); };
    double previous = means[first + n - 1];
    for (long long j = first; j < first + n; ++j) {
        if (x[j] <= previous)
            below.add({x[j], j}, unitsOf(x[j]));
        else
            above.add({-x[j], j}, unitsOf(x[j]));
    }
    for (long long i = first + n - 1; i < bars; ++i) {
        const double m = means[i];
        const long long oldest = i - n + 1;
        if (i >= first + n) {
            // Every value in the window before lies on the side of its mean it was put on.
            const double leaving = x[oldest - 1];
            if (leaving <= previous)
                below.leave(unitsOf(leaving));
            else
                above.leave(unitsOf(leaving));
            if (x[i] <= m)
                below.add({x[i], i}, unitsOf(x[i]));
            else
                above.add({-x[i], i}, unitsOf(x[i]));
            below.compact(oldest, n);
            above.compact(oldest, n);
        }
        // The values the mean passed change side.
        for (const Entry* e = above.top(oldest); e && -e->key <= m; e = above.top(oldest)) {
            const Units u = unitsOf(-e->key);
            const Entry moved = above.take(u);
            below.add({-moved.key, moved.bar}, u);
        }
        for (const Entry* e = below.top(oldest); e && e->key > m; e = below.top(oldest)) {
            const Units u = unitsOf(e->key);
            const Entry moved = below.take(u);
            above.add({-moved.key, moved.bar}, u);
        }
        // With m' the mean floored to the unit (the values between m' and m are m' itself, below
        // both): sum |x - m| = (S_above - S_below - k m') - k (m - m'), k = c_above - c_below.
        const double scaled = m * toUnits;
        const double floored = std::floor(scaled);
        const long long k = above.count - below.count;
        const Units whole = above.sum - below.sum - static_cast<Units>(k) * ToUnits(floored, 0);
        out[i] = (static_cast<double>(whole) - static_cast<double>(k) * (scaled - floored)) * fromUnits;
        previous = m;
    }
    return true;
}

} // namespace formula::indicators
