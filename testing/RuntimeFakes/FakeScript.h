#pragma once

#include "CommonKit/ITypeImpl.h"
#include "RuntimeInterfaces/IScript.h"

#include <QHash>
#include <QList>
#include <QVariant>
#include <QVariantList>

#include <deque>
#include <memory>
#include <vector>

// A script engine without a language. An argument pack is a QVariantList (texts as
// QString, integers as int, floating values as double); a script value is a QVariant
// owned by the engine until it is destroyed.
class FakeScript : public IScript {
public:
    struct Call {
        QString function;
        QString self;
        QString format;
        QVariantList args;
    };

    FakeScript() = default;
    virtual ~FakeScript() = default;

    int enabled = 1;
    // Objects by name, as AddObject registered them.
    QHash<QString, ITypeImpl*> objects;
    QString text;
    QList<Call> calls;
    // What CallFunction and CallMemberV hand back (an invalid variant: no result).
    QVariant callResult;
    int callAnswer = 1;
    int trace = 0;

    // A value the engine owns, for tests that read a result.
    void* NewOwnedValue(const QVariant& value);
    // Drops the calls recorded and the values handed out, for an engine kept from one run to
    // the next (a fuzz target's): between two runs, when no value is in use.
    void Forget();
    static QVariant ValueOf(void* value);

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
    int Run(HWND, const QString&) override { return enabled ? 1 : 0; }
    int IsEnabled() override { return enabled; }
    void SetEnabled(int on) override { enabled = on; }
    int WrapObject(ITypeImpl* object, int owns, void*& result) override;
    void GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments) override;
    QString GetHeaderTemplate() override { return {}; }
    QString GetFunctionPattern(const QString& function) override;
    void* GetModule() override { return NewOwnedValue(QStringLiteral("module")); }
    void* NewValue(WCHAR type) override;
    void FreeValue(void*) override {}
    int ValueToInt(void* value) override { return ValueOf(value).toInt(); }
    int ValueToLong(void* value) override { return ValueOf(value).toInt(); }
    QString ValueToString(void* value) override { return ValueOf(value).toString(); }
    float ValueToFloat(void* value) override { return ValueOf(value).toFloat(); }
    double ValueToDouble(void* value) override { return ValueOf(value).toDouble(); }
    int ValueToBool(void* value) override { return ValueOf(value).toInt() != 0 ? 1 : 0; }
    ITypeImpl* ValueToObject(void* value) override;
    int SetInt(int value, void*& result) override { return Store(QVariant(value), result); }
    int SetLong(int value, void*& result) override { return Store(QVariant(value), result); }
    int SetString(const QString& value, void*& result) override { return Store(QVariant(value), result); }
    int SetFloat(float value, void*& result) override { return Store(QVariant(double(value)), result); }
    int SetDouble(double value, void*& result) override { return Store(QVariant(value), result); }
    int SetBool(int value, void*& result) override { return Store(QVariant(value != 0), result); }
    int SetDispatch(void*, void*&) override { return 1; }
    int SetValue(void*& result, void* value) override { return Store(ValueOf(value), result); }
    int IsTraceOn() override { return trace; }
    void SetTrace(int on) override { trace = on; }

private:
    int Store(const QVariant& value, void*& result);
    int Call(const QString& function, const QString& self, void*& result, LPCWSTR format, va_list values);

    std::deque<QVariant> m_values;
    QHash<const QVariant*, ITypeImpl*> m_wrapped;
    // Objects wrapped with owns set: values live as long as the script, so do these.
    std::vector<std::unique_ptr<ITypeImpl>> m_owned;
};
