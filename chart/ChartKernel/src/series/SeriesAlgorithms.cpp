#include "series/SeriesAlgorithms.h"

#include "ChartKernel/SeriesStorage.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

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

Extremes scanExtremes(const double* values, int from, int to)
{
    Extremes result;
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
