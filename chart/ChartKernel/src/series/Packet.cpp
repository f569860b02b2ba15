/*
 * Holds a series of doubles in growable storage, with a length, a capacity and start and end
 * indices kept beside it. Appending goes through growForAppend, which makes room before a value is
 * written and only then lets the length rise. Copying and assigning clear the target first, then
 * take over the storage and its bookkeeping together. Reads outside the series yield
 * CHART_EMPTY_VALUE instead of failing, and the searches for available values stay between the
 * start index and the clamped end index.
 */
#include "ChartKernel/Packet.h"

#include "series/SeriesAlgorithms.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

namespace {

// The capacity noted for a cleared series, although no storage stands behind it yet.
constexpr int kBlockValues = 1024;

} // namespace

CPacket::CPacket() = default;

CPacket::CPacket(int size, int fill)
{
    if (size >= 1)
        AllocPacket(size);
    // Any nonzero fill writes CHART_EMPTY_VALUE, not the number passed. With a size below 1 there
    // is nothing to fill.
    if (fill != 0)
        Fill(CHART_EMPTY_VALUE);
}

CPacket::CPacket(double value)
{
    m_pPacket.create(1);
    m_pPacket.data()[0] = value;
    m_nPacketSize = 1;
    m_nMaxPacketSize = 1;
}

CPacket::CPacket(const CPacket& other)
{
    CopyPacket(other);
}

CPacket::CPacket(CPacket&& other) noexcept
{
    *this = std::move(other);
}

CPacket::~CPacket() = default;

CPacket& CPacket::operator=(const CPacket& other)
{
    CopyPacket(other);
    return *this;
}

// A source without values leaves this series cleared and is itself left alone. Otherwise the
// storage changes owner and the source ends up empty.
CPacket& CPacket::operator=(CPacket&& other) noexcept
{
    if (&other == this)
        return *this;
    ClearPacket();
    if (other.m_nPacketSize < 1)
        return *this;
    m_pPacket = std::move(other.m_pPacket);
    // The bookkeeping must be taken before other is cleared, since ClearPacket resets the same
    // fields.
    copyMembersFrom(other);
    other.ClearPacket();
    return *this;
}

CPacket& CPacket::operator=(const double& value)
{
    const double kept = value; // value may refer into this series
    ClearPacket();
    m_pPacket.create(1);
    m_pPacket.data()[0] = kept;
    m_nPacketSize = 1;
    m_nMaxPacketSize = 1;
    m_nBlockCount = 0;
    return *this;
}

int CPacket::CopyPacket(const CPacket& source)
{
    return CopyPacket(&source);
}

int CPacket::CopyPacket(const CPacket* source)
{
    // Copying a series onto itself must stop here, because ClearPacket below would drop the very
    // values to be copied.
    if (source == this)
        return m_nPacketSize >= 1 ? 1 : 0;
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    // The copy takes over the source's capacity too, so it can go on growing as the source would;
    // the capacity asked for is never below the length.
    m_pPacket.copyFrom(source->m_pPacket, source->m_nPacketSize,
                       std::max(source->m_nMaxPacketSize, source->m_nPacketSize));
    copyMembersFrom(*source);
    return 1;
}

int CPacket::CopyPacket(const CPacket* source, int from, int to)
{
    if (source == this) {
        // The range is taken from a full copy, since clearing this series would otherwise destroy
        // its source.
        const CPacket whole(*this);
        return CopyPacket(&whole, from, to);
    }
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    if (!series::copyRangeAccepted(from, to, source->m_nStartIndex, source->m_nEndIndex, source->m_nPacketSize))
        return 0;
    const int count = to - from + 1;
    // Room is made for the whole source and the length is cut to count below. Taking 3 to 5 of a
    // series of 10 allocates for 10, fills positions 0 to 2 and ends with length 3.
    AllocPacket(source->m_nPacketSize);
    for (int p = 0; p < count; ++p)
        values()[p] = source->GetValue(from + p);
    m_nShiftXSize = source->m_nShiftXSize;
    m_nValidStartIndex = source->m_nValidStartIndex;
    m_nValidEndIndex = source->m_nValidEndIndex;
    m_nDayChangeSize = source->m_nDayChangeSize;
    m_bTurnUpDnReal = source->m_bTurnUpDnReal;
    m_nStartIndex = 0;
    m_nEndIndex = count - 1;
    m_nPacketSize = count;
    return 1;
}

