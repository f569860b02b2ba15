#pragma once

#include "ChartDataStore/ObjectIndex.h"

#include <QString>

#include <cfloat>

// What the block drawing pass and the price dispatch test of the pane's chart frame type
// and of the block's Y-scale mode.

// The frame whose tooltip marks the bar under the pointer.
constexpr int CHART_FRAME_TOOLTIP = 5;
// The optimizer report's preview chart: the price without its extras.
constexpr int CHART_FRAME_OPTIMIZER_PREVIEW = 6;

// The user's range (2) and the range dragged on the axis (3) are kept from pass to pass.
inline bool IsKeptScaleMode(int mode)
{
    return mode == 2 || mode == 3;
}

// An indicator's extremes can be marked: both bars known, the maximum set, the minimum set
// and the two apart. The first shown indicator without them switches the markers off for
// the rest of a pass.
inline bool HasKnownExtremes(const CObjectIndex& object)
{
    const double max = object.GetObjMaxValue();
    const double min = object.GetObjMinValue();
    return object.GetObjMaxIndex() >= 0 && object.GetObjMinIndex() >= 0 && max != CHART_UNSET_MAXIMUM
           && min != DBL_MAX && max != min;
}

// The arguments of an extremes' marker call as the drawing traces show them.
inline QString MaxMinTraceArguments(double max, double min, double high, double low, int highIndex, int lowIndex,
                                    const QString& object)
{
    return QStringLiteral("%1,%2,%3,%4,%5,%6,%7")
        .arg(max)
        .arg(min)
        .arg(high)
        .arg(low)
        .arg(highIndex)
        .arg(lowIndex)
        .arg(object);
}
