#pragma once

// Operands of the operators and functions: a series, or any other object read as a number.

#include "ChartDataObject.h"

#include <cmath>

namespace pyanalysis {

struct Operand {
    ChartDataObject* series = nullptr; // borrowed; null for a number
    double number = 0.0;

    int count() const { return series ? series->count : 1; }
    int begin() const { return series ? series->begin : 0; }
    double at(int i) const { return series ? series->data[i] : number; }
};

// A series, or a number read by the first letter of its type's name: "f" a float, "i" or
// "l" an integer; anything else (or a value that does not convert) reads as 0.
Operand ReadOperand(PyObject* object);

// The integer part of (value + 1e-10), truncated toward zero.
inline double IntegerPart(double value)
{
    return std::trunc(value + 1e-10);
}

// The truth of a value: its integer part is not 0 (0.5 is false, 0.99999999999 true).
inline bool Truth(double value)
{
    return IntegerPart(value) != 0.0;
}

// The series argument of a function; null with the bad-argument error for anything else.
ChartDataObject* SeriesArgument(PyObject* object);

} // namespace pyanalysis
