#pragma once

// Values handed to a series from outside: lists and buffers of doubles (numpy arrays).

#include "ChartDataObject.h"

namespace pyanalysis {

// Takes a one-dimensional, contiguous buffer of doubles (writable when asked); false with
// the bad-argument error for any other object or layout.
bool ViewDoubles(PyObject* object, Py_buffer& view, bool writable);

// The data attribute written: a list (or a buffer of doubles) gives the series its values,
// reallocated (owned, begin 0) when the length differs. False with the error set.
bool AssignValues(ChartDataObject* series, PyObject* values);

} // namespace pyanalysis
