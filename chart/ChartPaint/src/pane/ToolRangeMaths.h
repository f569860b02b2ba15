#pragma once

#include <cfloat>

// Measuring-tool maths both kinds of block share; each block supplies its bars' values.

// The mean of the values of bars from..to that have one (valueAt answers DBL_MAX for none);
// DBL_MAX when no bar has a value.
template <class ValueAt>
double ToolRangeMean(int from, int to, ValueAt valueAt)
{
    double sum = 0.0;
    int count = 0;
    for (int i = from; i <= to; ++i) {
        const double v = valueAt(i);
        if (v == DBL_MAX)
            continue;
        sum += v;
        ++count;
    }
    return count > 0 ? sum / count : DBL_MAX;
}

// The bar a price-difference mark stands on for a value, from bar index: the bar before the
// first one after index that reaches the value; else, searching back from index, the bar
// after the one found (index itself when it reaches the value); the last visible bar when
// none does. find(index, forward) answers the bar found or -1.
template <class Find>
int ToolCrossingBar(int index, int lastVisible, Find find)
{
    const int ahead = find(index, 1);
    if (ahead >= 0)
        return ahead - 1;
    const int back = find(index, 0);
    if (back < 0)
        return lastVisible;
    return back == index ? index : back + 1;
}
