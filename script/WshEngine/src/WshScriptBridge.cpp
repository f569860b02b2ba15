/*
 * Routes CommonKit's script calls to the engine they name. One static bridge object asks
 * CWshEngineImpl::FromScript for each call: a live engine of this library handles it, and others
 * go to the bridge that was set before, or get 0 if there was none. InstallScriptBridge, called by
 * each engine's constructor, and RemoveScriptBridge link and unlink that object.
 */
#include "WshScriptBridge.h"

#include "WshEngineImpl.h"

#include "CommonKit/ScriptBridge.h"
#include "CommonKit/TypeImpl.h"

namespace wshengine {

namespace {

class CWshBridge final : public IScriptBridge {
public:
    IScriptBridge* previous = nullptr;
    bool installed = false;

    ~CWshBridge() { RemoveScriptBridge(); }

    int ParseArgs(IScript* engine, void* args, const QString& format, QVariantList& values) override
    {
        if (CWshEngineImpl* jscript = CWshEngineImpl::FromScript(engine))
            return jscript->ParseArgsToList(args, format, values);
        return previous ? previous->ParseArgs(engine, args, format, values) : 0;
    }

    int SetResultText(IScript* engine, const QString& text, void*& result) override
    {
        if (CWshEngineImpl* jscript = CWshEngineImpl::FromScript(engine))
            return jscript->SetString(text, result);
        return previous ? previous->SetResultText(engine, text, result) : 0;
    }

    int CallEvent(IScript* engine, ITypeImpl* object, const QString& event, const QString& format,
                  const QVariantList& args, QString* result) override
    {
        if (CWshEngineImpl* jscript = CWshEngineImpl::FromScript(engine))
            return jscript->CallEvent(object, event, format, args, result);
        return previous ? previous->CallEvent(engine, object, event, format, args, result) : 0;
    }
};

// Removed when the library unloads, so that CommonKit never calls into unloaded code.
CWshBridge g_bridge;

} // namespace

void InstallScriptBridge()
{
    // Without this test a second engine would record g_bridge as its own predecessor, and a call
    // for a foreign engine would recurse without end.
    if (g_bridge.installed)
        return;
    g_bridge.previous = CTypeImpl::GetScriptBridge();
    CTypeImpl::SetScriptBridge(&g_bridge);
    g_bridge.installed = true;
}

void RemoveScriptBridge()
{
    if (!g_bridge.installed)
        return;
    // Restores the predecessor only while this bridge is the current one, so a bridge set later by
    // someone else is not displaced.
    if (CTypeImpl::GetScriptBridge() == &g_bridge)
        CTypeImpl::SetScriptBridge(g_bridge.previous);
    g_bridge.installed = false;
}

} // namespace wshengine
