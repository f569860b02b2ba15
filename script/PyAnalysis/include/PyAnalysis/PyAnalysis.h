#pragma once

// The extension module "PyAnalysis": chart-data series and indicator functions for
// Python scripts. The interpreter enters it through PyInit_PyAnalysis on import; every
// entry is called with the interpreter lock held.

#include <Python.h>

extern "C" {

// Makes the module (a second call gives the same module).
PyMODINIT_FUNC PyInit_PyAnalysis(void);

// The series constructor, also the module function "array": arguments "i|d" (count and
// an optional fill value).
Py_EXPORTED_SYMBOL PyObject* ChartDataObj__new(PyObject* self, PyObject* args);

// Gives up the module's own references to its dictionary series and "_code_".
Py_EXPORTED_SYMBOL void exitPyAnalysis(void);
}
