#include "ChartDataSlots.h"
#include "Functions.h"
#include "Operands.h"
#include "Windows.h"

#include <algorithm>

namespace pyanalysis {

namespace {

ChartDataObject* OneSeries(PyObject* args)
{
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    return SeriesArgument(object);
}

// From the oldest element towards begin, each element gets what step makes of it and the
// state the older elements left.
template <typename Step>
PyObject* WalkFromOldest(PyObject* args, Step step)
{
    ChartDataObject* x = OneSeries(args);
    if (!x)
        return nullptr;
    ChartDataObject* result = NewResult(x->count, x->begin);
    for (int i = x->count - 1; result && i >= x->begin; --i)
        result->data[i] = step(x, i);
    return AsObject(result);
}

// The oldest element is 0; a value strictly beyond the extreme so far resets the count.
template <typename Beyond>
PyObject* BarsSinceExtreme(PyObject* args, Beyond beyond)
{
    double extreme = 0.0;
    int bars = 0;
    return WalkFromOldest(args, [&](const ChartDataObject* x, int i) {
        if (i == x->count - 1 || beyond(x->data[i], extreme)) {
            extreme = x->data[i];
            bars = 0;
        } else {
            ++bars;
        }
        return double(bars);
    });
}

// Marks from pairs (or triples) of bars: count - older values from begin.
template <typename Mark>
PyObject* MarkBars(PyObject* args, int older, Mark mark)
{
    ChartDataObject* x = OneSeries(args);
    if (!x)
        return nullptr;
    ChartDataObject* result = NewResult(x->count - older, x->begin);
    for (int i = x->begin; result && i < x->count - older; ++i)
        result->data[i] = mark(x->data + i);
    return AsObject(result);
}

double Sign(bool positive, bool negative)
{
    return positive ? 1.0 : negative ? -1.0 : 0.0;
}

// 1 where a crosses above b: a is above at the bar and was below at the older bar.
PyObject* CrossOf(PyObject* first, PyObject* second)
{
    const Operand a = ReadOperand(first);
    const Operand b = ReadOperand(second);
    int count = 0;
    int begin = 0;
    if (a.series && b.series) {
        count = std::min(a.count(), b.count()) - 1;
        begin = std::max(a.begin(), b.begin());
    } else if (a.series || b.series) {
        const Operand& series = a.series ? a : b;
        count = series.count() - 1;
        begin = series.begin();
    }
    ChartDataObject* result = NewResult(count, begin);
    for (int i = begin; result && i < count; ++i)
        result->data[i] = a.at(i) > b.at(i) && a.at(i + 1) < b.at(i + 1) ? 1.0 : 0.0;
    return AsObject(result);
}

} // namespace

PyObject* ShiftSeries(const ChartDataObject* series, int n)
{
    const int count = series->count;
    if (n >= 0) {
        ChartDataObject* result = NewResult(count - n, std::max(series->begin - n, 0));
        for (int j = result ? result->begin : 0; result && j < count - n; ++j)
            result->data[j] = series->data[j + n];
        return AsObject(result);
    }
    const int later = n < -count ? count : -n; // a shift past every bar leaves nothing valid
    ChartDataObject* result = NewResult(count, series->begin + later);
    for (int j = series->begin + later; result && j < count; ++j)
        result->data[j] = series->data[j - later];
    return AsObject(result);
}

PyObject* Ref(PyObject*, PyObject* args)
{
    PyObject* object = nullptr;
    int n = 0;
    if (!PyArg_ParseTuple(args, "O|i", &object, &n))
        return nullptr;
    ChartDataObject* series = SeriesArgument(object);
    return series ? ShiftSeries(series, n) : nullptr;
}

PyObject* BarSince(PyObject*, PyObject* args)
{
    int counter = 0;
    return WalkFromOldest(args, [&](const ChartDataObject* x, int i) {
        counter = counter > 0 && Truth(x->data[i]) ? 0 : counter + 1;
        return double(counter);
    });
}

PyObject* HighestBars(PyObject*, PyObject* args)
{
    return BarsSinceExtreme(args, [](double value, double extreme) { return value > extreme; });
}

PyObject* LowestBars(PyObject*, PyObject* args)
{
    return BarsSinceExtreme(args, [](double value, double extreme) { return value < extreme; });
}

PyObject* Trend(PyObject*, PyObject* args)
{
    return MarkBars(args, 1, [](const double* x) { return Sign(x[0] > x[1], x[0] < x[1]); });
}

// The middle bar x[1] below both neighbours gives +1, above both -1.
PyObject* Reverse(PyObject*, PyObject* args)
{
    return MarkBars(args, 2, [](const double* x) { return Sign(x[1] < x[0] && x[1] < x[2], x[1] > x[0] && x[1] > x[2]); });
}

// The mark compares each bar with the next newer bar raised by p percent; the newest bar,
// which has no newer one, keeps the mark of the bar before it.
PyObject* ZigZag(PyObject*, PyObject* args)
{
    PyObject* object = nullptr;
    int percent = 0;
    if (!PyArg_ParseTuple(args, "Oi", &object, &percent))
        return nullptr;
    ChartDataObject* x = SeriesArgument(object);
    if (!x)
        return nullptr;
    ChartDataObject* result = NewResult(x->count, x->begin);
    double mark = 0.0;
    for (int i = x->count - 1; result && i >= x->begin; --i) {
        if (i < x->count - 1 && i >= 1) {
            const double threshold = x->data[i - 1] * (1 + percent / 100.0);
            if (x->data[i] < threshold)
                mark = -1.0;
            else if (x->data[i] > threshold)
                mark = 1.0;
        }
        result->data[i] = mark;
    }
    return AsObject(result);
}

// The integer part where it differs from the older bar's, else 0.
PyObject* SigGen(PyObject*, PyObject* args)
{
    double previous = 0.0;
    return WalkFromOldest(args, [&](const ChartDataObject* x, int i) {
        const double part = IntegerPart(x->data[i]);
        const bool oldest = i == x->count - 1;
        const double value = oldest || part != previous ? part : 0.0;
        previous = part;
        return value;
    });
}

PyObject* Cross(PyObject*, PyObject* args)
{
    PyObject* a = nullptr;
    PyObject* b = nullptr;
    return PyArg_ParseTuple(args, "OO", &a, &b) ? CrossOf(a, b) : nullptr;
}

PyObject* CrossUnder(PyObject*, PyObject* args)
{
    PyObject* a = nullptr;
    PyObject* b = nullptr;
    return PyArg_ParseTuple(args, "OO", &a, &b) ? CrossOf(b, a) : nullptr;
}

} // namespace pyanalysis
