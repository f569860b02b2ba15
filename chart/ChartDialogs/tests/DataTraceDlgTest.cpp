// The data trace and data watch windows offscreen over a chart window: their rows, where
// they stand, the trace going out of the mouse's way and the watch's close notice.
#include "DataWindowTestSupport.h"

#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"

#include "ChartDialogs/DialogIds.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/WidgetMessages.h"
#include "RecordingWindow.h"

#include "platform/WinStyles.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <functional>

// A named namespace keeps the names used below out of the files compiled with this one.
namespace data_trace_dlg_test {

const QString kText = QStringLiteral("가격차트\n@일시:2018/02/27\n종가:1,000\n");

using data_window_tests::DataTrace;

TEST_F(DataTrace, TraceListsTheRowsAndMovesToTheFarEdge)
{
    CDataTraceDlg trace(&chart);
    ASSERT_TRUE(trace.CreateDataTraceDlg(&chart));
    EXPECT_FALSE(trace.isVisible());
    EXPECT_EQ(trace.List()->GetItemText(0, 0), QStringLiteral("지표명"));
    trace.show();
    trace.SetMousePosDatas(kText);
    trace.DrawCurrentDataList();
    ASSERT_EQ(trace.List()->GetItemCount(), 3);
    EXPECT_EQ(trace.List()->GetItemText(0, 1), QStringLiteral("@"));
    EXPECT_EQ(trace.List()->GetItemText(2, 1), QStringLiteral("1,000"));

    const QRect rcChart(0, 20, 1000, 400);
    const QPoint origin = chart.mapToGlobal(QPoint(0, 20));
    // The window starts at the edge on the mouse's side.
    trace.InitMousePosition(rcChart, QPoint(100, 100));
    EXPECT_EQ(trace.m_nSide, -1);
    EXPECT_EQ(trace.x(), origin.x());
    EXPECT_EQ(trace.y(), origin.y());
    const int w = trace.width();
    // Away from the window nothing moves; near it the window goes to the right edge.
    const int zone = 1000 * 2 > w * 5 ? w + w / 4 : w / 2;
    EXPECT_EQ(trace.SetMousePosition(rcChart, QPoint(zone + 1, 100), 0), 0);
    EXPECT_EQ(trace.SetMousePosition(rcChart, QPoint(zone, 100), 0), 1);
    EXPECT_EQ(trace.m_nSide, 1);
    EXPECT_EQ(trace.x() + trace.width(), origin.x() + 1000);

    // The mouse onto the window itself (the list reports it): the window dodges.
    const QPoint onList = trace.List()->mapTo(&trace, QPoint(trace.List()->width() - 2, 2));
    SendMessage(trace.GetSafeHwnd(), WM_COLORLIST_MOUSEMOVE, 0, MAKELPARAM(WORD(onList.x()), WORD(onList.y())));
    EXPECT_EQ(trace.m_nSide, -1);
    EXPECT_EQ(trace.x(), origin.x());

    // An empty text empties the rows and leaves the list until the next refill.
    trace.SetMousePosDatas(QString());
    EXPECT_TRUE(trace.m_arrItemName.isEmpty());
    EXPECT_EQ(trace.List()->GetItemCount(), 3);
}

TEST_F(DataTrace, WatchWidthsOnlyGrowAndClosingTellsTheChart)
{
    CDataWatchDlg watch(&chart);
    ASSERT_TRUE(watch.CreateDataWatchDlg(&chart));
    watch.SetBaseCodeName(QStringLiteral("ABC"), QStringLiteral("1일"));
    EXPECT_EQ(watch.Caption(), QStringLiteral("ABC(1일)"));

    watch.SetMousePosDatas(QStringLiteral("a long name here:1\n"));
    const int wide = watch.m_nNameWidth;
    watch.SetMousePosDatas(QStringLiteral("x:1\n"));
    EXPECT_EQ(watch.m_nNameWidth, wide);
    watch.SetMousePosDatas(QStringLiteral("a name far wider than the cap allows at all:1\n"));
    EXPECT_EQ(watch.m_nNameWidth, 120);

    watch.SetMousePosDatas(kText);
    watch.DrawCurrentDataList();
    EXPECT_EQ(watch.InitMousePosition(QRect(10, 30, 900, 400), QPoint()), 1);
    const QPoint origin = chart.mapToGlobal(QPoint(0, 30));
    EXPECT_EQ(watch.pos(), QPoint(10 + origin.x(), origin.y()));
    const QPoint placed = watch.pos();
    watch.SetMousePosition(QPoint(500, 300), 0);
    EXPECT_EQ(watch.pos(), placed);

    EXPECT_EQ(watch.TopWindowOnOwner(QRect(0, 40, 1, 10), &chart), 0);
    EXPECT_EQ(watch.pos(), placed);
    EXPECT_EQ(watch.TopWindowOnOwner(QRect(0, 40, 200, 10), &chart), 1);
    EXPECT_EQ(watch.pos(), chart.mapToGlobal(QPoint(0, 40)));

    // Shown only while valid; Escape keeps it; the close box hides it and tells the chart.
    watch.ShowDataWindow(1);
    EXPECT_FALSE(watch.isVisible());
    watch.SetValidStatus(1);
    watch.ShowDataWindow(1);
    ASSERT_TRUE(watch.isVisible());
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&watch, &escape);
    EXPECT_TRUE(watch.isVisible());
    SendMessage(watch.GetSafeHwnd(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(watch.isVisible());
    EXPECT_EQ(watch.IsValidStatus(), 0);
    const RecordingWindow::Message* closed = chart.Last(WM_CHART_DATAWATCH_UPDATE);
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->wParam, WPARAM(-1));
    EXPECT_EQ(closed->lParam, 0);
}

// The watch has no system frame: a few pixels at each edge size it, the band above the list
// moves it and the list is client area; a drag on an edge sizes the window with the mouse.
TEST_F(DataTrace, TheWatchIsSizedAtItsEdges)
{
    CDataWatchDlg watch(&chart);
    ASSERT_TRUE(watch.CreateDataWatchDlg(&chart));
    watch.SetValidStatus(1);
    watch.ShowDataWindow(1);
    watch.resize(160, 140);
    const int w = watch.width(), h = watch.height();
    const struct {
        QPoint at;
        int hit;
    } rows[] = {
        {{0, h / 2}, HTLEFT},       {{3, h / 2}, HTLEFT},       {{w - 5, h / 2}, HTRIGHT},
        {{w - 1, 10}, HTRIGHT},     {{w / 2, 0}, HTTOP},        {{w / 2, 3}, HTTOP},
        {{w / 2, h - 5}, HTBOTTOM}, {{w / 3, 12}, HTCAPTION},   {{w / 2, h / 2}, HTCLIENT},
        {{w / 2, h + 4}, HTNOWHERE},
    };
    for (const auto& row : rows)
        EXPECT_EQ(watch.OnNcHitTest(row.at), row.hit) << row.at.x() << "," << row.at.y();

    // The bottom edge dragged 30 pixels down, the right edge 25 pixels left.
    const QRect before = watch.geometry();
    const auto drag = [&](QPoint from, QPoint by) {
        const QPoint global = watch.mapToGlobal(from);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(from), QPointF(global), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&watch, &press);
        QMouseEvent move(QEvent::MouseMove, QPointF(from + by), QPointF(global + by), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&watch, &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(from + by), QPointF(global + by), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&watch, &release);
    };
    drag(QPoint(w / 2, h - 2), QPoint(0, 30));
    EXPECT_EQ(watch.geometry(), before.adjusted(0, 0, 0, 30));
    drag(QPoint(w - 2, h / 2), QPoint(-25, 0));
    EXPECT_EQ(watch.geometry(), before.adjusted(0, 0, -25, 30));
    // The list keeps filling the client area.
    ASSERT_TRUE(watch.List());
    EXPECT_EQ(watch.List()->geometry(), watch.ClientRect());
}

