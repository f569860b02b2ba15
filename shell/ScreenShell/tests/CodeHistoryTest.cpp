// The table of recently viewed codes and the bar it fills: groups by product, the order of
// the rows, "ALL" per group, and codes that hold quotes.
#include "SqliteTestApplication.h"
#include "ShellTestSupport.h"

#include "ScreenShell/CodeHistory.h"
#include "ScreenShell/HistoryScreen.h"

#include "Memory/MemoryImpl.h"

#include <memory>

namespace {

// Runs CodeHistory against a small SQLite table and compares the bar's pages with the rows that
// remain. Each test starts with these eight rows, whose insertion order differs from their time
// order. They include a code that occurs twice, a blank English name, a row with null product and
// names, and two codes with quotes, one shaped like an SQL condition. The bar starts empty, so a
// test that needs its entries calls LoadHistoryCodes() first.
const char* const kHistoryTable = R"SQL(
CREATE TABLE HistoryCode(ProductCode TEXT, StockCode TEXT, Name TEXT, NameEng TEXT, cur_time TEXT);
INSERT INTO HistoryCode VALUES('0001', 'VNM', 'Sữa', 'Vinamilk', '2020-01-01 10:00:00');
INSERT INTO HistoryCode VALUES('0005', 'VN30F2412', 'Tương lai', '  ', '2020-01-01 10:00:01');
INSERT INTO HistoryCode VALUES('0001', 'FPT', 'FPT', 'FPT Corp', '2020-01-01 10:00:02');
INSERT INTO HistoryCode VALUES('0016', 'GB05F2503', 'Trái phiếu', 'Bond futures', '2020-01-01 10:00:03');
INSERT INTO HistoryCode VALUES('0001', 'VNM', 'Sữa', 'Vinamilk', '2020-01-01 10:00:04');
INSERT INTO HistoryCode VALUES(NULL, 'OLD', NULL, NULL, '2020-01-01 09:00:00');
INSERT INTO HistoryCode VALUES('0001', 'O''NE', 'Quote', 'Quote', '2020-01-01 09:00:01');
INSERT INTO HistoryCode VALUES('0001', 'X'' OR ''1''=''1', 'Trap', 'Trap', '2020-01-01 09:00:02');
)SQL";

class CodeHistoryTable : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // This value is static and shared by all tests in the process, so it is set before the bar
        // is built.
        CMemoryImpl::m_fdpi = 1.0;
        ASSERT_TRUE(app.Run(kHistoryTable));
        strip = std::make_unique<CDHistoryScreen>(nullptr, 0);
        strip->resize(1400, 30);
        // The creation handler is called by hand, and 0 means success. A failure in SetUp() ends
        // the test before its body runs.
        ASSERT_EQ(strip->OnCreate(), 0);
    }
    void TearDown() override
    {
        // The bar is destroyed while the environment set up by ShellTest still exists, in the
        // reverse order of SetUp().
        strip.reset();
        ShellTest::TearDown();
    }

    // Lists one group of the bar, 0 or 1, as "code=name" in page order, so one comparison covers
    // order, names and grouping.
    QStringList Codes(int group) const
    {
        QStringList codes;
        CHistoryScreen* bar = strip->GetHistoryScreen();
        for (int i = 0; i < bar->GetPageCount(group); ++i) {
            const CHistoryPageScreen* page = bar->GetPageByIndex2(i, group);
            codes << page->GetCode() + QLatin1Char('=') + page->GetName();
        }
        return codes;
    }
    // Ordering by rowid gives the order of insertion, which does not change when a row's time is
    // updated.
    QStringList Table() { return app.Rows(QStringLiteral("SELECT StockCode FROM HistoryCode ORDER BY rowid")); }

    SqliteTestApplication app;
    std::unique_ptr<CDHistoryScreen> strip;
};

TEST_F(CodeHistoryTable, LoadsNewestFirstWithDerivativesInTheSecondGroup)
{
    // Sorted by time, VNM leads with its row of 10:00:04 and its older row of 10:00:00 is dropped.
    // OLD comes last and shows its code, as its names are null. Its null product puts it in group
    // 0.
    EXPECT_EQ(CodeHistory::LoadHistoryCodes(&app, strip.get()), 1);
    // The same code twice is one entry, where its newest row puts it; a blank name is the code.
    EXPECT_EQ(Codes(0), QStringList({"VNM=Vinamilk", "FPT=FPT Corp", "X' OR '1'='1=Trap", "O'NE=Quote", "OLD=OLD"}));
    EXPECT_EQ(Codes(1), QStringList({"GB05F2503=Bond futures", "VN30F2412=VN30F2412"}));

    CMemoryImpl::SetConfig(QStringLiteral("IPconfig"), QStringLiteral("SERVER_INFO::Language"), QStringLiteral("vi"));
    // The bar is emptied so that the second load is judged alone. With the language set to "vi"
    // the names come from the Name column instead of NameEng.
    strip->DeleteAllPage();
    CodeHistory::LoadHistoryCodes(&app, strip.get());
    EXPECT_EQ(Codes(1), QStringList({"GB05F2503=Trái phiếu", "VN30F2412=Tương lai"}));

    // The whole product code decides: "ABC5" ends like "0005" but does not count, nor does an
    // empty code.
    const struct {
        const char* product;
        bool derivative;
    } products[] = {{"0005", true}, {"0006", true}, {"0016", true}, {"0001", false}, {"0007", false}, {"", false},
                    {"ABC5", false}};
    for (const auto& p : products)
        EXPECT_EQ(CodeHistory::IsDerivativeProduct(QString::fromLatin1(p.product)), p.derivative) << p.product;
}

