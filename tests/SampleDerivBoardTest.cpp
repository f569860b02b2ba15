// The futures board of the sample, end to end: the screen's script picks the board and the
// underlying, the board lists the master's futures months, asks the double for their quotes
// (TR pibo1001d, on the wire 000001) and shows the changes the double answers with.
#include "SampleRunSupport.h"

#include "LadderDeriv/HogaJMWrapper.h"
#include "LadderGrid/DNCellBase.h"
#include "LadderGrid/GridManBase.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QRegularExpression>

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

// A board registers its series for the domestic trade record by the record's text type;
// the double's trade for those codes reaches the board's cells.
TEST(SampleDerivBoard, APushedTradeChangesTheBoardsCells)
{
    struct Case {
        const char* screen;
        const char* title;
        int row;
        int kind;           // the logical column the trade writes
        const char* before; // the list's value
        const char* after;  // the pushed trade's value
    };
    const Case cases[] = {
        {"1560", "Futures Board", 0, 59, "1.25", "2.95"},
        {"1570", "Options Board", 1, 30, "3.60", "253.05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        SampleTerminal terminal;
        ASSERT_TRUE(terminal.Start());
        CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QString::fromLatin1(c.screen),
                                                         QString::fromLatin1(c.title));
        ASSERT_TRUE(screen);
        auto* board = dynamic_cast<CHogaJMWrapper*>(screen->GetActiveForm()->FindControl(QStringLiteral("board")));
        ASSERT_TRUE(board);
        CGridManBase* grid = board->GetGridMan();
        ASSERT_TRUE(grid);
        SampleServer& sample = terminal.sample;
        const auto log = [&] {
            sample.TakeServerLines();
            return sample.serverLines.join(QLatin1Char('\n')).toStdString();
        };
        ASSERT_TRUE(WaitUntil([&] { return BodyText(grid, c.row, c.kind) == QLatin1String(c.before); }, 15000))
            << log();
        // The board's registration reaches the double under the trade record's number.
        ASSERT_TRUE(WaitUntil(
            [&] {
                sample.TakeServerLines();
                return !sample.serverLines.filter(QRegularExpression(QStringLiteral("^REGISTER \\S+ type=51 "))).isEmpty();
            },
            15000))
            << log();
        sample.server->process().write("push deriv-trade\n");
        EXPECT_TRUE(WaitUntil([&] { return BodyText(grid, c.row, c.kind) == QLatin1String(c.after); }, 15000))
            << BodyText(grid, c.row, c.kind).toStdString() << "\n" << log();
    }
}

} // namespace
