// The ladder's local-database lookups on a real SQLite file.
#include "LadderHarness.h"

#include "LadderGrid/GridManBase.h"

#include <gtest/gtest.h>

// SelectRows joins columns with tabs and rows with line feeds, and blank columns select the whole
// row. A condition gets WHERE put before it unless it begins with ORDER BY in capitals.
TEST(LadderLookup, SelectRowsBuildsItsConditionAndFlattensRows)
{
    LadderHarness h;
    const struct {
        const char* columns;
        const char* condition;
        bool ok;
        const char* text;
    } cases[] = {
        {"acct_no, acct_nm", "acct_pswd = '1234'", true, "000123456701\tKim Lan"},
        // A sort clause is used as it stands; written in lower case it gets WHERE and fails.
        {"acct_pswd", "ORDER BY acct_pswd DESC LIMIT 2", true, "x\npw'q"},
        {"acct_pswd", "order by acct_pswd", false, ""},
        {"  ", "acct_no = '0001234567'", true, "0001234567\tDeriv Le\t5678"},
        {"acct_nm", "acct_no = 'none'", false, ""},
    };
    for (const auto& c : cases) {
        // Both outputs start with values no case expects. A query that fails and one that finds no
        // row both return false and replace "old" with an empty text.
        QString text = QStringLiteral("old");
        int rows = -1;
        EXPECT_EQ(bool(h.ladder->SelectRows(QLatin1String(c.columns), QStringLiteral(" AcntTbl "),
                                            QLatin1String(c.condition), &text, &rows)),
                  c.ok)
            << c.condition;
        EXPECT_EQ(text, QLatin1String(c.text)) << c.condition;
    }
    // A table name of blanks is refused, here with null for both outputs.
    EXPECT_FALSE(h.ladder->SelectRows(QStringLiteral("*"), QStringLiteral("  "), QString(), nullptr, nullptr));
}

TEST(LadderLookup, ValuesFromTheScreenAreComparedAsTheyStand)
{
    LadderHarness h;
    EXPECT_EQ(h.ladder->QueryAccountName(QStringLiteral("000123456701")), QStringLiteral("Kim Lan"));
    EXPECT_EQ(h.ladder->QueryAccountPassword(QStringLiteral("000123456701")), QStringLiteral("1234"));
    // An apostrophe is a character of the account, not a quote of the statement.
    EXPECT_EQ(h.ladder->QueryAccountName(QStringLiteral("O'Neil01")), QStringLiteral("Apostrophe"));
    EXPECT_EQ(h.ladder->QueryAccountPassword(QStringLiteral("O'Neil01")), QStringLiteral("pw'q"));
    // Taken as a value, this text names no account and the answer is empty; read as part of the
    // statement, it would match every row.
    EXPECT_EQ(h.ladder->QueryAccountName(QStringLiteral("x' OR '1'='1")), QString());
    EXPECT_EQ(h.ladder->QueryAccountPassword(QStringLiteral("x' OR acct_no <> '")), QString());

    // Two cases leave the caller's text as it was: ZZZ has no row, and OLD has one with market
    // type 1 but with product code 9999.
    const struct { const char* code; const char* type; } types[] = {
        {"VNM", "0"}, {"HPG", "1"}, {"A'B", "3"}, {"OLD", "unchanged"}, {"ZZZ", "unchanged"}};
    for (const auto& t : types) {
        // The text is set again for each code, so a type left over from the code before cannot
        // pass for a result.
        QString type = QStringLiteral("unchanged");
        h.ladder->QueryMarketType(QLatin1String(t.code), &type);
        EXPECT_EQ(type, QLatin1String(t.type)) << t.code;
    }
}

TEST(LadderLookup, TickBandsFollowTheMarketType)
{
    LadderHarness h;
    CGridManBase* grid = h.Grid();
    // Market type 0 (VNM) has three bands, so the tick grows with the price: 10 at 9990, 50 at
    // 20000, 100 at 60000. Types 1 and 3 have a single band of 100, and OLD, whose type is not
    // found, a single band of 1.
    const struct { const char* code; int bands; double at9990; double at20000; double at60000; } cases[] = {
        {"VNM", 3, 10, 50, 100}, {"HPG", 1, 100, 100, 100}, {"A'B", 1, 100, 100, 100}, {"OLD", 1, 1, 1, 1},
    };
    // The grid is shared by the cases, so each load must replace the bands before it: HPG after
    // VNM has 1 band, not 4.
    for (const auto& c : cases) {
        h.ladder->LoadTickBands(QLatin1String(c.code));
        EXPECT_EQ(grid->GetTickBandCount(), c.bands) << c.code;
        EXPECT_DOUBLE_EQ(grid->GetTickAt(9990), c.at9990) << c.code;
        EXPECT_DOUBLE_EQ(grid->GetTickAt(20000), c.at20000) << c.code;
        EXPECT_DOUBLE_EQ(grid->GetTickAt(60000), c.at60000) << c.code;
    }
}

TEST(LadderLookup, SetAccountStoresNameAndPasswordAndSubscribesToNotices)
{
    LadderHarness h;
    CAccountInfo* accounts = h.Grid()->GetAccountInfo();
    h.ladder->SetAccount(QStringLiteral("000123456701"), FALSE);
    EXPECT_EQ(accounts->GetName(QStringLiteral("000123456701")), QStringLiteral("Kim Lan"));
    EXPECT_EQ(accounts->GetPassword(QStringLiteral("000123456701")), QStringLiteral("1234"));
    // Each type is unregistered before it is registered, A first and then M. LoadStock is not used
    // in this test, as its own SetAccount would add four more calls.
    EXPECT_EQ(h.port->calls, (QStringList{QStringLiteral("unregorder A *"), QStringLiteral("regorder A *"),
                                          QStringLiteral("unregorder M *"), QStringLiteral("regorder M *")}));

    // A derivative grid looks the name up under the account followed by "80" and keeps it
    // under the account; a reset empties the list first.
    h.Grid()->SetMarketKind(2);
    h.ladder->SetAccount(QStringLiteral("0001234567"), TRUE);
    EXPECT_EQ(accounts->GetCount(), 1);
    EXPECT_EQ(accounts->GetAccount(0), QStringLiteral("0001234567"));
    // The name comes from the row 000123456780; the row of the plain account would give "Deriv
    // Le".
    EXPECT_EQ(accounts->GetName(QStringLiteral("0001234567")), QStringLiteral("Deriv Name"));
    // The password is still looked up under the plain account: its row holds "5678", the row
    // ending in 80 holds "x".
    EXPECT_EQ(accounts->GetPassword(QStringLiteral("0001234567")), QStringLiteral("5678"));
}
