#pragma once

// The real Python engine library, loaded by name with global symbol binding as the
// application loads it, once for the test program (the interpreter stays to its end).

#include "FakeApplication.h"

#include "RuntimeInterfaces/IScript.h"
#include "platform/Modules.h"

inline HMODULE PythonEngineLibrary()
{
    static HMODULE module = LoadLibrary(QStringLiteral("PyEngine.dll"), LOAD_WITH_GLOBAL_SYMBOLS);
    return module;
}

// A new engine of the real library; null when it cannot be loaded.
inline IScript* NewPythonEngine()
{
    static auto create = PythonEngineLibrary()
                             ? reinterpret_cast<PFN_CreateScript>(GetProcAddress(PythonEngineLibrary(), "CreateScript"))
                             : nullptr;
    return create ? create(u"Python") : nullptr;
}

inline void DeletePythonEngine(IScript* engine)
{
    static auto destroy = PythonEngineLibrary()
                              ? reinterpret_cast<PFN_DestroyScript>(GetProcAddress(PythonEngineLibrary(), "DestroyScript"))
                              : nullptr;
    if (destroy)
        destroy(engine);
}

// The application makes real Python engines, as the terminal's does for its "Python".
inline void UseRealPythonEngines(FakeApplication& app)
{
    app.createScript = [](const QString&) { return NewPythonEngine(); };
    app.destroyScript = [](IScript* engine) { DeletePythonEngine(engine); };
}
