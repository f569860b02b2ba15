#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The outcome of one run of an outside program.
struct ToolRun {
    bool finished = false; // started and exited by itself within the time limit
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    bool ok() const { return finished && exitCode == 0; }
};

// Runs program with args, feeds it input on standard input and waits for it to end;
// a program still running after timeoutMs is killed.
ToolRun runExternalTool(const QString& program, const QStringList& args,
                        const QByteArray& input = {}, int timeoutMs = 60000);
