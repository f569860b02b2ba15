/*
 * Fills every slot of the script interface with a stub that ignores its arguments and holds no
 * state. A caller can therefore go through its usual sequence of adding objects, setting text,
 * running and calling functions, and each step reports 0, null or an empty string. Parameters
 * passed by reference are never written, so after a call they hold whatever the caller put in
 * them.
 */
#pragma once

#include "RuntimeInterfaces/IScript.h"

// The engine of a language this system has no interpreter for (VBScript): it says so once
// in the log when made and answers 0 (or nothing) from every slot, so that a form of
// that language opens without its script.
class CNoScriptEngine : public IScript {
public:
    explicit CNoScriptEngine(const QString& language);
    virtual ~CNoScriptEngine() = default;

    // The object is neither kept nor deleted here, whatever the int argument says, so it stays
    // with the caller.
    int AddObject(const QString&, ITypeImpl*, int) override { return 0; }
    int SetScriptText(const QString&) override { return 0; }
    int ParseArgs(void*, LPCWSTR, ...) override { return 0; }
    int MakeArgsV(void*, const QString&, LPCWSTR, va_list) override { return 0; }
    int MakeArgs(void*, const QString&, LPCWSTR, ...) override { return 0; }
    // The void*& result keeps its earlier value: only the returned 0 tells that no function ran.
    int CallFunctionV(const QString&, const QString&, void*&, LPCWSTR, va_list) override { return 0; }
    int CallFunction(const QString&, const QString&, void*&, LPCWSTR, ...) override { return 0; }
    int CallMemberV(const QString&, const QString&, void*&, LPCWSTR, va_list) override { return 0; }
    int CallFunctionArgs(const QString&, const QString&, void*, void**) override { return 0; }
    int Run(HWND, const QString&) override { return 0; }
    // Stays 0 even after SetEnabled(1), since the setter stores nothing.
    int IsEnabled() override { return 0; }
    void SetEnabled(int) override {}
    int WrapObject(ITypeImpl*, int, void*&) override { return 0; }
    // Adds nothing to the list and does not clear it either.
    void GetFunctionTemplate(QStringList&, const QString&, const QString&) override {}
    QString GetHeaderTemplate() override { return QString(); }
    QString GetFunctionPattern(const QString&) override { return QString(); }
    void* GetModule() override { return nullptr; }
    // No value is ever allocated, which is why FreeValue has nothing to release.
    void* NewValue(WCHAR) override { return nullptr; }
    void FreeValue(void*) override {}
    int ValueToInt(void*) override { return 0; }
    int ValueToLong(void*) override { return 0; }
    QString ValueToString(void*) override { return QString(); }
    float ValueToFloat(void*) override { return 0; }
    double ValueToDouble(void*) override { return 0; }
    int ValueToBool(void*) override { return 0; }
    ITypeImpl* ValueToObject(void*) override { return nullptr; }
    int SetInt(int, void*&) override { return 0; }
    int SetLong(int, void*&) override { return 0; }
    int SetString(const QString&, void*&) override { return 0; }
    int SetFloat(float, void*&) override { return 0; }
    int SetDouble(double, void*&) override { return 0; }
    int SetBool(int, void*&) override { return 0; }
    int SetDispatch(void*, void*&) override { return 0; }
    int SetValue(void*&, void*) override { return 0; }
    int IsTraceOn() override { return 0; }
    void SetTrace(int) override {}
};
