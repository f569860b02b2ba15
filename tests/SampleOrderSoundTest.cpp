// The order-notice window of the sample run: after the login it asks the double for the
// user's interest categories and account groups and stores them in the local database;
// the order that the order notices screen sends comes back as an "A" notice, which plays
// the built-in acceptance sound of the sample's sound folder.
#include "SampleRunSupport.h"

#include "RuntimeInterfaces/IApplication.h"
#include "ScreenShell/OrderSnd.h"

#include <QFileInfo>

namespace {

QStringList LocalRows(const QString& sql)
{
    MASTER_RESULT rows;
    QString error;
    if (!g_pApplication || !g_pApplication->ExecSql16(sql, &error, &rows))
        return {QStringLiteral("error: ") + error};
    QStringList out;
    for (const QStringList& row : std::as_const(rows))
        out << row.join(QLatin1Char('|'));
    return out;
}

TEST(ProcWnd, TheUsersGroupsAreStoredAndAnOrderNoticePlaysItsSound)
{
    QStringList played;
    const COrderSnd::Player previous = COrderSnd::SetPlayer([&](const QString& path) { played << path; });
    {
        SampleTerminal terminal;
        ASSERT_TRUE(terminal.Start());

        // The window asks once for each list, with the user id "testid" after its length.
        const QStringList categories = {
            QStringLiteral("01|관심종목|NULL|NULL|NULL"),
            QStringLiteral("01|관심종목|00|VNM|Vietnam Dairy Products"),
            QStringLiteral("01|관심종목|01|FPT|FPT Corporation"),
            QStringLiteral("01|관심종목|02|VN30F2412|VN30 Futures Dec 2024"),
            QStringLiteral("02|Banks|NULL|NULL|NULL"),
            QStringLiteral("02|Banks|00|ACB|Asia Commercial Bank"),
            QStringLiteral("02|Banks|01|SSI|SSI 증권"),
        };
        const auto query = [] {
            return LocalRows(QStringLiteral("SELECT grp_no, grp_nm, item_no, item_code, item_name "
                                            "FROM InterestCategories ORDER BY rowid"));
        };
        EXPECT_TRUE(WaitUntil([&] { return query() == categories; })) << query().join(u'\n').toStdString();
        const QStringList accounts = {QStringLiteral("Stocks|0001-1234567|Stocks|tmp"),
                                      QStringLiteral("Derivatives|0001-1234580|Derivatives|tmp")};
        const auto accountRows = [] {
            return LocalRows(QStringLiteral("SELECT group_nm, acct_no, acct_tp, acct_nm FROM AcntTbl_ByGroup "
                                            "ORDER BY rowid"));
        };
        EXPECT_TRUE(WaitUntil([&] { return accountRows() == accounts; })) << accountRows().join(u'\n').toStdString();
        terminal.sample.TakeServerLines();
        for (const char* tr : {"100010", "100020"}) {
            const QStringList asked =
                terminal.sample.serverLines.filter(QStringLiteral("REQUEST request tr=%1").arg(QLatin1String(tr)));
            ASSERT_EQ(asked.size(), 1) << tr;
            EXPECT_TRUE(asked.first().contains(QStringLiteral("0006746573746964"))) << asked.first().toStdString();
        }

        // An order from the order notices screen; its "A" notice plays the acceptance sound.
        CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Orders"), QStringLiteral("0204"),
                                                         QStringLiteral("Order Notices"));
        ASSERT_TRUE(screen) << "the order notices screen did not open";
        CCtrlBase* send = screen->GetActiveForm()->FindControl(QStringLiteral("send"));
        ASSERT_TRUE(send && send->GetCtrlWindow());
        EXPECT_TRUE(played.isEmpty());
        QTest::mouseClick(send->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
        EXPECT_TRUE(WaitUntil([&] { return !played.isEmpty(); })) << "no order sound";
        ASSERT_EQ(played.size(), 1) << played.join(u'\n').toStdString();
        EXPECT_TRUE(played.first().endsWith(QStringLiteral("/Sound/en/orderreceipt.wav"))) << played.first().toStdString();
        EXPECT_TRUE(QFileInfo::exists(played.first()));
    }
    COrderSnd::SetPlayer(previous);
}

} // namespace
