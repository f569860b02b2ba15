// Data store: construction, copying between stores and storage.
#include "ChartKernel/PacketMemory.h"

#include "series/SeriesAlgorithms.h"

#include <algorithm>
#include <cstring>

// Keeps a series of bars as parallel columns of doubles, one SeriesStorage per data type, under a
// shared bar count (m_nPacketSize) and a shared block capacity (m_nMaxPacketSize). The structure
// type decides which columns a fill, a copy or a growth creates. Copies of a whole store clear the
// destination first, then build the columns, and take over the source's counts and ranges last,
// because clearing resets them. Appending starts with prepareAppend, which makes room and returns
// the position of the next bar. Reads through columnValue give the empty value when the column or
// the index does not exist.
CPacketMemory::CPacketMemory()
{
    InitPacket(1);
}

CPacketMemory::CPacketMemory(int size, int fill)
{
    InitPacket(1);
    // A size below 1 leaves a store without bars or columns. Otherwise the bars count at once:
    // m_nPacketSize equals size before any value is written.
    if (size >= 1)
        AllocPacket(size);
    // Fresh columns already hold the empty value, which is what fill asks for.
    (void)fill;
}

CPacketMemory::CPacketMemory(double)
{
    InitPacket(1);
    m_nMaxPacketSize = 1;
}

CPacketMemory::CPacketMemory(ENPacketDataType type, double value)
{
    InitPacket(1);
    // The range check keeps a value cast to the enum from indexing outside m_pPacket; such a type
    // simply creates no column.
    if (type >= 0 && type < PACKET_COLUMN_COUNT) {
        m_pPacket[type].create(1);
        m_pPacket[type].data()[0] = value;
    }
    m_nMaxPacketSize = 1;
}

// A store made or assigned as a copy takes the source's structure and data types, so that
// it holds every column of the source; CopyPacket keeps the destination's own types.
CPacketMemory::CPacketMemory(const CPacketMemory& other)
{
    InitPacket(1);
    // InitPacket(1) has just set the defaults, so both types are taken after it, and before
    // CopyPacket, which picks the columns to create by the structure type.
    m_ePacketStructType = other.m_ePacketStructType;
    m_ePacketDataType = other.m_ePacketDataType;
    CopyPacket(other);
}

CPacketMemory::~CPacketMemory() = default;

CPacketMemory& CPacketMemory::operator=(const CPacketMemory& other)
{
    if (&other == this)
        return *this;
    // The types are taken even from a source without bars: CopyPacket then only clears this store
    // and returns 0, which leaves it empty but with the source's structure.
    m_ePacketStructType = other.m_ePacketStructType;
    m_ePacketDataType = other.m_ePacketDataType;
    CopyPacket(other);
    return *this;
}

// ---- helpers ----

double CPacketMemory::columnValue(int type, int index) const
{
    // The bar count and the column's own room are checked separately, since they can differ: in a
    // store of 10 bars, index 8 of a column with room for 8 gives the empty value. Callers also
    // rely on the negative check when they pass m_nPacketSize - 1 for an empty store.
    if (!hasColumn(type) || index < 0 || index >= m_nPacketSize || index >= m_pPacket[type].allocated())
        return CHART_EMPTY_VALUE;
    return m_pPacket[type].data()[index];
}

template <typename SourceColumn>
void CPacketMemory::copyStructColumnsFrom(const CPacketMemory& source, SourceColumn sourceColumn)
{
    const int size = source.m_nPacketSize;
    // SetPacketSize can raise the bar count without moving the block capacity, so the larger of
    // the two is used: capacity 100 with 120 bars makes columns of 120.
    const int count = std::max(source.m_nMaxPacketSize, size);
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        if (!StructHasColumn(m_ePacketStructType, c))
            continue;
        const int from = sourceColumn(c);
        // A column that the source lacks is still created, so that the structure is complete after
        // the copy. Source columns outside this store's structure are left behind.
        if (source.hasColumn(from))
            m_pPacket[c].copyFrom(source.m_pPacket[from], size, count);
        else
            m_pPacket[c].create(count);
    }
}

