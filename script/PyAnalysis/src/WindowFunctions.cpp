#include "Functions.h"
#include "Operands.h"
#include "Windows.h"

#include <algorithm>

namespace pyanalysis {

namespace {

// The series and the optional window (0 when absent) of a function with the format "O|i".
bool SeriesAndOptionalWindow(PyObject* args, ChartDataObject*& series, int& n)
{
    PyObject* object = nullptr;
    n = 0;
    if (!PyArg_ParseTuple(args, "O|i", &object, &n))
        return false;
    series = SeriesArgument(object);
    return series != nullptr;
}

// n = 0: each element folds with the result of the older bar, from the oldest element to
// begin; n > 0: each window folded from its newest element.
template <typename F>
PyObject* Fold(PyObject* args, F f)
{
    ChartDataObject* x = nullptr;
    int n = 0;
    if (!SeriesAndOptionalWindow(args, x, n))
        return nullptr;
    if (n > 0) {
        ChartDataObject* result = WindowResult(x, n);
        for (int i = x->count - n; result && result->count && i >= x->begin; --i) {
            double value = x->data[i];
            for (int k = 1; k < n; ++k)
                value = f(value, x->data[i + k]);
            result->data[i] = value;
        }
        return AsObject(result);
    }
    if (n < 0 || x->count - x->begin < 1)
        return AsObject(NewSeries());
    ChartDataObject* result = NewResult(x->count, x->begin);
    if (!result)
        return nullptr;
    const int oldest = x->count - 1;
    result->data[oldest] = x->data[oldest];
    for (int i = oldest - 1; i >= x->begin; --i)
        result->data[i] = f(x->data[i], result->data[i + 1]);
    return AsObject(result);
}

double Larger(double a, double b)
{
    return std::max(a, b);
}

double Smaller(double a, double b)
{
    return std::min(a, b);
}

// For each window (n = 0 counts as 1): the bars from element i back to the newest
// occurrence of the window's extreme.
template <typename Better>
PyObject* ExtremeBars(PyObject* args, Better better)
{
    PyObject* object = nullptr;
    int n = 0;
    if (!PyArg_ParseTuple(args, "Oi", &object, &n))
        return nullptr;
    ChartDataObject* x = SeriesArgument(object);
    if (!x)
        return nullptr;
    if (n == 0)
        n = 1;
    ChartDataObject* result = WindowResult(x, n);
    for (int i = x->count - n; result && result->count && i >= x->begin; --i) {
        int best = i;
        for (int k = i + 1; k < i + n; ++k) {
            if (better(x->data[k], x->data[best]))
                best = k;
        }
        result->data[i] = best - i;
    }
    return AsObject(result);
}

} // namespace

PyObject* Highest(PyObject*, PyObject* args)
{
    return Fold(args, Larger);
}

PyObject* Lowest(PyObject*, PyObject* args)
{
    return Fold(args, Smaller);
}

PyObject* Accum(PyObject*, PyObject* args)
{
    return Fold(args, [](double a, double b) { return a + b; });
}

// The middle of the window's range; n = 0 counts as 1.
PyObject* Mid(PyObject*, PyObject* args)
{
    ChartDataObject* x = nullptr;
    int n = 0;
    if (!SeriesAndOptionalWindow(args, x, n))
        return nullptr;
    if (n == 0)
        n = 1;
    ChartDataObject* result = WindowResult(x, n);
    for (int i = x->count - n; result && result->count && i >= x->begin; --i) {
        const auto [low, high] = std::minmax_element(x->data + i, x->data + i + n);
        result->data[i] = (*high - *low) * 0.5 + *low;
    }
    return AsObject(result);
}

PyObject* HhvBars(PyObject*, PyObject* args)
{
    return ExtremeBars(args, [](double a, double b) { return a > b; });
}

PyObject* LlvBars(PyObject*, PyObject* args)
{
    return ExtremeBars(args, [](double a, double b) { return a < b; });
}

} // namespace pyanalysis
