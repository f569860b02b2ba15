#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/SeriesStorage.h"
#include "platform/Export.h"

#include <algorithm>
#include <atomic>

// One bar: date-time, open, high, low, close, volume, extra (columns 0 to 6).
struct tagPacketCoreData {
    double dDateTime = CHART_EMPTY_VALUE;
    double dOpen = CHART_EMPTY_VALUE;
    double dHigh = CHART_EMPTY_VALUE;
    double dLow = CHART_EMPTY_VALUE;
    double dClose = CHART_EMPTY_VALUE;
    double dVolume = CHART_EMPTY_VALUE;
    double dExtra = 1.0;

    // The field of column 0 to 6.
    double field(int column) const { return const_cast<tagPacketCoreData*>(this)->field(column); }
    double& field(int column)
    {
        double* const fields[] = {&dDateTime, &dOpen, &dHigh, &dLow, &dClose, &dVolume, &dExtra};
        return *fields[column < 0 ? 0 : column >= PACKET_BASIC_COLUMN_COUNT ? PACKET_BASIC_COLUMN_COUNT - 1 : column];
    }
};

// One bar with all nine columns (date and time added).
struct tagPacketCoreDataExtra {
    double dDateTime = CHART_EMPTY_VALUE;
    double dOpen = CHART_EMPTY_VALUE;
    double dHigh = CHART_EMPTY_VALUE;
    double dLow = CHART_EMPTY_VALUE;
    double dClose = CHART_EMPTY_VALUE;
    double dVolume = CHART_EMPTY_VALUE;
    double dExtra = CHART_EMPTY_VALUE;
    double dDate = CHART_EMPTY_VALUE;
    double dTime = CHART_EMPTY_VALUE;

    // The field of column 0 to 8.
    double field(int column) const { return const_cast<tagPacketCoreDataExtra*>(this)->field(column); }
    double& field(int column)
    {
        double* const fields[] = {&dDateTime, &dOpen, &dHigh, &dLow, &dClose, &dVolume, &dExtra, &dDate, &dTime};
        return *fields[column < 0 ? 0 : column >= PACKET_COLUMN_COUNT ? PACKET_COLUMN_COUNT - 1 : column];
    }
};

// The bars of one data set of a chart: up to nine parallel columns of one length, the
// columns chosen by the structure type. Each column follows the value rules of CPacket;
// one size, one capacity and one set of indices serve all columns. A column outside the
// structure type has no storage, reads as missing (the empty value, -1 for a size) and is
// skipped by the record operations. Nothing here throws on bad input.
class KAVRA_EXPORT CPacketMemory {
public:
    CPacketMemory();
    CPacketMemory(int size, int fill);
    explicit CPacketMemory(double value);
    CPacketMemory(ENPacketDataType type, double value);
    CPacketMemory(const CPacketMemory& other);
    ~CPacketMemory();
    CPacketMemory& operator=(const CPacketMemory& other);

    int CopyPacket(const CPacketMemory& source);
    int CopyPacket(const CPacketMemory* source);
    int CopyPacket(const CPacketMemory* source, int from, int to);
    int FillPacket(const CPacketMemory* source, ENPacketDataType type);
    int AddPacket(const CPacketMemory& source);
    int AddPacket(const CPacketMemory* source);
    int InsertPacket(const CPacketMemory& source, int position);
    int InsertPacket(const CPacketMemory* source, int position);
    int AccumPacket(const CPacketMemory* source);
    int ClonePacket(ENPacketDataType to, ENPacketDataType from);
    int CopyValues(ENPacketDataType type, const double* values, int from, int to);

    // Storage
    void InitPacket(int resetStructType);
    void AllocPacket(int size);
    void AllocPacketMemory(int count);
    void AllocPacketFirst();
    int CheckPacketBoundary(int count);
    int CheckPacketBoundary();
    int CheckBoundaryRange(int index) const;
    void ReAllocPacket(int count, int keep);
    void ClearPacket();
    void DeletePacket();
    void ResetPacket(ENPacketStructType type);

