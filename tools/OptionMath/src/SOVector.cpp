// Storage, element access, assignment and search of the series.
#include "OptionMath/SOVector.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Capacity grows in whole multiples of this, so that repeated Add calls seldom reallocate.
constexpr int kGrowStep = 1000;
const std::wstring kIndexOutOfRange = L"Index Out Of Range";

} // namespace

// Makes a series of n zeros. An integer argument selects this constructor: SOVector(0) is an empty
// series, while SOVector(0.0) is a single value.
SOVector::SOVector(int n)
{
    Init();
    Alloc(n);
    m_nSize = m_pData ? std::max(n, 0) : 0;
}

SOVector::SOVector(const SOVector& other)
{
    Init();
    CopyFrom(other);
}

// Builds a single value: with m_bVector at 0, operator[] answers element 0 for whatever index it
// is given.
SOVector::SOVector(double x)
{
    Init();
    Alloc(1);
    if (m_pData) {
        m_pData[0] = x;
        m_nSize = 1;
    }
    m_bVector = 0;
}

SOVector::~SOVector()
{
    delete[] m_pData;
    delete[] m_pScratch;
}

// Resets flags, errors and cached extremes but leaves the buffer, capacity and size alone, so it
// can precede a reuse of the same storage.
void SOVector::Init()
{
    m_bVector = 1;
    m_dOutOfRange = 0;
    m_nErrors = 0;
    m_nStartIndex = 0;
    InitTemp();
}

void SOVector::InitTemp()
{
    // A start below 0 marks a cache as empty for GetMin and GetMax.
    m_nMinStart = -1;
    m_nMinEnd = -2;
    m_nMaxStart = -1;
    m_nMaxEnd = -2;
    m_dMin = 1e38;
    m_dMax = -1e38;
    m_nMinIndex = -1;
    m_nMaxIndex = -1;
}

// Replaces the buffer without copying the old elements or setting the size. The old block is
// released only once the new one exists, so a failure leaves it in place.
void SOVector::Alloc(int n)
{
    const int count = std::max(n, 1);
    // Elements are not defined until written; zeroed so that nothing reads indeterminate
    // values.
    double* data = new (std::nothrow) double[count]();
    if (!data) {
        std::printf("Out of memory trying to create SOVector.\n");
        return;
    }
    delete[] m_pData;
    m_pData = data;
    m_nCapacity = count;
}

// Moves the defined elements to a new zeroed block. On failure the old block and size stay as they
// were, and the error is recorded.
void SOVector::ReAlloc(int n)
{
    const int count = std::max(n, 1);
    m_pScratch = new (std::nothrow) double[count]();
    if (!m_pScratch) {
        Error(L"Out of memory trying to create SOVector\n");
        return;
    }
    const int end = std::min(m_nSize, count);
    for (int i = m_nStartIndex; i < end; ++i)
        m_pScratch[i] = m_pData[i];
    delete[] m_pData;
    m_pData = m_pScratch;
    m_pScratch = nullptr;
    m_nCapacity = count;
    m_nSize = std::min(m_nSize, count);
}

void SOVector::Free()
{
    delete[] m_pData;
    m_pData = nullptr;
    m_nCapacity = 0;
    m_nSize = 0;
    m_nStartIndex = 0;
}

// Rounds a larger capacity up to the next thousand: 1001 asks for (1001 + 999) / 1000 * 1000 =
// 2000. Growth within the capacity does not clear what an earlier, longer use left there.
void SOVector::SetSize(int n)
{
    n = std::max(n, 0);
    if (n > m_nCapacity || !m_pData)
        ReAlloc((n + kGrowStep - 1) / kGrowStep * kGrowStep);
    // After a failed allocation the size stops at the old capacity, so callers must read m_nSize
    // instead of assuming n.
    m_nSize = std::min(n, m_pData ? m_nCapacity : 0);
}

// Keeps the buffer for reuse, unlike Free.
void SOVector::ClearData()
{
    Init();
    m_nSize = 0;
}

void SOVector::Add(double x)
{
    const int before = m_nSize;
    SetSize(before + 1);
    // The size has not grown if memory ran out, and then the value is dropped.
    if (m_nSize > before)
        m_pData[before] = x;
}

// Counts back from the newest element: with 5 elements, back = 1 writes index 3. A position
// outside the series is ignored without an error.
void SOVector::Update(double x, int back)
{
    if (back < 0 || back >= m_nSize)
        return;
    m_pData[m_nSize - 1 - back] = x;
}

// Puts the other series in front: {3} after Insert of {1, 2} is {1, 2, 3}. Both parts are copied
// before the old buffer goes, so a series may be inserted into itself.
void SOVector::Insert(const SOVector& other)
{
    // Added in 64 bits, so the limit test below sees the true sum and not an overflowed int.
    const long long combined = (long long)other.m_nSize + m_nSize;
    if (combined + kGrowStep > 0x7fffffff) {
        Error(L"Out of memory trying to create SOVector\n");
        return;
    }
    m_pScratch = new (std::nothrow) double[combined + kGrowStep]();
    if (!m_pScratch) {
        Error(L"Out of memory trying to create SOVector\n");
        return;
    }
    if (other.m_pData)
        std::copy(other.m_pData, other.m_pData + other.m_nSize, m_pScratch);
    if (m_pData)
        std::copy(m_pData, m_pData + m_nSize, m_pScratch + other.m_nSize);
    delete[] m_pData;
    m_pData = m_pScratch;
    m_pScratch = nullptr;
    m_nCapacity = int(combined + kGrowStep);
    m_nSize = int(combined);
    m_nStartIndex = other.m_nStartIndex;
    // The old elements have moved, so the cached positions no longer hold.
    InitTemp();
}