// The old storage is released before source is read, so source must lie outside this series.
CPacket& CPacket::Copy(const double* source, int count)
{
    ClearPacket();
    if (count < 1 || !source)
        return *this;
    m_pPacket.create(count);
    std::memcpy(values(), source, static_cast<size_t>(count) * sizeof(double));
    m_nValidStartIndex = 0;
    m_nValidEndIndex = count - 1;
    m_nStartIndex = 0;
    m_nEndIndex = count - 1;
    m_nPacketSize = count;
    m_nMaxPacketSize = count;
    m_nBlockCount = 0;
    return *this;
}

// Copies the bookkeeping only; the caller must have put storage in place that holds at least the
// source's length. m_nRealPacketSize is not among the fields, so after a ClearPacket it stays 0.
void CPacket::copyMembersFrom(const CPacket& source)
{
    m_nShiftXSize = source.m_nShiftXSize;
    m_nValidStartIndex = source.m_nValidStartIndex;
    m_nValidEndIndex = source.m_nValidEndIndex;
    m_nStartIndex = source.m_nStartIndex;
    m_nEndIndex = source.m_nEndIndex;
    m_nDayChangeSize = source.m_nDayChangeSize;
    m_bTurnUpDnReal = source.m_bTurnUpDnReal;
    m_nBlockCount = source.m_nBlockCount;
    m_nMaxPacketSize = source.m_nMaxPacketSize;
    m_nPacketSize = source.m_nPacketSize;
    m_nMaxPacketIndex = source.m_nMaxPacketIndex;
    m_nMinPacketIndex = source.m_nMinPacketIndex;
    m_dMaxPacketValue = source.m_dMaxPacketValue;
    m_dMinPacketValue = source.m_dMinPacketValue;
}

// ---- storage ----

void CPacket::InitPacket()
{
    // Unlike ClearPacket, this also zeroes the shift size and leaves a capacity of 0 instead of
    // one block.
    m_pPacket.release();
    m_nShiftXSize = 0;
    m_dEmptyValue = CHART_EMPTY_VALUE;
    m_nValidStartIndex = -1;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
    m_nDayChangeSize = 0;
    m_bTurnUpDnReal = 0;
    m_nBlockCount = 0;
    m_nMaxPacketSize = 0;
    m_nPacketSize = 0;
    m_nRealPacketSize = 0;
    resetExtremesCache();
}

void CPacket::resetExtremesCache()
{
    m_nMaxPacketIndex = -1;
    m_nMinPacketIndex = -1;
    m_dMaxPacketValue = CHART_NO_MAXIMUM;
    m_dMinPacketValue = CHART_EMPTY_VALUE;
}

// Sets the length to size and drops the old values. When the length already equals size nothing
// happens at all, so the old values remain and callers can't rely on fresh contents.
void CPacket::AllocPacket(int size)
{
    if (size == m_nPacketSize)
        return;
    ClearPacket();
    if (size <= 0)
        return;
    // The length is set before the memory is made, as AllocPacketMemory uses it as the lower
    // limit.
    m_nPacketSize = size;
    series::blocksForSize(size, m_nBlockCount, m_nMaxPacketSize);
    AllocPacketMemory(0);
}

// A count below 1 means the current capacity; in either case the storage covers at least the
// length.
void CPacket::AllocPacketMemory(int count)
{
    m_pPacket.create(std::max(count < 1 ? m_nMaxPacketSize : count, m_nPacketSize));
}

void CPacket::AllocPacketFirst()
{
    m_nBlockCount = 0;
    m_nMaxPacketSize = 0;
    m_pPacket.create(0);
    m_nPacketSize = 0;
    m_nRealPacketSize = 0;
    m_nValidStartIndex = -1;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
    m_nDayChangeSize = 0;
    m_bTurnUpDnReal = 0;
}

// growForAppend takes a result of 0 as the sign that the storage must be re-made at
// m_nMaxPacketSize.
int CPacket::CheckPacketBoundary(int count)
{
    return series::checkBoundary(count, m_nPacketSize, m_nBlockCount, m_nMaxPacketSize);
}

