// The interpreter's header uses "slots" as a name, which Qt may have made a macro in an
// earlier source of the same compilation.
#pragma push_macro("slots")
#undef slots
#define PY_SSIZE_T_CLEAN
#include <Python.h>
#pragma pop_macro("slots")

#include "PythonMainNames.h"

#include <cstring>

QString ReadPythonMainNames()
{
    if (!Py_IsInitialized())
        return QString();
    QString names;
    const PyGILState_STATE gil = PyGILState_Ensure();
    // A borrowed reference; null (with an error set) when there is no main module.
    PyObject* main = PyImport_AddModule("__main__");
    if (!main) {
        PyErr_Clear();
    } else {
        names = QStringLiteral(" ");
        PyObject* dictionary = PyModule_GetDict(main);
        PyObject* key = nullptr;
        PyObject* value = nullptr;
        Py_ssize_t position = 0;
        while (dictionary && PyDict_Next(dictionary, &position, &key, &value)) {
            const bool function = PyFunction_Check(value)
                || std::strcmp(Py_TYPE(value)->tp_name, "builtin_function_or_method") == 0;
            if (!function || !PyUnicode_Check(key))
                continue;
            if (const char* name = PyUnicode_AsUTF8(key))
                names += QString::fromUtf8(name) + QLatin1Char(' ');
            else
                PyErr_Clear();
        }
    }
    PyGILState_Release(gil);
    return names;
}
