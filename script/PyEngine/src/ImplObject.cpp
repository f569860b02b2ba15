#include "ImplObject.h"

#include "PyValues.h"

#include "CommonKit/ITypeImpl.h"
#include "CommonKit/TypeInfo.h"

#include <cstring>

namespace pyengine {

namespace {

struct ImplObject {
    PyObject_HEAD
    ITypeImpl* object;
    int owns;
};

// A member bound to a wrapper. The built-in function made from `def` holds this object
// as its self, so it lives exactly as long as that function.
struct MethodObject {
    PyObject_HEAD
    PyObject* wrapper;
    char* name;
    PyMethodDef def;
};

PyTypeObject* g_implType = nullptr;
PyTypeObject* g_methodType = nullptr;

ImplObject* AsImpl(PyObject* self)
{
    return reinterpret_cast<ImplObject*>(self);
}

PyObject* NotFound(PyObject* name)
{
    PyErr_Format(PyExc_AttributeError, "attribute not found : %U ", name);
    return nullptr;
}

// The visible member of that name, or null.
CTypeInfo* VisibleMember(ITypeImpl* object, const QString& name)
{
    if (!object)
        return nullptr;
    CTypeInfo* info = object->GetTypeInfo(name);
    return info && !info->IsHidden() ? info : nullptr;
}

QString NameText(PyObject* name)
{
    const char* utf8 = PyUnicode_AsUTF8(name);
    if (!utf8) {
        PyErr_Clear();
        return {};
    }
    return QString::fromUtf8(utf8);
}

// ---- bound members

PyObject* CallBoundMethod(PyObject* self, PyObject* args)
{
    auto* bound = reinterpret_cast<MethodObject*>(self);
    ITypeImpl* object = AsImpl(bound->wrapper)->object;
    if (object && (object->GetControlType() & CTL_TYPE_ACTIVEX)) {
        PyErr_SetString(PyExc_AttributeError, "ActiveX controls' Method Call is not implemented yet");
        return nullptr;
    }
    // Looked up again at each call: the member table may have changed since the read.
    const QString name = QString::fromUtf8(bound->name);
    CTypeInfo* info = VisibleMember(object, name);
    if (!info || !info->IsMethod()) {
        PyErr_Format(PyExc_AttributeError, "attribute not found : %s ", bound->name);
        return nullptr;
    }
    void* result = nullptr;
    info->doFunction(object, args, info->GetFormat(), result);
    PyObject* value = static_cast<PyObject*>(result);
    if (PyErr_Occurred()) {
        Py_XDECREF(value);
        return nullptr;
    }
    return value ? value : Py_NewRef(Py_None);
}

PyObject* NewBoundMethod(PyObject* wrapper, const QString& name)
{
    MethodObject* bound = PyObject_New(MethodObject, g_methodType);
    if (!bound)
        return nullptr;
    const QByteArray utf8 = name.toUtf8();
    bound->wrapper = Py_NewRef(wrapper);
    bound->name = static_cast<char*>(PyMem_Malloc(size_t(utf8.size()) + 1));
    if (!bound->name) {
        Py_DECREF(bound);
        return PyErr_NoMemory();
    }
    std::memcpy(bound->name, utf8.constData(), size_t(utf8.size()) + 1);
    bound->def = {bound->name, CallBoundMethod, METH_VARARGS, nullptr};
    PyObject* function = PyCFunction_NewEx(&bound->def, reinterpret_cast<PyObject*>(bound), nullptr);
    Py_DECREF(bound); // the function holds it now
    return function;
}

void MethodDealloc(PyObject* self)
{
    auto* bound = reinterpret_cast<MethodObject*>(self);
    PyTypeObject* type = Py_TYPE(self);
    Py_XDECREF(bound->wrapper);
    PyMem_Free(bound->name);
    type->tp_free(self);
    Py_DECREF(type);
}

// ---- wrappers

void ImplDealloc(PyObject* self)
{
    ImplObject* wrapper = AsImpl(self);
    PyTypeObject* type = Py_TYPE(self);
    if (wrapper->owns)
        delete wrapper->object;
    type->tp_free(self);
    Py_DECREF(type);
}

PyObject* ImplName(PyObject* self)
{
    ITypeImpl* object = AsImpl(self)->object;
    return NewText(object ? object->GetName() : QString());
}

PyObject* ImplGetAttr(PyObject* self, PyObject* name)
{
    ITypeImpl* object = AsImpl(self)->object;
    const QString member = NameText(name);
    if (CTypeInfo* info = VisibleMember(object, member)) {
        if (info->IsMethod())
            return NewBoundMethod(self, member);
        if (info->IsProperty()) {
            QString text;
            if (info->HasGetter())
                info->getProperty(object, text);
            else
                text = info->getPropAsString(object);
            return NewText(text);
        }
    }
    // The interpreter's own attributes (__class__ ...) stay reachable.
    if (member.startsWith(QLatin1String("__"))) {
        PyObject* value = PyObject_GenericGetAttr(self, name);
        if (value || !PyErr_ExceptionMatches(PyExc_AttributeError))
            return value;
        PyErr_Clear();
    }
    return NotFound(name);
}

int ImplSetAttr(PyObject* self, PyObject* name, PyObject* value)
{
    ITypeImpl* object = AsImpl(self)->object;
    CTypeInfo* info = VisibleMember(object, NameText(name));
    if (!info || !(info->IsMethod() || info->IsProperty())) {
        NotFound(name);
        return -1;
    }
    if (info->IsMethod()) {
        PyErr_SetString(PyExc_AttributeError, "mehod cannot change");
        return -1;
    }
    if (!value) {
        PyErr_Format(PyExc_AttributeError, "cannot delete %U", name);
        return -1;
    }
    QString text;
    if (!TextOf(value, text))
        return -1;
    info->setProperty(object, text);
    return 0;
}

Py_ssize_t ImplLength(PyObject* self)
{
    ITypeImpl* object = AsImpl(self)->object;
    CTypeInfo* count = object ? object->GetTypeInfo(QStringLiteral("Count")) : nullptr;
    if (!count || !count->IsProperty() || !count->HasGetter())
        return 0;
    QString text;
    if (!count->getProperty(object, text))
        return 0;
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

// An item index: an integer, else the bad-argument error.
bool IndexOf(PyObject* key, int& index)
{
    if (!PyLong_Check(key)) {
        PyErr_BadArgument();
        return false;
    }
    return IntOf(key, index);
}

PyObject* ImplGetItem(PyObject* self, PyObject* key)
{
    int index = 0;
    if (!IndexOf(key, index))
        return nullptr;
    ITypeImpl* object = AsImpl(self)->object;
    QString text;
    if (!object || !object->ArrGetItem(index, text)) {
        PyErr_SetString(PyExc_IndexError, "index out of range");
        return nullptr;
    }
    return NewText(text);
}

int ImplSetItem(PyObject* self, PyObject* key, PyObject* value)
{
    int index = 0;
    if (!value) {
        PyErr_BadArgument();
        return -1;
    }
    if (!IndexOf(key, index))
        return -1;
    QString text;
    if (!TextOf(value, text))
        return -1;
    if (ITypeImpl* object = AsImpl(self)->object)
        object->ArrSetItem(index, text);
    return 0;
}

// An object is there: its truth does not hang on "Count".
int ImplBool(PyObject*)
{
    return 1;
}

// Two wrappers of one object are equal.
PyObject* ImplCompare(PyObject* self, PyObject* other, int op)
{
    if ((op != Py_EQ && op != Py_NE) || !PyObject_TypeCheck(other, g_implType))
        Py_RETURN_NOTIMPLEMENTED;
    const bool same = AsImpl(self)->object == AsImpl(other)->object;
    return PyBool_FromLong((op == Py_EQ) == same);
}

Py_hash_t ImplHash(PyObject* self)
{
    const auto bits = reinterpret_cast<size_t>(AsImpl(self)->object);
    const auto hash = static_cast<Py_hash_t>((bits >> 4) | (bits << (8 * sizeof(size_t) - 4)));
    return hash == -1 ? -2 : hash;
}

PyType_Slot g_implSlots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(ImplDealloc)},
    {Py_tp_repr, reinterpret_cast<void*>(ImplName)},
    {Py_tp_str, reinterpret_cast<void*>(ImplName)},
    {Py_tp_getattro, reinterpret_cast<void*>(ImplGetAttr)},
    {Py_tp_setattro, reinterpret_cast<void*>(ImplSetAttr)},
    {Py_tp_richcompare, reinterpret_cast<void*>(ImplCompare)},
    {Py_tp_hash, reinterpret_cast<void*>(ImplHash)},
    {Py_mp_length, reinterpret_cast<void*>(ImplLength)},
    {Py_mp_subscript, reinterpret_cast<void*>(ImplGetItem)},
    {Py_mp_ass_subscript, reinterpret_cast<void*>(ImplSetItem)},
    {Py_nb_bool, reinterpret_cast<void*>(ImplBool)},
    {0, nullptr},
};

PyType_Spec g_implSpec = {"ImplPyOject", sizeof(ImplObject), 0,
                          Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, g_implSlots};

PyType_Slot g_methodSlots[] = {
    {Py_tp_dealloc, reinterpret_cast<void*>(MethodDealloc)},
    {0, nullptr},
};

PyType_Spec g_methodSpec = {"MethodPyObject", sizeof(MethodObject), 0,
                            Py_TPFLAGS_DEFAULT | Py_TPFLAGS_DISALLOW_INSTANTIATION, g_methodSlots};

} // namespace

