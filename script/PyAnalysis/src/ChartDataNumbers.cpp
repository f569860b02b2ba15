/*
 * Gives chart series their Python operators. The arithmetic, logic and comparison functions mostly
 * supply a formula for single values and leave the walk over the elements to CombineTwo or
 * MapSeries; power and the integer conversion loop themselves. AppendNumberSlots hands the
 * operators to the slot list from which the type is built. There are no in-place slots, so Python
 * carries out a += b through the add slot and rebinds a to the result.
 */
#include "ChartDataSlots.h"
#include "ElementWise.h"

#include <cmath>

namespace pyanalysis {

namespace {

PyObject* SeriesAdd(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return x + y; });
}

PyObject* SeriesSubtract(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return x - y; });
}

PyObject* SeriesMultiply(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return x * y; });
}

// A zero divisor gives 0 for that element.
PyObject* SeriesDivide(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return y == 0.0 ? 0.0 : x / y; });
}

// Every value, those below begin too, raised to a number.
PyObject* SeriesPower(PyObject* a, PyObject* b, PyObject*)
{
    // Python also tries this slot for 2 ** series, so a need not be the series. NotImplemented
    // lets the interpreter raise its TypeError for that case and for a series as exponent.
    if (!IsSeries(a) || IsSeries(b))
        Py_RETURN_NOTIMPLEMENTED;
    const auto* series = reinterpret_cast<ChartDataObject*>(a);
    const double exponent = ReadOperand(b).number;
    ChartDataObject* result = NewResult(series->count, series->begin);
    if (!result)
        return nullptr;
    for (int i = 0; i < series->count; ++i)
        result->data[i] = std::pow(series->data[i], exponent);
    return reinterpret_cast<PyObject*>(result);
}

PyObject* SeriesNegative(PyObject* a)
{
    return MapSeries(reinterpret_cast<ChartDataObject*>(a), [](double x) { return -x; });
}

PyObject* SeriesAbsolute(PyObject* a)
{
    return MapSeries(reinterpret_cast<ChartDataObject*>(a), [](double x) { return std::fabs(x); });
}

// A logical not rather than a flip of bits: an element that counts as true becomes 0, any other 1.
PyObject* SeriesInvert(PyObject* a)
{
    return MapSeries(reinterpret_cast<ChartDataObject*>(a), [](double x) { return Truth(x) ? 0.0 : 1.0; });
}

// Scripts combine conditions with & and | because Python's "and" and "or" cannot be overloaded.
// Both bind tighter than comparisons, so a script has to write (a > b) & (c > d) with the
// parentheses.
PyObject* SeriesAnd(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return Truth(x) && Truth(y) ? 1.0 : 0.0; });
}

PyObject* SeriesOr(PyObject* a, PyObject* b)
{
    return CombineTwo(a, b, [](double x, double y) { return Truth(x) || Truth(y) ? 1.0 : 0.0; });
}

// Python 3 requires int() to give an int: the integer series comes from toint().
PyObject* SeriesInt(PyObject*)
{
    PyErr_SetString(PyExc_TypeError, "int() of a ChartData cannot give a series: use its method toint()");
    return nullptr;
}

// A comparison yields marks of 1 and 0 per element, not one bool. The type has a length but no
// truth slot, so "if a > b" in a script asks whether the result has elements, not whether the
// marks are 1. Defining comparison without a hash also makes series unhashable: they cannot be
// dictionary keys or set members.
PyObject* SeriesCompare(PyObject* a, PyObject* b, int op)
{
    const auto flag = [](bool value) { return value ? 1.0 : 0.0; };
    switch (op) {
    case Py_LT:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x < y); });
    case Py_LE:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x <= y); });
    case Py_EQ:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x == y); });
    case Py_NE:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x != y); });
    case Py_GT:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x > y); });
    case Py_GE:
        return CombineTwo(a, b, [&](double x, double y) { return flag(x >= y); });
    default:
        Py_RETURN_NOTIMPLEMENTED;
    }
}

} // namespace

// Serves the method toint(). The result keeps count and begin, and the loop starts at 0, so
// elements below begin are converted as well.
PyObject* IntegerSeries(const ChartDataObject* series)
{
    ChartDataObject* result = NewResult(series->count, series->begin);
    if (!result)
        return nullptr;
    for (int i = 0; i < series->count; ++i)
        result->data[i] = IntegerPart(series->data[i]);
    return reinterpret_cast<PyObject*>(result);
}

// Adds no closing {0, nullptr} entry: the interpreter stops reading at the first one, so it may
// only come after the last slot, where ReadyChartDataType puts it.
void AppendNumberSlots(std::vector<PyType_Slot>& slots)
{
    slots.insert(slots.end(), {
        Slot(Py_nb_add, SeriesAdd),
        Slot(Py_nb_subtract, SeriesSubtract),
        Slot(Py_nb_multiply, SeriesMultiply),
        Slot(Py_nb_true_divide, SeriesDivide),
        Slot(Py_nb_power, SeriesPower),
        Slot(Py_nb_negative, SeriesNegative),
        Slot(Py_nb_absolute, SeriesAbsolute),
        Slot(Py_nb_invert, SeriesInvert),
        Slot(Py_nb_and, SeriesAnd),
        Slot(Py_nb_or, SeriesOr),
        Slot(Py_nb_int, SeriesInt),
        Slot(Py_tp_richcompare, SeriesCompare),
    });
}

} // namespace pyanalysis
