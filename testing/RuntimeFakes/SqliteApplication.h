/*
 * Runs the application's SQL on one SQLite connection, opened by the constructor and closed by the
 * destructor. The public calls all go through Run, which prepares a statement, binds its values,
 * steps it to the end and finalizes it.
 */
#pragma once

#include "FakeApplication.h"

#include <sqlite3.h>

#include <QVariantList>

// An application whose local database is a real SQLite file, which the sqlite3 program
// can read and write beside it. Values are bound as texts.
class SqliteFileApplication : public FakeApplication {
public:
    explicit SqliteFileApplication(const QString& path) { sqlite3_open16(path.utf16(), &m_db); }
    ~SqliteFileApplication() override { sqlite3_close(m_db); }

    BOOL ExecSql16(const QString& sql, QString* error, MASTER_RESULT* rows) override
    {
        return Run(sql, {}, error, rows);
    }
    BOOL ExecSqlBound(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows) override
    {
        return Run(sql, values, error, rows);
    }
    // Empties the table, or creates it when it does not exist.
    BOOL ResetTable(const QString& table, const QString& createSql) override
    {
        // Preparing the SELECT fails when the table does not exist, so a failed probe leads to
        // createSql.
        if (Run(QStringLiteral("SELECT 1 FROM %1").arg(table), {}, nullptr, nullptr))
            return Run(QStringLiteral("DELETE FROM %1").arg(table), {}, nullptr, nullptr);
        return Run(createSql, {}, nullptr, nullptr);
    }

private:
    BOOL Run(const QString& sql, const QVariantList& values, QString* error, MASTER_RESULT* rows)
    {
        sqlite3_stmt* statement = nullptr;
        // Only the first statement in sql is compiled and run.
        int rc = sqlite3_prepare16_v2(m_db, sql.utf16(), -1, &statement, nullptr);
        for (int i = 0; rc == SQLITE_OK && i < values.size(); ++i) {
            const QString text = values[i].toString();
            // Parameters count from 1 and the length is in bytes, so "abc" passes 6.
            // SQLITE_TRANSIENT makes SQLite copy the text, which is gone after this pass of the
            // loop.
            rc = sqlite3_bind_text16(statement, i + 1, text.utf16(), int(text.size() * 2), SQLITE_TRANSIENT);
        }
        // A failed prepare or bind skips the loop. Stepping goes on while rows come, even when
        // rows is null, and ends with SQLITE_DONE or an error.
        while (rc == SQLITE_OK || rc == SQLITE_ROW) {
            rc = sqlite3_step(statement);
            if (rc == SQLITE_ROW && rows) {
                QStringList row;
                // A NULL column becomes a null QString.
                for (int c = 0; c < sqlite3_column_count(statement); ++c)
                    row << QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_text16(statement, c)));
                rows->append(row);
            }
        }
        // After a failed prepare the statement is null, and finalizing it does nothing.
        sqlite3_finalize(statement);
        if (error)
            *error = rc == SQLITE_DONE ? QString() : QString::fromUtf8(sqlite3_errmsg(m_db));
        return rc == SQLITE_DONE;
    }

    sqlite3* m_db = nullptr;
};