// Counts the paints a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// The posted repaints and the views' put-off layouts done.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

// The rows of a list as text, a row a line.
QString RowsOf(const CColorListCtrl& list)
{
    QStringList rows;
    for (int i = 0; i < list.GetItemCount(); ++i)
        rows << list.GetItemText(i, 0) + QLatin1Char('|') + list.GetItemText(i, 1);
    return rows.join(QLatin1Char('\n'));
}

// A live tick over the newest bar gives the trace and the watch the same rows with new
// values: the list takes only the changed texts. After every text the list shows the rows
// and the picture of the same list filled afresh, and a text that changes nothing paints
// nothing; a selected row is dropped as a fresh fill drops it.
TEST_F(DataTrace, TheSameRowsWithNewValuesShowWhatAFreshFillShows)
{
    const QString base = QStringLiteral("가격차트\n@일시:2018/02/27\n시가:990\n종가:1,000\n거래량:500\n");
    const struct Step {
        const char* what;
        QString text;
        bool select;
    } steps[] = {
        {"first", base, false},
        {"close and volume move", QStringLiteral("가격차트\n@일시:2018/02/27\n시가:990\n종가:1,005\n거래량:510\n"), false},
        {"a value grows longer", QStringLiteral("가격차트\n@일시:2018/02/27\n시가:990\n종가:1,005\n거래량:12,345,678\n"), false},
        {"a name changes", QStringLiteral("가격차트\n@일시:2018/02/28\n시가:990\n저가:1,005\n거래량:12,345,678\n"), false},
        {"a row selected, then new values", QStringLiteral("가격차트\n@일시:2018/02/28\n시가:995\n저가:1,001\n거래량:7\n"), true},
        {"a row more", QStringLiteral("가격차트\n@일시:2018/02/28\n시가:995\n저가:1,001\n거래량:7\n대금:70\n"), false},
        {"back to the first", base, false},
    };
    CDataTraceDlg trace(&chart);
    ASSERT_TRUE(trace.CreateDataTraceDlg(&chart));
    CDataWatchDlg watch(&chart);
    ASSERT_TRUE(watch.CreateDataWatchDlg(&chart));
    trace.show();
    watch.SetValidStatus(1);
    watch.ShowDataWindow(1);
    const struct Window {
        const char* what;
        QWidget* dialog;
        CColorListCtrl* list;
        std::function<void(const QString&)> take;
    } windows[] = {
        {"trace", &trace, trace.List(), [&](const QString& t) { trace.SetMousePosDatas(t); trace.DrawCurrentDataList(); }},
        {"watch", &watch, watch.List(), [&](const QString& t) { watch.SetMousePosDatas(t); watch.DrawCurrentDataList(); }},
    };
    for (const Window& window : windows) {
        ASSERT_TRUE(window.list);
        PaintCounter counter(window.list->viewport());
        for (const Step& step : steps) {
            SCOPED_TRACE(std::string(window.what) + ": " + step.what);
            if (step.select) {
                window.list->setCurrentItem(window.list->topLevelItem(1));
                ASSERT_FALSE(window.list->selectedItems().isEmpty());
            }
            window.take(step.text);
            QApplication::processEvents();
            const QString rows = RowsOf(*window.list);
            const QImage shown = window.list->grab().toImage();
            // The same list filled afresh with the same text.
            window.list->DeleteAllItems();
            window.take(step.text);
            QApplication::processEvents();
            EXPECT_EQ(rows, RowsOf(*window.list));
            EXPECT_TRUE(window.list->selectedItems().isEmpty());
            EXPECT_TRUE(shown == window.list->grab().toImage()) << "the list's picture";
            // The same text again paints nothing (once the fresh fill's own repaints are done).
            Settle();
            counter.paints = 0;
            window.take(step.text);
            Settle();
            EXPECT_EQ(counter.paints, 0);
            EXPECT_EQ(RowsOf(*window.list), rows);
        }
    }
}

} // namespace data_trace_dlg_test
