#pragma once

#include <QByteArray>
#include <QMap>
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

// Runs a Python script that prints one "<case> <hex bytes>" line per case (reference bytes
// written with Python's struct) and answers the bytes by case name; empty when the script
// failed, with its error output in *error when given.
QMap<QByteArray, QByteArray> runReferenceScript(const QString& script, QByteArray* error = nullptr);
