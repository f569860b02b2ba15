// Cached range extremes and the rolling and cumulative statistics of a series.
#include "OptionMath/SOVector.h"

#include <algorithm>
#include <cmath>

namespace {

// The start index that leaves nothing defined.
constexpr int kNothingDefined = 10000000;

// One cached extreme: the range it covers, its value and position.
struct ExtremeCache {
    // References to the series' own fields, so storing a new extreme through them updates the
    // series.
    int& start;
    int& end;
    double& value;
    int& index;
};

// GetMin and GetMax in one: `better(x, y)` is true when x replaces y. A cache whose extreme
// sits on the range's last element is never trusted: an Update of the newest element may
// have changed it, and the cached value would then name an element that is gone.
template <typename Better>
double RangeExtreme(const SOVector& v, int from, int to, ExtremeCache cache, double empty, Better better)
{
    const int lo = std::max(v.GetStartIndex(), from);
    const int hi = std::min(to, v.GetSize() - 1);
    // Returns before the cache is touched, so an empty request does not disturb it.
    if (lo > hi)
        return empty;
    const bool cached = cache.start >= 0 && cache.end >= cache.start && cache.index != cache.end;
    double extreme = empty;
    int index = -1;
    auto scan = [&](int first, int last) {
        for (int i = first; i <= last; ++i) {
            // The first element is taken whatever its value, even one beyond the empty marker;
            // after that only a strictly better one replaces it, so the earliest of equals is
            // kept.
            if (index < 0 || better(v[i], extreme)) {
                extreme = v[i];
                index = i;
            }
        }
    };
    if (cached && lo == cache.start && hi == cache.end) {
        // Over an unchanged range only the newest element can have been updated, so one comparison
        // is enough.
        if (!better(v[hi], cache.value))
            return cache.value;
        extreme = v[hi];
        index = hi;
    } else if (cached && lo <= cache.start && hi >= cache.end) {
        extreme = cache.value;
        index = cache.index;
        scan(lo, cache.start - 1);
        // Starts at the old end and not after it, as that element may have been updated since.
        // With 0 to 9 cached and 0 to 10 asked, only elements 9 and 10 are read.
        scan(cache.end, hi);
    } else {
        // A range that has shrunk or moved may have lost the cached extreme, so everything is read
        // again.
        scan(lo, hi);
    }
    cache.start = lo;
    cache.end = hi;
    cache.value = extreme;
    cache.index = index;
    return extreme;
}

} // namespace

// A nonzero reset drops both the minimum and the maximum cache, which is needed once an element
// inside the cached range has been changed. A range without defined elements gives 1e38.
double SOVector::GetMin(int from, int to, int reset)
{
    if (reset)
        InitTemp();
    return RangeExtreme(*this, from, to, {m_nMinStart, m_nMinEnd, m_dMin, m_nMinIndex}, 1e38,
                        [](double x, double y) { return x < y; });
}

double SOVector::GetMax(int from, int to, int reset)
{
    if (reset)
        InitTemp();
    return RangeExtreme(*this, from, to, {m_nMaxStart, m_nMaxEnd, m_dMax, m_nMaxIndex}, -1e38,
                        [](double x, double y) { return x > y; });
}

// Handles a series used as its own source, whose input would be cleared and overwritten during the
// calculation. It runs calc again on a copy, where the addresses differ and the recursion stops,
// and returns true to tell the caller that the work is done.
bool SOVector::FromCopyOfItself(const SOVector& src, int n, void (SOVector::*calc)(const SOVector&, int))
{
    if (&src != this)
        return false;
    const SOVector copy(src);
    (this->*calc)(copy, n);
    return true;
}

bool SOVector::BeginWindow(const SOVector& src, int n)
{
    Init();
    SetSize(src.GetSize());
    if (n <= 0) {
        Error(L"Terms Less Than 1");
        m_nStartIndex = kNothingDefined;
        return false;
    }
    // The first full window ends here: with a source start of 0 and n = 3 it is index 2. A source
    // that is too short leaves the start past the end, so nothing is defined.
    m_nStartIndex = src.GetStartIndex() + n - 1;
    return m_nStartIndex < m_nSize;
}

// n sets the length only for a source of one element; otherwise it is ignored.
bool SOVector::BeginCumulative(const SOVector& src, int n)
{
    Init();
    if (src.GetSize() == 1) {
        // A single value stands for a series of n terms.
        if (n < 0) {
            SetSize(0);
            Error(L"Max Size Can't Minus");
            m_nStartIndex = kNothingDefined;
            return false;
        }
        SetSize(n);
    } else {
        SetSize(src.GetSize());
    }
    m_nStartIndex = src.GetStartIndex();
    return m_nStartIndex < m_nSize;
}

