#include "ArgPack.h"

#include "RuntimeInterfaces/ScriptArgs.h"

namespace pyengine {

Py_ssize_t FormatLength(const char16_t* format)
{
    Py_ssize_t length = 0;
    while (format && format[length])
        ++length;
    return length;
}

int UnpackArgs(PyObject* pack, const char16_t* format, const TakeArgument& take)
{
    if (!pack || !PyTuple_Check(pack))
        return 0;
    return scriptargs::UnpackArgs(PyTuple_GET_SIZE(pack), format, [&](char16_t letter, std::ptrdiff_t index) {
        if (take(letter, PyTuple_GET_ITEM(pack, index)))
            return true;
        PyErr_Clear();
        return false;
    });
}

bool FillArgs(PyObject* tuple, PyObject* self, const char16_t* format, const NextValue& next)
{
    if (!tuple || !PyTuple_Check(tuple))
        return false;
    const Py_ssize_t size = PyTuple_GET_SIZE(tuple);
    // The empty tuple is shared by the whole interpreter; any other must be the caller's
    // alone.
    if (size > 0 && Py_REFCNT(tuple) != 1)
        return false;
    if ((self ? 1 : 0) + FormatLength(format) > size)
        return false;
    Py_ssize_t slot = 0;
    if (self)
        PyTuple_SetItem(tuple, slot++, Py_NewRef(self));
    bool filled = true;
    for (const char16_t* letter = format ? format : u""; *letter && filled; ++letter) {
        PyObject* value = next(*letter);
        if (!value) {
            filled = false;
            break;
        }
        PyTuple_SetItem(tuple, slot++, value);
    }
    for (; slot < size; ++slot) {
        if (!PyTuple_GET_ITEM(tuple, slot))
            PyTuple_SetItem(tuple, slot, Py_NewRef(Py_None));
    }
    if (!filled)
        PyErr_Clear();
    return filled;
}

} // namespace pyengine
