/*
 * Runs the application object's SQL calls against its SQLite database and checks the rows, the
 * answers and the error texts they give back. The four ways in are narrow text, UTF-16 text, a
 * printf-like format and a statement with bound values; rows come back as lists of strings. The
 * main fixture creates the application before each test and destroys it after, and its two helpers
 * prepare tables and read results through the UTF-16 call. The last test does without that fixture
 * because it needs an application whose database failed to open.
 */
#include "ApplicationFixture.h"

#include "LocalStore/LocalStore.h"
#include "platform/CodePage.h"

#include <QRegularExpression>

#include <thread>
#include <vector>

namespace {

class LocalDatabase : public ApplicationFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the application lives entirely
        // inside it. A fatal failure here skips the test body, but TearDown still runs.
        ApplicationFixture::SetUp();
        installFakeLinkManager();
        app = CreateApplication(u"config.xml");
        ASSERT_NE(app->GetDatabase(), nullptr);
    }
    void TearDown() override
    {
        DestroyApplication(app);
        ApplicationFixture::TearDown();
    }
    // ASSERT_TRUE returns only from this helper, not from the calling test: a failed statement is
    // recorded and the test goes on.
    void run16(const QString& sql)
    {
        QString error;
        ASSERT_TRUE(app->ExecSql16(sql, &error, nullptr)) << error.toStdString();
    }
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    // After a failed statement the caller gets whatever rows holds.
    MASTER_RESULT select(const QString& sql)
    {
        MASTER_RESULT rows;
        QString error;
        EXPECT_TRUE(app->ExecSql16(sql, &error, &rows)) << error.toStdString();
        return rows;
    }

    IApplication* app = nullptr;
};

TEST_F(LocalDatabase, AnsiAndUtf16StatementsMeetInOneDatabase)
{
    run16(QStringLiteral("CREATE TABLE AcntTbl(acct_no TEXT, acct_nm TEXT, nick_nm TEXT)"));
    // The narrow statement is in the Korean page; the wide one holds Vietnamese.
    QString error = QStringLiteral("left over");
    EXPECT_TRUE(app->ExecSql(ToAnsi(QStringLiteral("INSERT INTO AcntTbl VALUES('1001', '홍길동', NULL)")), error,
                             nullptr));
    // The text set beforehand must be gone: success clears the caller's error string.
    EXPECT_TRUE(error.isEmpty());
    run16(QStringLiteral("INSERT INTO AcntTbl VALUES('1002', 'Nguyễn Văn A', 'Anh')"));

    MASTER_RESULT rows{{QStringLiteral("kept")}};
    // The statement is narrow, yet its rows are not limited to the Korean page: the Vietnamese
    // name comes back whole.
    EXPECT_TRUE(app->ExecSql("SELECT acct_no, acct_nm, nick_nm FROM AcntTbl ORDER BY acct_no", error, &rows));
    // Rows are appended; a NULL column is the text "NULL".
    EXPECT_EQ(rows, (MASTER_RESULT{{"kept"},
                                   {"1001", QStringLiteral("홍길동"), "NULL"},
                                   {"1002", QStringLiteral("Nguyễn Văn A"), "Anh"}}));
    EXPECT_EQ(select(QStringLiteral("SELECT acct_nm FROM AcntTbl WHERE acct_no = '1001'")),
              MASTER_RESULT{{QStringLiteral("홍길동")}});
}

