/*
 * Converts display-format text to a list of steps and back, and supplies the step types on offer.
 * Splitting normalises the text: names become upper case and malformed items vanish, so composing
 * the result need not give the original text.
 */
#include "FormatSteps.h"

const QStringList& FormatStepTypes()
{
    static const QStringList types = {
        QStringLiteral("TTRIM|CRIGHT(RIGHT;LEFT;ALL;WHOLE)|"),
        QStringLiteral("TABS|ET|"),
        QStringLiteral("TCOMMA|E3|"),
        QStringLiteral("TLEGO|E8-2|"),
        QStringLiteral("TLFMT|E%04d|"),
        QStringLiteral("TDFMT|E%.2f|"),
        QStringLiteral("TMUL|E100|"),
        QStringLiteral("TDIV|E100|"),
        QStringLiteral("TDATELONG|EMM-dd-yyyy|"),
        QStringLiteral("TDATESHORT|EMM/dd/yy|"),
        QStringLiteral("TTIMELONG|EHH:mm:ss|"),
        QStringLiteral("TTIMESHORT|Ehh:mm:ss|"),
        QStringLiteral("TZERO|E|"),
        QStringLiteral("TCURRENCY|E|"),
        QStringLiteral("TNUMBER|E|"),
        QStringLiteral("TSCALE|E2|"),
        QStringLiteral("RPAD|E %|"),
        QStringLiteral("LPAD|E|"),
        QStringLiteral("DECODE|E1=Buy;2=Sell|"),
        QStringLiteral("NONE|E|"),
    };
    return types;
}

QList<CFormatStep> SplitFormatSteps(const QString& text)
{
    // Commas split the text even inside brackets: "MUL(1,000)" becomes "MUL(1" and "000)", and
    // both are dropped below.
    const QStringList items = text.startsWith(QLatin1Char(','))
                                  ? QStringList{text}
                                  : text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    QList<CFormatStep> steps;
    for (const QString& item : items) {
        const qsizetype open = item.indexOf(QLatin1Char('('));
        // The search starts after the opening bracket, so an earlier ")" does not count.
        const qsizetype close = open < 0 ? -1 : item.indexOf(QLatin1Char(')'), open + 1);
        // An item without both brackets in order is malformed and dropped.
        if (open < 0 || close < 0)
            continue;
        // For "mul(100)" the brackets are at 3 and 7, so the name is "MUL" and the parameter the 3
        // characters "100". Anything after the closing bracket is left out.
        steps.append({item.left(open).toUpper(), item.mid(open + 1, close - open - 1)});
    }
    return steps;
}

QString ComposeFormatSteps(const QList<CFormatStep>& steps)
{
    QString text;
    for (const CFormatStep& step : steps) {
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += step.name + QLatin1Char('(') + step.param + QLatin1Char(')');
    }
    return text;
}
