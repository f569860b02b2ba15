#pragma once

#include "ExternalTool.h"
#include "SqliteApplication.h"

#include <gtest/gtest.h>

// Runs SQL on the database file with the sqlite3 program; its output, trimmed.
inline QString RunSqlite(const QString& path, const QString& sql)
{
    const ToolRun run = runExternalTool(QStringLiteral("sqlite3"), {path, sql});
    EXPECT_TRUE(run.ok()) << run.err.toStdString();
    return QString::fromUtf8(run.out).trimmed();
}
