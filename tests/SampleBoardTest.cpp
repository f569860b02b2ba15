// The quote board of the sample, end to end: screen 1540's two boards ask the double for
// their lists, fill from its answers, register their codes, and the double's pushed trades
// and quotes change cells and flash them; a double click names the row's code.
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QFrame>
#include <QTest>

namespace {

// The grid of a quote board control.
CUGCtrl* BoardGrid(CCtrlBase* control)
{
    QWidget* window = control ? control->GetCtrlWindow() : nullptr;
    if (!window)
        return nullptr;
    for (QFrame* frame : window->findChildren<QFrame*>()) {
        if (auto* grid = dynamic_cast<CUGCtrl*>(frame))
            return grid;
    }
    return nullptr;
}

QStringList Column(CUGCtrl* grid, int col)
{
    QStringList texts;
    for (long row = 0; row < grid->GetNumberRows(); ++row)
        texts << grid->QuickGetText(col, row);
    return texts;
}

TEST(SampleBoard, TheBoardsFillFromTheDoublesAnswersAndAPushedTradeFlashesItsCell)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1540"),
                                                     QStringLiteral("Quote Board"));
    ASSERT_TRUE(screen) << "the quote board screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CUGCtrl* stocks = nullptr;
    CUGCtrl* futures = nullptr;
    ASSERT_TRUE(WaitUntil([&] {
        stocks = BoardGrid(form->FindControl(QStringLiteral("board")));
        futures = BoardGrid(form->FindControl(QStringLiteral("futures")));
        return stocks && futures;
    })) << "the screen's boards were not made";

    // The stock board shows the user's five codes, the pinned FPT first, from the answer to
    // TR 110011; the futures board the contract of TR 110020.
    SampleServer& sample = terminal.sample;
    const QStringList codes{"FPT", "ACB", "HPG", "SSI", "VNM"};
    EXPECT_TRUE(WaitUntil([&] { return Column(stocks, 1) == codes; }, 15000))
        << Column(stocks, 1).join(QLatin1Char(',')).toStdString() << "\n"
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(Column(stocks, 4), QStringList({"118.00", "25.50", "27.80", "33.00", "71.00"}))
        << "the reference prices of the answer";
    EXPECT_EQ(stocks->QuickGetText(0, 0), QStringLiteral("1")) << "FPT is pinned";
    EXPECT_TRUE(WaitUntil([&] { return Column(futures, 0) == QStringList{"VN30F2412"}; }, 15000));
    EXPECT_EQ(futures->QuickGetText(1, 0), QStringLiteral("12/2024"));
    EXPECT_EQ(futures->QuickGetText(4, 0), QStringLiteral("1300.0"));
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        const QString lines = sample.serverLines.join(QLatin1Char('\n'));
        return lines.contains(QStringLiteral("tr=110011")) && lines.contains(QStringLiteral("tr=110020"))
            && lines.contains(QStringLiteral("REGISTER request type=18 keys=VNM,FPT,ACB,SSI,HPG"))
            && lines.contains(QStringLiteral("REGISTER request type=40 keys=VN30F2412"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // The double's futures trades (every second, the price walking by 0.1) change the
    // contract's last price and flash the cell; its stock quotes (a best price of about
    // 71.10) replace FPT's best bid of 119.90 and flash that cell.
    const auto changedAndFlashing = [](CUGCtrl* grid, int col, const QString& before) {
        CUGCell cell;
        grid->GetCell(col, 0, &cell);
        return cell.GetText() != before && !cell.GetText().isEmpty() && cell.GetBackColor().GetID() == 445;
    };
    EXPECT_TRUE(WaitUntil([&] { return changedAndFlashing(futures, 11, QStringLiteral("1301.5")); }, 15000))
        << "the contract shows " << futures->QuickGetText(11, 0).toStdString();
    EXPECT_TRUE(WaitUntil([&] { return changedAndFlashing(stocks, 10, QStringLiteral("119.90")); }, 15000))
        << "FPT's best bid shows " << stocks->QuickGetText(10, 0).toStdString();

    // A double click on a row names its code in the screen's status line.
    QRect cell;
    stocks->GetCellRect(5, 2, &cell);
    QTest::mouseDClick(stocks->GetDataWindow(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(form->FindControl(QStringLiteral("status"))) == QStringLiteral("selected HPG"); }))
        << TextOf(form->FindControl(QStringLiteral("status"))).toStdString();
}

} // namespace
