// Data store: operations on one column, following the series rules.
#include "ChartKernel/PacketMemory.h"

#include "series/SeriesAlgorithms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

// Appends, removes, shifts, updates and searches values one column at a time, while the bar count
// and the start and end indexes belong to the whole store. A column append has two halves:
// prepareColumnAppend makes room and returns the slot, then finishColumnAppend moves the end index
// and, if grow is 1, the bar count. A bar with several columns is therefore written with another
// grow value first and counted with the last column. AddValues reaches the same sizes in bulk by
// working out the growth beforehand. Updates and single reads check column and index, and report
// failure through 0, -1 or the empty value.
int CPacketMemory::columnLastAvailIndex(int type) const
{
    // After a non-growing append the end index equals the bar count, one past the last counted
    // bar, so this gives -1 until the bar in progress is counted.
    if (!hasColumn(type) || m_nPacketSize < 1 || m_nEndIndex >= m_nPacketSize || m_nStartIndex < 0)
        return -1;
    return series::lastAvailIndex(column(type), m_nStartIndex, m_nEndIndex);
}

int CPacketMemory::prepareColumnAppend(int type, int grow)
{
    if (!StructHasColumn(m_ePacketStructType, type))
        return -1;
    const int position = m_nPacketSize;
    // The block capacity is checked only for an append that adds a bar or for a column that does
    // not exist yet; another write into the bar in progress needs just its slot, which
    // reserveColumns provides.
    if (grow == 1 || !hasColumn(type)) {
        if (CheckPacketBoundary(position + 1) == 0)
            ReAllocPacket(m_nMaxPacketSize, 1);
    }
    reserveColumns(position + 1);
    return position;
}

void CPacketMemory::finishColumnAppend(int position, int grow)
{
    // With 5 bars the value went to slot 5. If grow is 1 the count becomes 6; otherwise it stays
    // 5, and the next column written lands in the same slot 5.
    m_nEndIndex = position;
    if (grow == 1)
        m_nPacketSize = position + 1;
}

// ---- appending ----

int CPacketMemory::Add(ENPacketDataType type, double value, int grow)
{
    const int position = prepareColumnAppend(type, grow);
    // A position of -1 means the structure has no such column: nothing is written and the
    // unchanged bar count is returned.
    if (position < 0)
        return m_nPacketSize;
    columnForOne(type, position)[position] = value;
    finishColumnAppend(position, grow);
    return m_nPacketSize;
}

int CPacketMemory::appendsWithoutGrowth() const
{
    // The boundary check has nothing to do inside the capacity (past the first bar), and the
    // columns' reservation nothing while every column of the structure has room.
    const int position = m_nPacketSize;
    if (position <= 0)
        return 0;
    // Stops one short of the capacity, as prepareAppend does. With capacity 100 and 90 bars the
    // room is 9, and a column allocated for 95 cuts it to 5.
    int room = m_nMaxPacketSize - 1 - position;
    const unsigned structColumns = StructColumns(m_ePacketStructType);
    for (int c = 0; c < PACKET_COLUMN_COUNT && room > 0; ++c) {
        const SeriesStorage& storage = m_pPacket[c];
        // A column that the structure needs but that is missing has to be created first, so no
        // append can go without growth.
        if (storage.exists())
            room = std::min(room, storage.allocated() - position);
        else if ((structColumns >> c) & 1u)
            room = 0;
    }
    return std::max(room, 0);
}