// Clamps to the defined range; an empty series gives -1, which callers must not use as an index.
int SOVector::GetIndexBound(int i) const
{
    i = std::max(i, 0);
    i = std::max(i, m_nStartIndex);
    return std::min(i, m_nSize - 1);
}

void SOVector::Error(const std::wstring& text)
{
    ++m_nErrors;
    m_strLastError = text;
}

double& SOVector::operator[](int i)
{
    if (!m_pData) {
        Error(L"Allocation Error");
        m_dOutOfRange = 0;
        return m_dOutOfRange;
    }
    if (!m_bVector)
        return m_pData[0];
    if (i >= m_nStartIndex && i < m_nSize)
        return m_pData[i];
    Error(kIndexOutOfRange);
    // A caller may have written through an earlier answer: every invalid index reads 0.
    m_dOutOfRange = 0;
    return m_dOutOfRange;
}

// Being const it cannot record an error, so a bad index goes unreported here.
const double& SOVector::operator[](int i) const
{
    if (m_pData && !m_bVector)
        return m_pData[0];
    if (m_pData && i >= m_nStartIndex && i < m_nSize)
        return m_pData[i];
    return m_dOutOfRange;
}

void SOVector::CopyFrom(const SOVector& other)
{
    m_bVector = other.m_bVector;
    m_nStartIndex = 0;
    SetSize(other.m_nSize);
    // The start index may lie far past the end when nothing is defined; then no element is copied,
    // but the index is still taken over below.
    const int start = std::min(other.m_nStartIndex, m_nSize);
    for (int i = start; i < m_nSize; ++i)
        m_pData[i] = other.m_pData[i];
    m_nStartIndex = other.m_nStartIndex;
}

SOVector& SOVector::operator=(const SOVector& other)
{
    // Without this test Init would clear the start index and the single-value flag before CopyFrom
    // reads them.
    if (this == &other)
        return *this;
    Init();
    CopyFrom(other);
    return *this;
}

SOVector& SOVector::operator=(double x)
{
    Init();
    Free();
    Alloc(1);
    if (m_pData) {
        m_pData[0] = x;
        m_nSize = 1;
    }
    m_bVector = 0;
    return *this;
}

SOVector SOVector::operator+() const
{
    return *this;
}

SOVector SOVector::operator-() const
{
    SOVector result(*this);
    for (int i = result.m_bVector ? result.m_nStartIndex : 0; i < result.m_nSize; ++i)
        result.m_pData[i] = -result.m_pData[i];
    return result;
}

SOVector SOVector::operator!() const
{
    SOVector result(*this);
    for (int i = result.m_bVector ? result.m_nStartIndex : 0; i < result.m_nSize; ++i)
        result.m_pData[i] = result.m_pData[i] == 0 ? 1.0 : 0.0;
    return result;
}

// Shifts the series: a positive lag moves values later, so {1, 2, 3} with lag 1 starts at index 1
// and holds 1, 2 there. A lag of -1 shortens it to {2, 3}. A single value has no positions and is
// returned as it is.
SOVector SOVector::operator()(int lag) const
{
    if (!m_bVector)
        return *this;
    SOVector result(0);
    result.SetSize(lag < 0 ? std::max(m_nSize + lag, 0) : m_nSize);
    result.m_nStartIndex = std::max(0, m_nStartIndex + lag);
    for (int i = result.m_nStartIndex; i < result.m_nSize; ++i)
        result.m_pData[i] = (*this)[i - lag];
    return result;
}

// Binary search, so the elements must ascend. Among duplicates it may return whichever it meets
// first, and -1 means not found.
int SOVector::FindPos(double x, int from) const
{
    int lo = std::max(m_nStartIndex, from);
    int hi = m_nSize - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const double value = m_pData[mid];
        if (value == x)
            return mid;
        if (value < x)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// Also needs ascending order. Between two elements it picks the upper one, not the closer: in {10,
// 20, 30}, 12 gives index 1. An empty series gives 0, so check the size first.
int SOVector::FindNearPos(double x) const
{
    if (m_nSize <= 1)
        return 0;
    if (m_nStartIndex >= m_nSize || x <= m_pData[m_nStartIndex])
        return m_nStartIndex;
    if (x >= m_pData[m_nSize - 1])
        return m_nSize - 1;
    // The first element not below x: an equal one, or else the first greater one.
    const double* first = std::lower_bound(m_pData + m_nStartIndex, m_pData + m_nSize, x);
    return int(first - m_pData);
}

double SOVector::GetFirstNonZeroValue() const
{
    const int index = FindFirstNonZeroIndex(0);
    // A result of 0 means that no element differs from 0.
    return index < 0 ? 0 : m_pData[index];
}

int SOVector::FindFirstNonZeroIndex(int from) const
{
    for (int i = std::max(from, m_nStartIndex); i < m_nSize; ++i) {
        if (m_pData[i] != 0)
            return i;
    }
    return -1;
}

int SOVector::FindPrevNonZeroIndex(int from) const
{
    for (int i = std::min(from, m_nSize - 1); i >= m_nStartIndex && i >= 0; --i) {
        if (m_pData[i] != 0)
            return i;
    }
    return -1;
}
