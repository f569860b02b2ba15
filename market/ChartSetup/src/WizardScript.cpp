#include "WizardScript.h"

#include "CommonKit/UtilFunc.h"

QList<WizardCell> ParseRowDescriptor(const QString& descriptor)
{
    QStringList tokens;
    CUtilFunc::GetArgs(descriptor, &tokens, QLatin1Char('|'));
    if (!tokens.isEmpty() && tokens.constLast().isEmpty())
        tokens.removeLast();
    QList<WizardCell> cells;
    for (const QString& token : tokens) {
        WizardCell cell;
        const QChar kind = token.isEmpty() ? QChar() : token.at(0);
        if (kind == QLatin1Char('E')) {
            cell.kind = WizardCell::Edit;
            cell.text = token.mid(1);
        } else if (kind == QLatin1Char('C')) {
            cell.kind = WizardCell::Choice;
            const qsizetype open = token.indexOf(QLatin1Char('('));
            cell.text = open < 0 ? token.mid(1) : token.mid(1, open - 1);
            if (open >= 0) {
                cell.choices = token.mid(open + 1);
                cell.choices.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char(')'), QLatin1Char(','));
            }
        } else if (kind == QLatin1Char('T')) {
            cell.text = token.mid(1);
        } else {
            cell.text = token;
        }
        cells.append(cell);
    }
    return cells;
}

int ChoicePosition(const QString& shown, const QString& choices)
{
    QStringList list;
    CUtilFunc::GetArgs(choices, &list, QLatin1Char(','));
    // The comma after the last choice ends it; it starts no further, empty choice.
    if (!list.isEmpty() && list.constLast().isEmpty())
        list.removeLast();
    return int(list.indexOf(shown));
}

QString ScriptKey(int row, int firstChoice, int secondChoice)
{
    return QStringLiteral("%1%2%3").arg(row + 1).arg(firstChoice + 1).arg(secondChoice + 1);
}

QString ConditionDescription(const QStringList& cells)
{
    QString text = cells.value(0);
    for (int col = 1; col <= 3; ++col) {
        const QString cell = cells.value(col);
        if (!cell.isEmpty())
            text += QLatin1Char(' ') + cell;
    }
    return text;
}

QString SubstituteValues(const QString& script, const QStringList& parameters, const QStringList& cells)
{
    QString out;
    out.reserve(script.size());
    qsizetype i = 0;
    while (i < script.size()) {
        const QChar c = script.at(i);
        const bool parameter = c == QLatin1Char('N');
        if (parameter || c == QLatin1Char('D')) {
            const qsizetype available = parameter ? parameters.size() : qMin<qsizetype>(cells.size(), 4);
            // The longest run of digits after the letter that names a value.
            qsizetype end = i + 1;
            qsizetype best = 0;
            qsizetype number = 0;
            while (end < script.size() && script.at(end).isDigit() && script.at(end).unicode() < 128
                   && end - i <= 9) {
                number = number * 10 + (script.at(end).unicode() - '0');
                ++end;
                if (number >= 1 && number <= available)
                    best = end;
            }
            if (best > 0) {
                const int index = script.mid(i + 1, best - i - 1).toInt() - 1;
                out += parameter ? parameters.at(index) : cells.at(index);
                i = best;
                continue;
            }
        }
        out += c;
        ++i;
    }
    return out;
}

QString MakeWizardScript(const QList<WizardCondition>& conditions)
{
    if (conditions.size() == 1)
        return conditions.constFirst().python;
    QString body;
    QString expression;
    for (qsizetype i = 0; i < conditions.size(); ++i) {
        const QString name = QStringLiteral("Cond%1").arg(i + 1);
        body += QStringLiteral("%1 = %2\n").arg(name, conditions.at(i).python);
        if (i > 0)
            expression += conditions.at(i - 1).connective == QLatin1String("And") ? QStringLiteral(" & ")
                                                                                  : QStringLiteral(" | ");
        expression += name;
    }
    return body + expression;
}
