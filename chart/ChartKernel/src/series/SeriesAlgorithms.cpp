#include "series/SeriesAlgorithms.h"

#include "ChartKernel/SeriesStorage.h"
#include "ChartKernel/ValueExtremes.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace series {

namespace {

constexpr int kBlockValues = 1024;

int blocksFor(int count)
{
    return (count >> 10) + ((count & (kBlockValues - 1)) ? 1 : 0);
}

int capacityOf(int blocks)
{
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(blocks) * kBlockValues, INT_MIN, INT_MAX));
}

} // namespace

int checkBoundary(int count, int size, int& blockCount, int& capacity)
{
    if (count < capacity && size > 0)
        return 1;
    const int blocks = blocksFor(count);
    if (blocks == blockCount)
        return 1;
    blockCount = blocks;
    capacity = capacityOf(blocks);
    return 0;
}

void blocksForSize(int size, int& blockCount, int& capacity)
{
    blockCount = std::max(blocksFor(size), 1);
    capacity = capacityOf(blockCount);
}

void fillEmpty(double* values, int from, int count)
{
    SeriesStorage::fillEmpty(values + from, count);
}

int firstAvailIndex(const double* values, int from, int to)
{
    for (int p = from; p <= to; ++p) {
        if (!IsEmptyValue(values[p]))
            return p;
    }
    return -1;
}

int lastAvailIndex(const double* values, int from, int to)
{
    for (int p = to; p >= from; --p) {
        if (!IsEmptyValue(values[p]))
            return p;
    }
    return -1;
}

