#pragma once

#include "ChartKernel/ChartTypes.h"

class SeriesStorage;

// The value rules that a series (CPacket) and every column of a data store (CPacketMemory)
// share. Each works on a plain array; the caller passes ranges that lie inside the values
// it owns.
namespace series {

// What element access outside a read-only series or store refers to.
inline const double kReadOnlyEmpty = CHART_EMPTY_VALUE;

// The first position a forward scan from the start index may visit.
inline int scanStart(int startIndex)
{
    return startIndex < 0 ? 0 : startIndex;
}

// The last position a scan from the end index may visit: the end index may lie past the
// last value (a lead made by the lag operator sets it so).
inline int scanEnd(int endIndex, int size)
{
    return endIndex < size - 1 ? endIndex : size - 1;
}

// The growth test of every append: storage is reported in whole blocks of 1024 values.
// Answers 1 when count values fit; otherwise sets the block count and capacity that
// count needs and answers 0.
int checkBoundary(int count, int size, int& blockCount, int& capacity);
// Block count (at least 1) and capacity for a series sized to size values.
void blocksForSize(int size, int& blockCount, int& capacity);

// Whether positions from..to of a source with these indices may be copied: inside the
// source's computed range [start, end] and inside its values.
inline bool copyRangeAccepted(int from, int to, int startIndex, int endIndex, int size)
{
    return from >= startIndex && to <= endIndex && from >= 0 && to <= size - 1 && from <= to;
}

void fillEmpty(double* values, int from, int count);

// First (last) available position in [from, to]; -1 when none.
int firstAvailIndex(const double* values, int from, int to);
int lastAvailIndex(const double* values, int from, int to);

struct Extremes {
    int maxIndex = -1;
    double maxValue = CHART_NO_MAXIMUM;
    int minIndex = -1;
    double minValue = CHART_EMPTY_VALUE;
};
// Maximum and minimum of the available values in [from, to]; the first of equal extremes wins.
Extremes scanExtremes(const double* values, int from, int to);
// The same answer, index and value, for the values of storage: a range of many blocks takes
// its whole blocks' extremes from those the storage keeps (found and kept on the first scan
// after a write access) and scans only its two partial end blocks.
Extremes scanExtremesKept(const SeriesStorage& storage, int from, int to);

// Forward searches from `from` over positions below size.
int findBetween(const double* values, int from, int size, double low, double high);
int findOver(const double* values, int from, int size, double value);
int findClosest(const double* values, int from, int size, double value);
bool findPair(const double* values, int from, int size, double first, double second, int& firstIndex,
              int& secondIndex);
// direction 1: first position from 0, else last position from the end; -1 when none.
int findValuePos(const double* values, int size, double value, int direction);

// Sorts size values: ascending or descending; the empty value sorts as the largest number.
void sortValues(double* values, int size, bool ascending);
// Positions from..to take the values that stood at size - 1 - p.
void reverseRange(double* values, int size, int from, int to);

// Drops the values in [from, to] equal to value; the rest close up towards 0. The positions
// freed at the end keep what they held. Returns the number dropped.
int dropEqual(double* values, int size, int from, int to, double value);

// The append after the last available value: value goes after lastAvail (or after end when
// no value is available) and the position after end becomes empty unless value went there.
// A series ending in empty positions so takes value in its first empty position.
void writeAfterLastAvail(double* values, int lastAvail, int end, double value);

// Removes count values at index (index + count <= size): the values behind move forward.
// When nothing follows, the block becomes empty. Returns 1 when values moved, else 0.
int removeBlock(double* values, int size, int index, int count);

// Fixed-length window operations (size >= 1).
// mode 1: drop the first value; mode 0: keep position 0 and drop the one before the last;
// other modes: overwrite the last value. value becomes the last.
void shiftAppend(double* values, int size, double value, int mode);
// value goes in after the last available value; the window keeps its length: mode 1 drops
// the first value, mode 0 keeps position 0 and moves the rest towards the end, other modes
// drop the last value.
void shiftAppendAfterAvail(double* values, int size, int lastAvail, double value, int mode);
// Moves values n places towards the front (mode 1) or the end (mode 0) inside size; the
// positions left behind become empty.
void shiftInside(double* values, int size, int mode, int n);

} // namespace series