void CPacketMemory::createStructColumns(int count)
{
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        // The count is raised to the bar count, so that every bar has a slot: a count of 5 in a
        // store of 8 bars creates 8.
        if (StructHasColumn(m_ePacketStructType, c))
            m_pPacket[c].create(std::max(count, m_nPacketSize));
    }
}

void CPacketMemory::reserveColumns(int count)
{
    count = std::max(count, m_nPacketSize);
    // Called for every appended bar: the structure's columns are looked up once, and a column
    // with room is passed over without a call.
    const unsigned structColumns = StructColumns(m_ePacketStructType);
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        SeriesStorage& column = m_pPacket[c];
        // A column that exists grows even if the structure does not include it; a missing one is
        // made only if its bit is set in structColumns, bit 3 for c = 3.
        if (column.exists() ? count > column.allocated() : ((structColumns >> c) & 1u) != 0)
            column.reserve(count);
    }
}

int CPacketMemory::prepareAppend()
{
    const int position = m_nPacketSize;
    // Inside the capacity the boundary check has nothing to do (its first rule).
    if (!(position + 1 < m_nMaxPacketSize && position > 0) && CheckPacketBoundary(position + 1) == 0)
        ReAllocPacket(m_nMaxPacketSize, 1);
    // Needed even when the boundary check was skipped: block capacity and column room are tracked
    // apart, and a column may be shorter than m_nMaxPacketSize.
    reserveColumns(position + 1);
    return position;
}

void CPacketMemory::clearPastSize(int oldSize)
{
    if (m_nPacketSize < 0)
        return;
    // Up to the old size itself: a value written there ahead for the next bar goes too.
    for (auto& storage : m_pPacket) {
        // Only a shrink empties anything. Going from 10 bars to 7 clears slots 7 to 10, that is
        // min(11, allocated) - 7 = 4 values when the column has room for 11.
        if (storage.exists() && oldSize > m_nPacketSize)
            series::fillEmpty(storage.data(), m_nPacketSize,
                              std::min(oldSize + 1, storage.allocated()) - m_nPacketSize);
    }
}

// InitPacket and ClearPacket both call this when they release the columns, so that extremes found
// in the old values do not outlive them. An index of -1 matches no bar.
void CPacketMemory::resetExtremesCache()
{
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        m_nMaxPacketIndex[c] = m_nMinPacketIndex[c] = -1;
        m_nMaxPacketIndexEx[c] = m_nMinPacketIndexEx[c] = -1;
        m_dMaxPacketValue[c] = m_dMaxPacketValueEx[c] = CHART_NO_MAXIMUM;
        m_dMinPacketValue[c] = m_dMinPacketValueEx[c] = CHART_EMPTY_VALUE;
    }
}

void CPacketMemory::copyMembersFrom(const CPacketMemory& source)
{
    // The structure type, the data type, m_nVShiftIndex and m_nRealPacketSize are not taken over.
    // The bar count becomes the source's, so the columns must already have that many slots.
    m_nShiftXSize = source.m_nShiftXSize;
    m_nValidStartIndex = source.m_nValidStartIndex;
    m_nValidEndIndex = source.m_nValidEndIndex;
    m_nStartIndex = source.m_nStartIndex;
    m_nEndIndex = source.m_nEndIndex;
    std::copy_n(source.m_nMaxPacketIndex, PACKET_COLUMN_COUNT, m_nMaxPacketIndex);
    std::copy_n(source.m_nMinPacketIndex, PACKET_COLUMN_COUNT, m_nMinPacketIndex);
    std::copy_n(source.m_nMaxPacketIndexEx, PACKET_COLUMN_COUNT, m_nMaxPacketIndexEx);
    std::copy_n(source.m_nMinPacketIndexEx, PACKET_COLUMN_COUNT, m_nMinPacketIndexEx);
    std::copy_n(source.m_dMaxPacketValue, PACKET_COLUMN_COUNT, m_dMaxPacketValue);
    std::copy_n(source.m_dMinPacketValue, PACKET_COLUMN_COUNT, m_dMinPacketValue);
    std::copy_n(source.m_dMaxPacketValueEx, PACKET_COLUMN_COUNT, m_dMaxPacketValueEx);
    std::copy_n(source.m_dMinPacketValueEx, PACKET_COLUMN_COUNT, m_dMinPacketValueEx);
    m_nBlockCount = source.m_nBlockCount;
    m_nMaxPacketSize = source.m_nMaxPacketSize;
    m_nPacketSize = source.m_nPacketSize;
}

