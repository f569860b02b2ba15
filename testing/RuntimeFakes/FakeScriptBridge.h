#pragma once

#include "CommonKit/ScriptBridge.h"

// CommonKit's bridge to FakeScript engines: method arguments unpack through the engine's
// ParseArgs, results and events go through the engine, which records them. Installed for
// its lifetime; the previous bridge comes back when it goes.
class FakeScriptBridge : public IScriptBridge {
public:
    FakeScriptBridge();
    ~FakeScriptBridge();
    FakeScriptBridge(const FakeScriptBridge&) = delete;
    FakeScriptBridge& operator=(const FakeScriptBridge&) = delete;

    int ParseArgs(IScript* engine, void* args, const QString& format, QVariantList& values) override;
    int SetResultText(IScript* engine, const QString& text, void*& result) override;
    // Recorded as a call of the event's name with the object's name as self.
    int CallEvent(IScript* engine, ITypeImpl* object, const QString& event, const QString& format,
                  const QVariantList& args, QString* result) override;

private:
    IScriptBridge* m_previous = nullptr;
};
