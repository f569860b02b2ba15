// Data store: whole bars (tagPacketCoreData over columns 0 to 6, tagPacketCoreDataExtra
// over columns 0 to 8), each touching only the columns that exist.
#include "ChartKernel/PacketMemory.h"

#include "series/SeriesAlgorithms.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

using Fields = std::array<double, PACKET_COLUMN_COUNT>;
constexpr int kBasic = PACKET_BASIC_COLUMN_COUNT;
constexpr int kExtra = PACKET_COLUMN_COUNT;

// Entries past kBasic stay 0.0 and do not come from the record, so callers pass kBasic along with
// the array to keep those zeros out of the extra columns.
Fields fieldsOf(const tagPacketCoreData& record)
{
    Fields fields{};
    for (int c = 0; c < kBasic; ++c)
        fields[c] = record.field(c);
    return fields;
}

Fields fieldsOf(const tagPacketCoreDataExtra& record)
{
    Fields fields{};
    for (int c = 0; c < kExtra; ++c)
        fields[c] = record.field(c);
    return fields;
}

// The starting values for a read are those of a default-built record, not plain zeros. readRecord
// and readLastAvailRecord overwrite what they find, and a missing column keeps its default in the
// returned record.
Fields defaultBasicFields()
{
    return fieldsOf(tagPacketCoreData());
}

Fields defaultExtraFields()
{
    return fieldsOf(tagPacketCoreDataExtra());
}

tagPacketCoreData basicOf(const Fields& fields)
{
    tagPacketCoreData record;
    for (int c = 0; c < kBasic; ++c)
        record.field(c) = fields[c];
    return record;
}

tagPacketCoreDataExtra extraOf(const Fields& fields)
{
    tagPacketCoreDataExtra record;
    for (int c = 0; c < kExtra; ++c)
        record.field(c) = fields[c];
    return record;
}

} // namespace

// Writes one bar across the columns without changing m_nPacketSize, so the caller must have
// reserved the slot and must adjust the size itself. A column whose pointer comes back null is
// passed over, as is the column numbered skipType.
void CPacketMemory::writeRecord(int index, const double* fields, int count, int skipType)
{
    const int columns = std::min(count, PACKET_COLUMN_COUNT);
    // An append writes past every kept block: no column needs to look.
    if (index >= m_keptBars.load(std::memory_order_relaxed)) {
        for (int c = 0; c < columns; ++c)
            if (double* values = m_pPacket[c].dataPastKept(); values && c != skipType)
                values[index] = fields[c];
        return;
    }
    for (int c = 0; c < columns; ++c)
        if (double* values = m_pPacket[c].dataForOne(index); values && c != skipType)
            values[index] = fields[c];
}

// A refused index or an absent column leaves the caller's array untouched, so the array must be
// filled with defaults beforehand.
void CPacketMemory::readRecord(int index, double* fields, int count) const
{
    if (!CheckBoundaryRange(index))
        return;
    for (int c = 0; c < count; ++c) {
        if (hasColumn(c))
            fields[c] = m_pPacket[c].data()[index];
    }
}

// ---- appending ----

int CPacketMemory::AddBasic(const tagPacketCoreData& record)
{
    // The chart's most frequent write: the fields go straight from the record.
    const double fields[] = {record.dDateTime, record.dOpen,   record.dHigh, record.dLow,
                             record.dClose,    record.dVolume, record.dExtra};
    // writeRecord reads kBasic entries from this array, so a shorter list would be read past its
    // end. The order must also match the column numbers.
    static_assert(std::size(fields) == kBasic);
    // Room has to be made before the write, and the size is raised after it, from the position
    // that prepareAppend returned.
    const int position = prepareAppend();
    writeRecord(position, fields, kBasic);
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
    return m_nPacketSize;
}

