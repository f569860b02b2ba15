#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The steps of a display format ("DFMT(%.2f),COMMA(3),RPAD( %)") as the display-format
// dialog reads and writes them.

// One step: its type name and its parameter (which holds no "," and no ")").
struct CFormatStep {
    QString name;
    QString param;
    bool operator==(const CFormatStep&) const = default;
};

// The step types the dialog offers, in the order it lists them. Each is "|"-separated
// parts: the type name ("T" and the name, or the name itself), then the parameter ("E"
// and the default text, or "C", the default and the choices in parentheses, ";"
// separated).
const QStringList& FormatStepTypes();

// The items of a format text that have both brackets, in order: the name before the
// first "(" upper-cased, the parameter up to the first ")" after it. A text starting
// with "," is one item (which then names no step type).
QList<CFormatStep> SplitFormatSteps(const QString& text);

// "NAME(param)" items joined by ",".
QString ComposeFormatSteps(const QList<CFormatStep>& steps);
