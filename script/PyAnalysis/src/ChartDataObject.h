#pragma once

// The series type "ChartData": doubles with element 0 the newest bar and count-1 the
// oldest; elements below begin are not valid and hold the missing value.

// Python.h comes before every other header (it may set feature macros).
#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <bit>
#include <cstdint>

namespace pyanalysis {

// The value of elements below begin: the double whose bits are 0xFFB99999999999AA.
inline const double kMissing = std::bit_cast<double>(std::uint64_t(0xFFB99999999999AAull));

struct ChartDataObject {
    PyObject_HEAD
    double* data; // null when the series is empty
    int count;
    int owns; // 1 when data was allocated here and is freed here
    int begin; // the first valid element
    Py_ssize_t exports; // buffer views handed out; the values must not move while any exists
    Py_buffer keeper; // the buffer whose memory data points into (setdata); obj null when none
};

// Creates the type once per interpreter (at module initialisation); false with the error set.
bool ReadyChartDataType();
PyTypeObject* ChartDataType();
// Forgets the type without releasing it: the interpreter that owned it has ended.
void ForgetChartDataType();

bool IsSeries(PyObject* object);
// A new empty series; null with the error set.
ChartDataObject* NewSeries();
// A new series of count values with begin; elements below begin hold the missing value,
// the others are left for the caller. A count of 0 or fewer gives the empty series.
ChartDataObject* NewResult(int count, int begin);

// Drops the values (freeing them when owned, releasing a kept buffer) and leaves the
// series empty with its begin. False with BufferError when a buffer view of it exists.
bool ClearValues(ChartDataObject* series);
// Gives the series count new owned values (not initialised) and the begin; false with the
// error set (a buffer view exists, or no memory).
bool AllocateValues(ChartDataObject* series, int count, int begin);

// The bad-argument error; always null, for returning.
PyObject* BadArgument();

} // namespace pyanalysis
