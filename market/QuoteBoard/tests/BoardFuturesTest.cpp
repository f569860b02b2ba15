// The futures board and the scroll board: the 31-column layout from TR 110020 with futures
// trades in hundredths, and the stock board whose rows rotate on its timer.
#include "BoardTestSupport.h"

#include "platform/Window.h"

namespace {

class BoardKinds : public BoardFixture {};

TEST_F(BoardKinds, TheFuturesBoardShowsItsContractsAndTheirTradesInHundredths)
{
    ASSERT_TRUE(MakeBoard(10, 2));
    ASSERT_EQ(Call("SetItemCode", {QStringLiteral("4"), QStringLiteral("0")}), 1);
    ASSERT_EQ(traffic.requests.size(), 1);
    EXPECT_EQ(traffic.requests.at(0).tr, QStringLiteral("110020"));
    EXPECT_TRUE(Board()->IsIndexMode());
    Respond("110020", FuturesListAnswer(QStringLiteral("VN30F2412"), 20241219, 130000, 130150, "O"));
    ASSERT_EQ(CodesShown(), QStringList({"VN30F2412"}));
    const struct {
        int col;
        const char* text;
    } cells[] = {
        {1, "12/2024"}, {2, "1310.0"}, {4, "1300.0"}, {11, "1301.5"}, {12, "▲"}, {13, "1.5"},
        {14, "7"},      {15, "2,300"}, {26, "35,000"}, {28, "Normal"},
    };
    for (const auto& c : cells)
        EXPECT_EQ(Text(c.col, 0), QString::fromUtf8(c.text)) << "column " << c.col;
    EXPECT_EQ(traffic.registrations, QStringList({"40 VN30F2412 1", "41 VN30F2412 1"}));

    // 1302.1 is stored as 130210, not the 130209 that truncating its float would give.
    Push("40", FuturesTradeRecord(QStringLiteral("VN30F2412"), 1302.1f, 2.1f, 3, 2303));
    EXPECT_EQ(Text(11, 0), QStringLiteral("1302.1"));
    EXPECT_EQ(Board()->GetRecords().front().lastPrice, 130210);
    EXPECT_EQ(Text(13, 0), QStringLiteral("2.1"));
    EXPECT_EQ(BackColourId(11, 0), 445);
    EXPECT_EQ(BackColourId(14, 0), 445) << "the volumes changed";

    // A futures board keeps its columns when the script asks it to reload its settings.
    WriteUserConfig("[DERIVATIVESBOARD]\r\ncolsetting=000000000000000000000000000000\r\n");
    ASSERT_EQ(Call("LoadProperty", {QStringLiteral("CHANGE")}), 1);
    EXPECT_GT(Grid()->GetColWidth(11), 0);
    EXPECT_EQ(traffic.requests.last().tr, QStringLiteral("110020"));
}

TEST_F(BoardKinds, TheScrollBoardRotatesItsRowsOnItsTimer)
{
    WriteUserConfig("[HSXUNSEL]\r\nCOUNT=3\r\nStocklist=AAA BBB CCC\r\n");
    ASSERT_TRUE(MakeBoard(1, 1));
    ASSERT_TRUE(Board()->IsScrollBoard());
    Call("SetItemCode", {QStringLiteral("1"), QStringLiteral("0")});
    Respond("110011", StockListAnswer({{QStringLiteral("AAA")}, {QStringLiteral("BBB")}, {QStringLiteral("CCC")}}));
    EXPECT_EQ(CodesShown(), QStringList({"AAA", "BBB", "CCC"}));
    SendMessage(Board()->GetSafeHwnd(), WM_TIMER, kScrollBoardTimer, 0);
    SendMessage(Board()->GetSafeHwnd(), WM_TIMER, kScrollBoardTimer, 0);
    EXPECT_EQ(CodesShown(), QStringList({"BBB", "CCC", "AAA"}));
    EXPECT_EQ(Board()->FindCodeRow(QStringLiteral("AAA")), 2);

    // A click never highlights a row of a scroll board.
    Board()->OnBoardClick(5, 1);
    EXPECT_EQ(Board()->GetSelectedRow(), -1);
}

} // namespace