void SOVector::CalcHighest(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcHighest))
        return;
    // A window of one is the source itself, and assignment also carries over its single-value
    // flag.
    if (n == 1) {
        *this = src;
        return;
    }
    if (!BeginWindow(src, n))
        return;
    auto rescan = [&](int last) {
        double high = src[last - n + 1];
        for (int i = last - n + 2; i <= last; ++i)
            high = std::max(high, src[i]);
        return high;
    };
    double high = rescan(m_nStartIndex);
    m_pData[m_nStartIndex] = high;
    for (int i = m_nStartIndex + 1; i < m_nSize; ++i) {
        // src[i - n] is the element leaving the window. If it was below the high, the high is
        // still inside and one comparison will do; if it may have been the high, the window is
        // read again. For {5, 3, 4, 1} and n = 3, the 5 leaves at index 3 and the rescan finds 4.
        high = high > src[i - n] ? std::max(high, src[i]) : rescan(i);
        m_pData[i] = high;
    }
}

void SOVector::CalcLowest(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcLowest))
        return;
    if (n == 1) {
        *this = src;
        return;
    }
    if (!BeginWindow(src, n))
        return;
    auto rescan = [&](int last) {
        double low = src[last - n + 1];
        for (int i = last - n + 2; i <= last; ++i)
            low = std::min(low, src[i]);
        return low;
    };
    double low = rescan(m_nStartIndex);
    m_pData[m_nStartIndex] = low;
    for (int i = m_nStartIndex + 1; i < m_nSize; ++i) {
        // The mirror of CalcHighest: for {1, 3, 2, 4} and n = 3, the 1 leaves at index 3 and the
        // rescan finds 2.
        low = low < src[i - n] ? std::min(low, src[i]) : rescan(i);
        m_pData[i] = low;
    }
}

void SOVector::CalcSum(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcSum))
        return;
    if (!BeginWindow(src, n))
        return;
    double sum = 0;
    for (int i = m_nStartIndex - n + 1; i <= m_nStartIndex; ++i)
        sum += src[i];
    m_pData[m_nStartIndex] = sum;
    for (int i = m_nStartIndex + 1; i < m_nSize; ++i) {
        // Adds the entering element and takes off the leaving one, so the cost does not depend on
        // n: {1, 2, 3, 4} with n = 2 gives 3, 5, 7 from index 1. A NaN in the source stays in
        // every later sum.
        sum += src[i] - src[i - n];
        m_pData[i] = sum;
    }
}

void SOVector::CalcAvg(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcAvg))
        return;
    CalcSum(src, n);
    // When CalcSum defines nothing, the start lies at or past the end and the loop does not run,
    // so an n of 0 never divides.
    for (int i = m_nStartIndex; i < m_nSize; ++i)
        m_pData[i] /= n;
}

// Sample deviation from running sums; n must be at least 2, since n - 1 is a factor of the
// divisor. The window 1, 2, 3 has sum 6 and squares 14, so the spread is 3 * 14 - 36 = 6, and
// sqrt(6 / 6) is 1.
void SOVector::CalcStdev(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcStdev))
        return;
    if (!BeginWindow(src, n))
        return;
    double sum = 0;
    double squares = 0;
    for (int i = m_nStartIndex - n + 1; i <= m_nStartIndex; ++i) {
        sum += src[i];
        squares += src[i] * src[i];
    }
    auto deviation = [&] {
        // Rounding may leave a constant window a hair below 0: its deviation is 0.
        const double spread = std::max(n * squares - sum * sum, 0.0);
        // n is widened to double first, so the product cannot overflow an int.
        return std::sqrt(spread / (double(n) * (n - 1)));
    };
    m_pData[m_nStartIndex] = deviation();
    for (int i = m_nStartIndex + 1; i < m_nSize; ++i) {
        sum += src[i] - src[i - n];
        squares += src[i] * src[i] - src[i - n] * src[i - n];
        m_pData[i] = deviation();
    }
}

// A single value of 2 with n = 3 gives 2, 4, 6.
void SOVector::CalcCumSum(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcCumSum))
        return;
    if (!BeginCumulative(src, n))
        return;
    double sum = 0;
    for (int i = m_nStartIndex; i < m_nSize; ++i) {
        sum += src[i];
        m_pData[i] = sum;
    }
}

void SOVector::CalcCumAvg(const SOVector& src, int n)
{
    if (FromCopyOfItself(src, n, &SOVector::CalcCumAvg))
        return;
    if (!BeginCumulative(src, n))
        return;
    double sum = 0;
    for (int i = m_nStartIndex; i < m_nSize; ++i) {
        sum += src[i];
        // Divides by the count of defined elements so far, not by the index: {4, 8} gives 4, 6.
        m_pData[i] = sum / (i - m_nStartIndex + 1);
    }
}