    // Column appends: grow = 1 adds a bar; any other grow writes the position the next bar
    // will take and leaves the size (a caller filling several columns of one new bar passes
    // grow = 1 on the last one only). A column outside the structure type: nothing, the size.
    int Add(ENPacketDataType type, double value, int grow);
    // As Add(type, values[k], 1) for k = 0..count-1, the same store after; the bars that fit
    // the storage already there are copied at once (an indicator's line of thousands of bars).
    int AddValues(ENPacketDataType type, const double* values, int count);
    int AddLast(ENPacketDataType type, int grow);
    int AddSameLast(ENPacketDataType type, int grow);
    int AddLastAvail(ENPacketDataType type, double value, int grow);
    int AddReverse(ENPacketDataType type, double value, int position, int grow);
    int AccumAdd(ENPacketDataType type, double value, int grow);
    int Insert(ENPacketDataType type, int position, double value, int grow);
    int AddShiftSameLast(ENPacketDataType type, int grow);

    // Column operations, as the series operations of the same name on one column
    int Remove(ENPacketDataType type, int index, int shrink);
    int Remove(ENPacketDataType type, int index, int count, int shrink);
    int RemoveLeft(ENPacketDataType type, int count, int shrink);
    int RemoveRight(ENPacketDataType type, int count, int shrink);
    int Replace(ENPacketDataType type, double from, double to);
    void Fill(ENPacketDataType type, double value);
    int Trim(ENPacketDataType type, int from, int to, double value, int shrink);
    int TrimLeft(ENPacketDataType type, int count, double value, int shrink);
    int TrimRight(ENPacketDataType type, int count, double value, int shrink);
    int Swap(ENPacketDataType type, int i, int j);
    void Shift(ENPacketDataType type, int mode, int count);
    int Update(int index, ENPacketDataType type, double value);
    int Update(ENPacketDataType type, double value);
    int UpdateAdd(ENPacketDataType type, int index, double value);
    int UpdateAdd(ENPacketDataType type, double value);
    int UpdateAll(ENPacketDataType type, double value);
    int UpdateLastAvail(ENPacketDataType type, double value);
    int UpdatePrev(ENPacketDataType type, double value);
    double UpdateSum(ENPacketDataType type, double value, int position);
    double UpdatePrevSum(ENPacketDataType type, double value);
    int SetValue(ENPacketDataType type, int index, double value);
    int SetLastValue(ENPacketDataType type, double value);
    int SetLastPrevValue(ENPacketDataType type, double value);
    int SetLastFromIndexValue(ENPacketDataType type, double value, int fromEnd);
    int AddShift(ENPacketDataType type, double value, int mode);
    void AddShiftLastAvail(ENPacketDataType type, double value, int mode);
    void VShift(ENPacketDataType type, double delta);
    void VShift(int index, ENPacketDataType type, double delta);
    void VShiftRatio(int index, ENPacketDataType type, double ratio);
    int ReversePacket(ENPacketDataType type);

