#pragma once

#include "PyRef.h"
#include "StdErrorObject.h"

#include <QString>

// The interpreter of the process, shared by every engine: started when the library is
// loaded (with the module "Kavra", the object types and the error collector) and ended
// when it is unloaded. Started by this library, the interpreter lock is given up between
// calls; every entry takes it again (PyGil).
class CPythonEngine {
public:
    // The running instance; null when the interpreter could not start.
    static CPythonEngine* Instance();

    CStdErrorObject& ErrorCollector() { return m_collector; }

    // Prints the pending interpreter error with its traceback into the collector and has
    // the collector report it under the source name. A SystemExit is printed like any
    // other error: a script cannot end the terminal.
    void ReportError(const QString& sourceName);
    // Only prints it.
    static void PrintError();

private:
    friend struct CPythonEngineLifetime;
    CPythonEngine() = default;
    ~CPythonEngine();
    CPythonEngine(const CPythonEngine&) = delete;
    CPythonEngine& operator=(const CPythonEngine&) = delete;

    static CPythonEngine* Start();

    bool m_ownsInterpreter = false;
    PyThreadState* m_mainThread = nullptr;
    PyObject* m_kavra = nullptr;
    CStdErrorObject m_collector;
};