// ---- copying ----

int CPacketMemory::CopyPacket(const CPacketMemory& source)
{
    return CopyPacket(&source);
}

int CPacketMemory::CopyPacket(const CPacketMemory* source)
{
    // Must return before ClearPacket, which would release the very columns that are to be read.
    if (source == this)
        return m_nPacketSize >= 1 ? 1 : 0;
    ClearPacket();
    // By now the destination is cleared, so a null or empty source returns 0 and leaves this store
    // without bars.
    if (!source || source->m_nPacketSize < 1)
        return 0;
    copyStructColumnsFrom(*source, [](int c) { return c; });
    copyMembersFrom(*source);
    return 1;
}

int CPacketMemory::CopyPacket(const CPacketMemory* source, int from, int to)
{
    if (source == this) {
        // The range is read from a temporary full copy, because ClearPacket would drop the bars
        // first. FillPacket and AccumPacket treat themselves as source in the same way.
        const CPacketMemory whole(*this);
        return CopyPacket(&whole, from, to);
    }
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    if (!series::copyRangeAccepted(from, to, source->m_nStartIndex, source->m_nEndIndex, source->m_nPacketSize))
        return 0;
    // With from 3 and to 7 accepted on a 20-bar source, count is 5: source bars 3 to 7 land in
    // slots 0 to 4 and m_nEndIndex becomes 4, in columns allocated for all 20.
    const int count = to - from + 1;
    AllocPacket(source->m_nPacketSize);
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        if (!hasColumn(c) || !source->hasColumn(c))
            continue;
        for (int p = 0; p < count; ++p)
            m_pPacket[c].data()[p] = source->columnValue(c, from + p);
    }
    m_nShiftXSize = source->m_nShiftXSize;
    m_nValidStartIndex = source->m_nValidStartIndex;
    m_nValidEndIndex = source->m_nValidEndIndex;
    m_nStartIndex = 0;
    m_nEndIndex = count - 1;
    // Must be set before clearPastSize, which empties from the new bar count up to the old size
    // passed to it.
    m_nPacketSize = count;
    clearPastSize(source->m_nPacketSize);
    return 1;
}

int CPacketMemory::FillPacket(const CPacketMemory* source, ENPacketDataType type)
{
    if (source == this) {
        const CPacketMemory whole(*this);
        return FillPacket(&whole, type);
    }
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    // The price columns of this store (close, or open to close) all take the source's
    // column type; the others take the source's same column.
    const bool onlyClose = m_ePacketStructType <= PST_DATETIME_CLOSE_VOLUME;
    // If the source has no column of the requested type, the price columns are created without
    // being copied into.
    copyStructColumnsFrom(*source, [&](int c) {
        const bool price = c == PDT_CLOSE || (!onlyClose && c >= PDT_OPEN && c <= PDT_CLOSE);
        return price ? static_cast<int>(type) : c;
    });
    copyMembersFrom(*source);
    return 1;
}

int CPacketMemory::AddPacket(const CPacketMemory& source)
{
    return AddPacket(&source);
}

int CPacketMemory::AddPacket(const CPacketMemory* source)
{
    if (!source || source->m_nPacketSize < 1)
        return 0;
    const int count = source->m_nPacketSize; // the source may be this store
    // The loop runs to the count taken beforehand; tested against the live size, a store added to
    // itself would chase its own growing end.
    for (int k = 0; k < count; ++k)
        AddBasic(source->GetBasic(k));
    return 1;
}