int CPacket::CheckPacketBoundary()
{
    return CheckPacketBoundary(m_nPacketSize);
}

int CPacket::CheckBoundaryRange(int index) const
{
    return index >= 0 && index < m_nPacketSize ? 1 : 0;
}

// With keep set and values present only the storage grows and the length stays. Otherwise the
// values are dropped and the length becomes count, which a caller such as growForAppend has to
// undo.
void CPacket::ReAllocPacket(int count, int keep)
{
    if (count == m_nPacketSize)
        return;
    if (count < 1) {
        ClearPacket();
        return;
    }
    if (keep != 0 && hasValues()) {
        ensureStorage(count);
        return;
    }
    AllocPacket(count);
}

void CPacket::ensureStorage(int count)
{
    m_pPacket.reserve(std::max(count, m_nPacketSize));
}

// Makes room for extra more values without changing the length. The storage may move, so callers
// fetch values() only after this call; a pointer taken earlier could point to released memory.
void CPacket::growForAppend(int extra)
{
    // The comparison with the capacity is strict: at capacity 1024, adding one value to 1022
    // returns at once, while adding one to 1023 goes on to the boundary test.
    const int size = m_nPacketSize;
    // The common case: the first rule of the growth test, with the storage at hand.
    if (size > 0 && size + extra < m_nMaxPacketSize && size + extra <= m_pPacket.allocated())
        return;
    if (CheckPacketBoundary(size + extra) == 0)
        ReAllocPacket(m_nMaxPacketSize, 1);
    // An empty series is re-made with the capacity as its size; the append sets the size.
    m_nPacketSize = size;
    // Covers the cases where the capacity is large enough on paper but less storage is allocated,
    // as in a series just cleared.
    ensureStorage(size + extra);
}

void CPacket::ClearPacket()
{
    m_pPacket.release();
    resetExtremesCache();
    m_nValidStartIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
    m_nDayChangeSize = 0;
    m_bTurnUpDnReal = 0;
    m_nRealPacketSize = 0;
    m_nBlockCount = 0;
    m_nMaxPacketSize = kBlockValues;
    m_nPacketSize = 0;
}

// Releases the storage but leaves the length and indices. That is why element access tests
// exists() as well as the index range.
void CPacket::DeletePacket()
{
    m_pPacket.release();
}

void CPacket::ResetPacket()
{
    if (hasValues())
        ClearPacket();
    AllocPacketFirst();
}

// Changes the length alone: the indices stay, and positions gained are not filled. Storage is
// enlarged only where some exists.
void CPacket::SetPacketSize(int value)
{
    m_nPacketSize = value;
    if (m_pPacket.exists() && value > m_pPacket.allocated())
        m_pPacket.reserve(value);
}

int CPacket::clampedEndIndex() const
{
    return series::scanEnd(m_nEndIndex, m_nPacketSize);
}

// Empties the positions a shrink leaves behind, and one more if allocated. Going from 5 to 3
// values clears positions 3, 4 and 5. AccumAdd adds to whatever lies just past the end, so a
// leftover value there would enter its sum.
void CPacket::clearPastSize(int oldSize)
{
    if (m_pPacket.exists() && m_nPacketSize >= 0 && oldSize > m_nPacketSize)
        series::fillEmpty(values(), m_nPacketSize, std::min(oldSize + 1, m_pPacket.allocated()) - m_nPacketSize);
}

// ---- appending ----

int CPacket::Add(double value)
{
    const int position = m_nPacketSize;
    growForAppend();
    values()[position] = value;
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
    return m_nPacketSize;
}

// On an empty series GetLastValue gives the empty value, so one empty position is appended.
void CPacket::AddLast()
{
    Add(GetLastValue());
}

int CPacket::AddSameLast()
{
    return Add(GetLastValue());
}

