/*
 * Turns a stored tool point into a price, read live from the bars or the axis when the point is
 * snapped and from its stored value otherwise, and looks up mark symbols.
 */
#include "ChartDialogs/ToolRecords.h"

#include "ChartKernel/MarkSymbols.h"

double ResolveANALPointValue(const tagANALDataPoints& points, int i, const ANALSnapSource& source)
{
    // A record is read for points 0 to 3.
    if (i < 0 || i > 3)
        return CHART_EMPTY_VALUE;
    switch (points.nSnapType[i]) {
    case ANAL_SNAP_OPEN:
    case ANAL_SNAP_HIGH:
    case ANAL_SNAP_LOW:
    case ANAL_SNAP_CLOSE:
        return source.BarPrice(points.nSnapType[i], points.nXIndex[i]);
    case ANAL_SNAP_AXIS_MAX: return source.AxisMaximum();
    case ANAL_SNAP_AXIS_MIN: return source.AxisMinimum();
    default: return points.dYValue[i];
    }
}

QString GetANALSymbolText(int index)
{
    return GetChartMarkSymbol(index);
}
