#pragma once

// Row and range arithmetic of the chart window's data grid and magnifier tool tip.

#include <QtGlobal>

namespace chart_data_windows {

// The data index of grid row `row`: newest first the first row is the newest slot of the
// data and its shifted positions (count + shift - row - 1), else rows are in data order.
inline int GridRowDataIndex(int row, int count, int shift, bool newestFirst)
{
    return newestFirst ? count + shift - row - 1 : row;
}

// The bars a magnifier shows around the selected bar: first..last of `count` bars, at most
// twice the half width, kept against the newest bar; `mark` the selected bar's place.
struct MagnifierRange {
    int first = 0, last = -1, mark = 0;
};

// Half width of the magnifier: 20 bars on tick charts (period type 0), 10 on the others.
inline int MagnifierHalfWidth(int periodType)
{
    return periodType == 0 ? 20 : 10;
}

inline MagnifierRange MagnifierRangeOf(int selected, int count, int periodType)
{
    const int half = MagnifierHalfWidth(periodType);
    MagnifierRange range;
    range.first = qMax(selected - half, 0);
    range.last = qMin(range.first + 2 * half - 1, count - 1);
    if (range.last == count - 1)
        range.first = qMax(range.last - 2 * half + 1, 0);
    // The selected bar's place among the shown bars (also on tick charts, whose window is
    // twice as wide).
    range.mark = selected - range.first;
    return range;
}

} // namespace chart_data_windows