namespace {

// The plain scan: every value in order, the first of equal extremes kept. A NaN that comes
// first becomes both extremes (no later value compares above or below it); a later NaN is
// passed over.
void scanInOrder(const double* values, int from, int to, Extremes& result)
{
    for (int p = from; p <= to; ++p) {
        const double v = values[p];
        if (IsEmptyValue(v))
            continue;
        if (result.maxIndex < 0 || v > result.maxValue) {
            result.maxIndex = p;
            result.maxValue = v;
        }
        if (result.minIndex < 0 || v < result.minValue) {
            result.minIndex = p;
            result.minValue = v;
        }
    }
}

constexpr int kScanBlock = 256;

// The highest and lowest values of one block of values, the empty ones left out; false when
// it holds a NaN (the block is then scanned in order). `any` false: only empty values (the
// highest then comes back at -infinity, the lowest at +infinity). On x86-64 two pairs of
// SSE2 lanes, no branch a value; elsewhere the same in scalars.
bool maskedBlockExtremes(const double* v, int n, double& high, double& low, bool& any)
{
    constexpr double inf = __builtin_inf();
    high = -inf;
    low = inf;
    bool hasNan = false;
    any = false;
    int k = 0;
#if defined(__SSE2__)
    const __m128d empty = _mm_set1_pd(CHART_EMPTY_VALUE);
    const __m128d none = _mm_set1_pd(-inf), all = _mm_set1_pd(inf);
    __m128d h0 = none, h1 = none, l0 = all, l1 = all;
    __m128d nan = _mm_setzero_pd(), seen = _mm_setzero_pd();
    for (; k + 4 <= n; k += 4) {
        const __m128d x0 = _mm_loadu_pd(v + k), x1 = _mm_loadu_pd(v + k + 2);
        const __m128d e0 = _mm_cmpeq_pd(x0, empty), e1 = _mm_cmpeq_pd(x1, empty);
        nan = _mm_or_pd(nan, _mm_or_pd(_mm_cmpunord_pd(x0, x0), _mm_cmpunord_pd(x1, x1)));
        seen = _mm_or_pd(seen, _mm_or_pd(_mm_cmpneq_pd(x0, empty), _mm_cmpneq_pd(x1, empty)));
        // An empty value as -infinity for the highest, +infinity for the lowest.
        h0 = _mm_max_pd(_mm_or_pd(_mm_and_pd(e0, none), _mm_andnot_pd(e0, x0)), h0);
        h1 = _mm_max_pd(_mm_or_pd(_mm_and_pd(e1, none), _mm_andnot_pd(e1, x1)), h1);
        l0 = _mm_min_pd(_mm_or_pd(_mm_and_pd(e0, all), _mm_andnot_pd(e0, x0)), l0);
        l1 = _mm_min_pd(_mm_or_pd(_mm_and_pd(e1, all), _mm_andnot_pd(e1, x1)), l1);
    }
    double lanes[2];
    _mm_storeu_pd(lanes, _mm_max_pd(h0, h1));
    high = std::max(lanes[0], lanes[1]);
    _mm_storeu_pd(lanes, _mm_min_pd(l0, l1));
    low = std::min(lanes[0], lanes[1]);
    hasNan = _mm_movemask_pd(nan) != 0;
    any = _mm_movemask_pd(seen) != 0;
#endif
    for (; k < n; ++k) {
        const double x = v[k];
        hasNan |= x != x;
        if (x == CHART_EMPTY_VALUE)
            continue;
        any = true;
        high = x > high ? x : high;
        low = x < low ? x : low;
    }
    return !hasNan;
}

// The same for the usual block, one without empty values: the plain highest and lowest,
// no value masked. The empty value is the largest finite double, so an empty value in the
// block shows as a highest of exactly CHART_EMPTY_VALUE (only +infinity lies above it), and
// a block of only empty values and +infinity as a lowest of exactly CHART_EMPTY_VALUE; in
// either case (and for a NaN) the block goes to the masked scan. Otherwise the plain
// extremes are those of the non-empty values: a +infinity is the highest either way, and
// an empty value never lies below a finite one.
bool blockExtremes(const double* v, int n, double& high, double& low, bool& any)
{
    constexpr double inf = __builtin_inf();
    double h = -inf, l = inf;
    bool hasNan = false;
    int k = 0;
#if defined(__SSE2__)
    __m128d h0 = _mm_set1_pd(-inf), h1 = h0, h2 = h0, h3 = h0;
    __m128d l0 = _mm_set1_pd(inf), l1 = l0, l2 = l0, l3 = l0;
    __m128d nan = _mm_setzero_pd();
    for (; k + 8 <= n; k += 8) {
        const __m128d x0 = _mm_loadu_pd(v + k), x1 = _mm_loadu_pd(v + k + 2);
        const __m128d x2 = _mm_loadu_pd(v + k + 4), x3 = _mm_loadu_pd(v + k + 6);
        // A lane is unordered when either value in it is a NaN.
        nan = _mm_or_pd(nan, _mm_or_pd(_mm_cmpunord_pd(x0, x1), _mm_cmpunord_pd(x2, x3)));
        h0 = _mm_max_pd(h0, x0);
        h1 = _mm_max_pd(h1, x1);
        h2 = _mm_max_pd(h2, x2);
        h3 = _mm_max_pd(h3, x3);
        l0 = _mm_min_pd(l0, x0);
        l1 = _mm_min_pd(l1, x1);
        l2 = _mm_min_pd(l2, x2);
        l3 = _mm_min_pd(l3, x3);
    }
    double lanes[2];
    _mm_storeu_pd(lanes, _mm_max_pd(_mm_max_pd(h0, h1), _mm_max_pd(h2, h3)));
    h = std::max(lanes[0], lanes[1]);
    _mm_storeu_pd(lanes, _mm_min_pd(_mm_min_pd(l0, l1), _mm_min_pd(l2, l3)));
    l = std::min(lanes[0], lanes[1]);
    hasNan = _mm_movemask_pd(nan) != 0;
#endif
    for (; k < n; ++k) {
        const double x = v[k];
        hasNan |= x != x;
        h = x > h ? x : h;
        l = x < l ? x : l;
    }
    if (hasNan || h == CHART_EMPTY_VALUE || l == CHART_EMPTY_VALUE)
        return maskedBlockExtremes(v, n, high, low, any);
    high = h;
    low = l;
    any = true;
    return true;
}

int firstEqual(const double* values, int from, int to, double value)
{
    for (int p = from; p <= to; ++p)
        if (values[p] == value)
            return p;
    return to;
}


// Block by block over [from, to] in blocks of kScanBlock from `from` on, into result.
void scanBlocks(const double* values, int from, int to, Extremes& result)
{
    for (int start = from; start <= to; start += kScanBlock) {
        const int end = std::min(to, start + kScanBlock - 1);
        double high, low;
        bool any;
        if (!blockExtremes(values + start, end - start + 1, high, low, any)) {
            scanInOrder(values, start, end, result);
            continue;
        }
        if (!any)
            continue;
        if (result.maxIndex < 0 || high > result.maxValue) {
            result.maxIndex = firstEqual(values, start, end, high);
            result.maxValue = values[result.maxIndex];
        }
        if (result.minIndex < 0 || low < result.minValue) {
            result.minIndex = firstEqual(values, start, end, low);
            result.minValue = values[result.minIndex];
        }
    }
}

// One whole block of kept extremes into result, the same steps as scanBlocks takes for it;
// what the block lacks (its extremes, the first position of one) is found and kept.
void takeKeptBlock(const double* values, int start, SeriesBlockExtremes& block, Extremes& result)
{
    const int end = start + kScanBlock - 1;
    if (block.state == SeriesBlockExtremes::Unknown) {
        bool any;
        const bool ordered = blockExtremes(values + start, kScanBlock, block.high, block.low, any);
        block.highIndex = -1;
        block.lowIndex = -1;
        block.state = !ordered ? SeriesBlockExtremes::HoldsNan
                      : any    ? SeriesBlockExtremes::Known
                               : SeriesBlockExtremes::OnlyEmpty;
    }
    if (block.state == SeriesBlockExtremes::HoldsNan) {
        scanInOrder(values, start, end, result);
        return;
    }
    if (block.state == SeriesBlockExtremes::OnlyEmpty)
        return;
    if (result.maxIndex < 0 || block.high > result.maxValue) {
        if (block.highIndex < 0) {
            block.highIndex = firstEqual(values, start, end, block.high);
            block.highValue = values[block.highIndex];
        }
        result.maxIndex = block.highIndex;
        result.maxValue = block.highValue;
    }
    if (result.minIndex < 0 || block.low < result.minValue) {
        if (block.lowIndex < 0) {
            block.lowIndex = firstEqual(values, start, end, block.low);
            block.lowValue = values[block.lowIndex];
        }
        result.minIndex = block.lowIndex;
        result.minValue = block.lowValue;
    }
}

// Ranges of fewer whole blocks are scanned: keeping costs more than it saves there.
constexpr int kKeptBlocksAtLeast = 4;

} // namespace

