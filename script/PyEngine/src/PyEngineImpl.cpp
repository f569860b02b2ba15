#include "PyEngineImpl.h"

#include "ArgPack.h"
#include "CallTrace.h"
#include "ImplObject.h"
#include "PyValues.h"
#include "PythonEngine.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"

#include <QDateTime>
#include <QSet>
#include <QSysInfo>

#include <algorithm>
#include <atomic>

using pyengine::PyGil;
using pyengine::PyRef;

namespace {

QSet<IScript*>& LiveEngines()
{
    static QSet<IScript*> engines;
    return engines;
}

unsigned NextEngineNumber()
{
    static std::atomic<unsigned> number{0};
    return ++number;
}

// One value of a MakeArgs list, as a new reference; null for a letter it does not take.
PyObject* NextListValue(char16_t letter, va_list& values)
{
    switch (letter) {
    case u'b':
        return PyBool_FromLong(va_arg(values, int));
    case u'h':
        return PyLong_FromLong(short(va_arg(values, int)));
    case u'i':
        return PyLong_FromLong(va_arg(values, int));
    case u'd':
    case u'f': // a float arrives promoted to double
        return PyFloat_FromDouble(va_arg(values, double));
    case u's': {
        const QString* text = va_arg(values, const QString*);
        return pyengine::NewText(text ? *text : QString());
    }
    case u'O': {
        auto* value = static_cast<PyObject*>(va_arg(values, void*));
        return Py_NewRef(value ? value : Py_None);
    }
    default:
        return nullptr;
    }
}

// Converts the next argument into the next output pointer of a ParseArgs list.
template <class T, class Convert>
bool TakeInto(va_list& outputs, PyObject* arg, Convert convert)
{
    T* out = va_arg(outputs, T*);
    T value{};
    if (!convert(arg, value))
        return false;
    *out = value;
    return true;
}

// One event argument (a variant made by CommonKit) as a new reference.
PyObject* EventValue(char16_t letter, const QVariant& value)
{
    switch (letter) {
    case u's':
        return pyengine::NewText(value.toString());
    case u'b':
        return PyBool_FromLong(value.toInt());
    case u'h':
    case u'i':
        return PyLong_FromLong(value.toInt());
    case u'd':
    case u'f':
        return PyFloat_FromDouble(value.toDouble());
    default:
        return nullptr;
    }
}

} // namespace

CPyEngineImpl* CPyEngineImpl::FromScript(IScript* script)
{
    return script && LiveEngines().contains(script) ? static_cast<CPyEngineImpl*>(script) : nullptr;
}

CPyEngineImpl::CPyEngineImpl()
{
    PyGil gil;
    m_mainModule = PyImport_AddModule("__main__");
    if (!m_mainModule)
        ReportError();
    m_moduleName = QString::asprintf("Module%x", NextEngineNumber());
    m_moduleName8 = m_moduleName.toUtf8();
    m_sourceName = m_moduleName;
    FetchModule();
    if (!m_module)
        ReportError();
    PyRef argv(Py_BuildValue("[s]", "0"));
    if (!argv || PySys_SetObject("argv", argv.get()) < 0)
        PyErr_Clear();
    LiveEngines().insert(this);
}

CPyEngineImpl::~CPyEngineImpl()
{
    LiveEngines().remove(this);
    PyGil gil;
    // The objects go with the form; a script that kept one of them meets errors.
    for (PyObject* wrapper : std::as_const(m_objects)) {
        pyengine::DetachImplObject(wrapper);
        Py_DECREF(wrapper);
    }
    m_objects.clear();
    if (m_module) {
        PyObject* modules = PyImport_GetModuleDict();
        if (PyDict_GetItemString(modules, m_moduleName8.constData()) == m_module)
            PyDict_DelItemString(modules, m_moduleName8.constData());
        PyErr_Clear();
        Py_CLEAR(m_module);
        PyGC_Collect();
    }
}

