// The futures board of the sample, end to end: the screen's script picks the board and the
// underlying, the board lists the master's futures months, asks the double for their quotes
// (TR pibo1001d, on the wire 000001) and shows the changes the double answers with.
#include "SampleRunSupport.h"

#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

namespace {

QString BodyText(CGridManBase* grid, int row, int kind)
{
    CDNCell_Base* cell = grid ? grid->GetPanelCell(2, row, grid->GetColIndex(kind)) : nullptr;
    return cell ? cell->GetText() : QString();
}

TEST(SampleDerivBoard, TheFuturesBoardShowsTheDoublesSeriesQuotes)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1560"),
                                                     QStringLiteral("Futures Board"));
    ASSERT_TRUE(screen) << "the futures board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* board = dynamic_cast<CHogaJMWrapper*>(form->FindControl(QStringLiteral("board")));
    ASSERT_TRUE(board) << "the screen has no futures board";
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("status"))), QString::fromUtf8("코스피200 futures"));
    CGridManBase* grid = board->GetGridMan();
    ASSERT_TRUE(grid);

    // The master's day rows, in its order.
    EXPECT_EQ(BodyText(grid, 0, 57), QStringLiteral("KR4101"));
    EXPECT_EQ(BodyText(grid, 1, 57), QStringLiteral("KR4102"));
    EXPECT_EQ(BodyText(grid, 2, 57), QStringLiteral("KR4103"));

    // The double's changes arrive in the change column.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return BodyText(grid, 0, 59) == QStringLiteral("1.25"); }, 15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(BodyText(grid, 1, 59), QStringLiteral("1.10"));
    EXPECT_EQ(BodyText(grid, 2, 59), QStringLiteral("-0.35"));

    // The request named the three series under the master's market key.
    sample.TakeServerLines();
    const QString requests = sample.serverLines.filter(QStringLiteral("tr=000001")).join(QLatin1Char('\n'));
    EXPECT_TRUE(requests.contains(QString::fromLatin1(QByteArray("3\0\0\0" "101KR4101      ", 19).toHex())))
        << requests.toStdString();
}

TEST(SampleDerivBoard, TheOptionsBoardShowsStrikesAroundTheReferencePrice)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1570"),
                                                     QStringLiteral("Options Board"));
    ASSERT_TRUE(screen) << "the options board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* board = dynamic_cast<CHogaJMWrapper*>(form->FindControl(QStringLiteral("board")));
    ASSERT_TRUE(board) << "the screen has no options board";
    CGridManBase* grid = board->GetGridMan();
    ASSERT_TRUE(grid);

    // The March strikes, lowest first, with the master's two decimals.
    EXPECT_EQ(BodyText(grid, 0, 19), QStringLiteral("245.00"));
    EXPECT_EQ(BodyText(grid, 1, 19), QStringLiteral("250.00"));
    EXPECT_EQ(BodyText(grid, 2, 19), QStringLiteral("255.00"));

    // The double's call and put prices; the strike nearest its reference price (251.30) is
    // marked, the rows above and below it in their own colours.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return BodyText(grid, 1, 30) == QStringLiteral("3.60"); }, 15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(BodyText(grid, 1, 47), QStringLiteral("2.45"));
    const auto back = [grid](int row) {
        CDNCell_Base* cell = grid->GetPanelCell(2, row, grid->GetColIndex(19));
        return cell ? cell->GetBackColor() : COLORREF(0);
    };
    EXPECT_EQ(back(0), RGB(192, 234, 232));
    EXPECT_EQ(back(1), RGB(226, 107, 10));
    EXPECT_EQ(back(2), RGB(239, 222, 204));
}

} // namespace
