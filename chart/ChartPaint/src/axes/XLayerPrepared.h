#pragma once

#include "XLayer.h"

#include "ChartKernel/ValueRules.h"

// What the time-axis routines work out before their walk over the bars.
struct CXLayer::Prepared {
    int priceKind = 0;
    int left = 0;
    CRect region;
    double w = 0;
    bool equal = false;
    int x0 = 0;
    int textTop = 0;
    bool emphasis = false, grid = false, bands = false;
    int n = 0;
    int sample = 0;
    int start = 0, end = -1;
    int memoryType = 0;
    int weight = -1;
};

// YYYYMMDD of a date or a date-time.
inline int DateOf(double dateTime)
{
    return dateTime > 1e8 ? TruncateToInt32(dateTime / 1000000.0) : TruncateToInt32(dateTime);
}
