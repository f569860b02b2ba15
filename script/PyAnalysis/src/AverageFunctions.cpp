/*
 * Computes averages, spread and correlation over windows of chart series. Each entry parses its
 * Python arguments, obtains the series and fills a new one in which element i covers bar i and
 * older bars, which have higher indexes. Ma and Ema carry a running value from each bar to the
 * next newer one, so they must walk down from the oldest; the other functions work out each window
 * afresh. A null from a helper is passed straight back to the interpreter.
 */
#include "Functions.h"
#include "Operands.h"
#include "Windows.h"

#include <algorithm>
#include <cmath>

namespace pyanalysis {

namespace {

// The series and window of a function with the format "Oi".
bool SeriesAndWindow(PyObject* args, ChartDataObject*& series, int& n)
{
    PyObject* object = nullptr;
    // The format "O" lends the object without a new reference, so nothing has to be released on
    // either way out.
    if (!PyArg_ParseTuple(args, "Oi", &object, &n))
        return false;
    series = SeriesArgument(object);
    return series != nullptr;
}

// x points at the newest element of the window; n must be at least 1, because the sum is divided
// by it.
double WindowMean(const double* x, int n)
{
    double sum = 0.0;
    for (int k = 0; k < n; ++k)
        sum += x[k];
    return sum / n;
}

} // namespace

// A running sum: the newer element enters, the one leaving the window goes.
PyObject* Ma(PyObject*, PyObject* args)
{
    ChartDataObject* x = nullptr;
    int n = 0;
    if (!SeriesAndWindow(args, x, n))
        return nullptr;
    ChartDataObject* result = WindowResult(x, n);
    // Null and the empty series both leave here, since the seeding below reads a whole window.
    if (!result || !result->count)
        return AsObject(result);
    // With 5 values and n = 3 the walk starts at i = 2 with the sum of elements 2, 3 and 4; bar 1
    // then adds element 1 and drops element 4.
    int i = x->count - n;
    double sum = 0.0;
    for (int k = 0; k < n; ++k)
        sum += x->data[i + k];
    result->data[i] = sum / n;
    for (--i; i >= x->begin; --i) {
        sum += x->data[i] - x->data[i + n];
        result->data[i] = sum / n;
    }
    return AsObject(result);
}

// Over the whole series, seeded from the oldest value.
PyObject* Ema(PyObject*, PyObject* args)
{
    ChartDataObject* x = nullptr;
    int n = 0;
    if (!SeriesAndWindow(args, x, n))
        return nullptr;
    if (x->count < 1 || n < 0)
        return AsObject(NewSeries());
    ChartDataObject* result = NewResult(x->count, x->begin);
    if (!result)
        return nullptr;
    // n = 3 gives h = 0.5: the values 4, 2, 8 (newest first) become 4.5, 5, 8. A negative n was
    // turned away above, which keeps the divisor from being 0.
    const double h = 2.0 / (n + 1);
    const int oldest = x->count - 1;
    // When begin lies at or past the end there is no valid element to seed from, and the loop does
    // not run either.
    if (oldest >= x->begin)
        result->data[oldest] = x->data[oldest];
    for (int i = oldest - 1; i >= x->begin; --i)
        result->data[i] = x->data[i] * h + result->data[i + 1] * (1 - h);
    return AsObject(result);
}

// The newest bar weighs n, the oldest 1; the divisor is computed in integers.
PyObject* Wma(PyObject*, PyObject* args)
{
    ChartDataObject* x = nullptr;
    int n = 0;
    if (!SeriesAndWindow(args, x, n))
        return nullptr;
    // Widened before multiplying, because n * (n + 1) passes the int range from n = 46341. For n =
    // 3 the divisor is 6, the sum of the weights 3, 2 and 1.
    const long long divisor = static_cast<long long>(n) * (n + 1) / 2;
    return EachWindow(x, n, [n, divisor](const double* window) {
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += double(n - k) * window[k];
        return sum / double(divisor);
    });
}

PyObject* Std(PyObject*, PyObject* args)
{
    PyObject* object = nullptr;
    int n = 0;
    int power = 2;
    if (!PyArg_ParseTuple(args, "Oi|i", &object, &n, &power))
        return nullptr;
    ChartDataObject* x = SeriesArgument(object);
    if (!x)
        return nullptr;
    return EachWindow(x, n, [n, power](const double* window) {
        const double mean = WindowMean(window, n);
        double sum = 0.0;
        for (int k = 0; k < n; ++k)
            sum += std::pow(mean - window[k], power);
        // Divides by n, not n - 1: with power 2 the window 1, 3 has mean 2, sum 2 and result 1.
        return std::sqrt(sum / n);
    });
}

// Pearson's coefficient over each window; n = 0 (and the oldest bars, where a whole
// window does not fit) over every element from the oldest bar up to the bar.
PyObject* Corr(PyObject*, PyObject* args)
{
    PyObject* first = nullptr;
    PyObject* second = nullptr;
    int n = 0;
    if (!PyArg_ParseTuple(args, "OO|i", &first, &second, &n))
        return nullptr;
    ChartDataObject* a = SeriesArgument(first);
    ChartDataObject* b = a ? SeriesArgument(second) : nullptr;
    if (!b)
        return nullptr;
    const int count = std::min(a->count, b->count);
    const int begin = std::max(a->begin, b->begin);
    if (n < 0 || count - begin < std::max(n, 1))
        return AsObject(NewSeries());
    ChartDataObject* result = NewResult(count, begin);
    if (!result)
        return nullptr;
    for (int i = count - 1; i >= begin; --i) {
        // With 5 common bars and n = 3 the lengths are 1, 2, 3, 3, 3 from the oldest bar on; the
        // limit count - i stops the window at the last element both series have.
        const int length = n == 0 ? count - i : std::min(n, count - i);
        const double meanA = WindowMean(a->data + i, length);
        const double meanB = WindowMean(b->data + i, length);
        double products = 0.0, squaresA = 0.0, squaresB = 0.0;
        for (int k = i; k < i + length; ++k) {
            const double da = meanA - a->data[k];
            const double db = meanB - b->data[k];
            products += da * db;
            squaresA += da * da;
            squaresB += db * db;
        }
        // A window without variation, such as the single oldest bar, has no defined coefficient
        // and gets 0 instead of a division by zero.
        result->data[i] = squaresA == 0.0 || squaresB == 0.0 ? 0.0 : products / std::sqrt(squaresA * squaresB);
    }
    return AsObject(result);
}

} // namespace pyanalysis
