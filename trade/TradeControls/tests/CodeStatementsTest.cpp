// The code combo's statements against a real SQLite database: values are bound, so quotes
// in codes and group names are data, and the history keeps one row a code, newest first.
#include "CodeList.h"
#include "CodeSql.h"
#include "SqliteApplication.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest builds a new fixture object for each test, so each one starts with fresh tables and
// these four master rows, and nothing one test writes reaches the next.
class CodeStatements : public ::testing::Test {
protected:
    CodeStatements()
    {
        Exec(QStringLiteral("CREATE TABLE RaziZadiro(StockCode TEXT, ProductCode TEXT, SubType TEXT, Name TEXT, "
                            "NameEng TEXT, MarketType TEXT)"));
        // StockCode is the primary key, so a plain second insert of one code would fail here. The
        // history statement has to replace the row for the repeated VNM to pass.
        Exec(QStringLiteral("CREATE TABLE HistoryCode(ProductCode TEXT, StockCode TEXT PRIMARY KEY, Name TEXT, "
                            "NameEng TEXT, cur_time TEXT)"));
        // SQLite lets key columns of a table like this hold NULL and counts NULLs as distinct, so
        // a group's own row can stand without an item_no beside its item rows.
        Exec(QStringLiteral("CREATE TABLE InterestCategories(grp_no TEXT, grp_nm TEXT, item_no TEXT, item_code TEXT, "
                            "item_name TEXT, PRIMARY KEY(grp_no, item_no))"));
        // The doubled quote stores the code O'K. VN30F1 has a product outside the stock list, and
        // BAD has product 9999, which the lookup must turn away even when asked for it.
        Exec(QStringLiteral("INSERT INTO RaziZadiro VALUES('VNM', '0001', 'Y', 'Vinamilk', 'Vinamilk JSC', '0'), "
                            "('O''K', '0001', 'N', 'Quote', 'Quote Co', '0'), "
                            "('VN30F1', '0005', '', 'HD', 'Fut', '4'), "
                            "('BAD', '9999', '', 'x', 'x', '0')"));
    }

    // An EXPECT is used because GoogleTest's ASSERT macros return without a value and so cannot
    // stand in a function that returns rows. After a failure the test goes on with whatever rows
    // were filled in.
    MASTER_RESULT Run(const CCodeSql& q)
    {
        MASTER_RESULT rows;
        QString error;
        EXPECT_TRUE(app.ExecSqlBound(q.sql, q.values, &error, &rows)) << error.toStdString();
        return rows;
    }
    // A failed ASSERT leaves only Exec, not the constructor or test that called it.
    void Exec(const QString& sql) { ASSERT_TRUE(app.ExecSql16(sql, nullptr, nullptr)) << sql.toStdString(); }
    QStringList Codes(const MASTER_RESULT& rows)
    {
        QStringList codes;
        for (const QStringList& row : rows)
            codes << row.value(0);
        return codes;
    }

    SqliteFileApplication app{QStringLiteral(":memory:")};
    // The quoted list in parentheses becomes separate texts, 0001 and 0004, so each product can be
    // bound as a value of its own.
    const QStringList stocks = ProductCodesOfList(QStringLiteral("('0001', '0004')"));
};

TEST_F(CodeStatements, LookupBindsQuotesAndFiltersProducts)
{
    EXPECT_EQ(stocks, QStringList({"0001", "0004"}));
    const MASTER_RESULT quoted = Run(CodeLookupSql(stocks, QStringLiteral("O'K")));
    ASSERT_EQ(quoted.size(), 1);
    EXPECT_EQ(quoted.first(), QStringList({"O'K", "0001", "N", "Quote", "Quote Co"}));
    // A code that tries to widen the condition finds nothing.
    EXPECT_TRUE(Run(CodeLookupSql(stocks, QStringLiteral("x' OR '1'='1"))).isEmpty());
    EXPECT_TRUE(Run(CodeLookupSql(stocks, QStringLiteral("VN30F1"))).isEmpty());
    // BAD is in the table under 9999, so the empty result comes from the product being refused,
    // not from absent data.
    EXPECT_TRUE(Run(CodeLookupSql(ProductCodesOfList(QStringLiteral("('9999')")), QStringLiteral("BAD"))).isEmpty());
    // value(0) yields an empty row or text when there is none, so a lookup without a result fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(Run(CodeColumnSql(QStringLiteral("MarketType"), QStringLiteral("VN30F1"))).value(0).value(0),
              QStringLiteral("4"));
}