void CPacketMemory::growForAppends(int count)
{
    // Add's growth (inside ReAllocPacket's keeping branch) replayed on the sizes alone: the
    // blocks' capacity at every boundary and each column's room, doubled as reserve doubles it.
    if (m_nPacketSize <= 0 || count <= 0 || m_ePacketStructType < PST_CLOSE || m_ePacketStructType > PST_ALL)
        return;
    const unsigned structColumns = StructColumns(m_ePacketStructType);
    std::array<int, PACKET_COLUMN_COUNT> room{};
    std::array<bool, PACKET_COLUMN_COUNT> exists{};
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        exists[size_t(c)] = m_pPacket[c].exists();
        room[size_t(c)] = m_pPacket[c].allocated();
    }
    const auto reserveAll = [&](int wanted) {
        wanted = std::max(wanted, m_nPacketSize);
        for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
            const size_t i = size_t(c);
            if (exists[i] ? wanted > room[i] : ((structColumns >> c) & 1u) != 0) {
                // A missing column starts at exactly the wanted size and an existing one grows by
                // Grown's step, the same split between create and growth that reserveColumns
                // leaves to the storage.
                room[i] = exists[i] ? SeriesStorage::Grown(room[i], wanted) : std::max(wanted, 0);
                exists[i] = true;
            }
        }
    };
    int blocks = m_nBlockCount, capacity = m_nMaxPacketSize;
    // Widened before the addition, so that the bar count plus a large count cannot overflow an
    // int.
    const long long end = m_nPacketSize + (long long)count;
    for (long long position = m_nPacketSize; position < end;) {
        // The first test is the reverse of prepareAppend's shortcut, so the boundary check runs
        // just at the positions where an append would run it.
        if (position + 1 >= capacity && series::checkBoundary(int(position + 1), int(position), blocks, capacity) == 0)
            reserveAll(capacity);
        reserveAll(int(position + 1));
        // Nothing grows before the next bar that reaches the capacity or a column's room.
        long long next = capacity - 1LL;
        for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
            if (exists[size_t(c)])
                next = std::min<long long>(next, room[size_t(c)]);
        }
        // With 50 bars, capacity 100 and columns with room for 80, next is min(99, 80) = 80, so
        // positions 51 to 79 are skipped. The max with position + 1 keeps the loop advancing when
        // next is not ahead.
        position = std::max(position + 1, next);
    }
    // The real columns are touched only here, each at most once and with its final room, however
    // many steps the replay took.
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c) {
        SeriesStorage& column = m_pPacket[c];
        const size_t i = size_t(c);
        if (!column.exists() && exists[i])
            column.create(room[i]);
        else if (column.exists() && room[i] > column.allocated())
            column.growTo(room[i]);
    }
    // Only the growth state is stored. The bar count stays, since AddValues raises it as it writes
    // the values.
    m_nBlockCount = blocks;
    m_nMaxPacketSize = capacity;
}

int CPacketMemory::AddValues(ENPacketDataType type, const double* values, int count)
{
    if (!StructHasColumn(m_ePacketStructType, type))
        return m_nPacketSize;
    bool grown = false;
    for (int k = 0; k < count;) {
        const int room = std::min(appendsWithoutGrowth(), count - k);
        // The grown flag keeps the loop finite: if the room is still short after the planned
        // growth, the values go on through the branches below instead of asking for the same
        // growth again.
        if (room < count - k && !grown && m_nPacketSize > 0) {
            // Grown once to what the appends one by one leave, not copied at every doubling.
            growForAppends(count - k);
            grown = true;
            continue;
        }
        if (room <= 0) {
            // An empty store reports no room, so its first value goes through Add, which creates
            // the columns; bulk copying can start with the second.
            Add(type, values[k++], 1);
            continue;
        }
        std::copy_n(values + k, room, column(type) + m_nPacketSize);
        m_nPacketSize += room;
        // Leaves the same state as finishColumnAppend after the last value of the run: the end
        // index on the last bar and the count one above it.
        m_nEndIndex = m_nPacketSize - 1;
        k += room;
    }
    return m_nPacketSize;
}

int CPacketMemory::AddLast(ENPacketDataType type, int grow)
{
    // On an empty store the index is -1, so columnValue supplies the empty value and that is what
    // gets appended.
    return Add(type, columnValue(type, m_nPacketSize - 1), grow);
}

int CPacketMemory::AddSameLast(ENPacketDataType type, int grow)
{
    return Add(type, columnValue(type, m_nPacketSize - 1), grow);
}

int CPacketMemory::AddLastAvail(ENPacketDataType type, double value, int grow)
{
    const int lastAvail = columnLastAvailIndex(type);
    const int end = std::max(series::scanEnd(m_nEndIndex, m_nPacketSize), -1);
    const int position = prepareColumnAppend(type, grow);
    if (position < 0)
        return m_nPacketSize;
    // Fetched only after prepareColumnAppend, because growth can move the column to other memory
    // or create it in the first place.
    double* v = column(type);
    // The slot may hold a value left by an earlier non-growing append, so it is emptied before the
    // new value is placed.
    v[position] = CHART_EMPTY_VALUE;
    series::writeAfterLastAvail(v, lastAvail, end, value);
    finishColumnAppend(position, grow);
    return m_nPacketSize;
}

