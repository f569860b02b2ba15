#pragma once

#include "DrawBlock.h"
#include "ValueRange.h"

#include "ChartDataStore/ObjectIndex.h"

// What one measurement of a block carries from object to object.
struct CDrawBlock::RangePass {
    // The window: first and last bar in view (both may move for the following objects),
    // the extra bars to the right and the last data bar.
    int s = -1;
    int e = -1;
    int x = 0;
    int last = -1;
    // Scale mode 1 with the pane's visible-range switch off: ranges over all data.
    bool whole = false;
    // Scale modes 2 and 3: the user's or the dragged range.
    bool userMode = false;
    // Indicators merged into the price scale (the price-led scale).
    bool merge = false;
    // The running range R.
    ValueRange r;
    // Indicator-group objects measured so far.
    int counted = 0;
    enum Category { Unmeasured, PriceScale, VolumeScale, IndicatorGroup, Other } category = Unmeasured;
};

inline ValueRange ObjectRange(const CObjectIndex& object)
{
    return {object.GetObjMaxValue(), object.GetObjMinValue(), object.GetObjMaxIndex(), object.GetObjMinIndex()};
}

inline void StoreObjectRange(CObjectIndex& object, const ValueRange& range)
{
    object.SetObjMaxValue(range.max);
    object.SetObjMinValue(range.min);
    object.SetObjMaxIndex(range.maxIndex);
    object.SetObjMinIndex(range.minIndex);
}

// A scale kept as two fields of the block, read and written as one range.
struct ScaleRef {
    double& max;
    double& min;

    ValueRange Get() const { return {max, min}; }
    void Set(const ValueRange& range) const
    {
        max = range.max;
        min = range.min;
    }
    void Widen(const ValueRange& range) const
    {
        ValueRange widened = Get();
        widened.Widen(range);
        Set(widened);
    }
    bool IsSet() const { return Get().IsSet(); }
};
