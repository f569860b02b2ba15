#pragma once

#include "PyRef.h"

#include <QString>

// Conversions between script values and C++ values. Text crosses as UTF-8, the engine's
// 8-bit text.
namespace pyengine {

// A new str object holding the text.
PyObject* NewText(const QString& text);
// The text of a value: a byte string decoded as UTF-8, anything else through str().
// False, with the interpreter's error set, when str() fails.
bool TextOf(PyObject* value, QString& out);
// The interpreter's integer conversion (integers, booleans, floats truncated, anything
// with __int__ or __index__; texts are refused). False with the error set on failure or
// when the value does not fit the C type.
bool IntOf(PyObject* value, int& out);
bool ShortOf(PyObject* value, short& out);
// A float (or a float subclass) only, as the engine's "d" and "f" arguments.
bool DoubleOf(PyObject* value, double& out);
// The repr() text of a value; "?" when repr() fails (that error is cleared).
QString ReprOf(PyObject* value);

} // namespace pyengine
