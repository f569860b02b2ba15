#pragma once

#include "RuntimeInterfaces/IScript.h"

#include <QHash>
#include <QJSValue>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <memory>

class CImpIDispatch;
class CScriptMFC;
class QJSEngine;

// The JScript engine: script values are heap QJSValues (FreeValue deletes them), argument
// packs are QJSValueLists in call order. A result reference that already holds a value is
// overwritten in place; an empty one receives a new value (none for `undefined`).
class CWshEngineImpl : public IScript {
public:
    explicit CWshEngineImpl(const QString& language);
    // The engine itself when it is a live JScript engine, else null.
    static CWshEngineImpl* FromScript(IScript* script);

    // ---- IScript
    int AddObject(const QString& name, ITypeImpl* object, int flag) override;
    int SetScriptText(const QString& source) override;
    int ParseArgs(void* args, LPCWSTR format, ...) override;
    int MakeArgsV(void* args, const QString& selfName, LPCWSTR format, va_list values) override;
    int MakeArgs(void* args, const QString& selfName, LPCWSTR format, ...) override;
    int CallFunctionV(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                      va_list values) override;
    int CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                     ...) override;
    int CallMemberV(const QString& member, const QString& objectName, void*& result, LPCWSTR format,
                    va_list values) override;
    int CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result) override;
    int Run(HWND owner, const QString& sourceName) override;
    int IsEnabled() override { return m_enabled; }
    void SetEnabled(int enabled) override { m_enabled = enabled; }
    int WrapObject(ITypeImpl* object, int owns, void*& result) override;
    void GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments) override;
    QString GetHeaderTemplate() override;
    QString GetFunctionPattern(const QString& function) override;
    void* GetModule() override;
    void* NewValue(WCHAR type) override;
    void FreeValue(void* value) override;
    int ValueToInt(void* value) override;
    int ValueToLong(void* value) override;
    QString ValueToString(void* value) override;
    float ValueToFloat(void* value) override;
    double ValueToDouble(void* value) override;
    int ValueToBool(void* value) override;
    ITypeImpl* ValueToObject(void* value) override;
    int SetInt(int value, void*& result) override;
    int SetLong(int value, void*& result) override;
    int SetString(const QString& value, void*& result) override;
    int SetFloat(float value, void*& result) override;
    int SetDouble(double value, void*& result) override;
    int SetBool(int value, void*& result) override;
    int SetDispatch(void* dispatch, void*& result) override;
    int SetValue(void*& result, void* value) override;
    int IsTraceOn() override { return 0; }
    void SetTrace(int) override {}

    // Deleted only through DestroyScript.
    virtual ~CWshEngineImpl();
    // Calls the script function with the pack; 1 also when the script lacks it (result
    // untouched), 0 without host or when the call threw.
    virtual int InvokeFunction(const QString& function, const QJSValueList& pack, void** result);

    // ---- for the bridge objects and CommonKit's bridge
    // A Proxy for the object over a new bridge.
    QJSValue NewDispatch(ITypeImpl* object, bool owns);
    void ForgetDispatch(CImpIDispatch* dispatch) { m_dispatches.remove(dispatch); }
    // The runtime object behind a Proxy made by this engine, else null.
    ITypeImpl* ObjectOf(const QJSValue& value);
    QJSEngine* JsEngine() const;
    // Unpacks like ParseArgs into values: "s" QString, "b", "h" and "i" int, "d" and "f"
    // double, "o" an empty value.
    int ParseArgsToList(void* args, const QString& format, QVariantList& values);
    // Runs "<object name>_<event>" with the object first; 0 when the script has no such
    // function or it threw.
    int CallEvent(ITypeImpl* object, const QString& event, const QString& format, const QVariantList& args,
                  QString* result);
    // Stores the value into a result reference (see the class comment).
    static void StoreResult(void*& result, const QJSValue& value);

private:
    CWshEngineImpl(const CWshEngineImpl&) = delete;
    CWshEngineImpl& operator=(const CWshEngineImpl&) = delete;

    bool HasHost() const { return bool(m_host); }

    std::unique_ptr<CScriptMFC> m_host;
    QString m_language;
    QString m_sourceName;
    int m_loaded = 0;
    int m_enabled = 1;
    // Object name to the Proxy added for it.
    QHash<QString, QJSValue> m_objects;
    // Every bridge this engine made that is still alive.
    QSet<CImpIDispatch*> m_dispatches;
    // make(bridge) and bridgeOf(value), made once per engine.
    QJSValue m_proxyFactory;
};
