#pragma once

#include "WshHost/ScriptResults.h"

#include <QJSValue>
#include <QString>
#include <QStringList>

namespace wshhost {

// What a report says of one script error.
struct ScriptError {
    QString description;
    QString source; // "JScript compilation error" or "JScript runtime error"
    int line = 0;
    int code = 0;
    HRESULT scode = JSCRIPT_E_THROWN;
};

// The error a thrown value stands for. The line is the Error object's own; for another
// thrown value the first line of the engine's stack trace, when one is given, else 0.
ScriptError ScriptErrorOf(const QJSValue& thrown, bool compilation, const QStringList& stackTrace = {});

// "<description>\nSrc: <source>\nLine:<line> Error:<code> Scode:<scode in hex>"
QString FormatScriptError(const ScriptError& error);

} // namespace wshhost
