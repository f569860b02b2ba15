#pragma once

#include <QString>
#include <QVariantList>

// The text of a script method's argument; empty when the call left it out.
inline QString Arg(const QVariantList& values, qsizetype index)
{
    return index < values.size() ? values.at(index).toString() : QString();
}

// ---- appforms
// The integer of a script method's argument; `fallback` when the call left it out.
inline int IntArg(const QVariantList& values, qsizetype index, int fallback = 0)
{
    return index < values.size() ? values.at(index).toInt() : fallback;
}
