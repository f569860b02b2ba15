/*
 * Turns a Python object into a series or a number: ReadOperand falls back to 0 without an error,
 * while SeriesArgument refuses what is not a series.
 */
#include "Operands.h"

namespace pyanalysis {

Operand ReadOperand(PyObject* object)
{
    Operand operand;
    if (IsSeries(object)) {
        operand.series = reinterpret_cast<ChartDataObject*>(object);
        return operand;
    }
    const char* name = _PyType_Name(Py_TYPE(object));
    switch (name ? name[0] : '\0') {
    case 'f':
        operand.number = PyFloat_AsDouble(object);
        break;
    case 'i':
    case 'l': {
        int overflow = 0;
        const long long value = PyLong_AsLongLongAndOverflow(object, &overflow);
        // An integer too large for long long is converted directly to a double; if it exceeds that
        // range too, the error is cleared below and 0 results.
        operand.number = overflow ? PyLong_AsDouble(object) : double(value);
        break;
    }
    default:
        break;
    }
    if (PyErr_Occurred()) {
        PyErr_Clear();
        operand.number = 0.0;
    }
    return operand;
}

ChartDataObject* SeriesArgument(PyObject* object)
{
    if (!IsSeries(object)) {
        PyErr_BadArgument();
        return nullptr;
    }
    return reinterpret_cast<ChartDataObject*>(object);
}

} // namespace pyanalysis
