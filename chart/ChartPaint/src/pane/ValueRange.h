#pragma once

#include "ChartDataStore/ObjectTypes.h"
#include "ChartKernel/ChartTypes.h"

#include <algorithm>

class CObjectElement;
class CObjectIndex;
class CPacketMemory;

// The value scales an object can be drawn on beyond the price, volume and logic scales.
namespace blockscale {
constexpr int Compare = 4;
constexpr int Derive = 5;
constexpr int Financial = 6;
// A two-series object measured by its second element.
constexpr int SecondElement = 16;
} // namespace blockscale

// A maximum and a minimum with the bars they were found at; unset ends hold the sentinels.
struct ValueRange {
    double max = CHART_NO_MAXIMUM;
    double min = CHART_EMPTY_VALUE;
    int maxIndex = -1;
    int minIndex = -1;

    bool HasMax() const { return max != CHART_NO_MAXIMUM && max != CHART_EMPTY_VALUE; }
    bool HasMin() const { return min != CHART_EMPTY_VALUE && min != CHART_NO_MAXIMUM; }
    bool IsSet() const { return HasMax() && HasMin(); }
    // Keeps the larger maximum and the smaller minimum; an index moves only with a strictly
    // wider end.
    void Widen(const ValueRange& other)
    {
        if (other.HasMax() && (!HasMax() || other.max > max)) {
            max = other.max;
            maxIndex = other.maxIndex;
        }
        if (other.HasMin() && (!HasMin() || other.min < min)) {
            min = other.min;
            minIndex = other.minIndex;
        }
    }
    void Widen(double otherMax, double otherMin) { Widen(ValueRange{otherMax, otherMin}); }
    void Include(double value) { Widen(value, value); }
};

// The visible elements: a hidden pen (line style 5) keeps an element out of every range.
bool IsVisibleElement(const CObjectElement* element);
// The range of a series' column over from..to, the end kept within the series; empty values
// never count. store 1 keeps it as the column's cached range (the view's range).
ValueRange ColumnRange(CPacketMemory* series, int from, int to, ENPacketDataType column, int store);
// The closes of an object's visible elements over 0..end (the base lines at a percentage of
// the object's range measure against it).
ValueRange VisibleElementsRange(const CObjectIndex& object, int end);
