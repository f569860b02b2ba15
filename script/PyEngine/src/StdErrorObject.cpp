/*
 * Feeds Python's error output into the terminal's own reporting. Install puts an object in place
 * of sys.stderr, and a print to it goes through WriteText into the installed collector's Write.
 * That call appends to a bounded buffer and also sends the piece to the main window at once.
 * Report later turns the buffer into one text for the log and the script-error reporter, then
 * empties it. The Python side finds the collector through a file-wide pointer, set by a successful
 * Install and cleared by Remove or the destructor.
 */
#include "StdErrorObject.h"

#include "PyValues.h"
#include "ScriptErrorRecord/ScriptErrorRecord.h"

#include "CommonKit/MiniDumper.h"
#include "LogService/Log.h"
#include "platform/Window.h"

namespace {

// The one installed collector; the module function and the object's method write to it.
CStdErrorObject* g_collector = nullptr;

struct StdErrObject {
    PyObject_HEAD
};

// Ignores its self argument, so the same function can serve as the object's method and the
// module's function.
PyObject* WriteText(PyObject*, PyObject* args)
{
    PyObject* value = nullptr;
    if (!PyArg_ParseTuple(args, "O:write", &value))
        return nullptr;
    QString text;
    if (!pyengine::TextOf(value, text))
        return nullptr;
    // With no collector installed the text is dropped and the script still gets None, so a late
    // write raises nothing.
    if (g_collector)
        g_collector->Write(text);
    Py_RETURN_NONE;
}

// Nothing is held back, so there is nothing to flush; Python 3 code calls it on stderr.
PyObject* Flush(PyObject*, PyObject*)
{
    Py_RETURN_NONE;
}

PyMethodDef g_objectMethods[] = {
    {"write", WriteText, METH_VARARGS, nullptr},
    {"flush", Flush, METH_NOARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyMethodDef g_moduleMethods[] = {
    {"write", WriteText, METH_VARARGS, nullptr},
    {nullptr, nullptr, 0, nullptr},
};

PyModuleDef g_moduleDef = {PyModuleDef_HEAD_INIT, "mystderr", nullptr, -1, g_moduleMethods,
                           nullptr, nullptr, nullptr, nullptr};

void StdErrDealloc(PyObject* self)
{
    // An instance of a heap type holds a reference to its type. The type is read before the memory
    // is freed and released last, since tp_free is reached through it.
    PyTypeObject* type = Py_TYPE(self);
    type->tp_free(self);
    Py_DECREF(type);
}

PyType_Slot g_typeSlots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(StdErrDealloc)},
    {Py_tp_methods, g_objectMethods},
    {0, nullptr},
};

PyType_Spec g_typeSpec = {"StdErr", sizeof(StdErrObject), 0,
                          Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, g_typeSlots};

// Appends without passing the room, cutting at a character boundary.
void AppendBounded(QByteArray& buffer, const QByteArray& utf8, int room)
{
    qsizetype take = qMin(utf8.size(), qsizetype(room) - buffer.size());
    if (take <= 0)
        return;
    if (take < utf8.size()) {
        // Steps back while the first byte left out is a UTF-8 continuation byte. With one byte of
        // room and a three-byte character, take goes from 1 to 0 and nothing is appended.
        while (take > 0 && (quint8(utf8.at(take)) & 0xC0) == 0x80)
            --take;
    }
    buffer.append(utf8.constData(), take);
}

} // namespace

CStdErrorObject::~CStdErrorObject()
{
    if (g_collector == this)
        g_collector = nullptr;
}

bool CStdErrorObject::Install()
{
    pyengine::PyRef module(PyModule_Create(&g_moduleDef));
    PyObject* modules = PyImport_GetModuleDict();
    if (!module || PyDict_SetItemString(modules, "mystderr", module.get()) < 0) {
        PyErr_Clear();
        return false;
    }
    pyengine::PyRef type(PyType_FromSpec(&g_typeSpec));
    pyengine::PyRef object(type ? PyType_GenericAlloc(reinterpret_cast<PyTypeObject*>(type.get()), 0) : nullptr);
    if (!object) {
        PyErr_Clear();
        return false;
    }
    // The reference is borrowed, and replacing the entry may drop the last one, so the collector
    // takes its own.
    m_previous = PySys_GetObject("stderr"); // borrowed
    Py_XINCREF(m_previous);
    if (PySys_SetObject("stderr", object.get()) < 0) {
        PyErr_Clear();
        Py_CLEAR(m_previous);
        return false;
    }
    m_object = object.release();
    m_buffer.clear();
    g_collector = this;
    return true;
}

void CStdErrorObject::Remove()
{
    if (!m_object)
        return;
    // The old stream goes back before the object is released. A null m_previous removes the entry.
    PySys_SetObject("stderr", m_previous);
    Py_CLEAR(m_previous);
    Py_CLEAR(m_object);
    if (g_collector == this)
        g_collector = nullptr;
}

void CStdErrorObject::Write(const QString& text)
{
    // The window is looked up on first use and again once the kept handle is no longer a window.
    if (!m_mainWindow || !IsWindow(m_mainWindow))
        m_mainWindow = scripterror::FindMainWindow();
    // The buffer may cut the text, but the record below carries it whole.
    AppendBounded(m_buffer, text.toUtf8(), kBufferSize - 1);
    if (m_mainWindow) {
        scripterror::SendScriptErrorRecord(
            m_mainWindow,
            scripterror::BuildScriptErrorRecord(QDateTime::currentDateTime(), QStringLiteral("Python"), text));
    }
}

int CStdErrorObject::Report(const QString& sourceName)
{
    const int length = int(m_buffer.size());
    if (length == 0)
        return 0;
    const QString report =
        QStringLiteral("File: %1\n%2").arg(sourceName, QString::fromUtf8(m_buffer));
    m_buffer.clear();
    CLog::SetInfo(__LINE__, "StdErrorObject", CLog::LOG_ERROR);
    CLog::Write(report);
    CMiniDumper::ScriptError(report);
    PyErr_Clear();
    return length;
}
