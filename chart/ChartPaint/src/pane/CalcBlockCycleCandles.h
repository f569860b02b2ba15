#pragma once

#include "platform/GdiTypes.h"

#include <functional>

class CCalcBlock;

// The candles of the cycle chart and of its cycle items, which follow one set of rules:
// rising and falling outline pens with their inside brushes (hollow when the fill switch is
// off) and gradient pairs, chosen again only when the direction changes; a doji by the
// pane's PrcSameColorType (1: against the close before, 2: the same-line pen); a high-low
// line under 2 pixels, else a wick and a body. Bars without an open or a close are stepped
// over: with fixed columns they leave one column free however many they were.
struct CycleCandleFaces {
    COLORREF upLine;
    COLORREF upInside;
    int upFill;
    COLORREF downLine;
    COLORREF downInside;
    int downFill;
    COLORREF same;
    int gradient;
};

struct CycleCandleSource {
    // The value of a column (open 1, high 2, low 3, close 4) at a bar as drawn, DBL_MAX none.
    std::function<double(int column, int index)> value;
    // The row of a drawn value.
    std::function<int(double)> y;
    // The range is a single value: no wicks outside a filled body.
    bool flat = false;
};

// Bars from..last, the columns counted from the first visible bar first.
void DrawCycleCandleBars(CCalcBlock& block, const CycleCandleFaces& faces, const CycleCandleSource& source,
                         int first, int from, int last);
