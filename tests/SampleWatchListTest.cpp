// The watch list of the sample, end to end: the screen's script hands over its codes, the
// list fills from the double's snapshots (stocks and a future), registers the codes'
// records, and a pushed trade rewrites SK Hynix's last price and lights the cell up; every
// row's pushed quotes are its own code's market, the one its snapshot quotes.
#include "SampleRunSupport.h"

#include "GridKit/UGCtrl.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"
#include "WatchListCtrl/WatchListCtrl.h"

#include <QAbstractScrollArea>
#include <QLocale>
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

// The number a cell shows: "120,000", "1,301.50", a change "\u25BC 1,500" (down: negative).
double ShownNumber(const QString& text)
{
    QString digits = text;
    digits.remove(QRegularExpression(QStringLiteral("[^0-9.]")));
    return text.contains(QChar(0x25BC)) ? -digits.toDouble() : digits.toDouble();
}

// The day's limits of a code, 15% (a future 10%) each side of the reference its snapshot
// names (its last price less its change).
struct DayLimits {
    double lower = 0, upper = 0;
    bool Hold(double price) const { return price >= lower && price <= upper; }
};
DayLimits LimitsOf(double last, double change, bool future)
{
    const double reference = last - change;
    const double span = reference * (future ? 0.10 : 0.15);
    return {reference - span, reference + span};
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
    // while its name cell, unchanged, keeps the normal one. SK Hynix trades in a market of
    // its own from the snapshot's 120,000, under its reference 121,500.
    const QRegularExpression pushed(QStringLiteral("^1[0-3][0-9],[0-9]00$"));
    const QString before = first->QuickGetText(1, 1);
    EXPECT_TRUE(pushed.match(before).hasMatch()) << before.toStdString();
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QString now = first->QuickGetText(1, 1);
            return now != QStringLiteral("120,000") && pushed.match(now).hasMatch()
                && ShownBack(first, 1, 1) != ShownBack(first, 0, 1);
        },
        15000))
        << "the last price stayed " << first->QuickGetText(1, 1).toStdString();
    sample.TakeServerLines();
    EXPECT_FALSE(sample.serverLines.filter(QStringLiteral("PUSHED market-17 000660")).isEmpty());
}

// Every row's pushed trades and quotes are its own code's, in the market its snapshot
// quotes: the last price within the day's limits about the snapshot's reference, the bid
// below the offer; a stock's row shows where its market stands when the market stops.
TEST(SampleWatchList, EachRowsPushedQuotesAreItsOwnCodesMarket)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen = terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("1530"),
                                                     QStringLiteral("Watch List"));
    ASSERT_TRUE(screen && screen->GetActiveForm()) << "the watch list screen did not open";
    auto* list = dynamic_cast<CWatchListCtrl*>(screen->GetActiveForm()->FindControl(QStringLiteral("wl")));
    ASSERT_TRUE(list) << "the screen has no watch list";
    const QList<CUGCtrl*> grids = PageGrids(list);
    ASSERT_FALSE(grids.isEmpty());
    CUGCtrl* page = grids.first();
    SampleServer& sample = terminal.sample;
    const auto said = [&] {
        sample.TakeServerLines();
        return sample.serverLines;
    };

    const struct {
        int row;
        const char* code;
        const char* name;
        bool future;
        const char* pushed; // the double's line for a trade record of the code
    } rows[] = {
        {0, "005930", "Samsung", false, "PUSHED market-17 005930"},
        {1, "000660", "SK Hynix", false, "PUSHED market-17 000660"},
        {3, "VN30F2412", "VN30 Dec", true, "PUSHED futures-trade VN30F2412"},
    };
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& r : rows)
            if (page->QuickGetText(0, r.row) != QLatin1String(r.name))
                return false;
        return true;
    }, 15000)) << "the snapshots did not fill the rows";
    // The day's limits of each row by its snapshot (a record pushed meanwhile changes the last
    // price and the change together: the reference stays).
    QHash<QString, DayLimits> limits;
    for (const auto& r : rows)
        limits.insert(QLatin1String(r.code), LimitsOf(ShownNumber(page->QuickGetText(1, r.row)),
                                                      ShownNumber(page->QuickGetText(2, r.row)), r.future));

    // A few records of every code reach the list.
    ASSERT_TRUE(WaitUntil([&] {
        const QStringList lines = said();
        for (const auto& r : rows)
            if (lines.filter(QLatin1String(r.pushed)).size() < 3)
                return false;
        return true;
    }, 20000)) << said().join(u'\n').toStdString();
    for (const auto& r : rows) {
        SCOPED_TRACE(r.code);
        const CItem* item = list->FindItem(QLatin1String(r.code));
        ASSERT_TRUE(item);
        const DayLimits day = limits.value(QLatin1String(r.code));
        const double last = ShownNumber(page->QuickGetText(1, r.row));
        EXPECT_TRUE(day.Hold(last)) << last << " outside " << day.lower << " to " << day.upper;
        EXPECT_DOUBLE_EQ(item->last.value, last);
        EXPECT_TRUE(day.Hold(item->bidPrice[0].value) && day.Hold(item->offerPrice[0].value))
            << item->bidPrice[0].value << " / " << item->offerPrice[0].value;
        EXPECT_LT(item->bidPrice[0].value, item->offerPrice[0].value) << "the best bid under the best offer";
        EXPECT_TRUE(page->QuickGetText(0, 2).isEmpty()) << "the blank row stays blank";
    }

    // The stocks' markets stop: each row shows its market's last trade and best prices.
    sample.server->process().write("market still\n");
    ASSERT_TRUE(WaitUntil([&] { return said().contains(QStringLiteral("OK market still")); }, 10000));
    static const QRegularExpression bookLine(QStringLiteral("^BOOK (\\S+) last=(\\d+) ask=(\\d+) bid=(\\d+) "));
    QHash<QString, QList<double>> books;
    for (const QString& line : said())
        if (const QRegularExpressionMatch m = bookLine.match(line); m.hasMatch())
            books.insert(m.captured(1), {m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    for (const auto& r : rows) {
        if (r.future)
            continue;
        SCOPED_TRACE(r.code);
        ASSERT_TRUE(books.contains(QLatin1String(r.code))) << "the double trades " << r.code;
        const QList<double> book = books.value(QLatin1String(r.code));
        EXPECT_TRUE(limits.value(QLatin1String(r.code)).Hold(book[0])) << book[0];
        const QString shown = QLocale(QLocale::English).toString(qint64(book[0]));
        const CItem* item = list->FindItem(QLatin1String(r.code));
        EXPECT_TRUE(WaitUntil([&] {
            return page->QuickGetText(1, r.row) == shown && item->offerPrice[0].value == book[1]
                && item->bidPrice[0].value == book[2];
        }, 5000)) << page->QuickGetText(1, r.row).toStdString() << " " << item->bidPrice[0].value << "/"
                  << item->offerPrice[0].value << ", the double " << shown.toStdString() << " " << book[2] << "/"
                  << book[1];
    }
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
