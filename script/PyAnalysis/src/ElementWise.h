#pragma once

// Element-by-element combination of operands (series or numbers).

#include "Operands.h"

#include <algorithm>
#include <array>
#include <tuple>

namespace pyanalysis {

enum class Elements {
    FromBegin, // operators: elements below begin keep the missing value
    All, // max, min, iff: every element of the result
};

// The result has the smallest count among the series (1 when none is a series) and the
// largest begin among them; element i is f of the operands' elements i.
template <std::size_t N, typename F>
PyObject* CombineElements(const std::array<Operand, N>& operands, Elements elements, F f)
{
    int count = 0;
    int begin = 0;
    bool anySeries = false;
    for (const Operand& operand : operands) {
        if (!operand.series)
            continue;
        count = anySeries ? std::min(count, operand.count()) : operand.count();
        begin = std::max(begin, operand.begin());
        anySeries = true;
    }
    if (!anySeries)
        count = 1;
    ChartDataObject* result = NewResult(count, begin);
    if (!result)
        return nullptr;
    for (int i = elements == Elements::All ? 0 : begin; i < count; ++i) {
        std::array<double, N> values;
        for (std::size_t k = 0; k < N; ++k)
            values[k] = operands[k].at(i);
        result->data[i] = std::apply(f, values);
    }
    return reinterpret_cast<PyObject*>(result);
}

// Two objects read by the operand rules and combined from begin on.
template <typename F>
PyObject* CombineTwo(PyObject* a, PyObject* b, F f)
{
    return CombineElements(std::array<Operand, 2>{ReadOperand(a), ReadOperand(b)}, Elements::FromBegin, f);
}

// Each valid element of a series mapped through f; the result keeps count and begin.
template <typename F>
PyObject* MapSeries(const ChartDataObject* series, F f)
{
    ChartDataObject* result = NewResult(series->count, series->begin);
    if (!result)
        return nullptr;
    for (int i = series->begin; i < series->count; ++i)
        result->data[i] = f(series->data[i]);
    return reinterpret_cast<PyObject*>(result);
}

} // namespace pyanalysis