int CPacket::AddLastAvail(double value)
{
    const int position = m_nPacketSize;
    // Both limits are taken before the growth and the new position, so they describe the series as
    // it was; with no available value lastAvail is -1.
    const int lastAvail = GetLastAvailIndex();
    const int end = std::max(clampedEndIndex(), -1);
    growForAppend();
    double* v = values();
    // The new position is emptied before the helper writes, so it holds no leftover if the value
    // lands elsewhere.
    v[position] = CHART_EMPTY_VALUE;
    series::writeAfterLastAvail(v, lastAvail, end, value);
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
    return m_nPacketSize;
}

void CPacket::AccumAdd(double value)
{
    // Room first: the position just past the series may lie beyond the storage. It adds to
    // what a caller wrote there ahead; a position holding no value counts as 0.
    const int position = m_nPacketSize;
    growForAppend();
    double& slot = values()[position];
    // With 5 written ahead at this position, adding 3 stores 8; with the empty value there it
    // stores 3.
    slot = (IsEmptyValue(slot) ? 0.0 : slot) + value;
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
}

int CPacket::AddRealPacketSize()
{
    return ++m_nRealPacketSize;
}

// ---- shift-appending ----

int CPacket::AddShift(double value, int mode)
{
    if (!hasValues())
        return -1;
    series::shiftAppend(values(), m_nPacketSize, value, mode);
    return m_nPacketSize;
}

void CPacket::AddShiftLast(int mode)
{
    if (hasValues())
        AddShift(GetLastValue(), mode);
}

int CPacket::AddShiftSameLast()
{
    if (!hasValues())
        return -1;
    Add(GetLastValue());
    std::memmove(values(), values() + 1, static_cast<size_t>(m_nPacketSize - 1) * sizeof(double));
    return m_nPacketSize;
}

void CPacket::AddShiftLastAvail(double value, int mode)
{
    if (!hasValues())
        return;
    // Without an available value there is no place to append after, and the series stays
    // unchanged.
    const int lastAvail = GetLastAvailIndex();
    if (lastAvail < 0)
        return;
    series::shiftAppendAfterAvail(values(), m_nPacketSize, lastAvail, value, mode);
}

// ---- inserting and removing ----

int CPacket::Insert(int index, double value)
{
    if (index < 0 || index > m_nPacketSize)
        return 0;
    // Inserting at the end is an append; an empty series accepts index 0 this way.
    if (index == m_nPacketSize) {
        Add(value);
        return 1;
    }
    const int size = m_nPacketSize;
    growForAppend();
    double* v = values();
    // The tail overlaps its new place, hence memmove. Inserting at 1 into 1, 2, 3 moves two values
    // and frees position 1.
    std::memmove(v + index + 1, v + index, static_cast<size_t>(size - index) * sizeof(double));
    v[index] = value;
    m_nPacketSize = size + 1;
    m_nEndIndex = size;
    return 1;
}

// The second argument here is shrink, not a count; one value is removed.
int CPacket::Remove(int index, int shrink)
{
    return Remove(index, 1, shrink);
}

int CPacket::Remove(int index, int count, int shrink)
{
    if (!hasValues() || index < 0 || index >= m_nPacketSize || count < 1)
        return 0;
    const int size = m_nPacketSize;
    // A count reaching past the end is cut: from index 8 of 10 values, a count of 5 removes 2.
    count = std::min(count, size - index);
    const int moved = series::removeBlock(values(), size, index, count);
    // Only the value 1 shortens the series, while Trim shortens for any nonzero shrink. Otherwise
    // the length stays as it was.
    if (shrink == 1) {
        m_nPacketSize = size - count;
        clearPastSize(size);
    }
    return moved;
}

int CPacket::RemoveLeft(int count, int shrink)
{
    return Remove(0, count, shrink);
}

int CPacket::RemoveRight(int count, int shrink)
{
    if (count < 1)
        return 0;
    // Asking for more than the series holds removes all of it, whereas TrimRight refuses such a
    // count.
    count = std::min(count, m_nPacketSize);
    return Remove(m_nPacketSize - count, count, shrink);
}

// ---- updating ----

int CPacket::Update(int index, double value)
{
    if (!m_pPacket.exists() || CheckBoundaryRange(index) == 0)
        return 0;
    values()[index] = value;
    return 1;
}

int CPacket::SetValue(int index, double value)
{
    return Update(index, value);
}

int CPacket::Update(double value)
{
    return Update(m_nPacketSize - 1, value);
}

