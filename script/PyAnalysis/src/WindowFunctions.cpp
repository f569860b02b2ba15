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
        return EachWindow(x, n, [n, f](const double* window) {
            double value = window[0];
            for (int k = 1; k < n; ++k)
                value = f(value, window[k]);
            return value;
        });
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
    return EachWindow(x, n, [n, better](const double* window) {
        int best = 0;
        for (int k = 1; k < n; ++k) {
            if (better(window[k], window[best]))
                best = k;
        }
        return double(best);
    });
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
    return EachWindow(x, n, [n](const double* window) {
        const auto [low, high] = std::minmax_element(window, window + n);
        return (*high - *low) * 0.5 + *low;
    });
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
