#include "LocalStore/LocalStore.h"

#include "ExternalTool.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace {

// What the callback saw: one list per row, "<null>" for a null pointer.
struct Collected {
    QStringList names;
    QList<QStringList> rows;
    int stopAfter = -1; // answer non-zero once this many rows arrived
};

int collect(void* context, int columns, char16_t** values, char16_t** names)
{
    auto* out = static_cast<Collected*>(context);
    QStringList row;
    out->names.clear();
    for (int i = 0; i < columns; ++i) {
        out->names << QString::fromUtf16(names[i]);
        row << (values[i] ? QString::fromUtf16(values[i]) : QStringLiteral("<null>"));
    }
    out->rows << row;
    return out->stopAfter >= 0 && out->rows.size() >= out->stopAfter ? 1 : 0;
}

// Runs a statement text and hands back the code and the error text (empty when none).
int exec16(sqlite3* db, const QString& sql, Collected* rows, QString* error)
{
    char16_t* message = nullptr;
    const int rc = sqlite3_exec16(db, reinterpret_cast<const char16_t*>(sql.utf16()), rows ? collect : nullptr,
                                  rows, &message);
    error->clear();
    if (message) {
        *error = QString::fromUtf16(message);
        sqlite3_free(message);
    }
    return rc;
}

ToolRun sqliteTool(const QString& database, const QByteArray& script)
{
    return runExternalTool(QStringLiteral(LOCALSTORE_SQLITE3), {database}, script, 30000);
}

class Exec16 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("store.db"));
    }
    void TearDown() override
    {
        if (m_db)
            sqlite3_close(m_db);
    }
    sqlite3* open()
    {
        EXPECT_EQ(sqlite3_open(QFile::encodeName(m_path).constData(), &m_db), SQLITE_OK);
        return m_db;
    }

    QTemporaryDir m_dir;
    QString m_path;
    sqlite3* m_db = nullptr;
};

TEST_F(Exec16, ReadsRowsWrittenByTheSqliteTool)
{
    const ToolRun made = sqliteTool(m_path, "CREATE TABLE RaziZadiro(StockCode TEXT, Name TEXT, NameEng TEXT, Lot INT);\n"
                                            "INSERT INTO RaziZadiro VALUES('005930', '삼성전자', 'SAMSUNG', 10);\n"
                                            "INSERT INTO RaziZadiro VALUES('VNM', 'Sữa Việt Nam', NULL, 100);\n");
    ASSERT_TRUE(made.ok()) << made.err.constData();

    Collected got;
    QString error;
    EXPECT_EQ(exec16(open(), QStringLiteral("SELECT StockCode, Name, NameEng, Lot FROM RaziZadiro ORDER BY Lot"), &got,
                     &error),
              SQLITE_OK);
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(got.names, (QStringList{"StockCode", "Name", "NameEng", "Lot"}));
    ASSERT_EQ(got.rows.size(), 2);
    EXPECT_EQ(got.rows[0], (QStringList{"005930", QStringLiteral("삼성전자"), "SAMSUNG", "10"}));
    EXPECT_EQ(got.rows[1], (QStringList{"VNM", QStringLiteral("Sữa Việt Nam"), "<null>", "100"}));
}

TEST_F(Exec16, WritesTextTheSqliteToolReadsBack)
{
    // Several statements in one text, with a comment and text outside the basic plane.
    const QString sql = QStringLiteral("CREATE TABLE t(a TEXT); -- table of names\n"
                                       "INSERT INTO t VALUES('한글 🙂'); INSERT INTO t VALUES('Đà Nẵng');  ");
    QString error;
    EXPECT_EQ(exec16(open(), sql, nullptr, &error), SQLITE_OK) << error.toStdString();
    sqlite3_close(m_db);
    m_db = nullptr;

    const ToolRun read = sqliteTool(m_path, "SELECT a FROM t ORDER BY rowid;\n");
    ASSERT_TRUE(read.ok()) << read.err.constData();
    EXPECT_EQ(QString::fromUtf8(read.out), QStringLiteral("한글 🙂\nĐà Nẵng\n"));
}

TEST_F(Exec16, FirstFailingStatementStopsTheRunWithItsMessage)
{
    struct Case {
        const char* sql;
        int code;
        const char* message; // part of the error text
        int rowsAfter;       // rows of t afterwards
    };
    const Case cases[] = {
        {"INSERT INTO t VALUES(1); SELEC 2; INSERT INTO t VALUES(3);", SQLITE_ERROR, "syntax error", 1},
        {"INSERT INTO t VALUES(4); INSERT INTO t VALUES(4); INSERT INTO t VALUES(5);", SQLITE_CONSTRAINT,
         "UNIQUE constraint failed: t.a", 1},
        {"SELECT * FROM missing;", SQLITE_ERROR, "no such table: missing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        QString error;
        sqlite3* db = m_db ? m_db : open();
        ASSERT_EQ(exec16(db, QStringLiteral("DROP TABLE IF EXISTS t; CREATE TABLE t(a INT UNIQUE);"), nullptr, &error),
                  SQLITE_OK);
        EXPECT_EQ(exec16(db, QString::fromUtf8(c.sql), nullptr, &error), c.code);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        Collected count;
        ASSERT_EQ(exec16(db, QStringLiteral("SELECT count(*) FROM t"), &count, &error), SQLITE_OK);
        EXPECT_EQ(count.rows.value(0).value(0).toInt(), c.rowsAfter);
    }
}

TEST_F(Exec16, CallbackCanStopTheQuery)
{
    QString error;
    sqlite3* db = open();
    ASSERT_EQ(exec16(db, QStringLiteral("CREATE TABLE t(a); INSERT INTO t VALUES(1),(2),(3);"), nullptr, &error),
              SQLITE_OK);
    Collected got;
    got.stopAfter = 2;
    EXPECT_EQ(exec16(db, QStringLiteral("SELECT a FROM t; INSERT INTO t VALUES(4);"), &got, &error), SQLITE_ABORT);
    EXPECT_EQ(error, QStringLiteral("query aborted"));
    EXPECT_EQ(got.rows.size(), 2);

    Collected count;
    ASSERT_EQ(exec16(db, QStringLiteral("SELECT count(*) FROM t"), &count, &error), SQLITE_OK);
    EXPECT_EQ(count.rows.value(0), QStringList{"3"});
}

TEST_F(Exec16, EmptyTextsAndMissingArguments)
{
    sqlite3* db = open();
    QString error;
    Collected got;
    EXPECT_EQ(exec16(db, QString(), &got, &error), SQLITE_OK);
    EXPECT_EQ(exec16(db, QStringLiteral("  ;; -- nothing\n"), &got, &error), SQLITE_OK);
    EXPECT_TRUE(got.rows.isEmpty());
    EXPECT_EQ(sqlite3_exec16(db, nullptr, nullptr, nullptr, nullptr), SQLITE_OK);

    char16_t* message = reinterpret_cast<char16_t*>(1);
    EXPECT_EQ(sqlite3_exec16(nullptr, u"SELECT 1", nullptr, nullptr, &message), SQLITE_MISUSE);
    EXPECT_EQ(message, nullptr);
    // A failure without anywhere to put the message still answers its code.
    EXPECT_EQ(sqlite3_exec16(db, u"SELEC 1", nullptr, nullptr, nullptr), SQLITE_ERROR);
}

} // namespace