// `room` counts the appends that still fit without growth. While it lasts, bars are written
// directly; once it runs out it is asked for again, and AddBasic takes over for a bar that still
// has none. A count of zero or less adds nothing and returns the current size.
int CPacketMemory::AddBasics(const tagPacketCoreData* records, int count)
{
    int room = 0;
    bool grown = false;
    for (int k = 0; k < count; ++k) {
        const tagPacketCoreData& record = records[k];
        if (room <= 0) {
            room = appendsWithoutGrowth();
            // With 24 free places and 1000 bars to come, the storage grows for all 1000 in one
            // step. The `grown` flag limits this to once per call, and an empty store waits until
            // it holds a bar.
            if (room < count - k && !grown && m_nPacketSize > 0) {
                // Grown once to what the appends one by one leave, not copied at every doubling.
                growForAppends(count - k);
                grown = true;
                room = appendsWithoutGrowth();
            }
        }
        // `room` is left at zero or below here, so the next turn asks for it afresh after AddBasic
        // has done its own preparation.
        if (room <= 0) {
            AddBasic(record);
            continue;
        }
        // Inside the room the boundary check and the columns' reservation have nothing to do.
        const double fields[] = {record.dDateTime, record.dOpen,   record.dHigh, record.dLow,
                                 record.dClose,    record.dVolume, record.dExtra};
        const int position = m_nPacketSize;
        writeRecord(position, fields, kBasic);
        m_nEndIndex = position;
        m_nPacketSize = position + 1;
        --room;
    }
    return m_nPacketSize;
}

int CPacketMemory::AddExtra(const tagPacketCoreDataExtra& record)
{
    const Fields fields = fieldsOf(record);
    const int position = prepareAppend();
    writeRecord(position, fields.data(), kExtra);
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
    return m_nPacketSize;
}

int CPacketMemory::AddBasicReverse(const tagPacketCoreData& record, int position)
{
    return addReverseRecord(fieldsOf(record).data(), kBasic, position);
}

int CPacketMemory::AddExtraReverse(const tagPacketCoreDataExtra& record, int position)
{
    return addReverseRecord(fieldsOf(record).data(), kExtra, position);
}

// Writes at position - 1 but raises the size by one wherever that is, which suits filling from the
// back. Starting empty, positions 100, 99 and so on down to 1 write bars 99 to 0, and the size
// reaches 100 with the last call. Until then the range counted by the size does not match the bars
// written. A position below 1 changes nothing.
int CPacketMemory::addReverseRecord(const double* fields, int count, int position)
{
    if (position < 1)
        return m_nPacketSize;
    if (m_nMaxPacketSize < position) {
        if (CheckPacketBoundary(position) == 0)
            ReAllocPacket(m_nMaxPacketSize, 1);
    }
    // Two needs are covered: the slot being written and the size after the increment. Position 100
    // with 3 bars reserves 100, and position 5 with 10 bars reserves 11.
    reserveColumns(std::max(position, m_nPacketSize + 1));
    writeRecord(position - 1, fields, count);
    m_nEndIndex = m_nPacketSize;
    ++m_nPacketSize;
    return m_nPacketSize;
}

void CPacketMemory::AddLastBasic()
{
    addLastRecord(kBasic);
}

void CPacketMemory::AddLastExtra()
{
    addLastRecord(kExtra);
}

// Repeats the previous bar column by column. The first bar of an empty store has nothing to copy
// and gets CHART_EMPTY_VALUE.
void CPacketMemory::addLastRecord(int count)
{
    const int position = prepareAppend();
    for (int c = 0; c < count; ++c) {
        // The read goes through the const data() by way of std::as_const, so the access for
        // writing is asked for just the one new position.
        if (hasColumn(c))
            m_pPacket[c].dataForOne(position)[position] =
                position > 0 ? std::as_const(m_pPacket[c]).data()[position - 1] : CHART_EMPTY_VALUE;
    }
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
}

void CPacketMemory::AddLastAvailBasic(const tagPacketCoreData& record)
{
    addLastAvailRecord(fieldsOf(record).data(), kBasic);
}

void CPacketMemory::AddLastAvailExtra(const tagPacketCoreDataExtra& record)
{
    addLastAvailRecord(fieldsOf(record).data(), kExtra);
}

