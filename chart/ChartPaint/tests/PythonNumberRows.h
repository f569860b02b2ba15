/*
 * Runs the script with the interpreter named by KAVRA_PYTHON3 and parses what it prints; a failed
 * run marks the calling test as failed but does not stop it, and rows already printed are still
 * returned.
 */
#pragma once

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <vector>

// The rows of numbers a Python script prints, one row a line.
inline std::vector<std::vector<double>> PythonNumberRows(const char* script)
{
    const ToolRun run = runExternalTool(QStringLiteral(KAVRA_PYTHON3), {QStringLiteral("-c"), QString::fromUtf8(script)});
    EXPECT_TRUE(run.ok()) << run.err.constData();
    std::vector<std::vector<double>> rows;
    for (const QByteArray& line : run.out.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        rows.emplace_back();
        for (const QByteArray& word : line.simplified().split(' '))
            rows.back().push_back(word.toDouble());
    }
    return rows;
}
