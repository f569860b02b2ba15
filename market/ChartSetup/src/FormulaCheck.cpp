#include "FormulaCheck.h"

#include "ChartBox/ScriptText.h"
#include "RuntimeInterfaces/IScript.h"

QString PrepareFormula(const QString& text, const long* args, int count)
{
    return chartbox::PrepareScriptText(text, args, count);
}

bool CheckFormula(IScript* engine, HWND owner, const QString& text)
{
    if (!engine)
        return false;
    // The text travels as hexadecimal UTF-8, so no quote or backslash in it can break the
    // compile statement around it.
    const QString compile = QStringLiteral("compile(bytes.fromhex('%1').decode('utf-8'), '<formula>', 'exec')\n")
                                .arg(QString::fromLatin1(text.toUtf8().toHex()));
    if (!engine->SetScriptText(compile) || !engine->Run(owner, QString()))
        return false;
    return engine->SetScriptText(text) && engine->Run(owner, QString()) == 1;
}
