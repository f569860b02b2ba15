#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>
#include <QStringList>

#include <cstdarg>

class ITypeImpl;

// A script engine, as the runtime sees it whatever the language. An engine library
// exports, by name:
//
//   KAVRA_EXTERN_C IScript* CreateScript(LPCWSTR language);  // null when out of memory
//   KAVRA_EXTERN_C void DestroyScript(IScript* script);      // null is ignored
//
// and an engine is only ever deleted by the library that made it, hence the protected,
// non-virtual destructor here: implementations add their own virtual destructor.
//
// Script values are untyped pointers owned by the engine; the runtime creates, converts
// and frees them only through the engine. An argument pack is the engine's own list of
// call arguments. A result reference receives a new script value (null for none).
//
// Formats are wide strings of one letter per value:
//   ParseArgs writes into one output pointer per consuming letter: "b" and "i" int*,
//     "h" short*, "d" double*, "f" float*, "s" QString*; "o" consumes an argument and an
//     output pointer without writing it; "|" marks the rest as optional and consumes
//     nothing; other letters are ignored.
//   MakeArgs reads one variadic value per letter: "b", "h" and "i" int, "d" double, "f"
//     double (a float promoted by the call), "s" const QString*, "O" a script value
//     passed as it is; any other letter fails.
//   NewValue: "d", "f", "h", "i", "s", "o", "p" give that type's default; others none.
//
// Integer results are 1 for success and 0 for failure unless a member says otherwise;
// no member throws. Every member is called on the user-interface thread.
class KAVRA_EXPORT IScript {
public:
    // Registers the object under the name, replacing an earlier object of that name.
    // 0 when the engine is disabled. The flag makes the object's members global where
    // the language has such a thing.
    virtual int AddObject(const QString& name, ITypeImpl* object, int flag) = 0;
    virtual int SetScriptText(const QString& source) = 0;
    // Unpacks a call's argument pack by the format into the output pointers.
    virtual int ParseArgs(void* args, LPCWSTR format, ...) = 0;
    // Fills an argument pack: the object registered under selfName first (when given and
    // known), then one value per letter.
    virtual int MakeArgsV(void* args, const QString& selfName, LPCWSTR format, va_list values) = 0;
    virtual int MakeArgs(void* args, const QString& selfName, LPCWSTR format, ...) = 0;
    // Calls the script function with the object registered under selfName first.
    virtual int CallFunctionV(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                              va_list values) = 0;
    virtual int CallFunction(const QString& function, const QString& selfName, void*& result, LPCWSTR format,
                             ...) = 0;
    // Calls a member of a registered object on behalf of the runtime; 0 when the object
    // or the member is unknown.
    virtual int CallMemberV(const QString& member, const QString& objectName, void*& result, LPCWSTR format,
                            va_list values) = 0;
    // Calls the function with an existing argument pack, the self object put first.
    virtual int CallFunctionArgs(const QString& function, const QString& selfName, void* args, void** result) = 0;
    // Starts the script (sourceName may be null).
    virtual int Run(HWND owner, const QString& sourceName) = 0;
    // Non-zero while the engine runs the form's script (run mode); 0 in the form designer
    // (design mode). A disabled engine refuses AddObject, Run and the calls.
    virtual int IsEnabled() = 0;
    virtual void SetEnabled(int enabled) = 0;
    // A script value for an object without a name; with owns set, releasing the value
    // deletes the object.
    virtual int WrapObject(ITypeImpl* object, int owns, void*& result) = 0;
    // Appends the lines of an empty function in the engine's language.
    virtual void GetFunctionTemplate(QStringList& lines, const QString& function, const QString& arguments) = 0; // for outside callers: ScreenComposer
    // The header text of a new script.
    virtual QString GetHeaderTemplate() = 0;
    // A regular expression matching the start of that function's definition.
    virtual QString GetFunctionPattern(const QString& function) = 0; // for outside callers: ScreenComposer
    // The script's global namespace as a new script value.
    virtual void* GetModule() = 0;
    virtual void* NewValue(WCHAR type) = 0;
    virtual void FreeValue(void* value) = 0;
    virtual int ValueToInt(void* value) = 0;
    virtual int ValueToLong(void* value) = 0;
    virtual QString ValueToString(void* value) = 0;
    virtual float ValueToFloat(void* value) = 0;
    virtual double ValueToDouble(void* value) = 0;
    virtual int ValueToBool(void* value) = 0;
    // The object behind a value made by AddObject or WrapObject.
    virtual ITypeImpl* ValueToObject(void* value) = 0;
    virtual int SetInt(int value, void*& result) = 0;
    virtual int SetLong(int value, void*& result) = 0;
    virtual int SetString(const QString& value, void*& result) = 0;
    virtual int SetFloat(float value, void*& result) = 0;
    virtual int SetDouble(double value, void*& result) = 0;
    virtual int SetBool(int value, void*& result) = 0;
    // There are no dispatch objects on this system: engines without them store nothing
    // and answer 1.
    virtual int SetDispatch(void* dispatch, void*& result) = 0;
    // Copies a value into the result.
    virtual int SetValue(void*& result, void* value) = 0;
    virtual int IsTraceOn() = 0;
    virtual void SetTrace(int on) = 0;
    // Holds every later Run and call to at most that many milliseconds and that many bytes
    // of new memory; code past a limit is stopped and fails like code that raised (0: no
    // limit of that kind). For an engine in the terminal's own process that runs what a user
    // typed: its own code is stopped at the limit, a loop inside compiled code only when it
    // comes back (what must stop whatever it does runs in a process of its own, as the chart
    // sheets' scripts do). Engines that cannot stop their code keep no limits and answer 0.
    virtual int SetRunLimits(int milliseconds, qint64 bytes)
    {
        (void)milliseconds;
        (void)bytes;
        return 0;
    }

protected:
    ~IScript() = default;
};

using PFN_CreateScript = IScript* (*)(LPCWSTR language);
using PFN_DestroyScript = void (*)(IScript* script);
