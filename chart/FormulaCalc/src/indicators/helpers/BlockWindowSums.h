#pragma once

// Sums over a sliding window, as fast as a running sum and as exact as summing each window.
//
// A running sum adds the entering value and takes away the leaving one: cheap, but every
// rounding stays in the sum, and over a long series whose scale moves (prices from 1 to 1e6)
// the sum of a late window drifts far beyond the rounding of the window itself. Here the bars
// are cut into blocks of `period` bars; a window then is the tail of one block plus the head
// of the next, and both are plain sums of at most `period` values: the error of every window
// stays that of summing its own values, whatever came before.
#include "indicators/helpers/PlainValues.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace formula::indicators {

// A finish that divides every window's sum by one count (a mean).
struct DivideBy {
    double count;
    double operator()(double sum) const { return sum / count; }
};

// A finish that keeps every window's sum (a moving sum).
struct KeepSum {
    double operator()(double sum) const { return sum; }
};

// out[t] = finish(tails[t] + heads[t]) for t < count.
template <typename Finish>
inline void FinishWindows(double* out, const double* tails, const double* heads, long long count, Finish finish)
{
    for (long long t = 0; t < count; ++t)
        out[t] = finish(tails[t] + heads[t]);
}

// The means two windows at a time where the processor has it: a division costs as much for
// two values as for one, and each lane rounds as the scalar division does.
inline void FinishWindows(double* out, const double* tails, const double* heads, long long count, DivideBy divide)
{
    long long t = 0;
#if defined(__SSE2__)
    const __m128d by = _mm_set1_pd(divide.count);
    for (; t + 1 < count; t += 2)
        _mm_storeu_pd(out + t, _mm_div_pd(_mm_add_pd(_mm_loadu_pd(tails + t), _mm_loadu_pd(heads + t)), by));
#endif
    for (; t < count; ++t)
        out[t] = divide(tails[t] + heads[t]);
}

inline void FinishWindows(double* out, const double* tails, const double* heads, long long count, KeepSum)
{
    long long t = 0;
#if defined(__SSE2__)
    for (; t + 1 < count; t += 2)
        _mm_storeu_pd(out + t, _mm_add_pd(_mm_loadu_pd(tails + t), _mm_loadu_pd(heads + t)));
#endif
    for (; t < count; ++t)
        out[t] = tails[t] + heads[t];
}

// Writes into sums[i] finish(the sum of x[i - period + 1 .. i]) for every i from
// first + period - 1 to bars - 1 (period >= 1; x readable on [first, bars)). Nothing else of
// sums changes. Answers whether none of x[first .. bars - 1] is empty: the values are checked
// as they are summed, so that the series is read once; if one is, the sums written are
// meaningless and the caller computes the windows again by their definition.
template <typename Finish>
inline bool BlockWindowSums(const double* x, long long first, long long bars, long long period, double* sums,
                            Finish finish)
{
    if (period < 1 || first + period > bars)
        return NoEmptyValue(x, std::max(first, 0LL), bars);
    // The largest value summed: the empty value is the largest finite double, so a maximum
    // below it means none was empty (a running maximum costs one instruction per value beside
    // the sums); only an infinite value or an empty one sends the check through every value.
    double highest = -std::numeric_limits<double>::infinity();
    // tails[t]: sum of x[b - period + t .. b - 1]; heads[t]: sum of x[b .. b + t]. Two of each:
    // a block's windows are written after the next block's sums are taken, so that the values
    // read back for those sums (the block just summed) are never read right after their own
    // places in `sums` were written: where x and sums lie alike in their pages, such a read
    // waits on the write of the same place in the page.
    const size_t room = static_cast<size_t>(period) + 1;
    std::vector<double> buffer(4 * room);
    double* tailAt = buffer.data();
    double* headAt = tailAt + room;
    double* pendingTails = headAt + room;
    double* pendingHeads = pendingTails + room;
    long long pendingAt = -1;
    long long pendingCount = 0;
    // The first block is its own first window.
    double sum = 0.0;
    for (long long j = first; j < first + period; ++j) {
        sum += x[j];
        highest = std::max(highest, x[j]);
    }
    sums[first + period - 1] = finish(sum);
    for (long long b = first + period; b < bars; b += period) {
        const long long count = std::min(period, bars - b);
        // The tails of the block before and the heads of this one: two independent running sums
        // in one loop, so that neither waits on the other.
        double tail = 0.0;
        double head = 0.0;
        tailAt[period] = 0.0;
        long long t = 0;
        for (; t < count; ++t) {
            tail += x[b - 1 - t];
            head += x[b + t];
            highest = std::max(highest, x[b + t]);
            tailAt[period - 1 - t] = tail;
            headAt[t] = head;
        }
        for (; t < period; ++t) {
            tail += x[b - 1 - t];
            tailAt[period - 1 - t] = tail;
        }
        // The windows of the block before, now that this block's values were read: the window
        // ending at a block's b + t starts at b + t - period + 1, the tail from index t + 1.
        if (pendingAt >= 0)
            FinishWindows(sums + pendingAt, pendingTails + 1, pendingHeads, pendingCount, finish);
        std::swap(tailAt, pendingTails);
        std::swap(headAt, pendingHeads);
        pendingAt = b;
        pendingCount = count;
    }
    if (pendingAt >= 0)
        FinishWindows(sums + pendingAt, pendingTails + 1, pendingHeads, pendingCount, finish);
    return highest < CHART_EMPTY_VALUE || NoEmptyValue(x, first, bars);
}

} // namespace formula::indicators

