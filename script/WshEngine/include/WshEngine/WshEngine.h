#pragma once

#include "RuntimeInterfaces/IScript.h"
#include "platform/Export.h"

// The JScript engine library. The application loads it by its configured name and enters
// it only through these two exports. "JScript" gives an engine over a JavaScript engine
// of its own; "VBScript" has no engine on this system: it gets one that logs so once and
// answers 0 from every slot, so that its forms open without a script.

// A new engine for the language; null when memory ran out.
KAVRA_EXTERN_C IScript* CreateScript(LPCWSTR language);
// Deletes an engine made by CreateScript; null is ignored.
KAVRA_EXTERN_C void DestroyScript(IScript* script);
