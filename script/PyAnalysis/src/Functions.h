#pragma once

// The functions of the module "PyAnalysis"; each takes the module and a tuple of
// positional arguments.

#include "ChartDataObject.h"

namespace pyanalysis {

using ModuleFunction = PyObject* (*)(PyObject* module, PyObject* args);

// Element-wise choice and extremes of operands, and the mathematics of each value.
PyObject* Iff(PyObject*, PyObject* args);
PyObject* Max(PyObject*, PyObject* args);
PyObject* Min(PyObject*, PyObject* args);
PyObject* Max3(PyObject*, PyObject* args);
PyObject* Min3(PyObject*, PyObject* args);
PyObject* Sqrt(PyObject*, PyObject* args);
PyObject* Log(PyObject*, PyObject* args);
PyObject* Log10(PyObject*, PyObject* args);
PyObject* Sin(PyObject*, PyObject* args);
PyObject* Cos(PyObject*, PyObject* args);
PyObject* Tan(PyObject*, PyObject* args);
PyObject* Atan(PyObject*, PyObject* args);
PyObject* Pow(PyObject*, PyObject* args);
PyObject* Floor(PyObject*, PyObject* args);

// Averages and statistics.
PyObject* Ma(PyObject*, PyObject* args);
PyObject* Ema(PyObject*, PyObject* args);
PyObject* Wma(PyObject*, PyObject* args);
PyObject* Std(PyObject*, PyObject* args);
PyObject* Corr(PyObject*, PyObject* args);

// Window extremes and sums.
PyObject* Highest(PyObject*, PyObject* args);
PyObject* Lowest(PyObject*, PyObject* args);
PyObject* Accum(PyObject*, PyObject* args);
PyObject* Mid(PyObject*, PyObject* args);
PyObject* HhvBars(PyObject*, PyObject* args);
PyObject* LlvBars(PyObject*, PyObject* args);

// Bar counts, shifts, marks and signals.
PyObject* BarSince(PyObject*, PyObject* args);
PyObject* HighestBars(PyObject*, PyObject* args);
PyObject* LowestBars(PyObject*, PyObject* args);
PyObject* Ref(PyObject*, PyObject* args);
PyObject* Trend(PyObject*, PyObject* args);
PyObject* Reverse(PyObject*, PyObject* args);
PyObject* ZigZag(PyObject*, PyObject* args);
PyObject* SigGen(PyObject*, PyObject* args);
PyObject* Cross(PyObject*, PyObject* args);
PyObject* CrossUnder(PyObject*, PyObject* args);
PyObject* CppSar(PyObject*, PyObject* args);

// The series of the module's dictionary filled from memory and files.
PyObject* SetData(PyObject* module, PyObject* args);
PyObject* LoadDataCsv(PyObject* module, PyObject* args);
PyObject* FromFile(PyObject* module, PyObject* args);

// The entry of the module's dictionary of that name when it is a series; null with the
// error set otherwise (borrowed).
ChartDataObject* DictionarySeries(PyObject* module, const char* name);

} // namespace pyanalysis
