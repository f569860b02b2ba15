#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// Modules loaded by name at run time. A configured name keeps its Windows text:
// "QuorixNetChannel.dll" is the built module "QuorixNetChannel.so" in the program folder;
// "Bin\FormControls.dll" is looked up in the installation's Bin folder and then in the
// program folder. Case differences are resolved.

struct ModuleHandle;
using HMODULE = ModuleHandle*;
using FARPROC = void (*)();

// Loads the module with its symbols visible to modules loaded later (the embedded
// Python engine needs this for the extension modules it loads).
constexpr DWORD LOAD_WITH_GLOBAL_SYMBOLS = 0x1;

// The file a configured name stands for; empty when there is none.
KAVRA_EXPORT QString ResolveModulePath(const QString& configuredName);
// Loads a module; null on failure, with the reason in *errorText when given. Every load of
// one module gives the same handle, which counts the loads.
KAVRA_EXPORT HMODULE LoadLibrary(const QString& configuredName, DWORD flags = 0, QString* errorText = nullptr);
// An exported function or variable by name; null when the module has no such export. As on
// Windows, only the module's own exports count, not those of the libraries it links.
KAVRA_EXPORT FARPROC GetProcAddress(HMODULE module, const char* name);
// Releases one load; the module is unloaded when no load of it is left.
KAVRA_EXPORT BOOL FreeLibrary(HMODULE module);
// The full path of a loaded module.
KAVRA_EXPORT QString GetModuleFileName(HMODULE module);
