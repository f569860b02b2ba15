#include "KavraModule.h"

#include "LogService/Log.h"
#include "Memory/MemoryImpl.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace {

// The box belongs to the window that has the keyboard focus, which gets the focus back.
PyObject* MsgBox(PyObject*, PyObject* args)
{
    const char* text = nullptr;
    const char* title = nullptr;
    int type = 0;
    if (!PyArg_ParseTuple(args, "s|si", &text, &title, &type))
        return nullptr;
    QString caption = title ? QString::fromUtf8(title) : QString();
    if (caption.isEmpty())
        caption = CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("MsgBoxTitle"),
                                         QStringLiteral("Kavra"));
    QPointer<QWidget> focus = QApplication::focusWidget();
    const int answer = MessageBox(focus.data(), QString::fromUtf8(text), caption, UINT(type));
    if (focus)
        focus->setFocus();
    return PyLong_FromLong(answer);
}

// One log record at the trace level, placed at the calling function and line.
PyObject* Trace(PyObject*, PyObject* args)
{
    const char* text = nullptr;
    if (!PyArg_ParseTuple(args, "s", &text))
        return nullptr;
    int line = 0;
    QString function;
    if (PyFrameObject* frame = PyEval_GetFrame()) {
        line = PyFrame_GetLineNumber(frame);
        PyCodeObject* code = PyFrame_GetCode(frame);
        if (const char* name = PyUnicode_AsUTF8(code->co_name))
            function = QString::fromUtf8(name);
        Py_DECREF(code);
        PyErr_Clear();
    }
    CLog::SetInfo(line, function, CLog::LOG_TRACE);
    CLog::Write(QString::fromUtf8(text));
    Py_RETURN_NONE;
}

PyModuleDef g_kavraDef = {PyModuleDef_HEAD_INIT, "Kavra", nullptr, -1, Engine_methods,
                          nullptr, nullptr, nullptr, nullptr};

} // namespace

PyMethodDef Engine_methods[] = {
    {"MsgBox", MsgBox, METH_VARARGS, nullptr},
    {"Trace", Trace, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

namespace pyengine {

PyObject* CreateKavraModule()
{
    PyRef module(PyModule_Create(&g_kavraDef));
    if (!module || PyDict_SetItemString(PyImport_GetModuleDict(), "Kavra", module.get()) < 0)
        return nullptr;
    return module.release();
}

} // namespace pyengine
