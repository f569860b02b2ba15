/*
 * Applies a calculation to each element of a series or to plain numbers. Iff and the extremes go
 * through CombineArguments, which gives a series even when all arguments are numbers; the rest go
 * through EachValue, which gives a float for a number. Values outside a function's domain come
 * back as the C library's NaN or infinity, with no Python exception.
 */
#include "ElementWise.h"
#include "Functions.h"

#include <cmath>

namespace pyanalysis {

namespace {

template <std::size_t N, typename F>
PyObject* CombineArguments(PyObject* args, const char* format, F f)
{
    // Three slots serve both arities: with "OO" the parser fills two and ignores the third
    // pointer, so N must equal the number of O's in format.
    PyObject* objects[3] = {};
    if (!PyArg_ParseTuple(args, format, &objects[0], &objects[1], &objects[2]))
        return nullptr;
    std::array<Operand, N> operands;
    for (std::size_t k = 0; k < N; ++k)
        operands[k] = ReadOperand(objects[k]);
    return CombineElements(operands, Elements::All, f);
}

// A number gives a float, a series a series of the same count and begin.
template <typename F>
PyObject* EachValue(PyObject* object, F f)
{
    if (IsSeries(object))
        return MapSeries(reinterpret_cast<ChartDataObject*>(object), f);
    return PyFloat_FromDouble(f(ReadOperand(object).number));
}

template <typename F>
PyObject* UnaryMath(PyObject* args, F f)
{
    PyObject* object = nullptr;
    if (!PyArg_ParseTuple(args, "O", &object))
        return nullptr;
    return EachValue(object, f);
}

} // namespace

PyObject* Iff(PyObject*, PyObject* args)
{
    // Both choices are read for each element whatever the condition; a condition of 0.5 counts as
    // false and takes f.
    return CombineArguments<3>(args, "OOO", [](double c, double t, double f) { return Truth(c) ? t : f; });
}

PyObject* Max(PyObject*, PyObject* args)
{
    // With a NaN the comparison is false and a is returned: (NaN, 1) gives NaN, (1, NaN) gives 1.
    return CombineArguments<2>(args, "OO", [](double a, double b) { return std::max(a, b); });
}

PyObject* Min(PyObject*, PyObject* args)
{
    return CombineArguments<2>(args, "OO", [](double a, double b) { return std::min(a, b); });
}

PyObject* Max3(PyObject*, PyObject* args)
{
    return CombineArguments<3>(args, "OOO", [](double a, double b, double c) { return std::max({a, b, c}); });
}

PyObject* Min3(PyObject*, PyObject* args)
{
    return CombineArguments<3>(args, "OOO", [](double a, double b, double c) { return std::min({a, b, c}); });
}

PyObject* Sqrt(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::sqrt(x); });
}

PyObject* Log(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::log(x); });
}

PyObject* Log10(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::log10(x); });
}

PyObject* Sin(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::sin(x); });
}

PyObject* Cos(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::cos(x); });
}

PyObject* Tan(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::tan(x); });
}

PyObject* Atan(PyObject*, PyObject* args)
{
    return UnaryMath(args, [](double x) { return std::atan(x); });
}

PyObject* Pow(PyObject*, PyObject* args)
{
    PyObject* object = nullptr;
    double exponent = 0.0;
    if (!PyArg_ParseTuple(args, "Od", &object, &exponent))
        return nullptr;
    return EachValue(object, [exponent](double x) { return std::pow(x, exponent); });
}

// Rounded down to the given number of decimals.
PyObject* Floor(PyObject*, PyObject* args)
{
    PyObject* object = nullptr;
    int decimals = 0;
    if (!PyArg_ParseTuple(args, "Oi", &object, &decimals))
        return nullptr;
    // With 2 decimals the scale is 100 and 1.239 becomes 123.9, 123 and then 1.23; with -1 it is
    // 0.1 and 127 becomes 120. Rounding is toward minus infinity, so -1.231 becomes -1.24.
    const double scale = std::pow(10.0, decimals);
    return EachValue(object, [scale](double x) { return std::floor(x * scale) / scale; });
}

} // namespace pyanalysis
