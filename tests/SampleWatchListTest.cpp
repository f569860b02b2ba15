// The watch list of the sample, end to end: the screen's script hands over its codes, the
// list fills from the double's snapshots (stocks and a future), registers the codes'
// records, and a pushed trade rewrites SK Hynix's last price (the double pushes every
// stock around 71,000) and lights the cell up.
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QAbstractScrollArea>
#include <QPointer>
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

// The screen's buttons reach the list's layout members: two pages, more rows, the bid and
// offer columns, the fit, the user's groups, and the kept look that the next open applies;
// a double click names its row.
TEST(SampleWatchList, TheButtonsChangeThePagesRowsAndColumnsAndTheLookIsKept)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    const auto open = [&] {
        CShellChildFrame* screen =
            terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1530"), QStringLiteral("Watch List"));
        EXPECT_TRUE(screen && screen->GetActiveForm()) << "the watch list screen did not open";
        return screen;
    };
    QPointer<CShellChildFrame> screen(open());
    ASSERT_TRUE(screen);
    IFormCtrl* form = screen->GetActiveForm();
    CCtrlBase* status = form->FindControl(QStringLiteral("status"));
    const QList<CUGCtrl*> grids = PageGrids(form->FindControl(QStringLiteral("wl")));
    ASSERT_EQ(grids.size(), 3);
    ASSERT_TRUE(WaitUntil([&] { return grids[0]->QuickGetText(0, 0) == QStringLiteral("Samsung"); }, 15000));
    const QSize start = screen->size();

    ClickFormButton(form, "pages");
    EXPECT_EQ(TextOf(status), u"2 pages");
    EXPECT_TRUE(grids[1]->isVisible());
    EXPECT_GT(screen->width(), start.width()) << "the screen did not widen for the second page";
    ClickFormButton(form, "pages");
    EXPECT_EQ(TextOf(status), u"1 pages");
    EXPECT_FALSE(grids[1]->isVisible());

    ClickFormButton(form, "rows");
    EXPECT_EQ(TextOf(status), u"20 rows a page");
    EXPECT_EQ(grids[0]->GetNumberRows(), 20);
    EXPECT_GT(screen->height(), start.height()) << "the screen did not grow for the rows";

    ClickFormButton(form, "cols");
    EXPECT_EQ(TextOf(status), u"18 columns");
    EXPECT_EQ(grids[0]->GetNumberCols(), 18);
    ClickFormButton(form, "fit");
    EXPECT_EQ(TextOf(status), u"fitted");

    // The groups of the double's TR 100010, which the terminal asks for after the login.
    EXPECT_TRUE(WaitUntil([&] {
        ClickFormButton(form, "groups");
        return TextOf(status) == QString::fromUtf8("groups 01=관심종목|02=Banks");
    })) << TextOf(status).toStdString();

    // A double click on a row names the row.
    QRect cell;
    grids[0]->GetCellRect(0, 1, &cell);
    auto* area = qobject_cast<QAbstractScrollArea*>(grids[0]->GetDataWindow());
    QTest::mouseDClick(area ? area->viewport() : grids[0]->GetDataWindow(), Qt::LeftButton, {}, cell.center());
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == u"view row 1"; })) << TextOf(status).toStdString();
    // With Ctrl held the script hears of it (ControlKeyPressed).
    QWidget* viewport = area ? area->viewport() : grids[0]->GetDataWindow();
    QTest::keyPress(viewport, Qt::Key_Control, Qt::ControlModifier);
    QTest::mouseDClick(viewport, Qt::LeftButton, Qt::ControlModifier, cell.center());
    QTest::keyRelease(viewport, Qt::Key_Control);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(status) == u"view row 1 with Ctrl"; })) << TextOf(status).toStdString();

    // Kept, then opened again: 20 rows and the level columns come back.
    ClickFormButton(form, "keep");
    EXPECT_EQ(TextOf(status), u"look kept");
    screen->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return screen.isNull(); }, 10000));
    CShellChildFrame* again = open();
    ASSERT_TRUE(again);
    const QList<CUGCtrl*> reopened = PageGrids(again->GetActiveForm()->FindControl(QStringLiteral("wl")));
    ASSERT_EQ(reopened.size(), 3);
    EXPECT_EQ(reopened[0]->GetNumberRows(), 20);
    EXPECT_EQ(reopened[0]->GetNumberCols(), 18);
}

} // namespace
