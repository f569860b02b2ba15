#include "CallTrace.h"

#include "PyValues.h"

#include "LogService/Log.h"

#include <QStringList>

namespace pyengine {

namespace {

QString Utf8Of(PyObject* text)
{
    const char* utf8 = text && PyUnicode_Check(text) ? PyUnicode_AsUTF8(text) : nullptr;
    if (!utf8) {
        PyErr_Clear();
        return {};
    }
    return QString::fromUtf8(utf8);
}

// The repr() of the frame's local slots in order, up to the first empty one: at the
// moment of the call these are the arguments.
QString ArgumentText(PyFrameObject* frame, PyCodeObject* code)
{
    QStringList texts;
    PyRef locals(PyFrame_GetLocals(frame));
    PyRef names(PyCode_GetVarnames(code));
    if (locals && names && PyTuple_Check(names.get())) {
        for (Py_ssize_t i = 0; i < PyTuple_GET_SIZE(names.get()); ++i) {
            PyObject* value = PyObject_GetItem(locals.get(), PyTuple_GET_ITEM(names.get(), i));
            if (!value)
                break;
            texts << ReprOf(value);
            Py_DECREF(value);
        }
    }
    PyErr_Clear();
    return QLatin1Char('(') + texts.join(QLatin1Char(',')) + QLatin1Char(')');
}

int ProfileHook(PyObject*, PyFrameObject* frame, int what, PyObject*)
{
    if (what != PyTrace_CALL)
        return 0;
    PyRef code(reinterpret_cast<PyObject*>(PyFrame_GetCode(frame)));
    auto* codeObject = reinterpret_cast<PyCodeObject*>(code.get());
    if (!Utf8Of(codeObject->co_filename).startsWith(QLatin1String("Module")))
        return 0;
    // The hook must leave any error of the traced code as it was.
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    const QString text = ArgumentText(frame, codeObject);
    CLog::SetInfo(PyFrame_GetLineNumber(frame), Utf8Of(codeObject->co_name), CLog::LOG_TRACE);
    CLog::Write(text);
    PyErr_Restore(type, value, traceback);
    return 0;
}

} // namespace

void SetCallTrace(bool on)
{
    PyEval_SetProfile(on ? ProfileHook : nullptr, nullptr);
}

} // namespace pyengine