namespace formula::indicators {

// The sums a window's mean and deviation need, from the same blocks: the sums of the distances
// of its values from a centre and of their squares. The centre of the windows that end in a
// block is the mean of the block before, so that the distances stay small beside the values
// and the squares cancel few digits.
// The sums of a run of windows: the window ending at from + t has the sums of the distances of
// its values from `centre` offsets(t) and of their squares squares(t), each the sum of a block
// tail and a block head.
struct WindowMoments {
    double centre;
    const double* tailOffsets;
    const double* headOffsets;
    const double* tailSquares;
    const double* headSquares;
    double offsets(long long t) const { return tailOffsets[t] + headOffsets[t]; }
    double squares(long long t) const { return tailSquares[t] + headSquares[t]; }
};

// Calls visit(from, count, moments) for runs of windows, in order, until every i from
// first + period - 1 to bars - 1 was visited (period >= 1; x readable on [first, bars)).
// Answers whether every value of x[first .. bars - 1] is a regular number (AllRegular): the
// values are checked as they are summed, so that the series is read once, and the visits stop
// before the first run of windows reaching a value that is not.
template <typename Visit>
inline bool BlockWindowMoments(const double* x, long long first, long long bars, long long period, Visit visit)
{
    if (period < 1 || first + period > bars)
        return true;
    // The largest and smallest value summed (a running extreme passes over a value that is not
    // a number, but that one spoils the sums of its block, which are checked too).
    double highest = -std::numeric_limits<double>::infinity();
    double lowest = std::numeric_limits<double>::infinity();
    const auto regular = [&](double sums) { return highest < 1e150 && lowest > -1e150 && !std::isnan(sums); };
    const size_t n = static_cast<size_t>(period);
    std::vector<double> buffer(2 * (n + 1) + 2 * n);
    double* tailOff = buffer.data(); // offsets and squares of x[b - period + t .. b - 1]
    double* tailSq = tailOff + n + 1;
    double* headOff = tailSq + n + 1; // the same of x[b .. b + t]
    double* headSq = headOff + n;

    // The first window: centred on its own mean.
    double sum = 0.0;
    for (long long j = first; j < first + period; ++j) {
        sum += x[j];
        highest = std::max(highest, x[j]);
        lowest = std::min(lowest, x[j]);
    }
    if (!regular(sum))
        return false;
    double centre = sum / period;
    {
        double offsets = 0.0, squares = 0.0;
        for (long long j = first; j < first + period; ++j) {
            const double d = x[j] - centre;
            offsets += d;
            squares += d * d;
        }
        const double none = 0.0;
        visit(first + period - 1, 1LL, WindowMoments{centre, &none, &offsets, &none, &squares});
        centre += offsets / period; // the block's mean, refined
    }
    for (long long b = first + period; b < bars; b += period) {
        const long long count = std::min(period, bars - b);
        double to = 0.0, tq = 0.0, ho = 0.0, hq = 0.0;
        tailOff[period] = tailSq[period] = 0.0;
        long long t = 0;
        for (; t < count; ++t) {
            const double dl = x[b - 1 - t] - centre;
            const double de = x[b + t] - centre;
            to += dl;
            tq += dl * dl;
            ho += de;
            hq += de * de;
            highest = std::max(highest, x[b + t]);
            lowest = std::min(lowest, x[b + t]);
            tailOff[period - 1 - t] = to;
            tailSq[period - 1 - t] = tq;
            headOff[t] = ho;
            headSq[t] = hq;
        }
        if (!regular(ho))
            return false;
        for (; t < period; ++t) {
            const double dl = x[b - 1 - t] - centre;
            to += dl;
            tq += dl * dl;
            tailOff[period - 1 - t] = to;
            tailSq[period - 1 - t] = tq;
        }
        // The window ending at b + t: the tail from index t + 1 and the head to t.
        visit(b, count, WindowMoments{centre, tailOff + 1, headOff, tailSq + 1, headSq});
        centre += ho / period; // this block's mean, the centre of the next
    }
    return true;
}

} // namespace formula::indicators
