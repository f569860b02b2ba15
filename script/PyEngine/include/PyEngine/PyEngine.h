#pragma once

#include "RuntimeInterfaces/IScript.h"
#include "platform/Export.h"

// The Python script engine library. The application loads it by its configured name with
// LOAD_WITH_GLOBAL_SYMBOLS (extension modules that scripts import need the interpreter's
// symbols) and enters it only through these two exports, looked up by name. Loading the
// library starts the one interpreter of the process and registers the module "Kavra";
// unloading it ends the interpreter. Load it on the user-interface thread, which runs
// every script.

// A new engine with a module of its own ("Module" and a hexadecimal number); null when
// the interpreter could not start or memory ran out. The language is not used.
KAVRA_EXTERN_C IScript* CreateScript(LPCWSTR language);
// Deletes an engine made by CreateScript; null is ignored.
KAVRA_EXTERN_C void DestroyScript(IScript* script);