bool InitObjectTypes()
{
    g_implType = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&g_implSpec));
    g_methodType = reinterpret_cast<PyTypeObject*>(PyType_FromSpec(&g_methodSpec));
    return g_implType && g_methodType;
}

void ReleaseObjectTypes()
{
    Py_CLEAR(g_implType);
    Py_CLEAR(g_methodType);
}

PyObject* NewImplObject(ITypeImpl* object, bool owns)
{
    if (!g_implType) {
        PyErr_SetString(PyExc_RuntimeError, "the script module is not ready");
        return nullptr;
    }
    ImplObject* wrapper = PyObject_New(ImplObject, g_implType);
    if (!wrapper)
        return nullptr;
    wrapper->object = object;
    wrapper->owns = owns ? 1 : 0;
    return reinterpret_cast<PyObject*>(wrapper);
}

ITypeImpl* ImplObjectOf(PyObject* value)
{
    return value && g_implType && PyObject_TypeCheck(value, g_implType) ? AsImpl(value)->object : nullptr;
}

void DetachImplObject(PyObject* wrapper)
{
    if (wrapper && g_implType && PyObject_TypeCheck(wrapper, g_implType)) {
        AsImpl(wrapper)->object = nullptr;
        AsImpl(wrapper)->owns = 0;
    }
}

} // namespace pyengine