// Columns may end at different bars, so each one carries its own last available index to
// writeAfterLastAvail.
void CPacketMemory::addLastAvailRecord(const double* fields, int count)
{
    int lastAvail[PACKET_COLUMN_COUNT];
    // Looked up before prepareAppend and before the new slot is filled, so that the indexes and
    // `end` describe the bars as they stood before this append.
    for (int c = 0; c < count; ++c)
        lastAvail[c] = columnLastAvailIndex(c);
    const int end = std::max(series::scanEnd(m_nEndIndex, m_nPacketSize), -1);
    const int position = prepareAppend();
    for (int c = 0; c < count; ++c) {
        if (!hasColumn(c))
            continue;
        double* v = m_pPacket[c].data();
        // Emptied first, so the new bar reads as missing in a column unless the next call puts a
        // value there.
        v[position] = CHART_EMPTY_VALUE;
        series::writeAfterLastAvail(v, lastAvail[c], end, fields[c]);
    }
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
}

int CPacketMemory::AddShiftBasic(const tagPacketCoreData& record, int mode)
{
    return addShiftRecord(fieldsOf(record).data(), kBasic, mode);
}

int CPacketMemory::AddShiftExtra(const tagPacketCoreDataExtra& record, int mode)
{
    return addShiftRecord(fieldsOf(record).data(), kExtra, mode);
}

// The bar count stays the same: shiftAppend works within the existing bars, so no room is prepared
// and the size is returned unchanged. An empty store has nothing to shift.
int CPacketMemory::addShiftRecord(const double* fields, int count, int mode)
{
    if (m_nPacketSize < 1)
        return m_nPacketSize;
    for (int c = 0; c < count; ++c) {
        if (hasColumn(c))
            series::shiftAppend(m_pPacket[c].data(), m_nPacketSize, fields[c], mode);
    }
    return m_nPacketSize;
}

// GetLastBasic returns a record by value, so the last bar is copied out before the columns move
// and the shift cannot overwrite its own source.
void CPacketMemory::AddShiftLastBasic(int mode)
{
    if (m_nPacketSize >= 1)
        AddShiftBasic(GetLastBasic(), mode);
}

void CPacketMemory::AddShiftLastExtra(int mode)
{
    if (m_nPacketSize >= 1)
        AddShiftExtra(GetLastExtra(), mode);
}

void CPacketMemory::AddShiftLastAvailBasic(const tagPacketCoreData& record, int mode)
{
    addShiftLastAvailRecord(fieldsOf(record).data(), kBasic, mode);
}

void CPacketMemory::AddShiftLastAvailExtra(const tagPacketCoreDataExtra& record, int mode)
{
    addShiftLastAvailRecord(fieldsOf(record).data(), kExtra, mode);
}

// The sign of the last available index is the one test made before the column is used. Columns
// with a negative index are left as they are, and the others shift by their own index.
void CPacketMemory::addShiftLastAvailRecord(const double* fields, int count, int mode)
{
    for (int c = 0; c < count; ++c) {
        const int lastAvail = columnLastAvailIndex(c);
        if (lastAvail >= 0)
            series::shiftAppendAfterAvail(m_pPacket[c].data(), m_nPacketSize, lastAvail, fields[c], mode);
    }
}

int CPacketMemory::InsertBasic(int position, const tagPacketCoreData& record, int check)
{
    return insertRecord(position, fieldsOf(record).data(), kBasic, check);
}

int CPacketMemory::InsertExtra(int position, const tagPacketCoreDataExtra& record, int check)
{
    return insertRecord(position, fieldsOf(record).data(), kExtra, check);
}

// Returns 1 when the bar went in and 0 when it was refused, be it for the position or for a
// repeated time. A position equal to the size is allowed and means an append.
int CPacketMemory::insertRecord(int position, const double* fields, int count, int check)
{
    if (position < 0 || position > m_nPacketSize)
        return 0;
    // With check set to 1 the time is compared, by exact equality, with the bar just before the
    // gap. Inserting at 5 looks at bar 4 and not at the bar now at 5.
    if (check == 1 && position > 0 && hasColumn(PDT_DATETIME)
        && columnValue(PDT_DATETIME, position - 1) == fields[PDT_DATETIME])
        return 0;
    if (position == m_nPacketSize) {
        const int appended = prepareAppend();
        writeRecord(appended, fields, count);
        m_nEndIndex = appended;
        m_nPacketSize = appended + 1;
        return 1;
    }
    // prepareAppend runs before any column pointer is taken and provides the one extra slot the
    // move needs.
    const int size = prepareAppend();
    for (int c = 0; c < count; ++c) {
        if (!hasColumn(c))
            continue;
        double* v = m_pPacket[c].data();
        // Source and target overlap, hence memmove and not memcpy. With size 10 and position 4,
        // the six values at 4 to 9 move to 5 to 10, and slot 4 is free for the new one.
        std::memmove(v + position + 1, v + position, static_cast<size_t>(size - position) * sizeof(double));
        v[position] = fields[c];
    }
    m_nPacketSize = size + 1;
    m_nEndIndex = size;
    // Keeps m_nVShiftIndex on the same bar: if it is 5 and a bar goes in at 3, that bar now sits
    // at 6. An insertion behind it leaves it alone.
    if (position <= m_nVShiftIndex)
        ++m_nVShiftIndex;
    return 1;
}

