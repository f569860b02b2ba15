/*
 * Turns a value thrown by a script into the fields of an error report and then into its text.
 * ScriptErrorOf picks the description, the line and the status, and FormatScriptError joins them.
 * The short error code is derived from the status, so the two cannot disagree.
 */
#include "ScriptErrorText.h"

namespace wshhost {

namespace {

HRESULT StatusOf(const QJSValue& thrown)
{
    // Scripts may throw any value, such as a string, which has no error type to choose by.
    if (!thrown.isError())
        return JSCRIPT_E_THROWN;
    switch (thrown.errorType()) {
    case QJSValue::SyntaxError:
        return JSCRIPT_E_SYNTAX;
    case QJSValue::ReferenceError:
        return JSCRIPT_E_UNDEFINED;
    case QJSValue::TypeError:
        return JSCRIPT_E_TYPE;
    case QJSValue::RangeError:
        return JSCRIPT_E_RANGE;
    default:
        return JSCRIPT_E_THROWN;
    }
}

// A stack trace entry reads "function:line:column:file".
int LineOfTrace(const QStringList& stackTrace)
{
    if (stackTrace.isEmpty())
        return 0;
    const QStringList parts = stackTrace.first().split(QLatin1Char(':'));
    // "run:3:5:form" gives 3; a part that is no number gives 0.
    return parts.size() > 1 ? parts.at(1).toInt() : 0;
}

} // namespace

ScriptError ScriptErrorOf(const QJSValue& thrown, bool compilation, const QStringList& stackTrace)
{
    ScriptError error;
    error.source = compilation ? QStringLiteral("JScript compilation error") : QStringLiteral("JScript runtime error");
    if (thrown.isError()) {
        error.description = thrown.property(QStringLiteral("message")).toString();
        error.line = thrown.property(QStringLiteral("lineNumber")).toInt();
    } else {
        error.description = thrown.toString();
    }
    // An Error object without a line reads as 0 and also falls back to the trace.
    if (error.line <= 0)
        error.line = LineOfTrace(stackTrace);
    error.scode = StatusOf(thrown);
    // The low 16 bits are the code: 0x800A1391 gives 0x1391, which is 5009.
    error.code = int(quint32(error.scode) & 0xFFFF);
    return error;
}

QString FormatScriptError(const ScriptError& error)
{
    // Joined piece by piece: a description may itself hold "%1" or "%s".
    return error.description + QStringLiteral("\nSrc: ") + error.source + QStringLiteral("\nLine:") +
           QString::number(error.line) + QStringLiteral(" Error:") + QString::number(error.code) +
           QStringLiteral(" Scode:") + QString::number(quint32(error.scode), 16);
}

} // namespace wshhost