CPythonEngine* CPyEngineImpl::GetEngine()
{
    return CPythonEngine::Instance();
}

void CPyEngineImpl::FetchModule()
{
    // Called with the error to report still pending; the lookup must not take it for its own.
    PyObject *type, *value, *traceback;
    PyErr_Fetch(&type, &value, &traceback);
    PyObject* module = PyImport_AddModule(m_moduleName8.constData());
    if (module && module != m_module) {
        Py_INCREF(module);
        Py_XSETREF(m_module, module);
    }
    PyErr_Restore(type, value, traceback);
}

void CPyEngineImpl::ReportError()
{
    if (CPythonEngine* engine = CPythonEngine::Instance())
        engine->ReportError(m_sourceName);
    else
        PyErr_Clear();
}

PyObject* CPyEngineImpl::NamedObject(const QString& name) const
{
    return name.isEmpty() ? nullptr : m_objects.value(name, nullptr);
}

// ---- objects and text

int CPyEngineImpl::AddObject(const QString& name, ITypeImpl* object, int flag)
{
    if (!m_enabled)
        return 0;
    PyGil gil;
    if (PyObject* earlier = m_objects.take(name))
        Py_DECREF(earlier);
    if (!m_module)
        return 1;
    PyRef wrapper(pyengine::NewImplObject(object, false));
    if (!wrapper || PyObject_SetAttrString(m_module, name.toUtf8().constData(), wrapper.get()) < 0) {
        ReportError();
        return 0;
    }
    m_objects.insert(name, wrapper.release());
    return 1;
}

int CPyEngineImpl::SetScriptText(const QString& source)
{
    m_text = source;
    return 1;
}

int CPyEngineImpl::Run(HWND, const QString& sourceName)
{
    if (!m_enabled)
        return 0;
    m_sourceName = sourceName.isNull() ? QString(QLatin1String("")) : sourceName;
    PyGil gil;
    const QByteArray source = m_text.toUtf8();
    const QByteArray fileName = m_moduleName8 + ".py";
    // The text is always UTF-8 here, whatever coding line the script carries.
    PyCompilerFlags flags;
    flags.cf_flags = PyCF_IGNORE_COOKIE;
    flags.cf_feature_version = PY_MINOR_VERSION;
    PyRef code(Py_CompileStringExFlags(source.constData(), fileName.constData(), Py_file_input, &flags, -1));
    if (!code) {
        // The form runs with what its module holds; calls report the missing functions.
        FetchModule();
        ReportError();
        m_loaded = 1;
        return 1;
    }
    if (!m_module)
        FetchModule();
    if (!m_module) {
        ReportError();
        return 0;
    }
    PyObject* globals = PyModule_GetDict(m_module);
    if (!PyDict_GetItemString(globals, "__builtins__"))
        PyDict_SetItemString(globals, "__builtins__", PyEval_GetBuiltins());
    PyRef done = Guarded([&] { return PyEval_EvalCode(code.get(), globals, globals); });
    if (!done) {
        FetchModule();
        ReportError();
        return 0;
    }
    m_loaded = 1;
    return 1;
}

// ---- argument packs

int CPyEngineImpl::ParseArgs(void* args, LPCWSTR format, ...)
{
    va_list outputs;
    va_start(outputs, format);
    PyGil gil;
    const int ok = pyengine::UnpackArgs(static_cast<PyObject*>(args), format, [&](char16_t letter, PyObject* arg) {
        switch (letter) {
        case u'b':
        case u'i':
            return TakeInto<int>(outputs, arg, pyengine::IntOf);
        case u'h':
            return TakeInto<short>(outputs, arg, pyengine::ShortOf);
        case u'd':
            return TakeInto<double>(outputs, arg, pyengine::DoubleOf);
        case u'f':
            return TakeInto<float>(outputs, arg, [](PyObject* value, float& out) {
                double wide = 0;
                if (!pyengine::DoubleOf(value, wide))
                    return false;
                out = float(wide);
                return true;
            });
        case u's':
            return TakeInto<QString>(outputs, arg, pyengine::TextOf);
        default: // 'o': the argument and its output pointer are passed over
            va_arg(outputs, void*);
            return true;
        }
    });
    va_end(outputs);
    return ok;
}

