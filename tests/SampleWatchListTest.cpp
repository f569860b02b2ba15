// The watch list of the sample, end to end: the screen's script hands over its codes, the
// list fills from the double's snapshots (stocks and a future), registers the codes'
// records, and a pushed trade rewrites SK Hynix's last price (the double pushes every
// stock around 71,000) and lights the cell up.
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QRegularExpression>

namespace {

// The list's page grids, left to right.
QList<CUGCtrl*> PageGrids(CCtrlBase* list)
{
    QList<CUGCtrl*> grids;
    QWidget* window = list ? CCtrlBase::WidgetOf(list->GetHwnd()) : nullptr;
    if (!window)
        return grids;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (auto* grid = dynamic_cast<CUGCtrl*>(child))
            grids << grid;
    std::sort(grids.begin(), grids.end(), [](CUGCtrl* a, CUGCtrl* b) { return a->x() < b->x(); });
    return grids;
}

QColor ShownBack(CUGCtrl* grid, int col, int row)
{
    CUGCell cell;
    grid->GetCell(col, row, &cell);
    QColor text;
    QColor back;
    grid->GetDrawColors(col, row, cell, 0, text, back);
    return back;
}

TEST(SampleWatchList, TheListFillsFromTheSnapshotsAndAPushedTradeFlashesItsCell)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1530"),
                                                     QStringLiteral("Watch List"));
    ASSERT_TRUE(screen) << "the watch list screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* list = form->FindControl(QStringLiteral("wl"));
    ASSERT_TRUE(list) << "the screen has no watch list";
    EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("status"))), QStringLiteral("watching 4 rows"));
    const QList<CUGCtrl*> grids = PageGrids(list);
    ASSERT_EQ(grids.size(), 3);
    CUGCtrl* first = grids[0];
    EXPECT_TRUE(first->isVisible() && !grids[1]->isVisible() && !grids[2]->isVisible()) << "one page shown";
    EXPECT_EQ(first->GetNumberRows(), 15);

    // Names, last prices and changes from the double's snapshots; the blank row stays empty.
    SampleServer& sample = terminal.sample;
    EXPECT_TRUE(WaitUntil([&] { return first->QuickGetText(0, 0) == QStringLiteral("Samsung"); }, 15000))
        << (sample.TakeServerLines(), sample.serverLines.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(first->QuickGetText(0, 1), QStringLiteral("SK Hynix"));
    EXPECT_EQ(first->QuickGetText(2, 1), QString::fromUtf8("\u25BC 1,500"));
    EXPECT_TRUE(first->QuickGetText(0, 2).isEmpty());
    EXPECT_TRUE(WaitUntil([&] { return first->QuickGetText(0, 3) == QStringLiteral("VN30 Dec"); }, 15000));

    // The codes go to the double as registrations of their real types.
    EXPECT_TRUE(WaitUntil([&] {
        sample.TakeServerLines();
        const QString registered = sample.serverLines.filter(QStringLiteral("REGISTER")).join(QLatin1Char('\n'));
        // Codes of one type may go in one registration ("keys=005930,000660").
        const QRegularExpression stock(QStringLiteral("type=17 keys=([0-9,]*,)?000660\\b"));
        return registered.contains(stock) && registered.contains(QStringLiteral("type=40 keys=VN30F2412"));
    })) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    // A pushed trade moves SK Hynix's last price; the changed cell shows the update colour
    // while its name cell, unchanged, keeps the normal one.
    // The snapshot's price shows until the first push, which may already have come: the
    // double's trades are priced around 71,000.
    const QRegularExpression pushed(QStringLiteral("^(70|71|72),[0-9]{3}$"));
    const QString before = first->QuickGetText(1, 1);
    EXPECT_TRUE(before == QStringLiteral("120,000") || pushed.match(before).hasMatch()) << before.toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QString now = first->QuickGetText(1, 1);
            return pushed.match(now).hasMatch() && ShownBack(first, 1, 1) != ShownBack(first, 0, 1);
        },
        15000))
        << "the last price stayed " << first->QuickGetText(1, 1).toStdString();
    sample.TakeServerLines();
    EXPECT_FALSE(sample.serverLines.filter(QStringLiteral("PUSHED trade")).isEmpty());
}

} // namespace
