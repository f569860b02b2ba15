// The chart screen's context menu offers the screens the user linked to it; picking one
// opens that screen.
#include "ChartScreenSupport.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

// Picks the item with that command id in the next popup menu that opens (the menu is
// closed when it has no such item, or after five seconds without a menu).
void PickFromNextMenu(int id, QString& shown, int triesLeft = 250)
{
    QTimer::singleShot(20, [id, &shown, triesLeft] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (triesLeft > 0)
                PickFromNextMenu(id, shown, triesLeft - 1);
            return;
        }
        for (QAction* action : menu->actions()) {
            if (!action->menu() && action->data().toInt() == id) {
                shown = action->text();
                menu->setActiveAction(action);
                QTest::keyClick(menu, Qt::Key_Return);
                return;
            }
        }
        menu->close();
    });
}

} // namespace

// The sample user linked the quote screen 0101 to the chart screen 0501.
TEST(ChartInput, ContextMenuLinkOpensTheQuoteScreen)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_FALSE(ScreenNo(*terminal.frame, QStringLiteral("0101"))) << "the quote screen is open already";
    QString shown;
    PickFromNextMenu(CHART_FORM_LINK_FIRST, shown);
    // The chart's menu opens on the press.
    QTest::mousePress(s.widget, Qt::RightButton, {}, QPoint(s.widget->width() / 3, s.widget->height() / 3));
    EXPECT_EQ(shown, QStringLiteral("[0101] 화면연결"));
    EXPECT_TRUE(WaitUntil([&] { return ScreenNo(*terminal.frame, QStringLiteral("0101")) != nullptr; }, 10000))
        << "the link did not open the quote screen";
}

// A right click on the chart shows the chart's own menu only: the release after it does not
// open the screen's menu as well.
TEST(ChartInput, ARightClickOnTheChartShowsOnlyTheChartsMenu)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    // Every popup that opens is noted by its first item and closed.
    QStringList popups;
    QTimer watch;
    watch.setInterval(10);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popups.append(menu->actions().isEmpty() ? QString() : menu->actions().first()->text());
            menu->close();
        }
    });
    watch.start();
    const QPoint point(s.widget->width() / 3, s.widget->height() / 3);
    QTest::mousePress(s.widget, Qt::RightButton, {}, point);
    QTest::mouseRelease(s.widget, Qt::RightButton, {}, point);
    QTest::qWait(300);
    watch.stop();
    ASSERT_EQ(popups.size(), 1) << popups.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(popups[0], QStringLiteral("기본차트")) << "the chart's general menu";
}
