#pragma once

#include "FakeApplication.h"

#include "LocalStore/LocalStore.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariantList>

// Runs one statement on the database with its values bound as texts; the result rows'
// columns as texts (a NULL as nullText) are appended to rows when given.
inline BOOL RunSqliteStatement(sqlite3* db, const QString& sql, const QVariantList& values, QString* error,
                               MASTER_RESULT* rows, const QString& nullText)
{
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare16_v2(db, sql.utf16(), -1, &statement, nullptr);
    for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
        const QString text = values.at(i).toString();
        rc = sqlite3_bind_text16(statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
    }
    while (rc == SQLITE_OK) {
        const int step = sqlite3_step(statement);
        if (step == SQLITE_DONE)
            break;
        if (step != SQLITE_ROW) {
            rc = step;
            break;
        }
        QStringList row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = static_cast<const char16_t*>(sqlite3_column_text16(statement, column));
            row.append(text ? QString::fromUtf16(text) : nullText);
        }
        if (rows)
            rows->append(row);
    }
    sqlite3_finalize(statement);
    if (error)
        *error = rc == SQLITE_OK ? QString() : QString::fromUtf8(sqlite3_errmsg(db));
    return rc == SQLITE_OK;
}

// An application object whose local database is a real SQLite database in memory: the
// statements the shell runs bound, read and written as the terminal's own would. Every
// bound statement is kept with its values.
class SqliteTestApplication : public FakeApplication {
public:
    struct Statement {
        QString sql;
        QVariantList values;
    };

    SqliteTestApplication() { sqlite3_open(":memory:", &m_db); }
    ~SqliteTestApplication() { sqlite3_close(m_db); }

    // Runs a script of statements; false (with the error in the test's output) on failure.
    bool Run(const char* sql)
    {
        char* error = nullptr;
        const bool ok = sqlite3_exec(m_db, sql, nullptr, nullptr, &error) == SQLITE_OK;
        if (error) {
            ADD_FAILURE() << error;
            sqlite3_free(error);
        }
        return ok;
    }

    // The rows of a query, each row's columns joined by "|" (NULL as "<null>").
    QStringList Rows(const QString& sql)
    {
        MASTER_RESULT rows;
        QString error;
        if (!Query(sql, {}, &error, &rows))
            ADD_FAILURE() << error.toStdString();
        QStringList out;
        for (const QStringList& row : std::as_const(rows))
            out << row.join(QLatin1Char('|'));
        return out;
    }

    sqlite3* GetDatabase() override { return m_db; }
    BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) override
    {
        statements.append({sql, values});
        return Query(sql, values, error, rows);
    }

    QList<Statement> statements;

private:
    BOOL Query(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows)
    {
        return RunSqliteStatement(m_db, sql, values, error, rows, QStringLiteral("<null>"));
    }

    sqlite3* m_db = nullptr;
};