// Block by block: a block's extremes in one tight pass, and only a block whose highest lies
// above (lowest below) what came before is searched for the first bar holding it, so the
// result is the plain scan's, index and value. The value is read back from that bar (0.0
// and -0.0 compare equal, the first of them is the one kept). The result does not depend on
// where the blocks begin: a block without NaN gives the first of its highest (lowest) values
// when it lies above (below) what came before, as the plain scan's steps through it do, and a
// block with a NaN is scanned in order.
Extremes scanExtremes(const double* values, int from, int to)
{
    Extremes result;
    scanBlocks(values, from, to, result);
    return result;
}

bool AvailableExtremes(const double* values, int count, double& high, double& low, bool& any)
{
    if (count <= 0) {
        high = -__builtin_inf();
        low = __builtin_inf();
        any = false;
        return true;
    }
    return blockExtremes(values, count, high, low, any);
}

Extremes scanExtremesKept(const SeriesStorage& storage, int from, int to)
{
    static_assert(SeriesStorage::kExtremesBlock == kScanBlock);
    const double* values = storage.data();
    const int firstWhole = (from + kScanBlock - 1) / kScanBlock;
    const int endWhole = (to + 1) / kScanBlock;
    if (from < 0 || endWhole - firstWhole < kKeptBlocksAtLeast)
        return scanExtremes(values, from, to);
    std::vector<SeriesBlockExtremes>* kept = storage.acquireBlockExtremes();
    if (!kept)
        return scanExtremes(values, from, to);
    if (kept->size() < static_cast<std::size_t>(endWhole))
        kept->resize(static_cast<std::size_t>(endWhole));
    Extremes result;
    scanBlocks(values, from, firstWhole * kScanBlock - 1, result);
    for (int b = firstWhole; b < endWhole; ++b)
        takeKeptBlock(values, b * kScanBlock, (*kept)[static_cast<std::size_t>(b)], result);
    scanBlocks(values, endWhole * kScanBlock, to, result);
    storage.releaseBlockExtremes();
    return result;
}

int findBetween(const double* values, int from, int size, double low, double high)
{
    for (int p = from; p < size; ++p) {
        if (low <= values[p] && values[p] <= high)
            return p;
    }
    return -1;
}

int findOver(const double* values, int from, int size, double value)
{
    for (int p = from; p < size; ++p) {
        // The empty value is the largest double, but no value at all.
        if (values[p] >= value && !IsEmptyValue(values[p]))
            return p;
    }
    return -1;
}

