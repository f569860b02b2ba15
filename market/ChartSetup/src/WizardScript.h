#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text rules of the system-trading wizard: how a row descriptor of the catalogue fills
// a grid row, how the chosen row and choices make a script key, how a template's snippet
// takes the parameter and cell values, and how several conditions become one script.

// One cell of a row descriptor's token: "E" an editable text, "C" a drop list, "T" (or
// any other first character) a read-only text.
struct WizardCell {
    enum Kind { Edit, Choice, Text };
    Kind kind = Text;
    // The text shown.
    QString text;
    // A drop list's choices as the cell keeps them: each followed by "," ("And,Or,").
    QString choices;
};

// The descriptor split at "|", one cell per token; an empty token after a final "|" adds
// no cell.
QList<WizardCell> ParseRowDescriptor(const QString& descriptor);

// The 0-based place of the shown text among the choices (exact comparison); -1 when it is
// not there or there are none.
int ChoicePosition(const QString& shown, const QString& choices);

// The script key of indicator row `row` (0-based) and the places of its two choices
// (-1 none): the three 1-based numbers written one after the other ("111", "1011").
QString ScriptKey(int row, int firstChoice, int secondChoice);

// The description of an indicator row's cells: the first, then each further non-empty
// one (the second to the fourth) after a blank.
QString ConditionDescription(const QStringList& cells);

// The snippet with "N1", "N2" ... replaced by the parameter values and "D1" to "D4" by the
// indicator row's cells. One pass over the snippet: a placeholder takes the longest number
// that names a value, so "N10" is the tenth value, never the first followed by "0"; the
// values put in are not searched again.
QString SubstituteValues(const QString& script, const QStringList& parameters, const QStringList& cells);

// One row of the wizard's condition list.
struct WizardCondition {
    QString description;
    // "And" or "Or": how this condition joins the next one.
    QString connective = QStringLiteral("And");
    QString python;
    QString key;
    QString templateName;
};

// The strategy text of the conditions: one condition's Python text as it is; several as
// "CondN = ..." lines and their names joined by " & " (after "And") or " | "; empty for none.
QString MakeWizardScript(const QList<WizardCondition>& conditions);
