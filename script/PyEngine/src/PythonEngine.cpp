#include "PythonEngine.h"

#include "EngineBridge.h"
#include "ImplObject.h"
#include "KavraModule.h"
#include "ModulePath.h"
#include "PyRunLimits/RunLimits.h"

#include "LogService/Log.h"

// Frees the interpreter library's global path configuration (program name, module search
// path), which Py_FinalizeEx keeps for a later start in the same process. This library
// finalizes the interpreter only when it is unloaded, and the interpreter's library goes
// with it: kept, those texts would be lost with the library's memory.
extern "C" void _PyPathConfig_ClearGlobal(void);

namespace {

CPythonEngine* g_engine = nullptr;

void LogStartFailure(const char* what, const char* detail)
{
    CLog::SetInfo(__LINE__, "PythonEngine", CLog::LOG_CRITICAL);
    CLog::Log("Python interpreter: %s %s", what, detail ? detail : "");
}

} // namespace

// Starts the interpreter when the library is loaded and ends it when it is unloaded.
struct CPythonEngineLifetime {
    CPythonEngineLifetime() { g_engine = CPythonEngine::Start(); }
    ~CPythonEngineLifetime()
    {
        delete g_engine;
        g_engine = nullptr;
    }
};

namespace {
CPythonEngineLifetime g_lifetime;
}

CPythonEngine* CPythonEngine::Instance()
{
    return g_engine;
}

CPythonEngine* CPythonEngine::Start()
{
    auto* engine = new CPythonEngine;
    if (!Py_IsInitialized()) {
        PyConfig config;
        PyConfig_InitPythonConfig(&config);
        config.install_signal_handlers = 0; // the terminal keeps its own signal handling
        config.parse_argv = 0;
        PyConfig_SetBytesString(&config, &config.program_name, KAVRA_PYTHON_PROGRAM);
        const PyStatus status = Py_InitializeFromConfig(&config);
        PyConfig_Clear(&config);
        if (PyStatus_Exception(status)) {
            LogStartFailure(status.func ? status.func : "", status.err_msg);
            delete engine;
            return nullptr;
        }
        engine->m_ownsInterpreter = true;
    }
    bool ready = false;
    {
        pyengine::PyGil gil;
        ready = pyengine::InitObjectTypes();
        if (ready)
            engine->m_kavra = pyengine::CreateKavraModule();
        ready = ready && engine->m_kavra;
        if (!ready) {
            PyErr_Print();
            LogStartFailure("cannot register the module", "Kavra");
        }
        engine->m_collector.Install();
        pyengine::AddEngineFolderToModulePath();
    }
    if (engine->m_ownsInterpreter)
        engine->m_mainThread = PyEval_SaveThread();
    if (!ready) {
        delete engine;
        return nullptr;
    }
    pyengine::InstallScriptBridge();
    return engine;
}

CPythonEngine::~CPythonEngine()
{
    pyengine::RemoveScriptBridge();
    const auto cleanUp = [this] {
        pyengine::EndRunLimits();
        m_collector.Remove();
        Py_CLEAR(m_kavra);
        pyengine::ReleaseObjectTypes();
        PyErr_Clear();
    };
    if (m_ownsInterpreter) {
        // The thread state saved at start holds the lock again; finalizing needs it.
        if (m_mainThread)
            PyEval_RestoreThread(m_mainThread);
        cleanUp();
        Py_FinalizeEx();
        _PyPathConfig_ClearGlobal();
    } else {
        pyengine::PyGil gil;
        cleanUp();
    }
}

void CPythonEngine::PrintError()
{
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    if (!type)
        return;
    PyErr_NormalizeException(&type, &value, &traceback);
    if (value && traceback)
        PyException_SetTraceback(value, traceback);
    PyErr_Display(type, value, traceback);
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
}

void CPythonEngine::ReportError(const QString& sourceName)
{
    PrintError();
    m_collector.Report(sourceName);
}