// ---- reading ----

tagPacketCoreData CPacketMemory::GetBasic(int index) const
{
    // An index that readRecord refuses yields the default record, with no other sign of failure.
    Fields fields = defaultBasicFields();
    readRecord(index, fields.data(), kBasic);
    return basicOf(fields);
}

tagPacketCoreDataExtra CPacketMemory::GetExtra(int index) const
{
    Fields fields = defaultExtraFields();
    readRecord(index, fields.data(), kExtra);
    return extraOf(fields);
}

tagPacketCoreData CPacketMemory::GetFirstBasic() const { return GetBasic(0); }
// No size test is made in this group of getters. On a short store the index falls below zero, and
// the range check in readRecord has to deal with it.
tagPacketCoreData CPacketMemory::GetLastBasic() const { return GetBasic(m_nPacketSize - 1); }
tagPacketCoreData CPacketMemory::GetLastPrevBasic() const { return GetBasic(m_nPacketSize - 2); }
tagPacketCoreData CPacketMemory::GetLastPrePrevBasic() const { return GetBasic(m_nPacketSize - 3); }
tagPacketCoreDataExtra CPacketMemory::GetFirstExtra() const { return GetExtra(0); }
tagPacketCoreDataExtra CPacketMemory::GetLastExtra() const { return GetExtra(m_nPacketSize - 1); }
tagPacketCoreDataExtra CPacketMemory::GetLastPrevExtra() const { return GetExtra(m_nPacketSize - 2); }
tagPacketCoreDataExtra CPacketMemory::GetLastPrePrevExtra() const { return GetExtra(m_nPacketSize - 3); }

// Counts from one: with 10 bars, 1 is bar 9 and 10 is bar 0. Anything outside gives a default
// record.
tagPacketCoreData CPacketMemory::GetLastFromIndexBasic(int fromEnd) const
{
    return fromEnd >= 1 && fromEnd <= m_nPacketSize ? GetBasic(m_nPacketSize - fromEnd) : tagPacketCoreData();
}

tagPacketCoreDataExtra CPacketMemory::GetLastFromIndexExtra(int fromEnd) const
{
    return fromEnd >= 1 && fromEnd <= m_nPacketSize ? GetExtra(m_nPacketSize - fromEnd) : tagPacketCoreDataExtra();
}

// Counts from zero, unlike GetLastFromIndexBasic: with 10 bars, 0 is bar 9 and 9 is bar 0.
tagPacketCoreData CPacketMemory::GetReverseBasic(int fromEnd) const
{
    return fromEnd >= 0 && fromEnd < m_nPacketSize ? GetBasic(m_nPacketSize - 1 - fromEnd) : tagPacketCoreData();
}

tagPacketCoreDataExtra CPacketMemory::GetReverseExtra(int fromEnd) const
{
    return fromEnd >= 0 && fromEnd < m_nPacketSize ? GetExtra(m_nPacketSize - 1 - fromEnd)
                                                   : tagPacketCoreDataExtra();
}

// One bar serves the whole record. If column 0 has no available value and column 1 has its last at
// bar 7, columns 1 and up are read at bar 7, even one whose own last value is at bar 9.
// updateLastAvailRecord differs, as it uses a separate index per column.
void CPacketMemory::readLastAvailRecord(double* fields, int count) const
{
    for (int c = 0; c < count; ++c) {
        const int index = columnLastAvailIndex(c);
        if (index < 0)
            continue;
        // The bar at the first column's last available position; earlier fields keep
        // their defaults.
        for (int k = c; k < count; ++k) {
            if (hasColumn(k))
                fields[k] = m_pPacket[k].data()[index];
        }
        return;
    }
}