TEST_F(LocalDatabase, FailuresAnswerFalseWithSqliteMessage)
{
    // The messages are fragments, searched for inside the full text. The third case also shows
    // that one call runs several statements: the first two succeed and the third one hits the
    // constraint.
    const struct {
        const char* sql;
        const char* message;
    } cases[] = {
        {"SELEC 1", "syntax error"},
        {"SELECT * FROM missing", "no such table: missing"},
        {"CREATE TABLE t(a UNIQUE); INSERT INTO t VALUES(1); INSERT INTO t VALUES(1)", "UNIQUE constraint failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        run16(QStringLiteral("DROP TABLE IF EXISTS t"));
        QString narrowError;
        EXPECT_FALSE(app->ExecSql(c.sql, narrowError, nullptr));
        EXPECT_TRUE(narrowError.contains(QString::fromUtf8(c.message))) << narrowError.toStdString();
        // The narrow run of the third case has already created t. Without this drop the wide run
        // would stop at CREATE TABLE with another message, and the comparison below would fail.
        run16(QStringLiteral("DROP TABLE IF EXISTS t"));
        QString wideError;
        EXPECT_FALSE(app->ExecSql16(QString::fromUtf8(c.sql), &wideError, nullptr));
        EXPECT_EQ(wideError, narrowError);
    }
    // Without an error text to fill the answer is the same.
    EXPECT_FALSE(app->ExecSql16(QStringLiteral("SELEC 1"), nullptr, nullptr));
}

TEST_F(LocalDatabase, QuerySqlFormatsEmptiesTheRowsAndReportsErrorsAsOneRow)
{
    run16(QStringLiteral("CREATE TABLE HistoryCode(StockCode TEXT, Name TEXT, cur_time INT)"));
    MASTER_RESULT rows{{QStringLiteral("stale")}};
    // The arguments fill the placeholders in order, giving INSERT INTO HistoryCode VALUES('VNM',
    // 'Sữa Việt Nam', 20240501).
    EXPECT_TRUE(app->QuerySql(&rows, QStringLiteral("INSERT INTO %s VALUES('%s', '%s', %d)"),
                              {QStringLiteral("HistoryCode"), QStringLiteral("VNM"), QStringLiteral("Sữa Việt Nam"),
                               20240501}));
    // Unlike ExecSql, which appends, this call drops the stale row even though an INSERT yields
    // none.
    EXPECT_TRUE(rows.isEmpty());
    EXPECT_TRUE(app->QuerySql(&rows, QStringLiteral("SELECT Name, cur_time + %d FROM HistoryCode"), {1}));
    // Text outside the Korean page survives the formatted statement.
    EXPECT_EQ(rows, (MASTER_RESULT{{QStringLiteral("Sữa Việt Nam"), "20240502"}}));

    EXPECT_FALSE(app->QuerySql(&rows, QStringLiteral("SELECT * FROM %s"), {QStringLiteral("NoSuchTable")}));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front(), QStringList{QStringLiteral("no such table: NoSuchTable")});
    EXPECT_FALSE(app->QuerySql(nullptr, QStringLiteral("SELEC %d"), {1}));
}

TEST_F(LocalDatabase, BoundValuesNeverBecomeSql)
{
    run16(QStringLiteral("CREATE TABLE AcntTbl(acct_no TEXT, acct_nm TEXT, amount, data)"));
    // Pasted between quotes, this text would close the value and drop the table. Bound, it must be
    // stored and found again character for character.
    const QString hostile = QStringLiteral("x'); DROP TABLE AcntTbl; --");
    QString error;
    // The byte array gets an explicit length because it contains a zero byte; the query below
    // expects a blob of length 3.
    EXPECT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO AcntTbl VALUES(?, ?, ?, ?)"),
                                  {hostile, QStringLiteral("Đặng 한글"), 12.5, QByteArray("\x01\x00\x02", 3)}, &error,
                                  nullptr))
        << error.toStdString();
    // A closing semicolon and a comment still count as one statement. An invalid QVariant is
    // stored as NULL, true as the integer 1, and 1 << 40 = 1099511627776 needs the full 64-bit
    // path.
    EXPECT_TRUE(app->ExecSqlBound(QStringLiteral("INSERT INTO AcntTbl VALUES(?, ?, ?, ?);  -- one row\n"),
                                  {QStringLiteral("1002"), QVariant(), qint64(1) << 40, true}, &error, nullptr))
        << error.toStdString();

    MASTER_RESULT rows;
    EXPECT_TRUE(app->ExecSqlBound(
        QStringLiteral("SELECT acct_no, acct_nm, amount, typeof(data), length(data) FROM AcntTbl WHERE acct_no IN (?, ?)"
                       " ORDER BY rowid"),
        {hostile, QStringLiteral("1002")}, &error, &rows));
    EXPECT_EQ(rows, (MASTER_RESULT{{hostile, QStringLiteral("Đặng 한글"), "12.5", "blob", "3"},
                                   {"1002", "NULL", "1099511627776", "integer", "1"}}));
}

