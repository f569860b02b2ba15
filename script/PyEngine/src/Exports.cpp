#include "PyEngineImpl.h"
#include "PythonEngine.h"

#include "PyEngine/PyEngine.h"

#include <new>

IScript* CreateScript(LPCWSTR)
{
    if (!CPythonEngine::Instance())
        return nullptr;
    return new (std::nothrow) CPyEngineImpl;
}

void DestroyScript(IScript* script)
{
    // An engine of this library: the interface is the first base of the implementation.
    delete static_cast<CPyEngineImpl*>(script);
}