    double GetValue(ENPacketDataType type, int index) const;
    double GetValue(ENPacketIndustryType type, int index) const;
    double GetValue(ENPacketOptionType type, int index) const;
    double GetFirstValue(ENPacketDataType type) const;
    double GetLastValue(ENPacketDataType type) const;
    double GetLastPrevValue(ENPacketDataType type) const;
    double GetLastPrePrevValue(ENPacketDataType type) const;
    double GetLastFromIndexValue(ENPacketDataType type, int fromEnd) const;
    double GetReverseValue(ENPacketDataType type, int fromEnd) const;
    int GetFirstAvailIndex(ENPacketDataType type) const;
    int GetLastAvailIndex(ENPacketDataType type) const;
    double GetFirstAvailValue(ENPacketDataType type) const;
    double GetFirstAvailValue(ENPacketDataType type, int& index) const;
    double GetFirstAvailValue(ENPacketDataType type, int from, int to, int& index) const;
    double GetLastAvailValue(ENPacketDataType type) const;
    double GetLastAvailValue(ENPacketDataType type, int& index) const;
    double GetLastAvailValue(ENPacketDataType type, int from, int to, int& index) const;
    int FindIndexBetweenValues(ENPacketDataType type, double low, double high) const;
    int FindIndexClosestValues(ENPacketDataType type, double value) const;
    int FindIndexOverValue(ENPacketDataType type, double value) const;
    int FindIndexsBetweenValues(ENPacketDataType type, double first, double second, int& firstIndex,
                                int& secondIndex) const;
    int FindValuePos(ENPacketDataType type, double value, int direction) const;
    // Where value lies in a column kept in ascending order (direction 1 scans forwards).
    int GetPacketIndex(ENPacketDataType type, double value, int direction) const;
    int GetPacketSize(ENPacketDataType type) const;
    int GetPacketSize() const { return m_nPacketSize; }

    // Element access on the data-type column; outside it refers to an empty value.
    double& operator[](int index);
    const double& operator[](int index) const;

    // Bar records: the Basic forms work on columns 0 to 6, the Extra forms on 0 to 8, each
    // on the columns that exist.
    int AddBasic(const tagPacketCoreData& record);
    // As AddBasic(records[k]) for k = 0..count-1, the same store after; the growth checks run
    // only where the storage there already ends (a strategy's marks, a record a bar).
    int AddBasics(const tagPacketCoreData* records, int count);
    int AddExtra(const tagPacketCoreDataExtra& record);
    int AddBasicReverse(const tagPacketCoreData& record, int position);
    int AddExtraReverse(const tagPacketCoreDataExtra& record, int position);
    void AddLastBasic();
    void AddLastExtra();
    void AddLastAvailBasic(const tagPacketCoreData& record);
    void AddLastAvailExtra(const tagPacketCoreDataExtra& record);
    int AddShiftBasic(const tagPacketCoreData& record, int mode);
    int AddShiftExtra(const tagPacketCoreDataExtra& record, int mode);
    void AddShiftLastBasic(int mode);
    void AddShiftLastExtra(int mode);
    void AddShiftLastAvailBasic(const tagPacketCoreData& record, int mode);
    void AddShiftLastAvailExtra(const tagPacketCoreDataExtra& record, int mode);
    int InsertBasic(int position, const tagPacketCoreData& record, int check);
    int InsertExtra(int position, const tagPacketCoreDataExtra& record, int check);

    tagPacketCoreData GetBasic(int index) const;
    tagPacketCoreData GetFirstBasic() const;
    tagPacketCoreData GetLastBasic() const;
    tagPacketCoreData GetLastPrevBasic() const;
    tagPacketCoreData GetLastPrePrevBasic() const;
    tagPacketCoreData GetLastFromIndexBasic(int fromEnd) const;
    tagPacketCoreData GetReverseBasic(int fromEnd) const;
    tagPacketCoreData GetLastAvailBasic() const;
    tagPacketCoreDataExtra GetExtra(int index) const;
    tagPacketCoreDataExtra GetFirstExtra() const;
    tagPacketCoreDataExtra GetLastExtra() const;
    tagPacketCoreDataExtra GetLastPrevExtra() const;
    tagPacketCoreDataExtra GetLastPrePrevExtra() const;
    tagPacketCoreDataExtra GetLastFromIndexExtra(int fromEnd) const;
    tagPacketCoreDataExtra GetReverseExtra(int fromEnd) const;
    tagPacketCoreDataExtra GetLastAvailExtra() const;