int CPacketMemory::AddReverse(ENPacketDataType type, double value, int position, int grow)
{
    if (!StructHasColumn(m_ePacketStructType, type) || position < 1)
        return m_nPacketSize;
    if (m_nMaxPacketSize < position || !hasColumn(type)) {
        if (CheckPacketBoundary(position) == 0)
            ReAllocPacket(m_nMaxPacketSize, 1);
    }
    // Makes room both for the slot and for the bar that grow may add: with 5 bars, position 9
    // reserves 9 and position 2 reserves 6.
    reserveColumns(std::max(position, m_nPacketSize + 1));
    // The position counts from 1, so position 4 writes slot 3. If grow is 1 the bar count rises by
    // one wherever the value went; otherwise the end index is set to the written slot.
    columnForOne(type, position - 1)[position - 1] = value;
    if (grow == 1) {
        m_nEndIndex = m_nPacketSize;
        ++m_nPacketSize;
    } else {
        m_nEndIndex = position - 1;
    }
    return m_nPacketSize;
}

int CPacketMemory::AccumAdd(ENPacketDataType type, double value, int grow)
{
    // Room first: the next bar's position may lie beyond the storage. The value adds to
    // what a non-growing write put there for the bar in progress; no value counts as 0.
    const int position = prepareColumnAppend(type, grow);
    if (position < 0)
        return m_nPacketSize;
    double& slot = columnForOne(type, position)[position];
    // Starting from an empty slot, adding 5 with grow 0 and then 3 with grow 1 leaves 5 and then
    // 8, and only the second call counts the bar.
    slot = (IsEmptyValue(slot) ? 0.0 : slot) + value;
    finishColumnAppend(position, grow);
    return m_nPacketSize;
}

int CPacketMemory::Insert(ENPacketDataType type, int position, double value, int grow)
{
    if (position < 0)
        return m_nPacketSize;
    // A position at or past the end becomes a plain append, so no gap can arise between the last
    // bar and the new value.
    if (position >= m_nPacketSize)
        return Add(type, value, grow);
    const int size = m_nPacketSize;
    if (prepareColumnAppend(type, grow) < 0)
        return m_nPacketSize;
    double* v = column(type);
    // The blocks overlap, hence memmove. With 5 bars and position 2, bars 2 to 4 move to slots 3
    // to 5; slot 5 is the one prepareColumnAppend reserved.
    std::memmove(v + position + 1, v + position, static_cast<size_t>(size - position) * sizeof(double));
    v[position] = value;
    m_nEndIndex = position;
    if (grow == 1) {
        m_nPacketSize = size + 1;
        // m_nVShiftIndex names a bar, so it moves up with the bars at or after the insertion. A
        // value of -1 is never reached, as position is at least 0 here.
        if (m_nVShiftIndex >= position)
            ++m_nVShiftIndex;
    }
    return m_nPacketSize;
}

int CPacketMemory::AddShiftSameLast(ENPacketDataType type, int grow)
{
    if (!StructHasColumn(m_ePacketStructType, type))
        return m_nPacketSize;
    if (m_nPacketSize < 1 || !hasColumn(type))
        return -1;
    // Read before the append is prepared, while m_nPacketSize - 1 is still the last counted bar.
    const double last = columnValue(type, m_nPacketSize - 1);
    const int position = prepareColumnAppend(type, grow);
    double* v = column(type);
    v[position] = last;
    // Slot position keeps its copy while the rest moves down by one: 1, 2, 3 first becomes 1, 2,
    // 3, 3 and then 2, 3, 3, 3. With grow other than 1 the count stays at 3, which leaves 2, 3, 3.
    std::memmove(v, v + 1, static_cast<size_t>(position) * sizeof(double));
    finishColumnAppend(position, grow);
    return m_nPacketSize;
}

// ---- removing, trimming, shifting ----

int CPacketMemory::Remove(ENPacketDataType type, int index, int shrink)
{
    return Remove(type, index, 1, shrink);
}

