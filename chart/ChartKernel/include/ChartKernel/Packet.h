#pragma once

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/SeriesStorage.h"
#include "platform/Export.h"

// One series of doubles indexed from 0: every value of the formula language, every
// indicator line and every derived line of a chart. The empty value (CHART_EMPTY_VALUE)
// marks a position without a value. Nothing here throws on bad input: operations answer
// 0 or -1 for "not done", the empty value for "no value" and -1 for "no position".
class KAVRA_EXPORT CPacket {
public:
    // Operation codes of the series operators.
    enum ENOperatorCalcType : int {
        OCT_ADD = 0,
        OCT_SUBTRACT = 1,
        OCT_MULTIPLY = 2,
        OCT_DIVIDE = 3,
        OCT_MODULO = 4,
    };

    CPacket();
    CPacket(int size, int fill);
    explicit CPacket(double value);
    CPacket(const CPacket& other);
    // A move gives the same series as a copy; the source is left without values.
    CPacket(CPacket&& other) noexcept;
    ~CPacket();

    CPacket& operator=(const CPacket& other);
    CPacket& operator=(CPacket&& other) noexcept;
    CPacket& operator=(const double& value);
    int CopyPacket(const CPacket& source);
    int CopyPacket(const CPacket* source);
    int CopyPacket(const CPacket* source, int from, int to);
    CPacket& Copy(const double* values, int count);

    // Storage
    void InitPacket();
    void AllocPacket(int size);
    void AllocPacketMemory(int count);
    void AllocPacketFirst();
    int CheckPacketBoundary(int count);
    int CheckPacketBoundary();
    int CheckBoundaryRange(int index) const;
    void ReAllocPacket(int count, int keep);
    void ClearPacket();
    void DeletePacket();
    void ResetPacket();

    // Appending
    int Add(double value);
    void AddLast();
    int AddSameLast();
    int AddLastAvail(double value);
    void AccumAdd(double value);
    int AddRealPacketSize();

    // Shift-appending: a window of fixed length that takes a new value at its end
    int AddShift(double value, int mode);
    void AddShiftLast(int mode);
    int AddShiftSameLast();
    void AddShiftLastAvail(double value, int mode);

    // Inserting and removing
    int Insert(int index, double value);
    int Remove(int index, int shrink);
    int Remove(int index, int count, int shrink);
    int RemoveLeft(int count, int shrink);
    int RemoveRight(int count, int shrink);

    // Updating
    int Update(int index, double value);
    int SetValue(int index, double value);
    int Update(double value);
    int SetLastValue(double value);
    int UpdatePrev(double value);
    int SetLastPrevValue(double value);
    int UpdateAdd(int index, double value);
    int UpdateAdd(double value);
    int UpdateSum(double value, int index);
    int UpdateLastAvail(double value);
    int UpdateAll(double value);
    void Fill(double value);
    int Replace(double from, double to);
    void VShift(double delta);
    int Swap(int i, int j);

    // Trimming and shifting
    int Trim(int from, int to, double value, int shrink);
    int TrimLeft(int count, double value, int shrink);
    int TrimRight(int count, double value, int shrink);
    void Shift(int mode, int count);

    // Element access: positions outside [start index, size) refer to an empty value.
    double& operator[](int index);
    const double& operator[](int index) const;
    CPacket* operator->() { return this; }
    const CPacket* operator->() const { return this; }
    CPacket& operator*() { return *this; }
    const CPacket& operator*() const { return *this; }

    double GetValue(int index) const;
    double* GetPacket() { return m_pPacket.data(); }
    const double* GetPacket() const { return m_pPacket.data(); }
    double GetFirstValue() const;
    double GetLastValue() const;
    double GetLastPrevValue() const;
    double GetLastPrePrevValue() const;
    double GetLastFromIndexValue(int fromEnd) const;
    double GetReverseValue(int fromEnd) const;
    int GetFirstAvailIndex() const;
    int GetLastAvailIndex() const;
    double GetFirstAvailValue() const;
    double GetFirstAvailValue(int& index) const;
    double GetFirstAvailValue(int from, int to, int& index) const;
    double GetLastAvailValue() const;
    double GetLastAvailValue(int& index) const;
    double GetLastAvailValue(int from, int to, int& index) const;

    // Accessors; the setters store what they are given.
    int GetShiftXSize() const { return m_nShiftXSize; }
    void SetShiftXSize(int value) { m_nShiftXSize = value; }
    int GetValidStartIndex() const { return m_nValidStartIndex; }
    void SetValidStartIndex(int value) { m_nValidStartIndex = value; }
    int GetValidEndIndex() const { return m_nValidEndIndex; }
    void SetValidEndIndex(int value) { m_nValidEndIndex = value; }
    int GetStartIndex() const { return m_nStartIndex; }
    void SetStartIndex(int value) { m_nStartIndex = value; }
    int GetEndIndex() const { return m_nEndIndex; }
    void SetEndIndex(int value) { m_nEndIndex = value; }
    int GetDayChangeSize() const { return m_nDayChangeSize; }
    void SetDayChangeSize(int value) { m_nDayChangeSize = value; }
    int IsTurnUpDnReal() const { return m_bTurnUpDnReal; }
    void SetTurnUpDnReal(int value) { m_bTurnUpDnReal = value; }
    int GetBlockCount() const { return m_nBlockCount; }
    int GetMaxPacketSize() const { return m_nMaxPacketSize; }
    void SetMaxPacketSize(int value) { m_nMaxPacketSize = value; }
    int GetPacketSize() const { return m_nPacketSize; }
    void SetPacketSize(int value);
    int GetRealPacketSize() const { return m_nRealPacketSize; }
    void SetRealPacketSize(int value) { m_nRealPacketSize = value; }