tagPacketCoreData CPacketMemory::GetLastAvailBasic() const
{
    Fields fields = defaultBasicFields();
    readLastAvailRecord(fields.data(), kBasic);
    return basicOf(fields);
}

tagPacketCoreDataExtra CPacketMemory::GetLastAvailExtra() const
{
    Fields fields = defaultExtraFields();
    readLastAvailRecord(fields.data(), kExtra);
    return extraOf(fields);
}

// ---- updating ----

int CPacketMemory::setRecord(int index, const double* fields, int count, int skipType)
{
    // The check keeps writeRecord inside the existing bars, so an update overwrites and cannot
    // extend the store.
    if (!CheckBoundaryRange(index))
        return 0;
    writeRecord(index, fields, count, skipType);
    return 1;
}

int CPacketMemory::SetBasic(int index, const tagPacketCoreData& record)
{
    return setRecord(index, fieldsOf(record).data(), kBasic);
}

int CPacketMemory::SetExtra(int index, const tagPacketCoreDataExtra& record)
{
    return setRecord(index, fieldsOf(record).data(), kExtra);
}

// A negative index means the last bar. On an empty store that is still -1, which is left to the
// range check in setRecord.
int CPacketMemory::UpdateBasic(int index, const tagPacketCoreData& record)
{
    return SetBasic(index < 0 ? m_nPacketSize - 1 : index, record);
}

int CPacketMemory::UpdateExtra(int index, const tagPacketCoreDataExtra& record)
{
    return SetExtra(index < 0 ? m_nPacketSize - 1 : index, record);
}

int CPacketMemory::UpdateBasic(const tagPacketCoreData& record) { return SetBasic(m_nPacketSize - 1, record); }
int CPacketMemory::UpdateExtra(const tagPacketCoreDataExtra& record) { return SetExtra(m_nPacketSize - 1, record); }
int CPacketMemory::SetLastBasic(const tagPacketCoreData& record) { return SetBasic(m_nPacketSize - 1, record); }
int CPacketMemory::SetLastExtra(const tagPacketCoreDataExtra& record) { return SetExtra(m_nPacketSize - 1, record); }
int CPacketMemory::UpdatePrevBasic(const tagPacketCoreData& record) { return SetBasic(m_nPacketSize - 2, record); }
int CPacketMemory::UpdatePrevExtra(const tagPacketCoreDataExtra& record)
{
    return SetExtra(m_nPacketSize - 2, record);
}
int CPacketMemory::SetLastPrevBasic(const tagPacketCoreData& record) { return SetBasic(m_nPacketSize - 2, record); }
int CPacketMemory::SetLastPrevExtra(const tagPacketCoreDataExtra& record)
{
    return SetExtra(m_nPacketSize - 2, record);
}

// Each column is overwritten at its own last available bar, so one record may land on several
// bars. The result is 1 for any store with bars, even if no column had a value to replace.
int CPacketMemory::updateLastAvailRecord(const double* fields, int count)
{
    if (m_nPacketSize < 1)
        return 0;
    for (int c = 0; c < count; ++c) {
        const int index = columnLastAvailIndex(c);
        if (index >= 0)
            m_pPacket[c].dataForOne(index)[index] = fields[c];
    }
    return 1;
}

int CPacketMemory::UpdateLastAvailBasic(const tagPacketCoreData& record)
{
    return updateLastAvailRecord(fieldsOf(record).data(), kBasic);
}

int CPacketMemory::UpdateLastAvailExtra(const tagPacketCoreDataExtra& record)
{
    return updateLastAvailRecord(fieldsOf(record).data(), kExtra);
}

// Passes `type` on as skipType, so that column keeps its old value while the rest of the bar is
// replaced. A negative index means the last bar.
int CPacketMemory::UpdateBasicExcept(int index, const tagPacketCoreData& record, ENPacketDataType type)
{
    return setRecord(index < 0 ? m_nPacketSize - 1 : index, fieldsOf(record).data(), kBasic, type);
}