int CPacketMemory::InsertPacket(const CPacketMemory& source, int position)
{
    return InsertPacket(&source, position);
}

int CPacketMemory::InsertPacket(const CPacketMemory* source, int position)
{
    if (position < 0)
        return AddPacket(source);
    // A position equal to the bar count is accepted and puts the bars at the end; one beyond it
    // would leave a gap and is refused with 0.
    if (!source || source->m_nPacketSize < 1 || position > m_nPacketSize)
        return 0;
    if (source == this) {
        // Inserting moves bars that are still to be read, so the store is inserted into itself
        // from a copy.
        const CPacketMemory copy(*this);
        return InsertPacket(&copy, position);
    }
    // The source bars keep their order in front of the bar that stood at position.
    for (int k = 0; k < source->m_nPacketSize; ++k)
        InsertBasic(position + k, source->GetBasic(k), 0);
    return 1;
}

int CPacketMemory::AccumPacket(const CPacketMemory* source)
{
    if (source == this) {
        const CPacketMemory copy(*this);
        return AccumPacket(&copy);
    }
    ClearPacket();
    if (!source || source->m_nPacketSize < 1)
        return 0;
    createStructColumns(std::max(source->m_nMaxPacketSize, source->m_nPacketSize));
    const int last = series::scanEnd(source->m_nEndIndex, source->m_nPacketSize);
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        if (!hasColumn(c) || !source->hasColumn(c))
            continue;
        double sum = 0;
        for (int p = 0; p <= last; ++p) {
            // The sum is stored before the bar's own value is added, so a slot holds the total of
            // the bars before it: 2, empty, 3, 4 becomes 0, 2, 2, 5. An empty value adds nothing,
            // yet its slot still gets the running sum.
            m_pPacket[c].data()[p] = sum;
            const double value = source->columnValue(c, p);
            if (!IsEmptyValue(value))
                sum += value;
        }
    }
    copyMembersFrom(*source);
    return 1;
}

int CPacketMemory::ClonePacket(ENPacketDataType to, ENPacketDataType from)
{
    if (!hasColumn(to) || !hasColumn(from))
        return 0;
    // memcpy does not allow overlapping blocks, so cloning a column onto itself copies nothing and
    // still returns 1.
    if (to != from && m_nPacketSize > 0)
        std::memcpy(column(to), column(from), static_cast<size_t>(m_nPacketSize) * sizeof(double));
    return 1;
}

int CPacketMemory::CopyValues(ENPacketDataType type, const double* values, int from, int to)
{
    if (m_nPacketSize < 1 || !hasColumn(type) || !values || from < 0 || from >= m_nPacketSize)
        return -1;
    // The end is exclusive and a negative one means all bars: with 10 bars, from 4 and to 7 write
    // bars 4 to 6 and return 7. Since values is indexed by bar, it must reach up to end even when
    // from is not 0.
    const int end = to < 0 ? m_nPacketSize : std::min(to, m_nPacketSize);
    for (int p = from; p < end; ++p)
        column(type)[p] = values[p];
    return end;
}

// ---- storage ----

void CPacketMemory::InitPacket(int resetStructType)
{
    m_nVShiftIndex = -1;
    // Only an argument of 1 resets the structure type, while the data type goes back to PDT_CLOSE
    // in either case.
    if (resetStructType == 1)
        m_ePacketStructType = PST_CLOSE;
    for (auto& storage : m_pPacket)
        storage.release();
    m_dEmptyValue = CHART_EMPTY_VALUE;
    m_ePacketDataType = PDT_CLOSE;
    m_nShiftXSize = 0;
    m_nValidStartIndex = -1;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
    m_nBlockCount = 0;
    m_nMaxPacketSize = 0;
    m_nPacketSize = 0;
    m_nRealPacketSize = 0;
    resetExtremesCache();
}

void CPacketMemory::AllocPacket(int size)
{
    ClearPacket();
    if (size <= 0)
        return;
    // ClearPacket has just zeroed the counts, so the size is set after it and before the columns
    // are created, which uses both the bar count and the new capacity.
    m_nPacketSize = size;
    series::blocksForSize(size, m_nBlockCount, m_nMaxPacketSize);
    AllocPacketMemory(0);
}