int CPacket::SetLastValue(double value)
{
    return Update(m_nPacketSize - 1, value);
}

int CPacket::UpdatePrev(double value)
{
    // A series with fewer than two values gives a negative index, which Update rejects with 0.
    return Update(m_nPacketSize - 2, value);
}

int CPacket::SetLastPrevValue(double value)
{
    return Update(m_nPacketSize - 2, value);
}

int CPacket::UpdateAdd(int index, double value)
{
    if (!m_pPacket.exists() || CheckBoundaryRange(index) == 0)
        return 0;
    values()[index] += value;
    return 1;
}

int CPacket::UpdateAdd(double value)
{
    return UpdateAdd(m_nPacketSize - 1, value);
}

int CPacket::UpdateSum(double value, int index)
{
    if (!hasValues())
        return 0;
    // A negative index stands for the last value.
    return UpdateAdd(index >= 0 ? index : m_nPacketSize - 1, value);
}

int CPacket::UpdateLastAvail(double value)
{
    const int index = GetLastAvailIndex();
    if (index < 0)
        return 0;
    values()[index] = value;
    return 1;
}

int CPacket::UpdateAll(double value)
{
    if (!hasValues())
        return 0;
    Fill(value);
    return 1;
}

void CPacket::Fill(double value)
{
    if (hasValues())
        std::fill_n(values(), m_nPacketSize, value);
}

int CPacket::Replace(double from, double to)
{
    // Equal values to swap count as nothing done and return 0; otherwise the result is 1, even if
    // no element matched.
    if (!hasValues() || from == to)
        return 0;
    std::replace(values(), values() + m_nPacketSize, from, to);
    return 1;
}

void CPacket::VShift(double delta)
{
    if (delta == 0 || !hasValues())
        return;
    double* v = values();
    for (int p = 0; p < m_nPacketSize; ++p)
        v[p] += delta;
}

int CPacket::Swap(int i, int j)
{
    if (!m_pPacket.exists() || CheckBoundaryRange(i) == 0 || CheckBoundaryRange(j) == 0)
        return 0;
    std::swap(values()[i], values()[j]);
    return 1;
}

// ---- trimming and shifting ----

int CPacket::Trim(int from, int to, double value, int shrink)
{
    if (from < 0 || to >= m_nPacketSize || !m_pPacket.exists())
        return 0;
    const int size = m_nPacketSize;
    const int dropped = series::dropEqual(values(), size, from, to, value);
    if (shrink != 0) {
        m_nPacketSize = size - dropped;
        clearPastSize(size);
    }
    // The indices are reset whether or not the series shrank: the whole length becomes the range
    // in use, and the valid range becomes empty.
    m_nValidStartIndex = 0;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = m_nPacketSize - 1;
    return 1;
}

int CPacket::TrimLeft(int count, double value, int shrink)
{
    if (count < 1 || !m_pPacket.exists())
        return 0;
    return Trim(0, count - 1, value, shrink);
}

int CPacket::TrimRight(int count, double value, int shrink)
{
    if (count < 1 || !m_pPacket.exists())
        return 0;
    // A count above the length makes the first position negative, so Trim returns 0 and changes
    // nothing.
    return Trim(m_nPacketSize - count, m_nPacketSize - 1, value, shrink);
}

// Mode 1 moves the values within the present length. Mode 0 lengthens the series: 1, 2, 3 shifted
// by 2 has length 5, with the values at positions 2 to 4 and start index 2. Other modes do
// nothing.
void CPacket::Shift(int mode, int count)
{
    if (!hasValues() || count <= 0)
        return;
    if (mode == 1) {
        series::shiftInside(values(), m_nPacketSize, 1, count);
        return;
    }
    if (mode != 0)
        return;
    const int oldSize = m_nPacketSize;
    // Refuses a shift whose new length would overflow int.
    if (count > INT_MAX - oldSize)
        return;
    // Start index and storage are saved first, because ReAllocPacket clears both on its way to the
    // new length.
    const int oldStart = m_nStartIndex;
    const SeriesStorage old = std::move(m_pPacket);
    ReAllocPacket(oldSize + count, 0);
    double* v = values();
    for (int p = series::scanStart(oldStart); p < oldSize; ++p)
        v[p + count] = old.data()[p];
    m_nStartIndex = static_cast<int>(std::min<long long>(static_cast<long long>(oldStart) + count, INT_MAX));
    m_nShiftXSize = count;
}