int CPyEngineImpl::ParseArgsToList(void* args, const QString& format, QVariantList& values)
{
    PyGil gil;
    const auto append = [&values](PyObject* arg, auto convert, auto value) {
        if (!convert(arg, value))
            return false;
        values.append(value);
        return true;
    };
    return pyengine::UnpackArgs(static_cast<PyObject*>(args), pyengine::FormatLetters(format),
                                [&](char16_t letter, PyObject* arg) {
                                    switch (letter) {
                                    case u'b':
                                    case u'i':
                                        return append(arg, pyengine::IntOf, int());
                                    case u'h': {
                                        short value = 0;
                                        if (!pyengine::ShortOf(arg, value))
                                            return false;
                                        values.append(int(value));
                                        return true;
                                    }
                                    case u'd':
                                    case u'f':
                                        return append(arg, pyengine::DoubleOf, double());
                                    case u's':
                                        return append(arg, pyengine::TextOf, QString());
                                    default:
                                        values.append(QVariant());
                                        return true;
                                    }
                                });
}

int CPyEngineImpl::MakeArgsV(void* args, const QString& selfName, LPCWSTR format, va_list values)
{
    PyGil gil;
    va_list list;
    va_copy(list, values);
    const bool ok = pyengine::FillArgs(static_cast<PyObject*>(args), NamedObject(selfName), format,
                                       [&list](char16_t letter) { return NextListValue(letter, list); });
    va_end(list);
    return ok ? 1 : 0;
}

int CPyEngineImpl::MakeArgs(void* args, const QString& selfName, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int ok = MakeArgsV(args, selfName, format, values);
    va_end(values);
    return ok;
}

// ---- calls

int CPyEngineImpl::CallWithPack(const QString& function, PyRef pack, PyObject** result)
{
    if (!m_module)
        return 0;
    PyRef callable(PyObject_GetAttrString(m_module, function.toUtf8().constData()));
    if (!callable) {
        ReportError();
        return 0;
    }
    PyRef answer = Guarded([&] { return PyObject_Call(callable.get(), pack.get(), nullptr); });
    if (!answer) {
        ReportError();
        return 0;
    }
    if (result)
        *result = answer.get() == Py_None ? nullptr : answer.release();
    return 1;
}

int CPyEngineImpl::CallFunctionV(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                                 va_list values)
{
    if (!IsReady())
        return 0;
    PyGil gil;
    const Py_ssize_t size = pyengine::FormatLength(format) + (NamedObject(selfName) ? 1 : 0);
    PyRef pack(PyTuple_New(size));
    if (!pack || !MakeArgsV(pack.get(), selfName, format, values)) {
        PyErr_Clear();
        return 0;
    }
    PyObject* answer = nullptr;
    if (!CallWithPack(function, std::move(pack), &answer))
        return 0;
    result = answer;
    return 1;
}

int CPyEngineImpl::CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                                ...)
{
    va_list values;
    va_start(values, format);
    const int ok = CallFunctionV(function, selfName, result, format, values);
    va_end(values);
    return ok;
}

int CPyEngineImpl::CallMemberV(const QString& member, const QString& objectName, void*& result, LPCWSTR format,
                               va_list values)
{
    if (!IsReady())
        return 0;
    PyGil gil;
    ITypeImpl* object = pyengine::ImplObjectOf(NamedObject(objectName));
    if (!object)
        return 0;
    PyRef pack(PyTuple_New(pyengine::FormatLength(format)));
    if (!pack || !MakeArgsV(pack.get(), QString(), format, values)) {
        PyErr_Clear();
        return 0;
    }
    CTypeInfo* info = object->GetTypeInfo(member);
    if (!info)
        return 0;
    // The member unpacks by its own format, the one its handler was written for: a caller's
    // format that differs cannot make it read arguments that are not there.
    const int ok = info->doFunction(object, pack.get(), info->GetFormat(), result);
    if (PyErr_Occurred())
        ReportError();
    return ok;
}