    // Element-wise arithmetic; a number is a one-value series that applies to every position.
    CPacket operator+(const CPacket& other) const;
    CPacket operator+(double value) const;
    CPacket operator-(const CPacket& other) const;
    CPacket operator-(double value) const;
    CPacket operator*(const CPacket& other) const;
    CPacket operator*(double value) const;
    CPacket operator/(const CPacket& other) const;
    CPacket operator/(double value) const;
    CPacket operator%(const CPacket& other) const;
    CPacket operator%(double value) const;
    CPacket& operator+=(const CPacket& other);
    CPacket& operator-=(const CPacket& other);
    CPacket& operator*=(const CPacket& other);
    CPacket& operator/=(const CPacket& other);
    CPacket& operator%=(const CPacket& other);
    CPacket CalcOperator1(ENOperatorCalcType code, const CPacket& other) const;
    CPacket& CalcOperator2(ENOperatorCalcType code, const CPacket& other);
    // 1 where the value is exactly 0, else 0.
    CPacket operator!() const;
    // Lag by n positions (n >= 0) or lead by -n positions (n < 0).
    CPacket operator()(int n) const;
    int AccumPacket(const CPacket* source);

    // Searches
    int FindIndexBetweenValues(double low, double high) const;
    int FindIndexOverValue(double value) const;
    int FindIndexClosestValues(double value) const;
    int FindIndexsBetweenValues(double first, double second, int& firstIndex, int& secondIndex) const;
    int FindValuePos(double value, int direction) const;
    int SortPacket(int order);
    int ReversePacket();

    // Maximum and minimum of a range, with a cache of the last answer
    int GetMaxIndex(int from, int to);
    int GetMinIndex(int from, int to);
    double GetMaxValue(int from, int to, int save);
    double GetMinValue(int from, int to, int save);
    double GetMaxValueIndex(int from, int to, int& index, int save);
    double GetMinValueIndex(int from, int to, int& index, int save);
    double GetMaxMinValue(int from, int to, double& max, double& min, int save);
    double GetMaxMinValueIndex(int from, int to, double& max, double& min, int& maxIndex, int& minIndex,
                               int save);
    double GetMaxMinValue(double& max, double& min) const;
    double GetMaxMinValueIndex(double& max, double& min, int& maxIndex, int& minIndex) const;
    double GetMaxValue() const { return m_dMaxPacketValue; }
    double GetMaxPacketValue() const { return m_dMaxPacketValue; }
    double GetMinValue() const { return m_dMinPacketValue; }
    double GetMinPacketValue() const { return m_dMinPacketValue; }
    int GetMaxPacketIndex() const { return m_nMaxPacketIndex; }
    int GetMinPacketIndex() const { return m_nMinPacketIndex; }
    double GetMaxValueIndex(int& index) const;
    double GetMinValueIndex(int& index) const;

private:
    bool hasValues() const { return m_pPacket.exists() && m_nPacketSize > 0; }
    double* values() { return m_pPacket.data(); }
    const double* values() const { return m_pPacket.data(); }
    // The growth rule of every append: reports capacity in whole blocks, then makes sure
    // the storage really holds size + extra values.
    void growForAppend(int extra = 1);
    // Keeps the storage at least as large as everything the series may touch.
    void ensureStorage(int count);
    // The last position that a scan from the end index may visit.
    int clampedEndIndex() const;
    void resetExtremesCache();
    // Extremes of [from, to], storing the position and/or the value in the cache.
    double scanMaximum(int from, int to, int& index, bool storeIndex, bool storeValue);
    double scanMinimum(int from, int to, int& index, bool storeIndex, bool storeValue);
    void copyMembersFrom(const CPacket& source);
    // After a shrink: positions past the size (the old size included) hold no value.
    void clearPastSize(int oldSize);

    // Members in the order of the design; see the class comment for their meaning.
    SeriesStorage m_pPacket;        // the values
    int m_nShiftXSize = 0;          // places the values were shifted (negative: a lead)
    double m_dEmptyValue = CHART_EMPTY_VALUE;  // what element access outside the series refers to
    int m_nValidStartIndex = -1;
    int m_nValidEndIndex = -1;
    int m_nStartIndex = 0;          // first position holding a computed value
    int m_nEndIndex = -1;           // position appended last; -1 when none recorded
    int m_nDayChangeSize = 0;
    int m_bTurnUpDnReal = 0;
    int m_nBlockCount = 0;          // 1024-value blocks the capacity stands for
    int m_nMaxPacketSize = 0;       // capacity
    int m_nPacketSize = 0;          // size
    int m_nRealPacketSize = 0;      // a counter kept for the caller
    int m_nMaxPacketIndex = -1;
    int m_nMinPacketIndex = -1;
    double m_dMaxPacketValue = CHART_NO_MAXIMUM;
    double m_dMinPacketValue = CHART_EMPTY_VALUE;
};
