#pragma once

#include "PyRef.h"
#include "PyRunLimits/RunLimits.h"

#include "RuntimeInterfaces/IScript.h"

#include <QHash>
#include <QString>
#include <QVariantList>

class CPythonEngine;

// One engine: the script of one form (or the application script) in a module of its own,
// "Module" and the engine's number in hexadecimal, so that forms never see each other's
// functions. The objects added by name are attributes of that module.
class CPyEngineImpl : public IScript {
public:
    CPyEngineImpl();
    // The engine itself when it is a live Python engine, else null.
    static CPyEngineImpl* FromScript(IScript* script);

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
    int IsTraceOn() override { return m_trace; }
    void SetTrace(int on) override;
    int SetRunLimits(int milliseconds, qint64 bytes) override;

    // Deleted only through DestroyScript.
    virtual ~CPyEngineImpl();
    // The process-wide interpreter.
    virtual CPythonEngine* GetEngine();

    // ---- for CommonKit's bridge
    // Unpacks like ParseArgs into values: "s" QString, "b", "h" and "i" int, "d" and "f"
    // double, "o" an empty value.
    int ParseArgsToList(void* args, const QString& format, QVariantList& values);
    // Runs "<object name>_<event>" with the object first; 0 when the script has no such
    // function (nothing is reported then) or it failed.
    int CallEvent(ITypeImpl* object, const QString& event, const QString& format, const QVariantList& args,
                  QString* result);

private:
    CPyEngineImpl(const CPyEngineImpl&) = delete;
    CPyEngineImpl& operator=(const CPyEngineImpl&) = delete;

    bool IsReady() const { return m_enabled && m_loaded; }
    // Prints the pending error and reports it under the source name.
    void ReportError();
    // The wrapper registered under the name (borrowed), or null.
    PyObject* NamedObject(const QString& name) const;
    // Calls the module's function with the pack (taken over); 0 when it is missing or
    // raised, both reported.
    int CallWithPack(const QString& function, pyengine::PyRef pack, PyObject** result);
    void FetchModule();
    // Runs the interpreter's work (a new reference or null with the error set) under the
    // engine's limits; the guard has ended when the error is reported.
    template <class Work> pyengine::PyRef Guarded(Work work)
    {
        pyengine::RunGuard guard(m_limits);
        pyengine::PyRef answer(work());
        if (!answer)
            guard.ExplainError();
        return answer;
    }

    QString m_text;
    QString m_moduleName;
    QByteArray m_moduleName8;
    QString m_sourceName;
    PyObject* m_mainModule = nullptr; // borrowed from sys.modules
    PyObject* m_module = nullptr;     // the form's module; one reference held
    int m_loaded = 0;
    int m_enabled = 1;
    int m_trace = 0;
    pyengine::RunLimits m_limits;
    // Object name to its wrapper; one reference held besides the module attribute, so a
    // script that rebinds the name cannot leave a dangling entry.
    QHash<QString, PyObject*> m_objects;
};