    int SetBasic(int index, const tagPacketCoreData& record);
    int SetExtra(int index, const tagPacketCoreDataExtra& record);
    int UpdateBasic(int index, const tagPacketCoreData& record);
    int UpdateExtra(int index, const tagPacketCoreDataExtra& record);
    int UpdateBasic(const tagPacketCoreData& record);
    int UpdateExtra(const tagPacketCoreDataExtra& record);
    int SetLastBasic(const tagPacketCoreData& record);
    int SetLastExtra(const tagPacketCoreDataExtra& record);
    int UpdatePrevBasic(const tagPacketCoreData& record);
    int UpdatePrevExtra(const tagPacketCoreDataExtra& record);
    int SetLastPrevBasic(const tagPacketCoreData& record);
    int SetLastPrevExtra(const tagPacketCoreDataExtra& record);
    int UpdateLastAvailBasic(const tagPacketCoreData& record);
    int UpdateLastAvailExtra(const tagPacketCoreDataExtra& record);
    int UpdateBasicExcept(int index, const tagPacketCoreData& record, ENPacketDataType type);

    int RemoveBasic(int index);
    int RemoveExtra(int index);
    int RemoveBasic(int index, int count);
    int RemoveExtra(int index, int count);
    int RemoveLeftBasic(int count);
    int RemoveLeftExtra(int count);
    int RemoveRightBasic(int count);
    int RemoveRightExtra(int count);
    void ShiftBasic(int mode, int count);
    void ShiftExtra(int mode, int count);
    int SwapBasic(int i, int j);
    int SwapExtra(int i, int j);
    void VShiftBasic(int index, double delta);
    void VShiftExtra(int index, double delta);
    void VShiftBasic(const tagPacketCoreData& record);
    void VShiftExtra(const tagPacketCoreDataExtra& record);
    void VShiftBasicRatio(int index, double value, int operation);
    int ReversePacket();
    int AddDateValue(double dateTime, double value);

    // Extremes of a column; save = 1 stores the answer in cache slot 0 (slot = 0) or 1.
    int GetMaxIndex(int from, int to, ENPacketDataType type);
    int GetMinIndex(int from, int to, ENPacketDataType type);
    double GetMaxValue(int from, int to, ENPacketDataType type, int save, int slot);
    double GetMinValue(int from, int to, ENPacketDataType type, int save, int slot);
    double GetMaxValueIndex(int from, int to, ENPacketDataType type, int& index, int save, int slot);
    double GetMinValueIndex(int from, int to, ENPacketDataType type, int& index, int save, int slot);
    // to < 0 scans up to the last bar.
    double GetMaxMinValue(int from, int to, ENPacketDataType type, double& max, double& min, int save, int slot);
    double GetMaxMinValueIndex(int from, int to, ENPacketDataType type, double& max, double& min, int& maxIndex,
                               int& minIndex, int save, int slot);
    // The cache
    double GetMaxValue(ENPacketDataType type, int slot) const;
    double GetMinValue(ENPacketDataType type, int slot) const;
    double GetMaxValueIndex(ENPacketDataType type, int& index) const;
    double GetMinValueIndex(ENPacketDataType type, int& index) const;
    double GetMaxMinValue(ENPacketDataType type, double& max, double& min, int slot) const;
    double GetMaxMinValueIndex(ENPacketDataType type, double& max, double& min, int& maxIndex, int& minIndex,
                               int slot) const;
    int GetMaxPacketIndex(ENPacketDataType type) const;
    double GetMaxPacketValue(ENPacketDataType type) const;
    int GetMinPacketIndex(ENPacketDataType type) const;
    double GetMinPacketValue(ENPacketDataType type) const;