int CPyEngineImpl::CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result)
{
    if (!IsReady())
        return 0;
    PyGil gil;
    auto* given = static_cast<PyObject*>(args);
    if (given && !PyTuple_Check(given))
        return 0;
    PyObject* self = NamedObject(selfName);
    const Py_ssize_t count = given ? PyTuple_GET_SIZE(given) : 0;
    PyRef pack(PyTuple_New(count + (self ? 1 : 0)));
    if (!pack) {
        PyErr_Clear();
        return 0;
    }
    Py_ssize_t slot = 0;
    if (self)
        PyTuple_SET_ITEM(pack.get(), slot++, Py_NewRef(self));
    for (Py_ssize_t i = 0; i < count; ++i)
        PyTuple_SET_ITEM(pack.get(), slot++, Py_NewRef(PyTuple_GET_ITEM(given, i)));
    PyObject* answer = nullptr;
    if (!CallWithPack(function, std::move(pack), &answer))
        return 0;
    if (result)
        *result = answer;
    else
        Py_XDECREF(answer);
    return 1;
}

int CPyEngineImpl::CallEvent(ITypeImpl* object, const QString& event, const QString& format,
                             const QVariantList& args, QString* result)
{
    if (!IsReady() || !object || !m_module)
        return 0;
    PyGil gil;
    const QString name = object->GetName();
    PyRef handler(PyObject_GetAttrString(m_module, (name + QLatin1Char('_') + event).toUtf8().constData()));
    if (!handler || !PyCallable_Check(handler.get())) {
        PyErr_Clear(); // no handler for this event
        return 0;
    }
    PyObject* self = NamedObject(name);
    PyRef ownSelf;
    if (pyengine::ImplObjectOf(self) != object) {
        ownSelf = PyRef(pyengine::NewImplObject(object, false));
        self = ownSelf.get();
    }
    PyRef pack(PyTuple_New(1 + pyengine::FormatLength(pyengine::FormatLetters(format))));
    qsizetype next = 0;
    const bool packed = self && pack && pyengine::FillArgs(pack.get(), self, pyengine::FormatLetters(format), [&](char16_t letter) {
        return next < args.size() ? EventValue(letter, args.at(next++)) : nullptr;
    });
    if (!packed) {
        PyErr_Clear();
        return 0;
    }
    PyRef answer = Guarded([&] { return PyObject_Call(handler.get(), pack.get(), nullptr); });
    if (!answer) {
        ReportError();
        return 0;
    }
    if (result && answer.get() != Py_None && !pyengine::TextOf(answer.get(), *result))
        PyErr_Clear();
    return 1;
}

// ---- templates

void CPyEngineImpl::GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments)
{
    lines << QStringLiteral("def %1%2:").arg(function, arguments);
    lines << QStringLiteral("\t#TODO : Add your script code here");
}

QString CPyEngineImpl::GetHeaderTemplate()
{
    return QStringLiteral("# author \t: %1 \n# brief \t: \n# date \t\t: %2\n\n")
               .arg(QSysInfo::machineHostName(),
                    QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))) +
           QStringLiteral("import Kavra\n");
}

QString CPyEngineImpl::GetFunctionPattern(const QString& function)
{
    return QStringLiteral("def\\s+%1\\s*[(]").arg(function);
}

// ---- values

void* CPyEngineImpl::GetModule()
{
    PyGil gil;
    Py_XINCREF(m_module);
    return m_module;
}

