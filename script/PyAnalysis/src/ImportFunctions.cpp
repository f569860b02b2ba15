/*
 * Fills series from outside data: a caller's memory, a CSV file or one column of a binary file.
 * The series involved are looked up by name in the module's dictionary first, so a wrong entry
 * fails before any file is opened. SetData makes a series refer to the caller's doubles,
 * LoadDataCsv copies rows into six existing series, and FromFile returns a new series and leaves
 * the dictionary as it was.
 */
#include "PyAnalysis/ChartCsv.h"
#include "PyAnalysis/ColumnFile.h"
#include "Functions.h"
#include "Operands.h"
#include "SeriesValues.h"

#include <cstring>
#include <memory>
#include <vector>

namespace pyanalysis {

namespace {

constexpr const char* kSeriesNames[] = {"o", "h", "l", "c", "v", "m", "d", "t"};
// The series loaddatacsv fills, in the order of the file's fields.
constexpr const char* kCsvSeries[] = {"d", "o", "h", "l", "c", "v"};

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Null comes back in two ways: with a Python error set when the path cannot be encoded, and with
// none when fopen fails. The callers tell them apart by PyErr_Occurred.
File OpenFile(PyObject* path, const char* mode)
{
    PyObject* encoded = PyUnicode_EncodeFSDefault(path);
    if (!encoded)
        return nullptr;
    File file(std::fopen(PyBytes_AS_STRING(encoded), mode));
    Py_DECREF(encoded);
    return file;
}

bool IsSeriesName(const char* name)
{
    for (const char* known : kSeriesNames) {
        if (std::strcmp(name, known) == 0)
            return true;
    }
    return false;
}

} // namespace

ChartDataObject* DictionarySeries(PyObject* module, const char* name)
{
    // Both lookups give borrowed references, so the result lives only as long as the dictionary or
    // another owner keeps the entry.
    PyObject* dictionary = module ? PyModule_GetDict(module) : nullptr;
    PyObject* entry = dictionary ? PyDict_GetItemString(dictionary, name) : nullptr;
    if (!IsSeries(entry)) {
        PyErr_Format(PyExc_TypeError, "PyAnalysis.%s is not a ChartData", name);
        return nullptr;
    }
    return reinterpret_cast<ChartDataObject*>(entry);
}

// The series refers to count doubles that the caller keeps: at an address (pointer-sized),
// or inside a writable buffer of doubles, whose view the series holds while it uses it.
PyObject* SetData(PyObject* module, PyObject* args)
{
    const char* name = nullptr;
    PyObject* source = nullptr;
    int count = 0;
    if (!PyArg_ParseTuple(args, "sOi", &name, &source, &count))
        return nullptr;
    if (!IsSeriesName(name) || count < 0)
        return BadArgument();
    ChartDataObject* series = DictionarySeries(module, name);
    if (!series)
        return nullptr;
    // Zeroed so that view.obj stays null for a plain address; the failure path below relies on
    // that to know whether a buffer is held.
    Py_buffer view{};
    void* address = nullptr;
    if (PyLong_Check(source)) {
        address = PyLong_AsVoidPtr(source);
        if (PyErr_Occurred())
            return nullptr;
        if (!address && count > 0)
            return BadArgument();
    } else {
        if (!ViewDoubles(source, view, true))
            return nullptr;
        // Dividing the length keeps the test free of overflow: an 80-byte view holds 10 doubles,
        // so a count of 11 is refused.
        if (view.len / Py_ssize_t(sizeof(double)) < count) {
            PyBuffer_Release(&view);
            return BadArgument();
        }
        address = view.buf;
    }
    // This comes after the checks on the new source, so a bad argument leaves the series as it
    // was.
    if (!ClearValues(series)) {
        if (view.obj)
            PyBuffer_Release(&view);
        return nullptr;
    }
    series->data = count > 0 ? static_cast<double*>(address) : nullptr;
    series->count = count;
    // Ownership of the view moves to the series here, so it is not released on success; for a
    // plain address the stored view is empty.
    series->keeper = view;
    Py_RETURN_NONE;
}

// "d", "o", "h", "l", "c" and "v" get one value per row of the file.
PyObject* LoadDataCsv(PyObject* module, PyObject* args)
{
    PyObject* path = nullptr;
    if (!PyArg_ParseTuple(args, "U", &path))
        return nullptr;
    ChartDataObject* series[6] = {};
    // All six series are checked before the file is opened, so a missing or viewed one stops the
    // load with none of them changed.
    for (int k = 0; k < 6; ++k) {
        if (!(series[k] = DictionarySeries(module, kCsvSeries[k])))
            return nullptr;
        if (series[k]->exports > 0) {
            PyErr_SetString(PyExc_BufferError, "ChartData: the values are viewed by a buffer and cannot change");
            return nullptr;
        }
    }
    File file = OpenFile(path, "r");
    if (!file)
        return PyErr_Occurred() ? nullptr : PyErr_SetFromErrnoWithFilenameObject(PyExc_OSError, path);
    const std::vector<ChartRow> rows = ReadChartCsv(file.get());
    file.reset();
    if (rows.size() > std::size_t(INT32_MAX))
        return PyErr_NoMemory();
    const int count = int(rows.size());
    for (int k = 0; k < 6; ++k) {
        if (!AllocateValues(series[k], count, series[k]->begin))
            return nullptr;
        // Index k picks both the series and the row's field, so kCsvSeries must keep the order of
        // the fields.
        for (int j = 0; j < count; ++j)
            series[k]->data[j] = rows[std::size_t(j)][std::size_t(k)];
    }
    Py_RETURN_NONE;
}

// One column of a column file aligned to the dates of "d"; False when the file cannot be
// opened.
PyObject* FromFile(PyObject* module, PyObject* args)
{
    PyObject* path = nullptr;
    double scale = 0.0;
    int column = 0;
    if (!PyArg_ParseTuple(args, "Udi", &path, &scale, &column))
        return nullptr;
    ChartDataObject* dates = DictionarySeries(module, "d");
    if (!dates)
        return nullptr;
    if (dates->count < 1) {
        PyErr_SetString(PyExc_ValueError, "fromfile: the dates of \"d\" are empty");
        return nullptr;
    }
    File file = OpenFile(path, "rb");
    if (!file) {
        if (PyErr_Occurred())
            return nullptr;
        Py_RETURN_FALSE;
    }
    std::vector<double> values;
    const ColumnFileError error = AlignColumn(
        file.get(), std::vector<double>(dates->data, dates->data + dates->count), scale, column, values);
    file.reset();
    switch (error) {
    case ColumnFileError::None:
        break;
    case ColumnFileError::HeaderCutShort:
        PyErr_SetString(PyExc_ValueError, "fromfile: the column file's header is cut short");
        return nullptr;
    case ColumnFileError::TooFewFields:
        PyErr_SetString(PyExc_ValueError, "fromfile: the column file has fewer than 2 fields");
        return nullptr;
    case ColumnFileError::BadColumn:
    case ColumnFileError::SizeMismatch:
        return BadArgument();
    }
    // AlignColumn gives one value per date, so the result has the same count and indexes as "d".
    ChartDataObject* result = NewResult(int(values.size()), 0);
    if (result && !values.empty())
        std::memcpy(result->data, values.data(), values.size() * sizeof(double));
    return reinterpret_cast<PyObject*>(result);
}

} // namespace pyanalysis