int CPacketMemory::Remove(ENPacketDataType type, int index, int count, int shrink)
{
    if (!hasColumn(type) || index < 0 || index >= m_nPacketSize || count < 1)
        return 0;
    const int size = m_nPacketSize;
    // Cut to the bars that are left: index 8 and count 5 in a store of 10 remove 2.
    count = std::min(count, size - index);
    const int moved = series::removeBlock(column(type), size, index, count);
    // The bar count is shared, so a shrink also takes the last bars away from the other columns,
    // and clearPastSize empties the freed slots in each existing column. Without it only this
    // column's values move.
    if (shrink == 1) {
        m_nPacketSize = size - count;
        clearPastSize(size);
    }
    return moved;
}

int CPacketMemory::RemoveLeft(ENPacketDataType type, int count, int shrink)
{
    return Remove(type, 0, count, shrink);
}

int CPacketMemory::RemoveRight(ENPacketDataType type, int count, int shrink)
{
    if (count < 1)
        return 0;
    // Clipped before the start is worked out; a count above the bar count would give a negative
    // index, which Remove refuses.
    count = std::min(count, m_nPacketSize);
    return Remove(type, m_nPacketSize - count, count, shrink);
}

int CPacketMemory::Replace(ENPacketDataType type, double from, double to)
{
    if (!hasColumn(type) || m_nPacketSize < 1 || from == to)
        return 0;
    // Matches by exact equality, so a computed value that differs in its last digit stays. It
    // covers all bars and not just those between the start and end indexes.
    std::replace(column(type), column(type) + m_nPacketSize, from, to);
    return 1;
}

void CPacketMemory::Fill(ENPacketDataType type, double value)
{
    if (hasColumn(type) && m_nPacketSize > 0)
        std::fill_n(column(type), m_nPacketSize, value);
}

int CPacketMemory::Trim(ENPacketDataType type, int from, int to, double value, int shrink)
{
    if (!hasColumn(type) || from < 0 || to >= m_nPacketSize)
        return 0;
    const int size = m_nPacketSize;
    const int dropped = series::dropEqual(column(type), size, from, to, value);
    // Any nonzero value shrinks here, while Remove shrinks only for exactly 1.
    if (shrink != 0) {
        m_nPacketSize = size - dropped;
        clearPastSize(size);
    }
    // The ranges start anew with or without a shrink, and the end index is taken from the bar
    // count as it stands after the step above.
    m_nValidStartIndex = 0;
    m_nValidEndIndex = -1;
    m_nStartIndex = 0;
    m_nEndIndex = m_nPacketSize - 1;
    return 1;
}

int CPacketMemory::TrimLeft(ENPacketDataType type, int count, double value, int shrink)
{
    if (count < 1 || !hasColumn(type))
        return 0;
    // The count is not clipped as in RemoveRight: with 10 bars a count of 12 gives to = 11, and
    // Trim refuses with 0. In TrimRight the same count gives from = -2 and the same result.
    return Trim(type, 0, count - 1, value, shrink);
}

int CPacketMemory::TrimRight(ENPacketDataType type, int count, double value, int shrink)
{
    if (count < 1 || !hasColumn(type))
        return 0;
    return Trim(type, m_nPacketSize - count, m_nPacketSize - 1, value, shrink);
}

int CPacketMemory::Swap(ENPacketDataType type, int i, int j)
{
    if (!hasColumn(type) || !CheckBoundaryRange(i) || !CheckBoundaryRange(j))
        return 0;
    std::swap(columnForOne(type, i)[i], columnForOne(type, j)[j]);
    return 1;
}

void CPacketMemory::Shift(ENPacketDataType type, int mode, int count)
{
    // Works inside the existing bars, so neither the bar count nor the column's room changes.
    if (hasColumn(type) && m_nPacketSize > 0 && count >= 1)
        series::shiftInside(column(type), m_nPacketSize, mode, count);
}

// ---- updating ----

int CPacketMemory::Update(int index, ENPacketDataType type, double value)
{
    if (!hasColumn(type) || !CheckBoundaryRange(index))
        return 0;
    columnForOne(type, index)[index] = value;
    return 1;
}

int CPacketMemory::Update(ENPacketDataType type, double value)
{
    // An empty store gives index -1, which CheckBoundaryRange rejects, so the result is 0 and
    // nothing is written.
    return Update(m_nPacketSize - 1, type, value);
}

int CPacketMemory::UpdateAdd(ENPacketDataType type, int index, double value)
{
    if (!hasColumn(type) || !CheckBoundaryRange(index))
        return 0;
    columnForOne(type, index)[index] += value;
    return 1;
}

