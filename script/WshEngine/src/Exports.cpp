#include "NoScriptEngine.h"
#include "WshEngineImpl.h"

#include "WshEngine/WshEngine.h"

#include <new>

IScript* CreateScript(LPCWSTR language)
{
    const QString name = language ? QString::fromUtf16(reinterpret_cast<const char16_t*>(language)) : QString();
    if (name.compare(QLatin1String("VBScript"), Qt::CaseInsensitive) == 0)
        return new (std::nothrow) CNoScriptEngine(QStringLiteral("VBScript"));
    return new (std::nothrow) CWshEngineImpl(name);
}

void DestroyScript(IScript* script)
{
    if (!script)
        return;
    // Both kinds of engine of this library have the interface as their first base.
    if (CWshEngineImpl::FromScript(script))
        delete static_cast<CWshEngineImpl*>(script);
    else
        delete static_cast<CNoScriptEngine*>(script);
}
