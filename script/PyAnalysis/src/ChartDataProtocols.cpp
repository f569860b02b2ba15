/*
 * Connects chart series to Python's object protocols: text, length, subscripts, methods, the data
 * attribute and the buffer interface. Reading series[n] gives a whole shifted series, while
 * series[i] = v writes one element, so a stored value is read back with get(i). ChartDataSlots
 * gathers these functions with the number operators for the type's creation. Buffer views share
 * the series' memory, and the exports count they raise is what stops the values from being
 * replaced under them.
 */
#include "ChartDataSlots.h"
#include "Operands.h"
#include "SeriesValues.h"

#include <cstdio>
#include <string>

namespace pyanalysis {

namespace {

ChartDataObject* Series(PyObject* self)
{
    return reinterpret_cast<ChartDataObject*>(self);
}

// Lists every element, newest first and including those below begin, with the six significant
// digits of %g.
PyObject* SeriesRepr(PyObject* self)
{
    const ChartDataObject* series = Series(self);
    std::string text = "ChartData : [";
    char number[64];
    for (int i = 0; i < series->count; ++i) {
        std::snprintf(number, sizeof number, i ? ",%g" : "%g", series->data[i]);
        text += number;
    }
    text += ']';
    return PyUnicode_FromStringAndSize(text.data(), Py_ssize_t(text.size()));
}

PyObject* SeriesStr(PyObject*)
{
    return PyUnicode_FromString("0");
}

// Counts the elements below begin too. Python also uses the length as truth value, so an empty
// series is false.
Py_ssize_t SeriesLength(PyObject* self)
{
    return Series(self)->count;
}

// series[n] is the series shifted by n bars.
PyObject* SeriesShifted(PyObject* self, PyObject* key)
{
    if (!PyLong_Check(key))
        return BadArgument();
    const long n = PyLong_AsLong(key);
    // -1 is both a valid shift and the error return, so only a pending exception tells them apart.
    if (n == -1 && PyErr_Occurred())
        return nullptr;
    // The most negative int is refused as well, because ShiftSeries negates n. For n = 1 element 0
    // of the result is the previous bar's value; n = -1 moves values to older positions and raises
    // begin by one.
    if (n > INT32_MAX || n < -INT32_MAX)
        return BadArgument();
    return ShiftSeries(Series(self), int(n));
}

// series[i] = v stores a number at an element from begin to count-1; keys other than
// integers are ignored.
int SeriesStore(PyObject* self, PyObject* key, PyObject* value)
{
    // The interpreter calls this slot with a null value for "del series[i]".
    if (!value) {
        PyErr_SetString(PyExc_TypeError, "ChartData elements cannot be deleted");
        return -1;
    }
    if (!PyLong_Check(key))
        return 0;
    ChartDataObject* series = Series(self);
    const long index = PyLong_AsLong(key);
    if (index == -1 && PyErr_Occurred())
        return -1;
    if (index < series->begin || index >= series->count) {
        PyErr_BadArgument();
        return -1;
    }
    series->data[index] = ReadOperand(value).number;
    return 0;
}

PyObject* SeriesGet(PyObject* self, PyObject* args)
{
    const ChartDataObject* series = Series(self);
    int index = 0;
    if (!PyArg_ParseTuple(args, "i", &index))
        return nullptr;
    // Elements below begin can be read here and written by set, unlike through series[i] = v. An
    // index out of range raises TypeError, not IndexError.
    if (index < 0 || index >= series->count)
        return BadArgument();
    return PyFloat_FromDouble(series->data[index]);
}

PyObject* SeriesSet(PyObject* self, PyObject* args)
{
    ChartDataObject* series = Series(self);
    int index = 0;
    double value = 0.0;
    if (!PyArg_ParseTuple(args, "id", &index, &value))
        return nullptr;
    if (index < 0 || index >= series->count)
        return BadArgument();
    series->data[index] = value;
    Py_RETURN_NONE;
}

PyObject* SeriesSetLength(PyObject* self, PyObject* args)
{
    ChartDataObject* series = Series(self);
    int count = 0;
    if (!PyArg_ParseTuple(args, "i", &count))
        return nullptr;
    // An equal count keeps values and begin untouched. Any other count discards the old values and
    // sets begin to 0; the new elements have no defined content until written. It fails while a
    // buffer view exists.
    if (count != series->count && !AllocateValues(series, count, 0))
        return nullptr;
    Py_RETURN_NONE;
}

PyObject* SeriesToInt(PyObject* self, PyObject*)
{
    return IntegerSeries(Series(self));
}

// The list is a copy, so changing it leaves the series alone; only assigning to data replaces the
// values.
PyObject* SeriesData(PyObject* self, void*)
{
    const ChartDataObject* series = Series(self);
    PyObject* list = PyList_New(series->count);
    for (int i = 0; list && i < series->count; ++i) {
        PyObject* item = PyFloat_FromDouble(series->data[i]);
        if (!item) {
            Py_CLEAR(list);
            break;
        }
        // Takes over the reference to item, so it is not released here; clearing a half-filled
        // list frees the items already stored.
        PyList_SET_ITEM(list, i, item);
    }
    return list;
}

int SeriesSetData(PyObject* self, PyObject* value, void*)
{
    return AssignValues(Series(self), value) ? 0 : -1;
}

// A one-dimensional, writable view of the doubles, so numpy.asarray(series) shares them.
int SeriesGetBuffer(PyObject* self, Py_buffer* view, int flags)
{
    static double noValues = 0.0; // a valid address for the view of an empty series
    ChartDataObject* series = Series(self);
    static_assert(sizeof(Py_ssize_t) >= sizeof(int));
    // This reference keeps the series alive as long as the view. PyBuffer_Release drops it, which
    // is why SeriesReleaseBuffer does not.
    view->obj = Py_NewRef(self);
    view->buf = series->data ? series->data : &noValues;
    view->len = Py_ssize_t(series->count) * Py_ssize_t(sizeof(double));
    view->readonly = 0;
    view->itemsize = sizeof(double);
    view->format = (flags & PyBUF_FORMAT) ? const_cast<char*>("d") : nullptr;
    view->ndim = 1;
    // The shape and stride live in the view's internal slot, freed on release.
    auto* layout = new Py_ssize_t[2]{Py_ssize_t(series->count), Py_ssize_t(sizeof(double))};
    view->internal = layout;
    view->shape = (flags & PyBUF_ND) == PyBUF_ND ? &layout[0] : nullptr;
    // PyBUF_STRIDES contains the PyBUF_ND bit, so the whole mask is compared; a test for nonzero
    // would also answer a request for the shape alone.
    view->strides = (flags & PyBUF_STRIDES) == PyBUF_STRIDES ? &layout[1] : nullptr;
    view->suboffsets = nullptr;
    // Until the matching release, ClearValues refuses: after numpy.asarray(series), SetLen with a
    // different count raises BufferError while the array lives.
    ++series->exports;
    return 0;
}

void SeriesReleaseBuffer(PyObject* self, Py_buffer* view)
{
    delete[] static_cast<Py_ssize_t*>(view->internal);
    --Series(self)->exports;
}

// The type keeps pointers into this table and the next one, so both must outlive it and are
// static.
PyMethodDef g_seriesMethods[] = {
    {"get", SeriesGet, METH_VARARGS, "Get Value"},
    {"set", SeriesSet, METH_VARARGS, "Set Value"},
    {"SetLen", SeriesSetLength, METH_VARARGS, "Set Length"},
    {"toint", SeriesToInt, METH_NOARGS, "Integer parts of the values"},
    {nullptr, nullptr, 0, nullptr},
};

PyGetSetDef g_seriesMembers[] = {
    {"data", SeriesData, SeriesSetData, "the values", nullptr},
    {nullptr, nullptr, nullptr, nullptr, nullptr},
};

} // namespace

std::vector<PyType_Slot> ChartDataSlots()
{
    std::vector<PyType_Slot> slots{
        Slot(Py_tp_repr, SeriesRepr),
        Slot(Py_tp_str, SeriesStr),
        Slot(Py_mp_length, SeriesLength),
        Slot(Py_mp_subscript, SeriesShifted),
        Slot(Py_mp_ass_subscript, SeriesStore),
        Slot(Py_bf_getbuffer, SeriesGetBuffer),
        Slot(Py_bf_releasebuffer, SeriesReleaseBuffer),
        {Py_tp_methods, g_seriesMethods},
        {Py_tp_getset, g_seriesMembers},
    };
    // The list is returned without a terminator, so that the caller can still add slots.
    AppendNumberSlots(slots);
    return slots;
}

} // namespace pyanalysis
