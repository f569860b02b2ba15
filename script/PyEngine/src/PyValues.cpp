#include "PyValues.h"

#include <limits>

namespace pyengine {

PyObject* NewText(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    return PyUnicode_FromStringAndSize(utf8.constData(), utf8.size());
}

bool TextOf(PyObject* value, QString& out)
{
    if (PyBytes_Check(value)) {
        out = QString::fromUtf8(PyBytes_AS_STRING(value), PyBytes_GET_SIZE(value));
        return true;
    }
    PyRef text(PyObject_Str(value));
    if (!text)
        return false;
    Py_ssize_t size = 0;
    const char* utf8 = PyUnicode_AsUTF8AndSize(text.get(), &size);
    if (!utf8)
        return false;
    out = QString::fromUtf8(utf8, size);
    return true;
}

namespace {

bool LongOf(PyObject* value, long long& out)
{
    if (PyUnicode_Check(value) || PyBytes_Check(value) || PyByteArray_Check(value)) {
        PyErr_Format(PyExc_TypeError, "an integer is required (got type %.200s)", Py_TYPE(value)->tp_name);
        return false;
    }
    PyRef number(PyLong_Check(value) ? PyRef::Borrow(value) : PyRef(PyNumber_Long(value)));
    if (!number)
        return false;
    out = PyLong_AsLongLong(number.get());
    return !(out == -1 && PyErr_Occurred());
}

} // namespace

namespace {

template <class T>
bool BoundedOf(PyObject* value, T& out, const char* tooLarge)
{
    long long v = 0;
    if (!LongOf(value, v))
        return false;
    if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) {
        PyErr_SetString(PyExc_OverflowError, tooLarge);
        return false;
    }
    out = T(v);
    return true;
}

} // namespace

bool IntOf(PyObject* value, int& out)
{
    return BoundedOf(value, out, "Python int too large to convert to C int");
}

bool ShortOf(PyObject* value, short& out)
{
    return BoundedOf(value, out, "signed short integer is out of range");
}

bool DoubleOf(PyObject* value, double& out)
{
    if (!PyFloat_Check(value)) {
        PyErr_Format(PyExc_TypeError, "a float is required (got type %.200s)", Py_TYPE(value)->tp_name);
        return false;
    }
    out = PyFloat_AS_DOUBLE(value);
    return true;
}

QString ReprOf(PyObject* value)
{
    PyRef repr(PyObject_Repr(value));
    QString text;
    if (!repr || !TextOf(repr.get(), text)) {
        PyErr_Clear();
        return QStringLiteral("?");
    }
    return text;
}

} // namespace pyengine
