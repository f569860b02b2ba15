#pragma once

#include "WshHost/ScriptResults.h"

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QHash>
#include <QJSValue>
#include <QString>
#include <QStringList>

#include <memory>

class QJSEngine;

// The host of one JavaScript engine: it creates the engine for the program id "JScript",
// keeps the script text (checked for syntax when loaded, run by Run), publishes named
// items on the global object, calls script functions by name and reports every script
// error as one 8765 record to the main window (source "WScript", the error's line).
//
// Results are 0 for success and a failure code otherwise. The states follow the engine's:
// initialised, started (text loaded), connected (Run), disconnected (Stop or Pause).
// There is no script debugger: its members answer E_NOTIMPL.
class KAVRA_EXPORT CScriptMFC {
public:
    enum State { Uninitialized, Initialized, Started, Connected, Disconnected };

    CScriptMFC();
    virtual ~CScriptMFC();
    CScriptMFC(const CScriptMFC&) = delete;
    CScriptMFC& operator=(const CScriptMFC&) = delete;

    // Creates the engine for the program id ("JScript", in any letter case); any other
    // id answers CO_E_CLASSSTRING and leaves the host without an engine.
    HRESULT Initialize(void* outer, const QString& progId, void* reserved);
    // Keeps the text, the document name and the file name, and checks the text's syntax
    // without running it: a syntax error is reported and answers JSCRIPT_E_SYNTAX.
    HRESULT LoadScript(const QString& code, const QString& name, const QString& fileName);
    // Publishes the object as a property of the global object; with `global` non-zero its
    // members are also reachable as globals. An empty name answers E_INVALIDARG.
    HRESULT AddObject(const QString& name, const QJSValue& object, short global);
    // Keeps the window for the site and runs the loaded text (connected state).
    HRESULT Run(long window);
    HRESULT Stop();
    HRESULT Pause(short pause);
    // 0 when the engine is not connected and force is 0, otherwise 1 (also without engine).
    HRESULT Close(short force);
    // Calls the global function `name` with the arguments; S_FALSE without calling (and
    // the result untouched) when the script defines no such function; DISP_E_EXCEPTION
    // when the call threw (the error is reported).
    HRESULT InvokeFunctionN(const QString& name, const QJSValueList& args, QJSValue* result);
    // The script's global object; an undefined value without engine.
    QJSValue GetScript();
    HRESULT Uninitialize();

    // The object added under the name; TYPE_E_ELEMENTNOTFOUND for a name never added.
    HRESULT GetItemInfo(const QString& name, QJSValue* object);
    // The window given to Run.
    HRESULT GetWindow(HWND* window);
    State GetState() const { return m_state; }
    // The engine (null before Initialize), for the engine library's own objects.
    QJSEngine* GetEngine() const;

    // Script debugger members: there is no debugger.
    HRESULT GetApplication(void** application);
    HRESULT GetRootApplicationNode(void** node);
    HRESULT GetDocumentContextFromPosition(DWORD cookie, ULONG offset, ULONG count, void** context);

    // Reports a thrown value (an Error object or anything a script threw) as a script
    // error: the formatted text goes to the main window in one 8765 record. The stack
    // trace gives the line of a thrown value that is no Error object.
    HRESULT OnScriptError(const QJSValue& error, bool compilation, const QStringList& stackTrace = {});

private:
    std::unique_ptr<QJSEngine> m_engine;
    // Calls a function and tells a thrown value from a returned one.
    QJSValue m_trampoline;
    State m_state = Uninitialized;
    QHash<QString, QJSValue> m_namedItems;
    QString m_code;
    QString m_documentName;
    QString m_fileName;
    HWND m_siteWindow = 0;
    HWND m_mainWindow = 0;
};
