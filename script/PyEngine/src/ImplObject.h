#pragma once

#include "PyRef.h"

class ITypeImpl;

// The script face of the runtime's objects: a wrapper (type "ImplPyOject") stands for one
// ITypeImpl; reading one of its methods gives a built-in function bound to a member
// object (type "MethodPyObject").
namespace pyengine {

// Creates both types; called at interpreter start. False with the error set.
bool InitObjectTypes();
// Drops the types; called before the interpreter ends.
void ReleaseObjectTypes();

// A new wrapper for the object; with owns set, releasing the wrapper deletes the object.
// Null (error set) when the interpreter cannot make it.
PyObject* NewImplObject(ITypeImpl* object, bool owns);
// The object behind a wrapper; null for any other value.
ITypeImpl* ImplObjectOf(PyObject* value);
// Cuts a wrapper off its object: a script that kept it after the object went gets
// errors instead of reaching freed memory.
void DetachImplObject(PyObject* wrapper);

} // namespace pyengine
