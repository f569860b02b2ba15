#include "EngineBridge.h"

#include "PyEngineImpl.h"

#include "CommonKit/ScriptBridge.h"
#include "CommonKit/TypeImpl.h"

namespace pyengine {

namespace {

class CEngineBridge final : public IScriptBridge {
public:
    IScriptBridge* previous = nullptr;

    int ParseArgs(IScript* engine, void* args, const QString& format, QVariantList& values) override
    {
        if (CPyEngineImpl* python = CPyEngineImpl::FromScript(engine))
            return python->ParseArgsToList(args, format, values);
        return previous ? previous->ParseArgs(engine, args, format, values) : 0;
    }

    int SetResultText(IScript* engine, const QString& text, void*& result) override
    {
        if (CPyEngineImpl* python = CPyEngineImpl::FromScript(engine))
            return python->SetString(text, result);
        return previous ? previous->SetResultText(engine, text, result) : 0;
    }

    int CallEvent(IScript* engine, ITypeImpl* object, const QString& event, const QString& format,
                  const QVariantList& args, QString* result) override
    {
        if (CPyEngineImpl* python = CPyEngineImpl::FromScript(engine))
            return python->CallEvent(object, event, format, args, result);
        return previous ? previous->CallEvent(engine, object, event, format, args, result) : 0;
    }
};

CEngineBridge& Bridge()
{
    static CEngineBridge bridge;
    return bridge;
}

bool g_installed = false;

} // namespace

void InstallScriptBridge()
{
    if (g_installed)
        return;
    Bridge().previous = CTypeImpl::GetScriptBridge();
    CTypeImpl::SetScriptBridge(&Bridge());
    g_installed = true;
}

void RemoveScriptBridge()
{
    if (!g_installed)
        return;
    if (CTypeImpl::GetScriptBridge() == &Bridge())
        CTypeImpl::SetScriptBridge(Bridge().previous);
    g_installed = false;
}

} // namespace pyengine