int CPacketMemory::UpdateAdd(ENPacketDataType type, double value)
{
    return UpdateAdd(type, m_nPacketSize - 1, value);
}

int CPacketMemory::UpdateAll(ENPacketDataType type, double value)
{
    if (!hasColumn(type) || m_nPacketSize < 1)
        return 0;
    Fill(type, value);
    return 1;
}

int CPacketMemory::UpdateLastAvail(ENPacketDataType type, double value)
{
    const int index = columnLastAvailIndex(type);
    if (index < 0)
        return 0;
    columnForOne(type, index)[index] = value;
    return 1;
}

int CPacketMemory::UpdatePrev(ENPacketDataType type, double value)
{
    return Update(m_nPacketSize - 2, type, value);
}

double CPacketMemory::UpdateSum(ENPacketDataType type, double value, int position)
{
    // A negative position stands for the last bar. On an empty store it is still -1 afterwards,
    // and the range check below returns the empty value.
    if (position < 0)
        position = m_nPacketSize - 1;
    if (!hasColumn(type) || !CheckBoundaryRange(position))
        return CHART_EMPTY_VALUE;
    // Returns the new total and not a success flag: 5 in the slot and a value of 2 give 7.
    return columnForOne(type, position)[position] += value;
}

double CPacketMemory::UpdatePrevSum(ENPacketDataType type, double value)
{
    const int position = m_nPacketSize - 2;
    if (!hasColumn(type) || !CheckBoundaryRange(position))
        return CHART_EMPTY_VALUE;
    return columnForOne(type, position)[position] += value;
}

int CPacketMemory::SetValue(ENPacketDataType type, int index, double value)
{
    return Update(index, type, value);
}

int CPacketMemory::SetLastValue(ENPacketDataType type, double value)
{
    return Update(m_nPacketSize - 1, type, value);
}

int CPacketMemory::SetLastPrevValue(ENPacketDataType type, double value)
{
    return Update(m_nPacketSize - 2, type, value);
}

int CPacketMemory::SetLastFromIndexValue(ENPacketDataType type, double value, int fromEnd)
{
    // Counts from 1 at the end: with 10 bars, 1 is bar 9 and 10 is bar 0. Anything outside 1 to 10
    // returns 0.
    if (fromEnd < 1 || fromEnd > m_nPacketSize)
        return 0;
    return Update(m_nPacketSize - fromEnd, type, value);
}

int CPacketMemory::AddShift(ENPacketDataType type, double value, int mode)
{
    if (!hasColumn(type) || m_nPacketSize < 1)
        return -1;
    // The value enters within the existing bars, so the bar count returned is the same as before
    // the call.
    series::shiftAppend(column(type), m_nPacketSize, value, mode);
    return m_nPacketSize;
}

void CPacketMemory::AddShiftLastAvail(ENPacketDataType type, double value, int mode)
{
    const int lastAvail = columnLastAvailIndex(type);
    // Without an available value there is no place to append after, and the column stays as it is.
    if (lastAvail >= 0)
        series::shiftAppendAfterAvail(column(type), m_nPacketSize, lastAvail, value, mode);
}

void CPacketMemory::VShift(ENPacketDataType type, double delta)
{
    if (delta == 0 || !hasColumn(type))
        return;
    double* v = column(type);
    for (int p = 0; p < m_nPacketSize; ++p)
        v[p] += delta;
    // Shifting the whole column records bar 0, while the single-bar forms record their own index;
    // ClearPacket sets it back to -1.
    m_nVShiftIndex = 0;
}

void CPacketMemory::VShift(int index, ENPacketDataType type, double delta)
{
    if (delta == 0 || !hasColumn(type) || !CheckBoundaryRange(index))
        return;
    columnForOne(type, index)[index] += delta;
    m_nVShiftIndex = index;
}

void CPacketMemory::VShiftRatio(int index, ENPacketDataType type, double ratio)
{
    // A ratio of 0 counts as no ratio given: the value is kept instead of being wiped to 0, and
    // m_nVShiftIndex does not move.
    if (ratio == 0 || !hasColumn(type) || !CheckBoundaryRange(index))
        return;
    // A missing value stays missing: multiplying the empty marker would make it a number.
    double& value = columnForOne(type, index)[index];
    if (!IsEmptyValue(value))
        value *= ratio;
    m_nVShiftIndex = index;
}