TEST_F(LocalDatabase, BoundStatementsMustMatchTheirValues)
{
    run16(QStringLiteral("CREATE TABLE t(a)"));
    // Too few and too many values are both refused. In the third case the INSERT is valid by
    // itself, so the final count of 0 shows that the check for a second statement comes before
    // anything runs.
    const struct {
        const char* sql;
        QVariantList values;
        const char* message;
    } cases[] = {
        {"INSERT INTO t VALUES(?)", {}, "has 1 parameters but 0 values"},
        {"INSERT INTO t VALUES(?)", {1, 2}, "has 1 parameters but 2 values"},
        {"INSERT INTO t VALUES(?); DELETE FROM t", {1}, "Only one statement"},
        {"INSERT INTO t VALUES(?", {1}, "incomplete input"},
        {"INSERT INTO missing VALUES(?)", {1}, "no such table: missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sql);
        QString error;
        MASTER_RESULT rows;
        EXPECT_FALSE(app->ExecSqlBound(QString::fromUtf8(c.sql), c.values, &error, &rows));
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_TRUE(rows.isEmpty());
    }
    // Nothing of a refused statement ran.
    EXPECT_EQ(select(QStringLiteral("SELECT count(*) FROM t")), MASTER_RESULT{{"0"}});
}

TEST_F(LocalDatabase, StatementsFromSeveralThreadsAreSerialised)
{
    run16(QStringLiteral("CREATE TABLE t(worker INT, n INT)"));
    constexpr int kWorkers = 4;
    constexpr int kRows = 50;
    std::vector<std::thread> workers;
    std::atomic<int> failures{0};
    for (int w = 0; w < kWorkers; ++w) {
        // w is captured by value because the loop changes it while earlier threads are running;
        // the shared counter is atomic for the same reason.
        workers.emplace_back([&, w] {
            for (int n = 0; n < kRows; ++n) {
                MASTER_RESULT rows;
                // Each worker counts only its own rows, so after insert n it must see exactly n +
                // 1, whatever the others do. value() gives an empty default for a missing row,
                // which counts as a failure instead of ending the process.
                if (!app->ExecSqlBound(QStringLiteral("INSERT INTO t VALUES(?, ?)"), {w, n}, nullptr, nullptr)
                    || !app->ExecSql16(QStringLiteral("SELECT count(*) FROM t WHERE worker = %1").arg(w), nullptr,
                                       &rows)
                    || rows.value(0).value(0).toInt() != n + 1)
                    ++failures;
            }
        });
    }
    // The threads use locals of this test by reference, so they must be joined before the results
    // are read and the locals go away.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(select(QStringLiteral("SELECT count(*) FROM t")), MASTER_RESULT{{QString::number(kWorkers * kRows)}});
}

using LocalDatabaseOpen = ApplicationFixture;

// Uses the plain fixture because LocalDatabase::SetUp demands an open database.
TEST_F(LocalDatabaseOpen, FailedOpenIsLoggedAndEveryStatementFails)
{
    installFakeLinkManager();
    // Refuse SQLite every new allocation while the object opens its database.
    const sqlite3_int64 previous = sqlite3_hard_heap_limit64(1);
    IApplication* app = CreateApplication(u"config.xml");
    // The limit holds for the whole process, so the old value goes back as soon as the application
    // exists; otherwise later SQLite work would fail as well.
    sqlite3_hard_heap_limit64(previous);

    EXPECT_EQ(app->GetDatabase(), nullptr);
    EXPECT_TRUE(dayLogText().contains(
        QRegularExpression(QStringLiteral(R"(ERROR\s+\[\d+\] Applmpl\(\d+\) SQLite DB Open Failed: 'out of memory')"))))
        << dayLogText().toStdString();
    QString error;
    MASTER_RESULT rows;
    EXPECT_FALSE(app->ExecSql16(QStringLiteral("SELECT 1"), &error, &rows));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(app->ExecSql("SELECT 1", error, &rows));
    EXPECT_FALSE(app->ExecSqlBound(QStringLiteral("SELECT ?"), {1}, &error, &rows));
    EXPECT_FALSE(app->QuerySql(&rows, QStringLiteral("SELECT 1"), {}));
    // QuerySql delivers its error as the only row. It must equal the text left by the bound call
    // before it, so both report the missing database alike.
    EXPECT_EQ(rows, MASTER_RESULT{{error}});
    DestroyApplication(app);
}

} // namespace