TEST_F(CodeHistoryTable, NothingToLoadOrNoTableFillsNothing)
{
    // A null bar, an empty table and a missing table all give 0. Deleting and touching report the
    // missing table the same way.
    EXPECT_EQ(CodeHistory::LoadHistoryCodes(&app, nullptr), 0);
    ASSERT_TRUE(app.Run("DELETE FROM HistoryCode"));
    EXPECT_EQ(CodeHistory::LoadHistoryCodes(&app, strip.get()), 0);
    ASSERT_TRUE(app.Run("DROP TABLE HistoryCode"));
    EXPECT_EQ(CodeHistory::LoadHistoryCodes(&app, strip.get()), 0);
    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, strip.get(), QStringLiteral("VNM"), 0), 0);
    EXPECT_EQ(CodeHistory::TouchHistoryCode(&app, strip.get(), QStringLiteral("VNM")), 0);
    EXPECT_EQ(strip->GetPageCount(0) + strip->GetPageCount(1), 0);
}

TEST_F(CodeHistoryTable, AllClearsOneGroupOfTheBarAndTheTable)
{
    CodeHistory::LoadHistoryCodes(&app, strip.get());
    // Only "0005" and "0006" are the derivative rows "ALL" clears with group 1.
    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, strip.get(), QStringLiteral("ALL"), 1), 1);
    EXPECT_EQ(strip->GetPageCount(1), 0);
    EXPECT_EQ(strip->GetPageCount(0), 5);
    EXPECT_EQ(Table(), QStringList({"VNM", "FPT", "GB05F2503", "VNM", "OLD", "O'NE", "X' OR '1'='1"}));

    // Group 0 takes all the other rows, including GB05F2503 and the row with a null product, so
    // the table ends up empty.
    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, strip.get(), QStringLiteral("ALL"), 0), 1);
    EXPECT_EQ(strip->GetPageCount(0), 0);
    EXPECT_TRUE(Table().isEmpty()) << Table().join(u',').toStdString();
}

TEST_F(CodeHistoryTable, CodesWithQuotesAreDeletedAndTouchedAsThemselves)
{
    // If this code were pasted into the statement, its '1'='1' part would match every row. Exactly
    // one row may get a new time.
    EXPECT_EQ(CodeHistory::TouchHistoryCode(&app, strip.get(), QStringLiteral("X' OR '1'='1")), 1);
    EXPECT_EQ(app.Rows(QStringLiteral("SELECT StockCode FROM HistoryCode WHERE cur_time >= datetime('now', '-1 hour')")),
              QStringList({"X' OR '1'='1"}));
    // The seeded times are from 2020, so a row within the last hour was stamped by a touch. Two
    // rows of VNM and the one above make 3.
    EXPECT_EQ(CodeHistory::TouchHistoryCode(&app, strip.get(), QStringLiteral("VNM")), 1);
    EXPECT_EQ(
        app.Rows(QStringLiteral("SELECT COUNT(*) FROM HistoryCode WHERE cur_time >= datetime('now', '-1 hour')")),
        QStringList({"3"}))
        << "both rows of VNM";

    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, strip.get(), QStringLiteral("O'NE"), 0), 1);
    // No row has this code: the call still returns 1 but removes nothing, so only O'NE is missing
    // from the list below.
    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, strip.get(), QStringLiteral("' OR ''='"), 0), 1);
    EXPECT_EQ(Table(), QStringList({"VNM", "VN30F2412", "FPT", "GB05F2503", "VNM", "OLD", "X' OR '1'='1"}));
    // The codes may not appear in the text of any recorded statement, so they have to be passed as
    // bound values. as_const keeps the loop from detaching the Qt container.
    for (const auto& statement : std::as_const(app.statements))
        EXPECT_FALSE(statement.sql.contains(QStringLiteral("O'NE")) || statement.sql.contains(QStringLiteral("OR '")))
            << statement.sql.toStdString();
}

TEST_F(CodeHistoryTable, WithoutTheBarTheTableIsLeftAlone)
{
    // Without a bar both calls return 1 and run no statement, even for "ALL", whereas loading
    // without a bar returns 0.
    EXPECT_EQ(CodeHistory::DeleteHistoryCode(&app, nullptr, QStringLiteral("ALL"), 0), 1);
    EXPECT_EQ(CodeHistory::TouchHistoryCode(&app, nullptr, QStringLiteral("VNM")), 1);
    EXPECT_EQ(Table().size(), 8);
    EXPECT_TRUE(app.statements.isEmpty());
}

} // namespace