int CPacketMemory::ReversePacket(ENPacketDataType type)
{
    if (!hasColumn(type))
        return 0;
    // Only the stretch from scanStart to scanEnd is passed for reversal. A column without bars has
    // nothing to reverse and still returns 1.
    if (m_nPacketSize > 0)
        series::reverseRange(column(type), m_nPacketSize, series::scanStart(m_nStartIndex),
                             series::scanEnd(m_nEndIndex, m_nPacketSize));
    return 1;
}

// ---- reading ----

double CPacketMemory::GetValue(ENPacketDataType type, int index) const
{
    return columnValue(type, index);
}

double CPacketMemory::GetValue(ENPacketIndustryType type, int index) const
{
    return columnValue(type, index);
}

double CPacketMemory::GetValue(ENPacketOptionType type, int index) const
{
    return columnValue(type, index);
}

double CPacketMemory::GetFirstValue(ENPacketDataType type) const
{
    return columnValue(type, 0);
}

double CPacketMemory::GetLastValue(ENPacketDataType type) const
{
    // On an empty store the index is -1 and columnValue answers with the empty value; the readers
    // of earlier bars depend on the same check when there are too few bars.
    return columnValue(type, m_nPacketSize - 1);
}

double CPacketMemory::GetLastPrevValue(ENPacketDataType type) const
{
    return columnValue(type, m_nPacketSize - 2);
}

double CPacketMemory::GetLastPrePrevValue(ENPacketDataType type) const
{
    return columnValue(type, m_nPacketSize - 3);
}

double CPacketMemory::GetLastFromIndexValue(ENPacketDataType type, int fromEnd) const
{
    if (fromEnd < 1 || fromEnd > m_nPacketSize)
        return CHART_EMPTY_VALUE;
    return columnValue(type, m_nPacketSize - fromEnd);
}

double CPacketMemory::GetReverseValue(ENPacketDataType type, int fromEnd) const
{
    // Counts from 0 here, unlike GetLastFromIndexValue, which counts from 1: with 10 bars, 0 gives
    // bar 9 in this method and 1 gives bar 9 in that one.
    if (fromEnd < 0 || fromEnd >= m_nPacketSize)
        return CHART_EMPTY_VALUE;
    return columnValue(type, m_nPacketSize - 1 - fromEnd);
}

int CPacketMemory::GetFirstAvailIndex(ENPacketDataType type) const
{
    if (!hasColumn(type) || m_nPacketSize < 1)
        return -1;
    // The stored range goes through scanStart and scanEnd, whereas columnLastAvailIndex returns -1
    // outright when the end index lies past the bars.
    return series::firstAvailIndex(column(type), series::scanStart(m_nStartIndex),
                                   series::scanEnd(m_nEndIndex, m_nPacketSize));
}

int CPacketMemory::GetLastAvailIndex(ENPacketDataType type) const
{
    return columnLastAvailIndex(type);
}

double CPacketMemory::GetFirstAvailValue(ENPacketDataType type) const
{
    int index = -1;
    return GetFirstAvailValue(type, index);
}

double CPacketMemory::GetFirstAvailValue(ENPacketDataType type, int& index) const
{
    // The index is set before the read, so when nothing is found the caller gets -1 together with
    // the empty value.
    index = GetFirstAvailIndex(type);
    return columnValue(type, index);
}

double CPacketMemory::GetFirstAvailValue(ENPacketDataType type, int from, int to, int& index) const
{
    // The requested range is cut to the bars: -3 to 50 in a store of 10 searches 0 to 9. The
    // stored start and end indexes play no part in this overload.
    index = hasColumn(type) && m_nPacketSize > 0
                ? series::firstAvailIndex(column(type), std::max(from, 0), std::min(to, m_nPacketSize - 1))
                : -1;
    return columnValue(type, index);
}

double CPacketMemory::GetLastAvailValue(ENPacketDataType type) const
{
    int index = -1;
    return GetLastAvailValue(type, index);
}

double CPacketMemory::GetLastAvailValue(ENPacketDataType type, int& index) const
{
    index = columnLastAvailIndex(type);
    return columnValue(type, index);
}

double CPacketMemory::GetLastAvailValue(ENPacketDataType type, int from, int to, int& index) const
{
    index = hasColumn(type) && m_nPacketSize > 0
                ? series::lastAvailIndex(column(type), std::max(from, 0), std::min(to, m_nPacketSize - 1))
                : -1;
    return columnValue(type, index);
}