// ---- removing and moving ----

int CPacketMemory::removeRecords(int index, int count, int columns)
{
    // A refusal is -1, which callers can tell from the 0 or 1 that says whether bars were moved.
    if (index < 0 || index >= m_nPacketSize || count < 1)
        return -1;
    const int size = m_nPacketSize;
    // Cuts the count to what is there: with 10 bars, index 8 and count 5, two bars go.
    count = std::min(count, size - index);
    int moved = 0;
    for (int c = 0; c < columns; ++c) {
        if (hasColumn(c))
            moved = series::removeBlock(m_pPacket[c].data(), size, index, count);
    }
    // Bars behind the removed block make the result 1, whatever the columns reported. Taking 2 of
    // 10 bars at index 3 leaves 5 behind it.
    if (size - index - count > 0)
        moved = 1;
    m_nPacketSize = size - count;
    // Called after the size has shrunk and given the old size, so both ends of the vacated range
    // are known at that point.
    clearPastSize(size);
    return moved;
}

int CPacketMemory::basicRemovalColumns() const
{
    // A store of every column keeps date and time beside each bar: they move with it.
    return m_ePacketStructType == PST_ALL ? kExtra : kBasic;
}

int CPacketMemory::RemoveBasic(int index)
{
    // The -1 of a refusal is raised to 0, so a refused call and one that moved nothing look the
    // same to the caller.
    return std::max(removeRecords(index < 0 ? m_nPacketSize - 1 : index, 1, basicRemovalColumns()), 0);
}

int CPacketMemory::RemoveExtra(int index)
{
    return std::max(removeRecords(index < 0 ? m_nPacketSize - 1 : index, 1, kExtra), 0);
}

// Returns the number of bars left, unlike the overload for one bar. A 0 means either a refusal or
// that the store is now empty.
int CPacketMemory::RemoveBasic(int index, int count)
{
    return removeRecords(index, count, basicRemovalColumns()) < 0 ? 0 : m_nPacketSize;
}

int CPacketMemory::RemoveExtra(int index, int count)
{
    return removeRecords(index, count, kExtra) < 0 ? 0 : m_nPacketSize;
}

int CPacketMemory::RemoveLeftBasic(int count)
{
    return RemoveBasic(0, count);
}

int CPacketMemory::RemoveLeftExtra(int count)
{
    return RemoveExtra(0, count);
}

int CPacketMemory::RemoveRightBasic(int count)
{
    // Without this cut, asking for 15 of 10 bars would give index -5 and be refused; with it,
    // index 0 and count 10 remove everything. A count of 0 gives an index equal to the size, which
    // removeRecords refuses.
    count = std::min(count, m_nPacketSize);
    return RemoveBasic(m_nPacketSize - count, count);
}

int CPacketMemory::RemoveRightExtra(int count)
{
    count = std::min(count, m_nPacketSize);
    return RemoveExtra(m_nPacketSize - count, count);
}

// Moves values within the existing bars and leaves the size alone. A distance below 1 is ignored,
// so direction comes from `mode` and not from a negative n.
void CPacketMemory::shiftRecords(int mode, int n, int count)
{
    if (m_nPacketSize < 1 || n < 1)
        return;
    for (int c = 0; c < count; ++c) {
        if (hasColumn(c))
            series::shiftInside(m_pPacket[c].data(), m_nPacketSize, mode, n);
    }
}

void CPacketMemory::ShiftBasic(int mode, int count)
{
    shiftRecords(mode, count, kBasic);
}

void CPacketMemory::ShiftExtra(int mode, int count)
{
    shiftRecords(mode, count, kExtra);
}

int CPacketMemory::swapRecords(int i, int j, int count)
{
    // Both indexes are checked before the first exchange, so a refused call leaves no column half
    // swapped.
    if (!CheckBoundaryRange(i) || !CheckBoundaryRange(j))
        return 0;
    for (int c = 0; c < count; ++c) {
        if (hasColumn(c))
            std::swap(m_pPacket[c].data()[i], m_pPacket[c].data()[j]);
    }
    return 1;
}

