#pragma once

#include "SqliteApplication.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>

// An application object whose local database is a real SQLite database in memory: the
// statements the shell runs bound, read and written as the terminal's own would. Every
// bound statement is kept with its values.
class SqliteTestApplication : public SqliteFileApplication {
public:
    struct Statement {
        QString sql;
        QVariantList values;
    };

    SqliteTestApplication()
        : SqliteFileApplication(QStringLiteral(":memory:"))
    {
    }

    // Runs a script of statements; false (with the error in the test's output) on failure.
    bool Run(const char* sql)
    {
        char* error = nullptr;
        const bool ok = sqlite3_exec(GetDatabase(), sql, nullptr, nullptr, &error) == SQLITE_OK;
        if (error) {
            ADD_FAILURE() << error;
            sqlite3_free(error);
        }
        return ok;
    }

    // The rows of a query, each row's columns joined by "|".
    QStringList Rows(const QString& sql)
    {
        MASTER_RESULT rows;
        QString error;
        if (!ExecSql16(sql, &error, &rows))
            ADD_FAILURE() << error.toStdString();
        QStringList out;
        for (const QStringList& row : std::as_const(rows))
            out << row.join(QLatin1Char('|'));
        return out;
    }

    BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) override
    {
        statements.append({sql, values});
        return SqliteFileApplication::ExecSqlBound(sql, values, error, rows);
    }

    QList<Statement> statements;
};
