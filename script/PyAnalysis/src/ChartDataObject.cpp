/*
 * Manages the ChartData type and the memory behind each series. ReadyChartDataType has to succeed
 * first, because NewSeries allocates from the shared type pointer and IsSeries tests against it.
 * Values are either a block the series owns or memory held through keeper, and both ClearValues
 * and the deallocator give back what is held. New values are allocated only after ClearValues
 * agrees, so an exported view blocks the change.
 */
#include "ChartDataObject.h"

#include "ChartDataSlots.h"

#include <algorithm>
#include <vector>

namespace pyanalysis {

namespace {

PyTypeObject* g_chartDataType = nullptr;

// No check of exports is needed: each view holds a reference to the series, so this cannot run
// while one exists.
void ChartDataDealloc(PyObject* self)
{
    auto* series = reinterpret_cast<ChartDataObject*>(self);
    // Read before the object is freed. An instance of a heap type holds a reference to its type,
    // which is dropped last.
    PyTypeObject* type = Py_TYPE(self);
    if (series->owns)
        PyMem_Free(series->data);
    if (series->keeper.obj)
        PyBuffer_Release(&series->keeper);
    type->tp_free(self);
    Py_DECREF(type);
}

} // namespace

PyObject* BadArgument()
{
    PyErr_BadArgument();
    return nullptr;
}

bool ReadyChartDataType()
{
    if (g_chartDataType)
        return true;
    PyType_Slot slots[] = {
        {Py_tp_dealloc, reinterpret_cast<void*>(ChartDataDealloc)},
        {Py_tp_doc, const_cast<char*>("Chart data series")},
        {0, nullptr},
    };
    std::vector<PyType_Slot> all = ChartDataSlots();
    // Copies two entries and leaves out the local terminator, which would otherwise cut off all
    // the slots behind it.
    all.insert(all.begin(), slots, slots + 2);
    all.push_back({0, nullptr});
    PyType_Spec spec{"ChartData", int(sizeof(ChartDataObject)), 0, Py_TPFLAGS_DEFAULT, all.data()};
    g_chartDataType = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&spec));
    return g_chartDataType != nullptr;
}

PyTypeObject* ChartDataType()
{
    return g_chartDataType;
}

void ForgetChartDataType()
{
    // From here on IsSeries is false and NewSeries fails until ReadyChartDataType builds a type
    // again.
    g_chartDataType = nullptr;
}

bool IsSeries(PyObject* object)
{
    return g_chartDataType && object && PyObject_TypeCheck(object, g_chartDataType);
}

ChartDataObject* NewSeries()
{
    if (!g_chartDataType) {
        PyErr_SetString(PyExc_RuntimeError, "PyAnalysis is not initialised");
        return nullptr;
    }
    auto* series = PyObject_New(ChartDataObject, g_chartDataType);
    if (!series)
        return nullptr;
    // PyObject_New sets up only the object header. Every field needs a value here, as ClearValues
    // and the deallocator act on owns and keeper.
    series->data = nullptr;
    series->count = 0;
    series->owns = 0;
    series->begin = 0;
    series->exports = 0;
    series->keeper = Py_buffer{};
    return series;
}

ChartDataObject* NewResult(int count, int begin)
{
    ChartDataObject* series = NewSeries();
    if (series && count > 0 && !AllocateValues(series, count, begin))
        Py_CLEAR(series);
    return series;
}

bool ClearValues(ChartDataObject* series)
{
    if (series->exports > 0) {
        PyErr_SetString(PyExc_BufferError, "ChartData: the values are viewed by a buffer and cannot change");
        return false;
    }
    if (series->owns)
        PyMem_Free(series->data);
    if (series->keeper.obj)
        PyBuffer_Release(&series->keeper);
    series->keeper = Py_buffer{};
    series->data = nullptr;
    series->count = 0;
    series->owns = 0;
    return true;
}

bool AllocateValues(ChartDataObject* series, int count, int begin)
{
    // The old values go before the new block is requested, so running out of memory leaves the
    // series empty.
    if (!ClearValues(series))
        return false;
    series->begin = begin;
    if (count <= 0)
        return true;
    // From the interpreter's allocator, so that an engine's memory limit counts the series.
    auto* values = static_cast<double*>(PyMem_Malloc(sizeof(double) * std::size_t(count)));
    if (!values) {
        PyErr_NoMemory();
        return false;
    }
    // With count 5 and begin 2, elements 0 and 1 are filled. The minimum keeps a begin past the
    // end inside the block; begin must not be negative.
    std::fill(values, values + std::min(begin, count), kMissing);
    series->data = values;
    series->count = count;
    series->owns = 1;
    return true;
}

} // namespace pyanalysis
