#include "PythonSnippets.h"

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include "BuildPaths.h"

#include <gtest/gtest.h>

namespace {

// Starts the interpreter for the whole program, the program folder on its module path.
class PythonEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        PyConfig config;
        PyConfig_InitPythonConfig(&config);
        config.install_signal_handlers = 0;
        config.parse_argv = 0;
        PyConfig_SetBytesString(&config, &config.program_name, KAVRA_PYTHON_PROGRAM);
        const PyStatus status = Py_InitializeFromConfig(&config);
        PyConfig_Clear(&config);
        ASSERT_FALSE(PyStatus_Exception(status)) << (status.err_msg ? status.err_msg : "");
        PyObject* path = PySys_GetObject("path");
        PyObject* folder = PyUnicode_FromString(ProgramFile(QString()).toUtf8().constData());
        ASSERT_TRUE(path && folder && PyList_Insert(path, 0, folder) == 0);
        Py_DECREF(folder);
    }
    void TearDown() override { Py_FinalizeEx(); }
};

[[maybe_unused]] ::testing::Environment* const g_python = ::testing::AddGlobalTestEnvironment(new PythonEnvironment);

std::string Text(PyObject* object)
{
    PyObject* text = object ? PyObject_Str(object) : nullptr;
    const char* utf8 = text ? PyUnicode_AsUTF8(text) : nullptr;
    std::string result = utf8 ? utf8 : "<no text>";
    Py_XDECREF(text);
    PyErr_Clear();
    return result;
}

} // namespace

std::string RunSnippet(const std::string& code)
{
    const std::string program = "import PyAnalysis as pa, numpy\n" + code;
    PyObject* globals = PyDict_New();
    PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyObject* ran = PyRun_String(program.c_str(), Py_file_input, globals, globals);
    std::string answer;
    if (!ran) {
        PyObject *type = nullptr, *value = nullptr, *traceback = nullptr;
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        answer = std::string(type ? reinterpret_cast<PyTypeObject*>(type)->tp_name : "?") + ": " + Text(value);
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
    } else {
        PyObject* result = PyDict_GetItemString(globals, "result");
        answer = result ? Text(result) : "<no result>";
        Py_DECREF(ran);
    }
    // A snippet's functions keep its namespace in a cycle: collected here, so that no view
    // of a module series outlives the snippet.
    PyDict_Clear(globals);
    Py_DECREF(globals);
    PyGC_Collect();
    return answer;
}

void RunTable(const std::vector<Snippet>& table, const std::string& prefix)
{
    for (const Snippet& row : table)
        EXPECT_EQ(RunSnippet(prefix + row.code), row.expected) << row.name << "\n" << row.code;
}
