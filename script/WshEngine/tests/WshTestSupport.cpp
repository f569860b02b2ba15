/*
 * Gives the tests an engine that frees itself, a control that counts its deletions, and helpers
 * for untyped script values.
 */
#include "WshTestSupport.h"

#include "WshEngine/WshEngine.h"

#include <cstdarg>

void EngineDeleter::operator()(IScript* engine) const
{
    DestroyScript(engine);
}

EnginePtr NewJScript()
{
    return EnginePtr(CreateScript(u"JScript"));
}

EnginePtr RunJScript(const QString& script)
{
    EnginePtr engine = NewJScript();
    // The text runs only if it loaded, but the engine is returned either way.
    if (engine && engine->SetScriptText(script))
        engine->Run(0, QStringLiteral("Form0906"));
    return engine;
}

CItemCtrl::CItemCtrl(const QString& name, int* deletions) : CSampleCtrl(name), m_deletions(deletions)
{
}

CItemCtrl::~CItemCtrl()
{
    // The counter must outlive the control; null means no counting.
    if (m_deletions)
        ++*m_deletions;
}

void CItemCtrl::InitTypeLibrary()
{
    // The base registers its members first, then Item joins them.
    CSampleCtrl::InitTypeLibrary();
    AddMethod("Item", "(index|text)", "i|s", &CItemCtrl::fnItem);
}

int CItemCtrl::fnItem(void* args, const QString& format, void*& result)
{
    QVariantList v;
    if (!ParseArgs(args, format, v, "ItemCtrl"))
        return 0;
    if (v.size() > 1)
        return ArrSetItem(v.at(0).toInt(), v.at(1).toString());
    QString text;
    // When no item is stored in text, it stays empty and the script reads empty text.
    ArrGetItem(v.at(0).toInt(), text);
    return SetResultText(text, result);
}

QJSValue JsValue(void* value)
{
    // The returned copy stays usable after the engine's value is freed.
    return value ? *static_cast<QJSValue*>(value) : QJSValue();
}

int Call(IScript* engine, const QString& function, void*& result, LPCWSTR format, ...)
{
    va_list values;
    va_start(values, format);
    const int ok = engine->CallFunctionV(function, QString(), result, format, values);
    va_end(values);
    return ok;
}
