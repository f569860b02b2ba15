/*
 * Copies Python lists and buffers of doubles into a series and guards the one buffer layout
 * accepted. AssignValues has ReadValues collect the whole source in a vector, from a list directly
 * and from other objects through ViewDoubles. The series is resized and overwritten only after
 * that, so a failed read leaves it as it was.
 */
#include "SeriesValues.h"

#include <cstring>
#include <vector>

namespace pyanalysis {

namespace {

bool IsDoubleFormat(const char* format)
{
    if (!format)
        return false;
    // One prefix is skipped, so "<d" passes like "d"; ">d" keeps its prefix and is refused.
    if (*format == '@' || *format == '=' || *format == '<')
        ++format;
    return std::strcmp(format, "d") == 0;
}

bool ReadValues(PyObject* object, std::vector<double>& values)
{
    if (PyList_Check(object)) {
        const Py_ssize_t size = PyList_GET_SIZE(object);
        values.reserve(std::size_t(size));
        for (Py_ssize_t i = 0; i < size; ++i) {
            const double value = PyFloat_AsDouble(PyList_GET_ITEM(object, i));
            // -1.0 is also an ordinary value; only a pending Python error makes it a failure.
            if (value == -1.0 && PyErr_Occurred())
                return false;
            values.push_back(value);
        }
        return true;
    }
    Py_buffer view;
    if (!ViewDoubles(object, view, false))
        return false;
    values.resize(std::size_t(view.len) / sizeof(double));
    if (!values.empty())
        std::memcpy(values.data(), view.buf, values.size() * sizeof(double));
    PyBuffer_Release(&view);
    return true;
}

} // namespace

bool ViewDoubles(PyObject* object, Py_buffer& view, bool writable)
{
    if (!PyObject_CheckBuffer(object)
        || PyObject_GetBuffer(object, &view, (writable ? PyBUF_WRITABLE : 0) | PyBUF_FORMAT | PyBUF_C_CONTIGUOUS) < 0) {
        // Replaces the exporter's own error, so each refusal here reads the same to the caller.
        PyErr_Clear();
        PyErr_BadArgument();
        return false;
    }
    if (view.ndim != 1 || view.itemsize != Py_ssize_t(sizeof(double)) || !IsDoubleFormat(view.format)) {
        PyBuffer_Release(&view);
        PyErr_BadArgument();
        return false;
    }
    return true;
}

bool AssignValues(ChartDataObject* series, PyObject* values)
{
    if (!values) {
        PyErr_SetString(PyExc_TypeError, "ChartData data cannot be deleted");
        return false;
    }
    std::vector<double> read;
    if (!ReadValues(values, read))
        return false;
    if (read.size() > std::size_t(INT32_MAX)) {
        PyErr_BadArgument();
        return false;
    }
    const int count = int(read.size());
    // An equal length keeps the present storage and begin.
    if (count != series->count && !AllocateValues(series, count, 0))
        return false;
    if (count > 0)
        std::memcpy(series->data, read.data(), read.size() * sizeof(double));
    return true;
}

} // namespace pyanalysis
