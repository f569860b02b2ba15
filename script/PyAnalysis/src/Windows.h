#pragma once

// The common shape of window functions.

#include "ChartDataObject.h"

namespace pyanalysis {

// count-n+1 values with the series' begin, element i computed from elements i to i+n-1
// for i from count-n down to begin; the empty series when the window does not fit
// (n below 1, or fewer than n values from begin).
inline ChartDataObject* WindowResult(const ChartDataObject* series, int n)
{
    if (n < 1 || series->count - series->begin < n)
        return NewSeries();
    return NewResult(series->count - n + 1, series->begin);
}

// The result as a Python object.
inline PyObject* AsObject(ChartDataObject* series)
{
    return reinterpret_cast<PyObject*>(series);
}

// A window function whose element i is f(pointer to element i), the window being the n
// elements from there.
template <typename F>
PyObject* EachWindow(const ChartDataObject* series, int n, F f)
{
    ChartDataObject* result = WindowResult(series, n);
    for (int i = series->count - n; result && result->count && i >= series->begin; --i)
        result->data[i] = f(series->data + i);
    return AsObject(result);
}

} // namespace pyanalysis