int CPyEngineImpl::WrapObject(ITypeImpl* object, int owns, void*& result)
{
    PyGil gil;
    if (!m_module)
        return 1;
    PyObject* wrapper = pyengine::NewImplObject(object, owns != 0);
    if (!wrapper) {
        ReportError();
        return 0;
    }
    if (object)
        object->SetScript(this);
    result = wrapper;
    return 1;
}

void* CPyEngineImpl::NewValue(WCHAR type)
{
    PyGil gil;
    switch (type) {
    case u'd':
    case u'f':
        return PyFloat_FromDouble(0.0);
    case u'h':
    case u'i':
        return PyLong_FromLong(0);
    case u'o':
    case u's':
        return PyUnicode_FromString("");
    case u'p':
        return PyByteArray_FromStringAndSize(nullptr, 0);
    default:
        return Py_NewRef(Py_None);
    }
}

void CPyEngineImpl::FreeValue(void* value)
{
    if (!value)
        return;
    PyGil gil;
    Py_DECREF(static_cast<PyObject*>(value));
}

int CPyEngineImpl::ValueToInt(void* value)
{
    if (!value)
        return 0;
    PyGil gil;
    int number = 0;
    if (!pyengine::IntOf(static_cast<PyObject*>(value), number)) {
        CPythonEngine::PrintError();
        return 0;
    }
    return number;
}

int CPyEngineImpl::ValueToLong(void* value)
{
    return ValueToInt(value);
}

int CPyEngineImpl::ValueToBool(void* value)
{
    return ValueToInt(value);
}

QString CPyEngineImpl::ValueToString(void* value)
{
    if (!value)
        return {};
    PyGil gil;
    QString text;
    if (!pyengine::TextOf(static_cast<PyObject*>(value), text)) {
        PyErr_Clear();
        PyErr_BadArgument();
        CPythonEngine::PrintError();
        return {};
    }
    return text;
}

double CPyEngineImpl::ValueToDouble(void* value)
{
    if (!value)
        return 0.0;
    PyGil gil;
    const double number = PyFloat_AsDouble(static_cast<PyObject*>(value));
    if (number == -1.0 && PyErr_Occurred()) {
        CPythonEngine::PrintError();
        return 0.0;
    }
    return number;
}

float CPyEngineImpl::ValueToFloat(void* value)
{
    return float(ValueToDouble(value));
}

ITypeImpl* CPyEngineImpl::ValueToObject(void* value)
{
    PyGil gil;
    return pyengine::ImplObjectOf(static_cast<PyObject*>(value));
}

int CPyEngineImpl::SetInt(int value, void*& result)
{
    PyGil gil;
    result = PyLong_FromLong(value);
    return 1;
}

int CPyEngineImpl::SetLong(int value, void*& result)
{
    return SetInt(value, result);
}

int CPyEngineImpl::SetString(const QString& value, void*& result)
{
    PyGil gil;
    result = pyengine::NewText(value);
    return 1;
}

int CPyEngineImpl::SetFloat(float value, void*& result)
{
    return SetDouble(double(value), result);
}

int CPyEngineImpl::SetDouble(double value, void*& result)
{
    PyGil gil;
    result = PyFloat_FromDouble(value);
    return 1;
}

int CPyEngineImpl::SetBool(int value, void*& result)
{
    PyGil gil;
    result = PyBool_FromLong(value);
    return 1;
}

int CPyEngineImpl::SetDispatch(void*, void*&)
{
    return 1;
}

int CPyEngineImpl::SetValue(void*& result, void* value)
{
    PyGil gil;
    Py_XINCREF(static_cast<PyObject*>(value));
    result = value;
    return 1;
}

int CPyEngineImpl::SetRunLimits(int milliseconds, qint64 bytes)
{
    m_limits.milliseconds = std::max(0, milliseconds);
    m_limits.bytes = std::max<qint64>(0, bytes);
    return 1;
}

void CPyEngineImpl::SetTrace(int on)
{
    m_trace = on;
    PyGil gil;
    pyengine::SetCallTrace(on != 0);
}