    // Accessors; the setters store what they are given.
    ENPacketStructType GetPacketStructType() const { return m_ePacketStructType; }
    void SetPacketStructType(ENPacketStructType type) { m_ePacketStructType = type; }
    ENPacketDataType GetPacketDataType() const { return m_ePacketDataType; }
    void SetPacketDataType(ENPacketDataType type) { m_ePacketDataType = type; }
    int GetShiftXSize() const { return m_nShiftXSize; }
    void SetShiftXSize(int value) { m_nShiftXSize = value; }
    int GetVShiftIndex() const { return m_nVShiftIndex; }
    void SetVShiftIndex(int value) { m_nVShiftIndex = value; }
    int GetValidStartIndex() const { return m_nValidStartIndex; }
    void SetValidStartIndex(int value) { m_nValidStartIndex = value; }
    int GetValidEndIndex() const { return m_nValidEndIndex; }
    void SetValidEndIndex(int value) { m_nValidEndIndex = value; }
    int GetStartIndex() const { return m_nStartIndex; }
    void SetStartIndex(int value) { m_nStartIndex = value; }
    int GetEndIndex() const { return m_nEndIndex; }
    void SetEndIndex(int value) { m_nEndIndex = value; }
    int GetBlockCount() const { return m_nBlockCount; }
    int GetMaxPacketSize() const { return m_nMaxPacketSize; }
    void SetMaxPacketSize(int value) { m_nMaxPacketSize = value; }
    void SetPacketSize(int value);
    int GetRealPacketSize() const { return m_nRealPacketSize; }
    void SetRealPacketSize(int value) { m_nRealPacketSize = value; }
    int AddRealPacketSize() { return ++m_nRealPacketSize; }
    // The column's values, owned by the store; null when the column has no storage.
    double* GetPacket(ENPacketDataType type);
    const double* GetPacket(ENPacketDataType type) const;
    double* GetPacket(ENPacketIndustryType type);
    double* GetPacket(ENPacketOptionType type);
    // The column's values with the number of bars GetValue reads from them (0 without the
    // column): a reader of many bars reads them directly instead of one call per value.
    // The values a column's storage holds room for (0 without one). // test seam
    int ColumnRoom(ENPacketDataType type) const { return hasColumn(type) ? m_pPacket[type].allocated() : 0; }
    const double* ColumnValues(ENPacketDataType type, int* readable) const
    {
        *readable = hasColumn(type) ? std::min(m_nPacketSize, m_pPacket[type].allocated()) : 0;
        return *readable > 0 ? m_pPacket[type].data() : nullptr;
    }