int CPacketMemory::SwapBasic(int i, int j)
{
    return swapRecords(i, j, kBasic);
}

int CPacketMemory::SwapExtra(int i, int j)
{
    return swapRecords(i, j, kExtra);
}

// Adds one delta to a single bar in each existing column below `count`. A zero delta returns early
// and so leaves m_nVShiftIndex as it was.
void CPacketMemory::vshiftRecordAt(int index, double delta, int count)
{
    if (delta == 0 || !CheckBoundaryRange(index))
        return;
    for (int c = 0; c < count; ++c) {
        if (hasColumn(c))
            m_pPacket[c].dataForOne(index)[index] += delta;
    }
    m_nVShiftIndex = index;
}

void CPacketMemory::VShiftBasic(int index, double delta)
{
    vshiftRecordAt(index, delta, kBasic);
}

void CPacketMemory::VShiftExtra(int index, double delta)
{
    vshiftRecordAt(index, delta, kExtra);
}

// Each column has its own delta, applied to all its bars; the record that VShiftBasic receives is
// thus a set of offsets and not a bar. An offset of 0 skips its column.
void CPacketMemory::vshiftColumns(const double* deltas, int count)
{
    if (m_nPacketSize < 1)
        return;
    for (int c = 0; c < count; ++c) {
        if (deltas[c] == 0 || !hasColumn(c))
            continue;
        double* v = m_pPacket[c].data();
        for (int p = 0; p < m_nPacketSize; ++p)
            v[p] += deltas[c];
    }
    // The change starts at the first bar, so the index is 0, and this is set even when all the
    // offsets were zero.
    m_nVShiftIndex = 0;
}

void CPacketMemory::VShiftBasic(const tagPacketCoreData& record)
{
    vshiftColumns(fieldsOf(record).data(), kBasic);
}

void CPacketMemory::VShiftExtra(const tagPacketCoreDataExtra& record)
{
    vshiftColumns(fieldsOf(record).data(), kExtra);
}

void CPacketMemory::VShiftBasicRatio(int index, double value, int operation)
{
    if (m_nPacketSize < 1 || value == 1.0 || IsEmptyValue(value) || !CheckBoundaryRange(index))
        return;
    // Division by zero would turn prices into infinities; a missing price stays missing.
    const bool applies = operation >= 0 && operation <= 3 && !(operation == 3 && value == 0);
    // Covers the price columns alone. An unknown operation, or a division by zero, skips the loop,
    // but m_nVShiftIndex is still set below.
    for (int c = PDT_OPEN; applies && c <= PDT_CLOSE; ++c) {
        if (!hasColumn(c))
            continue;
        double& price = m_pPacket[c].dataForOne(index)[index];
        if (IsEmptyValue(price))
            continue;
        // With a price of 200 and a value of 2, the operations 0 to 3 give 202, 198, 400 and 100.
        // `price` is a reference, so the result goes straight into the column.
        switch (operation) {
        case 0: price += value; break;
        case 1: price -= value; break;
        case 2: price *= value; break;
        case 3: price /= value; break;
        }
    }
    m_nVShiftIndex = index;
}

int CPacketMemory::ReversePacket()
{
    // Hands every column number to the overload for one column without asking hasColumn, and
    // returns 1 in any case.
    for (int c = 0; c < PACKET_COLUMN_COUNT; ++c)
        ReversePacket(static_cast<ENPacketDataType>(c));
    return 1;
}

int CPacketMemory::AddDateValue(double dateTime, double value)
{
    const int position = prepareAppend();
    // This bar gets a time and one value, so the existing columns are emptied first; otherwise the
    // rest would keep whatever the slot held before.
    for (auto& storage : m_pPacket) {
        if (storage.exists())
            storage.data()[position] = CHART_EMPTY_VALUE;
    }
    if (hasColumn(PDT_DATETIME))
        column(PDT_DATETIME)[position] = dateTime;
    // Written after the time, so if m_ePacketDataType is the date column itself, `value` is what
    // stays there.
    if (hasColumn(m_ePacketDataType))
        column(m_ePacketDataType)[position] = value;
    m_nEndIndex = position;
    m_nPacketSize = position + 1;
    return m_nPacketSize;
}
