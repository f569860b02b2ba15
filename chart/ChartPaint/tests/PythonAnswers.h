#pragma once

#include "ExternalTool.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

// The values as the items of a Python list, each written exactly.
inline QString PythonItems(const std::vector<double>& values)
{
    QStringList items;
    for (double v : values)
        items << QString::number(v, 'g', 17);
    return items.join(QLatin1Char(','));
}

// Python's answers to a script: the numbers of each line it prints, split at spaces; empty,
// with the script's error output in error, when it failed.
inline QList<QList<double>> PythonAnswerRows(const QString& script, QByteArray& error)
{
    const ToolRun run = runExternalTool(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script});
    error = run.err;
    QList<QList<double>> rows;
    if (!run.ok())
        return rows;
    for (const QByteArray& line : run.out.trimmed().split('\n')) {
        QList<double> row;
        for (const QByteArray& number : line.split(' '))
            row << number.toDouble();
        rows << row;
    }
    return rows;
}