// ---- element access ----

double& CPacket::operator[](int index)
{
    // Positions below the start index read as empty here, while GetValue returns what is stored
    // there. The separate test against 0 is needed in case the start index is negative.
    if (m_pPacket.exists() && index >= 0 && index >= m_nStartIndex && index < m_nPacketSize)
        return values()[index];
    // A caller may write through the returned reference; the next access finds it empty again.
    m_dEmptyValue = CHART_EMPTY_VALUE;
    return m_dEmptyValue;
}

const double& CPacket::operator[](int index) const
{
    if (m_pPacket.exists() && index >= 0 && index >= m_nStartIndex && index < m_nPacketSize)
        return values()[index];
    // The const form hands out a shared constant, so reading changes no member.
    return series::kReadOnlyEmpty;
}

double CPacket::GetValue(int index) const
{
    if (!m_pPacket.exists() || index < 0 || index >= m_nPacketSize)
        return CHART_EMPTY_VALUE;
    return values()[index];
}

double CPacket::GetFirstValue() const
{
    return GetValue(0);
}

double CPacket::GetLastValue() const
{
    return GetValue(m_nPacketSize - 1);
}

double CPacket::GetLastPrevValue() const
{
    return GetValue(m_nPacketSize - 2);
}

double CPacket::GetLastPrePrevValue() const
{
    return GetValue(m_nPacketSize - 3);
}

// Counts from 1: in a series of 5, 1 reads position 4. GetReverseValue counts from 0, so there 1
// reads position 3.
double CPacket::GetLastFromIndexValue(int fromEnd) const
{
    if (fromEnd < 1 || fromEnd > m_nPacketSize)
        return CHART_EMPTY_VALUE;
    return GetValue(m_nPacketSize - fromEnd);
}

double CPacket::GetReverseValue(int fromEnd) const
{
    if (fromEnd < 0 || fromEnd >= m_nPacketSize)
        return CHART_EMPTY_VALUE;
    return GetValue(m_nPacketSize - 1 - fromEnd);
}

int CPacket::GetFirstAvailIndex() const
{
    if (!hasValues())
        return -1;
    // The search keeps to the start index and the clamped end, so values stored outside that range
    // are not found.
    return series::firstAvailIndex(values(), series::scanStart(m_nStartIndex), clampedEndIndex());
}

int CPacket::GetLastAvailIndex() const
{
    if (!hasValues())
        return -1;
    return series::lastAvailIndex(values(), series::scanStart(m_nStartIndex), clampedEndIndex());
}

double CPacket::GetFirstAvailValue() const
{
    int index = -1;
    return GetFirstAvailValue(index);
}

double CPacket::GetFirstAvailValue(int& index) const
{
    index = GetFirstAvailIndex();
    return index < 0 ? CHART_EMPTY_VALUE : values()[index];
}

double CPacket::GetFirstAvailValue(int from, int to, int& index) const
{
    // The caller's range replaces the start and end indices and is only cut to the length; index
    // is -1 when nothing is found.
    index = hasValues() ? series::firstAvailIndex(values(), std::max(from, 0), std::min(to, m_nPacketSize - 1)) : -1;
    return index < 0 ? CHART_EMPTY_VALUE : values()[index];
}

double CPacket::GetLastAvailValue() const
{
    int index = -1;
    return GetLastAvailValue(index);
}

// Reports the position through index as well, which is -1 when the empty value is returned because
// nothing was found.
double CPacket::GetLastAvailValue(int& index) const
{
    index = GetLastAvailIndex();
    return index < 0 ? CHART_EMPTY_VALUE : values()[index];
}

double CPacket::GetLastAvailValue(int from, int to, int& index) const
{
    index = hasValues() ? series::lastAvailIndex(values(), std::max(from, 0), std::min(to, m_nPacketSize - 1)) : -1;
    return index < 0 ? CHART_EMPTY_VALUE : values()[index];
}