TEST_F(CodeStatements, HistoryKeepsOneRowPerCodeNewestFirst)
{
    Run(HistoryInsertSql(QStringLiteral("0001"), QStringLiteral("VNM"), QStringLiteral("Vinamilk"),
                         QStringLiteral("V")));
    Run(HistoryInsertSql(QStringLiteral("0005"), QStringLiteral("VN30F1"), QStringLiteral("HD"), QStringLiteral("F")));
    Run(HistoryInsertSql(QStringLiteral("0001"), QStringLiteral("O'K"), QStringLiteral("Quote"), QStringLiteral("Q")));
    // Saving VNM again must move it to the front: without this insert O'K would be the newest
    // stock. The inserts run back to back, so the order has to hold between very close times.
    Run(HistoryInsertSql(QStringLiteral("0001"), QStringLiteral("VNM"), QStringLiteral("Vinamilk"),
                         QStringLiteral("V")));
    EXPECT_EQ(Codes(Run(HistorySelectSql(stocks, false, false))), QStringList({"VNM", "O'K"}));
    // The table holds three codes by now and the list admits the products of all three, yet with
    // both flags set only the newest, VNM, comes back.
    EXPECT_EQ(Codes(Run(HistorySelectSql(ProductCodesOfList(QStringLiteral("('0001','0005')")), true, true))),
              QStringList({"VNM"}));
    // The check uses product 0005, whose row VN30F1 the stock list never showed, so the deletion
    // is seen to reach beyond the stocks.
    ASSERT_TRUE(app.ExecSql16(HistoryDeleteSql(), nullptr, nullptr));
    EXPECT_TRUE(Run(HistorySelectSql(ProductCodesOfList(QStringLiteral("('0005')")), false, false)).isEmpty());
}

TEST_F(CodeStatements, FavouriteGroupsByTrimmedName)
{
    // The name is stored with a blank on both sides, while the calls below pass it with none or
    // with a leading one.
    Exec(QStringLiteral("INSERT INTO InterestCategories VALUES('7', ' Bank''s ', NULL, NULL, NULL), "
                        "('8', 'Empty', NULL, NULL, NULL)"));
    // Names are listed as stored, blanks included; trimming belongs to the comparison. The empty
    // braces mean that the statement has no values to bind.
    EXPECT_EQ(Codes(Run({FavoriteGroupNamesSql(), {}})), QStringList({" Bank's ", "Empty"}));
    EXPECT_EQ(Codes(Run(FavoriteGroupNoSql(QStringLiteral("Bank's")))), QStringList({"7"}));
    Run(FavoriteInsertSql(QStringLiteral("7"), QStringLiteral("Bank's"), 0, QStringLiteral("VNM")));
    Run(FavoriteInsertSql(QStringLiteral("7"), QStringLiteral("Bank's"), 1, QStringLiteral("O'K")));
    EXPECT_EQ(Codes(Run(FavoriteGroupCodesSql(QStringLiteral(" Bank's")))), QStringList({"VNM", "O'K"}));
    // The group does have a row, but its item_code is NULL, and such a row must not appear as an
    // empty code.
    EXPECT_TRUE(Run(FavoriteGroupCodesSql(QStringLiteral("Empty"))).isEmpty());
    // Index 1 is stored as the two-digit text 01. With two digits text order equals number order,
    // whereas a bare 2 would sort after 10.
    EXPECT_EQ(Run({QStringLiteral("SELECT item_no FROM InterestCategories WHERE item_code = 'O''K'"), {}}),
              MASTER_RESULT({{"01"}}));
}

TEST(CodeSlots, PadSplitAndMatchInAnyCase)
{
    const QString slotText = JoinCodeSlots({QStringLiteral("VNM"), QStringLiteral("FPT")});
    // A slot is 12 characters wide: three letters and nine blanks for each code, 24 characters in
    // all.
    EXPECT_EQ(slotText, QStringLiteral("VNM         FPT         "));
    EXPECT_EQ(SplitCodeSlots(slotText), QStringList({"VNM", "FPT"}));
    EXPECT_TRUE(CodeSlotsContain(slotText, QStringLiteral("fpt")));
    // The comparison is with the whole code of a slot, so a mere beginning such as FP does not
    // match FPT.
    EXPECT_FALSE(CodeSlotsContain(slotText, QStringLiteral("FP")));
    EXPECT_FALSE(CodeSlotsContain(QString(), QStringLiteral("FPT")));
}

TEST(CodeFavoriteRequest, MatchesByteFixture)
{
    // Word lengths and a long count, big-endian; texts without terminators.
    const QByteArray expected = QByteArray::fromHex("0006" "555345523031" // "USER01"
                                                    "0001" "49"           // "I"
                                                    "0001" "37"           // "7"
                                                    "0004" "54656368"     // "Tech"
                                                    "00000002"            // codes
                                                    "0018") +
                                QByteArray("VNM         FPT         ");
    const QByteArray request = FavoriteSaveRequest(QStringLiteral("USER01"), QStringLiteral("7"),
                                                   QStringLiteral(" Tech "), 2,
                                                   JoinCodeSlots({QStringLiteral("VNM"), QStringLiteral("FPT")}));
    EXPECT_EQ(request.toHex(' '), expected.toHex(' '));
}

} // namespace