void CPacketMemory::AllocPacketMemory(int count)
{
    createStructColumns(count < 1 ? m_nMaxPacketSize : count);
}

void CPacketMemory::AllocPacketFirst()
{
    for (auto& storage : m_pPacket)
        storage.release();
    m_nBlockCount = 0;
    m_nMaxPacketSize = 0;
    m_nPacketSize = 0;
    // The counts are zeroed before this call, because createStructColumns raises its argument to
    // m_nPacketSize and would otherwise allocate for the old bars.
    createStructColumns(0);
    m_nRealPacketSize = 0;
    m_nValidStartIndex = -1;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
}

int CPacketMemory::CheckPacketBoundary(int count)
{
    // This can move m_nBlockCount and m_nMaxPacketSize but touches no column, so callers answer a
    // result of 0 with ReAllocPacket to bring the columns up to the new capacity.
    return series::checkBoundary(count, m_nPacketSize, m_nBlockCount, m_nMaxPacketSize);
}

int CPacketMemory::CheckPacketBoundary()
{
    return CheckPacketBoundary(m_nPacketSize);
}

int CPacketMemory::CheckBoundaryRange(int index) const
{
    return index >= 0 && index < m_nPacketSize ? 1 : 0;
}

void CPacketMemory::ReAllocPacket(int count, int keep)
{
    if (count < 1) {
        ClearPacket();
        return;
    }
    if (count == m_nPacketSize)
        return;
    if (keep != 0 && m_nPacketSize > 0) {
        // The keeping branch grows nothing for a structure type outside PST_CLOSE to PST_ALL.
        if (m_ePacketStructType < PST_CLOSE || m_ePacketStructType > PST_ALL)
            return;
        reserveColumns(count);
        return;
    }
    // Remade for count values whose content is not defined: the structure type's columns
    // keep what they hold, so that a bar being filled column by column (non-growing
    // appends) survives the first growth of an empty store.
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        if (!StructHasColumn(m_ePacketStructType, c))
            m_pPacket[c].release();
    }
    reserveColumns(count);
}

void CPacketMemory::ClearPacket()
{
    // A store without bars may still hold columns (after AllocPacketFirst or after its
    // bars were removed): they are released too, and the growth state starts again.
    for (auto& storage : m_pPacket)
        storage.release();
    resetExtremesCache();
    m_nValidStartIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = -1;
    m_nRealPacketSize = 0;
    m_nBlockCount = 0;
    m_nMaxPacketSize = 0;
    m_nPacketSize = 0;
    m_nVShiftIndex = -1;
}

// Frees the columns only; the bar count, ranges and capacity stay, unlike in ClearPacket.
void CPacketMemory::DeletePacket()
{
    for (auto& storage : m_pPacket)
        storage.release();
}

void CPacketMemory::ResetPacket(ENPacketStructType type)
{
    // Set first, because AllocPacketFirst chooses the columns to create by this type.
    m_ePacketStructType = type;
    if (m_nPacketSize > 0)
        ClearPacket();
    AllocPacketFirst();
}

void CPacketMemory::SetPacketSize(int value)
{
    // Existing columns get room for the new count, but missing ones are not created and
    // m_nMaxPacketSize does not move, so the bar count may exceed the capacity afterwards.
    m_nPacketSize = value;
    for (auto& storage : m_pPacket) {
        if (storage.exists() && value > storage.allocated())
            storage.reserve(value);
    }
}

// Hands out the column's own memory; fetch the pointer again after a call that may grow or release
// columns.
double* CPacketMemory::GetPacket(ENPacketDataType type)
{
    return column(type);
}

const double* CPacketMemory::GetPacket(ENPacketDataType type) const
{
    return column(type);
}

double* CPacketMemory::GetPacket(ENPacketIndustryType type)
{
    return column(type);
}

double* CPacketMemory::GetPacket(ENPacketOptionType type)
{
    return column(type);
}