int CPacketMemory::FindIndexBetweenValues(ENPacketDataType type, double low, double high) const
{
    // An empty bound is no level to search for, so it is refused instead of being compared with
    // the values. The search itself is given the bar count as its limit, not m_nEndIndex.
    if (!hasColumn(type) || m_nPacketSize < 1 || IsEmptyValue(low) || IsEmptyValue(high))
        return -1;
    return series::findBetween(column(type), series::scanStart(m_nStartIndex), m_nPacketSize, low, high);
}

int CPacketMemory::FindIndexClosestValues(ENPacketDataType type, double value) const
{
    if (!hasColumn(type) || m_nPacketSize < 1 || IsEmptyValue(value))
        return -1;
    return series::findClosest(column(type), series::scanStart(m_nStartIndex), m_nPacketSize, value);
}

int CPacketMemory::FindIndexOverValue(ENPacketDataType type, double value) const
{
    if (!hasColumn(type) || m_nPacketSize < 1 || IsEmptyValue(value))
        return -1;
    return series::findOver(column(type), series::scanStart(m_nStartIndex), m_nPacketSize, value);
}

int CPacketMemory::FindIndexsBetweenValues(ENPacketDataType type, double first, double second, int& firstIndex,
                                           int& secondIndex) const
{
    // Returns before the search, so firstIndex and secondIndex keep whatever the caller had in
    // them.
    if (!hasColumn(type) || m_nPacketSize < 1)
        return 0;
    return series::findPair(column(type), series::scanStart(m_nStartIndex), m_nPacketSize, first, second,
                            firstIndex, secondIndex)
               ? 1
               : 0;
}

int CPacketMemory::FindValuePos(ENPacketDataType type, double value, int direction) const
{
    if (!hasColumn(type) || m_nPacketSize < 1)
        return -1;
    return series::findValuePos(column(type), m_nPacketSize, value, direction);
}

int CPacketMemory::GetPacketIndex(ENPacketDataType type, double value, int direction) const
{
    if (!hasColumn(type) || m_nPacketSize < 1)
        return -1;
    const double* v = column(type);
    const int size = m_nPacketSize;
    if (direction == 1) {
        for (int p = 0; p < size; ++p) {
            // Takes an exact match or the first bar that rises past the value: for 1, 3, 5 and
            // value 4 it is index 2, since 5 is above and 3 below. Bar 0 is enough on its own if
            // it is already above the value; if all bars lie below, the result is -1.
            if (v[p] == value || (v[p] > value && (p == 0 || v[p - 1] < value)))
                return p;
        }
        return -1;
    }
    for (int p = size - 1; p >= 0; --p) {
        // The last bar has no right neighbour, so the empty value takes its place in the
        // comparison.
        const double next = p == size - 1 ? CHART_EMPTY_VALUE : v[p + 1];
        // From the end it looks for the bar above the value whose right neighbour is below it: for
        // 5, 3, 1 and value 2 it is index 1. Bar 0 has the last word and is accepted when it is
        // above the value, whatever follows it.
        if (v[p] == value || (v[p] > value && value > next) || (p == 0 && v[p] > value))
            return p;
    }
    return -1;
}

int CPacketMemory::GetPacketSize(ENPacketDataType type) const
{
    // Tells a missing column, -1, from an existing one without bars, 0.
    return hasColumn(type) ? m_nPacketSize : -1;
}

double& CPacketMemory::operator[](int index)
{
    // Reads the column chosen by m_ePacketDataType, and bars before m_nStartIndex count as
    // outside, although GetValue would return them.
    if (hasColumn(m_ePacketDataType) && index >= 0 && index >= m_nStartIndex && index < m_nPacketSize)
        return column(m_ePacketDataType)[index];
    // A caller may write through the returned reference; the next access finds it empty again.
    m_dEmptyValue = CHART_EMPTY_VALUE;
    return m_dEmptyValue;
}

const double& CPacketMemory::operator[](int index) const
{
    if (hasColumn(m_ePacketDataType) && index >= 0 && index >= m_nStartIndex && index < m_nPacketSize)
        return column(m_ePacketDataType)[index];
    // This overload does not reset m_dEmptyValue, which a caller may have overwritten through the
    // other one, so it returns a separate constant.
    return series::kReadOnlyEmpty;
}
