/*
 * Defines the Python module and controls how long its objects live. CreateModule readies the
 * series type, fills the dictionary with its named entries and keeps an extra reference to each in
 * the globals, so that they outlive a script's rebinding of the name. Two exit paths end this: the
 * atexit function drops the references while Python still runs, and ForgetModule, called once the
 * interpreter has ended, only clears what is left of the pointers.
 */
#include "ChartDataObject.h"
#include "Functions.h"

#include "PyAnalysis/PyAnalysis.h"

#include <algorithm>
#include <iterator>

namespace pyanalysis {

namespace {

// The module's dictionary series: open, high, low, close, volume, two more, dates (YYYYMMDD)
// and one more; then the code the host names.
constexpr const char* kEntryNames[] = {"o", "h", "l", "c", "v", "m", "d", "t", "_code_"};
constexpr int kEntries = int(std::size(kEntryNames));

// An owned reference, and the mark that the module exists: PyInit_PyAnalysis hands the same module
// out again while it is set.
PyObject* g_module = nullptr;
PyObject* g_entries[kEntries] = {};
bool g_exitHooked = false;

// The interpreter has ended and taken every object with it.
void ForgetModule()
{
    // No reference is dropped here, as the objects are already gone and changing their counts
    // would touch freed memory.
    g_module = nullptr;
    std::fill(std::begin(g_entries), std::end(g_entries), nullptr);
    ForgetChartDataType();
}

// The module's own references go while the interpreter still runs: Python calls its atexit
// functions first when it ends. Left to the end, they would keep the module, its series and
// their values alive past the interpreter, unreachable.
PyObject* ReleaseAtExit(PyObject*, PyObject*)
{
    exitPyAnalysis();
    Py_RETURN_NONE;
}

// Static because the function object keeps a pointer to this definition for its whole life.
PyMethodDef g_releaseAtExit = {"_release_at_exit", ReleaseAtExit, METH_NOARGS, nullptr};

void RegisterReleaseAtExit()
{
    PyObject* atexit = PyImport_ImportModule("atexit");
    PyObject* release = atexit ? PyCFunction_New(&g_releaseAtExit, nullptr) : nullptr;
    PyObject* registered = release ? PyObject_CallMethod(atexit, "register", "O", release) : nullptr;
    // Registration is optional: an error is cleared so that the import still succeeds, and
    // exitPyAnalysis can still be called directly.
    if (!registered)
        PyErr_Clear();
    Py_XDECREF(registered);
    Py_XDECREF(release);
    Py_XDECREF(atexit);
}

PyObject* Array(PyObject* self, PyObject* args)
{
    return ChartDataObj__new(self, args);
}

template <typename F>
PyMethodDef Function(const char* name, F function, const char* doc)
{
    return {name, function, METH_VARARGS, doc};
}

// Some names share a function, such as llv with lowest and cum with accum; the null entry ends the
// table and must stay last.
PyMethodDef g_functions[] = {
    Function("array", Array, "Create New Data Array"),
    Function("iff", Iff, "iff (cond, true, false)"),
    Function("setdata", SetData, "Load data from memory pointer"),
    Function("loaddatacsv", LoadDataCsv, "Load Data From csv file"),
    Function("max", Max, "Max"),
    Function("min", Min, "Min"),
    Function("max3", Max3, "Max3"),
    Function("min3", Min3, "Min3"),
    Function("lowest", Lowest, "Lowest"),
    Function("llv", Lowest, "Lowest"),
    Function("highest", Highest, "Highest"),
    Function("hhv", Highest, "Highest"),
    Function("sqrt", Sqrt, "sqrt"),
    Function("log", Log, "Log"),
    Function("log10", Log10, "Log10"),
    Function("sin", Sin, "Sin"),
    Function("cos", Cos, "Cos"),
    Function("tan", Tan, "Tan"),
    Function("atan", Atan, "Atan"),
    Function("pow", Pow, "Pow"),
    Function("floor", Floor, "Floor"),
    Function("ma", Ma, "Simple Moving Average"),
    Function("ema", Ema, "Exponential Moving Average"),
    Function("wma", Wma, "Weighted Moving Average"),
    Function("accum", Accum, "Accum"),
    Function("cum", Accum, "Accum"),
    Function("std", Std, "Std"),
    Function("corr", Corr, "Correlation Coefficient"),
    Function("ref", Ref, "Ref"),
    Function("barsince", BarSince, "Bars Since"),
    Function("highestbars", HighestBars, "Highest Bars Ago"),
    Function("lowestbars", LowestBars, "Lowest Bars Ago"),
    Function("hhvbars", HhvBars, "Highest High Value Bars Ago"),
    Function("llvbars", LlvBars, "Lowest Low Value Bars Ago"),
    Function("mid", Mid, "Midpoint"),
    Function("cppsar", CppSar, "Parabolic Sar"),
    Function("zigzag", ZigZag, "ZigZag"),
    Function("siggen", SigGen, "SigGen"),
    Function("cross", Cross, "Cross"),
    Function("crossover", Cross, "CrossUp"),
    Function("crossunder", CrossUnder, "CrossDn"),
    Function("fromfile", FromFile, "load data from file"),
    Function("trend", Trend, "Trend"),
    Function("reverse", Reverse, "Reverse"),
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef g_moduleDef = {
    PyModuleDef_HEAD_INIT, "PyAnalysis", "Chart-data series and analysis functions", -1, g_functions,
    nullptr, nullptr, nullptr, nullptr,
};

PyObject* CreateModule()
{
    if (!ReadyChartDataType())
        return nullptr;
    PyObject* module = PyModule_Create(&g_moduleDef);
    if (!module)
        return nullptr;
    PyObject* entries[kEntries] = {};
    bool made = true;
    for (int k = 0; k < kEntries && made; ++k) {
        // The last name gets a string and the others a series, so "_code_" must stay at the end of
        // kEntryNames.
        entries[k] = k + 1 < kEntries ? reinterpret_cast<PyObject*>(NewSeries()) : PyUnicode_FromString("");
        // PyModule_AddObjectRef takes a reference of its own, which leaves the one in entries to
        // be kept in the globals or dropped on failure.
        made = entries[k] && PyModule_AddObjectRef(module, kEntryNames[k], entries[k]) == 0;
    }
    if (!made) {
        for (PyObject* entry : entries)
            Py_XDECREF(entry);
        Py_DECREF(module);
        return nullptr;
    }
    std::copy(std::begin(entries), std::end(entries), std::begin(g_entries));
    // The flag turns true only when Py_AtExit accepts the hook, so a later creation tries again
    // after a failure but does not add it twice.
    if (!g_exitHooked)
        g_exitHooked = Py_AtExit(ForgetModule) == 0;
    RegisterReleaseAtExit();
    g_module = Py_NewRef(module);
    return module;
}

} // namespace

} // namespace pyanalysis

PyMODINIT_FUNC PyInit_PyAnalysis(void)
{
    if (pyanalysis::g_module)
        return Py_NewRef(pyanalysis::g_module);
    return pyanalysis::CreateModule();
}

// Also serves the module's array function: array(3, 1.5) gives three elements of 1.5, and without
// the second argument they are 0.
PyObject* ChartDataObj__new(PyObject*, PyObject* args)
{
    int count = 0;
    double fill = 0.0;
    if (!PyArg_ParseTuple(args, "i|d", &count, &fill))
        return nullptr;
    pyanalysis::ChartDataObject* series = pyanalysis::NewResult(count, 0);
    if (series && series->count)
        std::fill(series->data, series->data + series->count, fill);
    return reinterpret_cast<PyObject*>(series);
}

void exitPyAnalysis(void)
{
    // Py_CLEAR nulls each pointer before dropping the reference, so a second call, by the host or
    // at exit, finds nothing to do.
    for (PyObject*& entry : pyanalysis::g_entries)
        Py_CLEAR(entry);
    Py_CLEAR(pyanalysis::g_module);
}