    // The columns the structure type holds, a bit per column (none for an unknown type).
    static unsigned StructColumns(ENPacketStructType structType)
    {
        constexpr unsigned columns[] = {0x010, 0x011, 0x031, 0x01F, 0x03F, 0x07F, 0x1FF};
        return structType >= PST_CLOSE && structType <= PST_ALL ? columns[structType] : 0u;
    }
    // True when the structure type holds the column.
    static bool StructHasColumn(ENPacketStructType structType, int column)
    {
        return column >= 0 && column < PACKET_COLUMN_COUNT && ((StructColumns(structType) >> column) & 1u);
    }

private:
    bool hasColumn(int type) const { return type >= 0 && type < PACKET_COLUMN_COUNT && m_pPacket[type].exists(); }
    double* column(int type) { return hasColumn(type) ? m_pPacket[type].data() : nullptr; }
    const double* column(int type) const { return hasColumn(type) ? m_pPacket[type].data() : nullptr; }
    // Write access for the one value at index of the column (its block's kept extremes go).
    double* columnForOne(int type, int index)
    {
        return hasColumn(type) ? m_pPacket[type].dataForOne(index) : nullptr;
    }
    double columnValue(int type, int index) const;
    int columnLastAvailIndex(int type) const;
    void createStructColumns(int count);
    // Creates this store's columns for the source's capacity, each holding the source's
    // column sourceColumn(c) when the source has it.
    template <typename SourceColumn>
    void copyStructColumnsFrom(const CPacketMemory& source, SourceColumn sourceColumn);
    // Every existing and every structure-type column holds at least count values.
    void reserveColumns(int count);
    // The growth rule of every append; returns the position of the new bar.
    int prepareAppend();
    // For a column append: the position to write, or -1 when the column is outside the
    // structure type.
    int prepareColumnAppend(int type, int grow);
    // How many bars Add(type, v, 1) can append before it has to grow or create a column.
    int appendsWithoutGrowth() const;
    // Grows the store at once to what appending count values with Add(type, v, 1) one by one
    // leaves it (blocks, capacity, every column's room), from a store that holds a bar.
    void growForAppends(int count);
    void finishColumnAppend(int position, int grow);
    // After a shrink: positions past the size (the old size included) hold no value.
    void clearPastSize(int oldSize);
    void resetExtremesCache();
    void copyMembersFrom(const CPacketMemory& source);
    // Record operations over the first `count` columns (7 for the Basic forms, 9 for Extra).
    void writeRecord(int index, const double* fields, int count, int skipType = -1);
    void readRecord(int index, double* fields, int count) const;
    void readLastAvailRecord(double* fields, int count) const;
    int setRecord(int index, const double* fields, int count, int skipType = -1);
    int addReverseRecord(const double* fields, int count, int position);
    void addLastRecord(int count);
    void addLastAvailRecord(const double* fields, int count);
    int addShiftRecord(const double* fields, int count, int mode);
    void addShiftLastAvailRecord(const double* fields, int count, int mode);
    int insertRecord(int position, const double* fields, int count, int check);
    int updateLastAvailRecord(const double* fields, int count);
    // Returns 1 when bars moved, 0 when the last bars were emptied, -1 for a bad range.
    int removeRecords(int index, int count, int columns);
    int basicRemovalColumns() const;
    void shiftRecords(int mode, int n, int count);
    int swapRecords(int i, int j, int count);
    void vshiftRecordAt(int index, double delta, int count);
    void vshiftColumns(const double* deltas, int count);
    // Extremes of [from, to] in a column; false when the range or the column is unusable.
    bool scanColumnExtremes(int from, int to, int type, int& maxIndex, double& max, int& minIndex,
                            double& min) const;
    void storeMaximum(int type, int slot, bool storeIndex, int index, double value);
    void storeMinimum(int type, int slot, bool storeIndex, int index, double value);

    // Members in the order of the design.
    int m_nVShiftIndex = -1;  // position changed last by a vertical shift; 0 for whole columns
    ENPacketStructType m_ePacketStructType = PST_CLOSE;
    SeriesStorage m_pPacket[PACKET_COLUMN_COUNT];
    double m_dEmptyValue = CHART_EMPTY_VALUE;  // what element access outside the store refers to
    ENPacketDataType m_ePacketDataType = PDT_CLOSE;  // the column of element access
    int m_nShiftXSize = 0;
    int m_nValidStartIndex = -1;
    int m_nValidEndIndex = -1;
    int m_nStartIndex = 0;
    int m_nEndIndex = -1;
    int m_nBlockCount = 0;
    int m_nMaxPacketSize = 0;  // capacity of every column
    int m_nPacketSize = 0;     // number of bars
    int m_nRealPacketSize = 0;
    // At least the bars any column's kept block extremes cover: a bar written at or past it
    // (an append) gives up nothing.
    mutable std::atomic<int> m_keptBars{0};
    int m_nMaxPacketIndex[PACKET_COLUMN_COUNT];
    int m_nMinPacketIndex[PACKET_COLUMN_COUNT];
    int m_nMaxPacketIndexEx[PACKET_COLUMN_COUNT];
    int m_nMinPacketIndexEx[PACKET_COLUMN_COUNT];
    double m_dMaxPacketValue[PACKET_COLUMN_COUNT];
    double m_dMinPacketValue[PACKET_COLUMN_COUNT];
    double m_dMaxPacketValueEx[PACKET_COLUMN_COUNT];
    double m_dMinPacketValueEx[PACKET_COLUMN_COUNT];
};
