#pragma once

#include "PyRef.h"

#include "platform/Export.h"

// The module "Kavra" that screen scripts import: MsgBox(text[, title[, type]]) and
// Trace(text). Its method table is exported as Engine_methods.
KAVRA_EXTERN_C PyMethodDef Engine_methods[];

namespace pyengine {

// Creates the module and enters it in sys.modules; a new reference, null with the error
// set.
PyObject* CreateKavraModule();

} // namespace pyengine