int findClosest(const double* values, int from, int size, double value)
{
    for (int p = from; p + 1 < size; ++p) {
        if (values[p] <= value && (value <= values[p + 1] || p + 1 == size - 1))
            return p;
    }
    return -1;
}

bool findPair(const double* values, int from, int size, double first, double second, int& firstIndex,
              int& secondIndex)
{
    firstIndex = -1;
    secondIndex = -1;
    for (int p = from; p < size; ++p) {
        if (values[p] == first) {
            firstIndex = p;
            break;
        }
    }
    if (firstIndex < 0)
        return false;
    for (int p = firstIndex + 1; p < size; ++p) {
        if (values[p] == second) {
            secondIndex = p;
            return true;
        }
    }
    return false;
}

int findValuePos(const double* values, int size, double value, int direction)
{
    if (direction == 1) {
        for (int p = 0; p < size; ++p) {
            if (values[p] == value)
                return p;
        }
        return -1;
    }
    for (int p = size - 1; p >= 0; --p) {
        if (values[p] == value)
            return p;
    }
    return -1;
}

void sortValues(double* values, int size, bool ascending)
{
    // NaN never compares, so it is kept apart (last) to give the sort a strict order.
    const auto before = [ascending](double a, double b) {
        if (std::isnan(a))
            return false;
        if (std::isnan(b))
            return true;
        return ascending ? a < b : a > b;
    };
    std::stable_sort(values, values + size, before);
}

void reverseRange(double* values, int size, int from, int to)
{
    if (from > to)
        return;
    // The values read lie at size-1-to .. size-1-from; keep them aside before writing.
    const int readFrom = size - 1 - to;
    std::vector<double> source(values + readFrom, values + (size - from));
    for (int p = from; p <= to; ++p)
        values[p] = source[static_cast<size_t>(size - 1 - p - readFrom)];
}

int dropEqual(double* values, int size, int from, int to, double value)
{
    int write = from;
    for (int read = from; read <= to; ++read) {
        if (values[read] != value)
            values[write++] = values[read];
    }
    const int dropped = (to - from + 1) - (write - from);
    if (dropped > 0 && to + 1 < size)
        std::memmove(values + write, values + to + 1, static_cast<size_t>(size - to - 1) * sizeof(double));
    return dropped > 0 ? dropped : 0;
}

int removeBlock(double* values, int size, int index, int count)
{
    const int behind = size - index - count;
    if (behind > 0) {
        std::memmove(values + index, values + index + count, static_cast<size_t>(behind) * sizeof(double));
        return 1;
    }
    fillEmpty(values, index, count);
    return 0;
}

void shiftAppend(double* values, int size, double value, int mode)
{
    if (mode == 1) {
        std::memmove(values, values + 1, static_cast<size_t>(size - 1) * sizeof(double));
    } else if (mode == 0 && size >= 3) {
        std::memmove(values + 1, values, static_cast<size_t>(size - 2) * sizeof(double));
    }
    values[size - 1] = value;
}

void shiftAppendAfterAvail(double* values, int size, int lastAvail, double value, int mode)
{
    // The series with value inserted after lastAvail, one longer than the window.
    std::vector<double> grown(values, values + size);
    grown.insert(grown.begin() + lastAvail + 1, value);
    if (mode == 1) {
        std::copy(grown.begin() + 1, grown.end(), values);
    } else if (mode == 0) {
        values[0] = grown[0];
        std::copy(grown.begin(), grown.begin() + (size - 1), values + 1);
    } else {
        std::copy(grown.begin(), grown.begin() + size, values);
    }
}

void shiftInside(double* values, int size, int mode, int n)
{
    if (mode != 0 && mode != 1)
        return;
    if (n >= size) {
        fillEmpty(values, 0, size);
        return;
    }
    const size_t moved = static_cast<size_t>(size - n) * sizeof(double);
    if (mode == 1) {
        std::memmove(values, values + n, moved);
        fillEmpty(values, size - n, n);
    } else {
        std::memmove(values + n, values, moved);
        fillEmpty(values, 0, n);
    }
}

void writeAfterLastAvail(double* values, int lastAvail, int end, double value)
{
    // The empty position first: when the last value is available both positions are the
    // same one, and the value must stay there.
    values[end + 1] = CHART_EMPTY_VALUE;
    values[(lastAvail >= 0 ? lastAvail : end) + 1] = value;
}

} // namespace series
