// The live chart end to end: the sample's chart screen 0501 against the double, its market
// clock on an open session, the windows a trader opens from the chart's right-click menu and
// the screen's "Compare VNM" button, then the double's trades: each window shows the newest
// trade with the chart's own draw of it; the live sheet's file takes it; rules that all fire
// on a trade are armed again with their composite notice; every follow-up request of the
// chart is answered by the double.
#include "LiveChartSupport.h"

#include "ChartEventBar.h"
#include "ChartTitleBar.h"

#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/DataToolTipDlg.h"
#include "ChartDialogs/DataTraceDlg.h"
#include "ChartDialogs/DataWatchDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartOverlay/ToolTipWnd.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartPaint/BlockChain.h"
#include "ChartDataStore/ObjectIndex.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include "BuildPaths.h"
#include "SampleScreenCharts.h"
#include "pane/DrawBlock.h"
#include "ExternalTool.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// Right-clicks the chart window and picks the entry at the end of the path through its menu
// and popups, as the user does with the keyboard; the first menu's entries.
QStringList PickFromChartMenu(QWidget* chart, const QStringList& path)
{
    QStringList offered;
    qsizetype step = 0;
    QMenu* parent = nullptr;
    QTimer picker;
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // The popup of the step before is still opening its child.
        if (!popup || popup == parent)
            return;
        if (offered.isEmpty())
            for (const QAction* action : popup->actions())
                offered << action->text();
        QAction* found = nullptr;
        for (QAction* action : popup->actions())
            if (action->text() == path[step])
                found = action;
        if (!found) {
            picker.stop();
            for (QWidget* open = QApplication::activePopupWidget(); open; open = QApplication::activePopupWidget())
                open->close();
            return;
        }
        popup->setActiveAction(found);
        if (found->menu() && step + 1 < path.size()) {
            parent = popup;
            ++step;
            QTest::keyClick(popup, Qt::Key_Right);
            return;
        }
        picker.stop();
        QTest::keyClick(popup, Qt::Key_Return);
    });
    picker.start(50);
    const QPoint inside(chart->width() / 3, chart->height() / 3);
    // The mouse is over the chart, as the user's is when he clicks.
    QCursor::setPos(chart->mapToGlobal(inside));
    QTest::mousePress(chart, Qt::RightButton, Qt::NoModifier, inside);
    QTest::mouseRelease(chart, Qt::RightButton, Qt::NoModifier, inside);
    picker.stop();
    return offered;
}

// A number as the chart's windows write prices: "42,300".
QString PriceText(double price)
{
    return QLocale(QLocale::English).toString(qint64(price));
}

// The chart window's floating window (or the box's title bar) of that kind; null before it
// was made.
template <class Window> Window* DataWindowOf(QWidget* chart)
{
    for (QWidget* child : chart->findChildren<QWidget*>())
        if (auto* window = dynamic_cast<Window*>(child))
            return window;
    return nullptr;
}

// Screen 0501 live, the chart window and its pane.
struct LiveScreen {
    LiveChart live;
    ChartFrameWindow* wnd = nullptr;
    CBasicBlock* pane = nullptr;
    QWidget* widget = nullptr;

    bool Open(const QString& periodType = QStringLiteral("4"), const QString& periodValue = QStringLiteral("1"))
    {
        if (!live.Open(periodType, periodValue))
            return false;
        widget = ChartWindowOf(live.box);
        wnd = dynamic_cast<ChartFrameWindow*>(widget);
        pane = wnd ? wnd->GetBasicBlock() : nullptr;
        if (!pane)
            ADD_FAILURE() << "no chart window";
        return pane != nullptr;
    }
    CDataGridDlg* Grid() const { return DataWindowOf<CDataGridDlg>(widget); }
    CDataWatchDlg* Watch() const { return DataWindowOf<CDataWatchDlg>(widget); }
    CDataTraceDlg* Trace() const { return DataWindowOf<CDataTraceDlg>(widget); }
    CDataToolTipDlg* Tip() const { return DataWindowOf<CDataToolTipDlg>(widget); }
    // The bars the data tool tip's mini chart shows; null without them.
    const CPacketMemory* TipBars() const
    {
        auto* mini = Tip() ? dynamic_cast<CToolTipWnd*>(Tip()->MiniChart()) : nullptr;
        return mini && mini->GetBasicBlock() ? mini->GetBasicBlock()->GetPacket(0) : nullptr;
    }
    CChartCtrl* Control() const { return dynamic_cast<CChartCtrl*>(live.chart); }
    // A point of the chart on its newest candle (between its high and low).
    QPoint OverNewestBar() const
    {
        const CRect region = pane->GetBasicBlockRegion();
        const int newest = pane->GetPacketTotSize() - 1;
        const CPacketMemory* bars = pane->GetPacket(0);
        if (!bars || newest < 0)
            return QPoint(-1, -1);
        const double middle = (bars->GetValue(PDT_HIGH, newest) + bars->GetValue(PDT_LOW, newest)) / 2;
        int y = -1;
        for (int at = region.top + 1; at < region.bottom && y < 0; ++at)
            if (pane->GetYPosValue(0, at) <= middle)
                y = at;
        for (int x = region.right - 1; x > region.left && y >= 0; --x)
            if (pane->GetCurrentPosIndex(CPoint(x, y), 0) == newest)
                return QPoint(x - 1, y);
        return QPoint(-1, -1);
    }
    // The mouse comes to rest on the point (the pane shows its tooltip from the second move
    // over the same bar on).
    void RestOn(const QPoint& at) const
    {
        QCursor::setPos(widget->mapToGlobal(at));
        QTest::mouseMove(widget, at + QPoint(0, 1));
        QTest::mouseMove(widget, at);
    }
    // The double's trade of the code; true once the chart's newest bar took it.
    bool Trade(const QString& code = QStringLiteral("VIC"))
    {
        const double volume = live.NewestVolume();
        live.Command(QStringLiteral("move ") + code);
        return WaitUntil([&] { return code != QLatin1String("VIC") || live.NewestVolume() != volume; }, 10000);
    }
    void ClickButton(const char* name)
    {
        CCtrlBase* button = live.form ? live.form->FindControl(QString::fromLatin1(name)) : nullptr;
        ASSERT_TRUE(button && button->GetCtrlWindow()) << name;
        QTest::mouseClick(button->GetCtrlWindow(), Qt::LeftButton, {}, QPoint(20, 12));
    }
    // The compared item's newest close; DBL_MAX without one.
    double ComparedClose() const
    {
        int block = -1, object = -1;
        if (pane->FindChartObj(QStringLiteral("VNM"), block, object) == -1)
            return DBL_MAX;
        const int n = pane->GetObjPacketTotSize(block, object, 0, PDT_CLOSE);
        return n > 0 ? pane->GetObjPacketData(block, object, PDT_CLOSE, n - 1) : DBL_MAX;
    }
    // The item the screen compares, once its bars are in and its trades registered.
    bool Compare()
    {
        ClickButton("addCompare");
        static const QRegularExpression registered(QStringLiteral(R"(REGISTER \S+ type=17 keys=\S*VNM)"));
        return WaitUntil([&] { return ComparedClose() != DBL_MAX && registered.match(live.Said()).hasMatch(); }, 15000);
    }
};

TEST(LiveChart, WithEveryWindowOpenATradeReachesEachOfThemWithTheChartsDraw)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    // The title shows the newest bar's prices, as the configuration's "값 표시" option leaves it
    // (applied as a change of the display: the panes laid out again).
    CProperty_BASE* setting = s.wnd->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(setting);
    setting->m_draw.m_titleValueUpdate = 3;
    ::SendMessage(WindowFromObject(s.widget), WM_CHART_PROPERTY_CHANGE, 1, 1);
    ASSERT_EQ(s.pane->GetTitleChgType(), 3);
    ASSERT_TRUE(s.Compare()) << s.live.Said().toStdString();
    // The windows a trader opens from the chart's menu: the grid, the watch, the trace and the
    // magnifier tool tip.
    for (const QStringList& path : {QStringList{"데이터그리드"}, QStringList{"기본수치조회창"}, QStringList{"좌우수치조회창"},
                                    QStringList{"툴팁설정", "돋보기"}})
        PickFromChartMenu(s.widget, path);
    ASSERT_TRUE(s.Grid() && s.Watch() && s.Trace());
    ASSERT_EQ(s.pane->GetToolTipEx(), 3) << "the magnifier was not chosen";
    // The mouse rests on the newest bar: the watch, the trace and the magnifier show it.
    const QPoint newest = s.OverNewestBar();
    ASSERT_NE(newest.x(), -1);
    s.RestOn(newest);
    ASSERT_TRUE(WaitUntil([&] { return s.Tip() && s.Tip()->isVisible(); }, 5000))
        << "no magnifier over the newest bar";
    CChartTitleBar* title = DataWindowOf<CChartTitleBar>(s.live.box);
    ASSERT_TRUE(title);

    struct Window {
        const char* what;
        std::function<QString()> shows;
    };
    const auto magnifierClose = [&] {
        const CPacketMemory* bars = s.TipBars();
        return bars && bars->GetPacketSize() > 0 ? PriceText(bars->GetLastValue(PDT_CLOSE)) : QString();
    };
    const Window windows[] = {
        {"the grid's newest row", [&] { return s.Grid()->m_arrRows.value(0); }},
        {"the watch", [&] { return s.Watch()->m_arrItemValue.join(u'|'); }},
        {"the trace", [&] { return s.Trace()->m_arrItemValue.join(u'|'); }},
        {"the magnifier", magnifierClose},
        {"the title", [&] { return title->GetPriceInfos(); }},
    };
    for (int trade = 0; trade < 3; ++trade) {
        SCOPED_TRACE(trade);
        const double comparedBefore = s.ComparedClose();
        ASSERT_TRUE(s.Trade()) << s.live.Said().toStdString();
        // With the chart's next draw, at most 120 ms after the one before (the double's
        // market also trades by itself: the newest close is read again).
        for (const Window& window : windows)
            EXPECT_TRUE(WaitUntil([&] { return window.shows().contains(PriceText(s.live.NewestClose())); }, 1000))
                << window.what << " without " << PriceText(s.live.NewestClose()).toStdString() << ": "
                << window.shows().toStdString();
        // The compared item moves with its own trades.
        ASSERT_TRUE(s.Trade(QStringLiteral("VNM")));
        EXPECT_TRUE(WaitUntil([&] { return s.ComparedClose() != comparedBefore; }, 10000))
            << "the compared item stayed at " << comparedBefore;
    }
    // The picture to look at: the screen with its chart, and under a real display the
    // windows over it.
    QTest::qWait(200);
    s.widget->window()->grab().save(QDir::tempPath() + QStringLiteral("/live-chart-0501.png"));
    if (QScreen* screen = QGuiApplication::primaryScreen(); screen && QGuiApplication::platformName() != u"offscreen")
        screen->grabWindow(0).save(QDir::tempPath() + QStringLiteral("/live-chart-0501-screen.png"));
}

// The magnifier tool tip ("툴팁설정" > "돋보기") over the newest bar: its mini chart marks the
// bar it describes with an arrow in the pane's text colour, the tip on the bar's centre, a
// few pixels off the bar's end.
TEST(LiveChart, TheMagnifiersMiniChartPointsAtTheBarItDescribes)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    PickFromChartMenu(s.widget, {QStringLiteral("툴팁설정"), QStringLiteral("돋보기")});
    ASSERT_EQ(s.pane->GetToolTipEx(), 3) << "the magnifier was not chosen";
    const QPoint newest = s.OverNewestBar();
    ASSERT_NE(newest.x(), -1);
    s.RestOn(newest);
    ASSERT_TRUE(WaitUntil([&] { return s.Tip() && s.Tip()->isVisible(); }, 5000)) << "no magnifier over the newest bar";
    auto* mini = dynamic_cast<CToolTipWnd*>(s.Tip()->MiniChart());
    CBasicBlock* pane = mini ? mini->GetBasicBlock() : nullptr;
    ASSERT_TRUE(pane);
    ASSERT_TRUE(WaitUntil([&] { return pane->GetCurrentToolTipIdx() >= 0 && pane->GetDrawBlock(0); }, 5000));
    CDrawBlock* block = pane->GetDrawBlock(0);

    const QList<PaintRecord> records = RecordBlockStep(*pane, *block, QStringLiteral("DrawToolTipPointer"));
    ASSERT_FALSE(records.isEmpty()) << "the mini chart marks no bar";
    const int index = pane->GetCurrentToolTipIdx();
    const COLORREF textColour = pane->GetBlockTextColor();
    const QColor text(GetRValue(textColour), GetGValue(textColour), GetBValue(textColour));
    const PaintRecord* arrow = nullptr;
    for (const PaintRecord& record : records)
        if (!arrow && record.kind == PaintRecord::Polygon && record.points.size() == 3)
            arrow = &record;
    if (!arrow) {
        // Without room for the arrow the bar gets a band over the block's height.
        bool band = false;
        for (const PaintRecord& record : records)
            band = band || (record.kind == PaintRecord::Rect && record.rect.height() >= block->m_rcBlock.Height() - 1);
        EXPECT_TRUE(band) << "neither arrow nor band";
        return;
    }
    const QPoint tip = arrow->points[1];
    EXPECT_EQ(pane->GetCurrentPosIndex(CPoint(tip.x(), tip.y()), 0), index) << "the tip is not on the described bar";
    EXPECT_EQ(arrow->brush.color(), text);
    // The tip stands five pixels off the bar's high (arrow above) or low (arrow below).
    const CPacketMemory* bars = pane->GetPacket(0);
    ASSERT_TRUE(bars);
    const bool above = arrow->points[0].y() < tip.y();
    const double end = bars->GetValue(above ? PDT_HIGH : PDT_LOW, index);
    const int endY = above ? tip.y() + 5 : tip.y() - 5;
    EXPECT_GE(pane->GetYPosValue(0, endY - 1), end) << "the bar's end lies above the tip's row " << endY;
    EXPECT_LE(pane->GetYPosValue(0, endY + 1), end) << "the bar's end lies below the tip's row " << endY;
}

TEST(LiveChart, TheLiveSheetFromTheChartsMenuTakesTheNewestTradesInItsFile)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    QStringList opened;
    const CBlockChain::SheetOpener previous = CBlockChain::SetSheetOpener([&](const QString& file) { opened << file; });
    const QStringList offered = PickFromChartMenu(s.widget, {QStringLiteral("리얼엑셀")});
    EXPECT_TRUE(offered.contains(QStringLiteral("리얼엑셀"))) << offered.join(u',').toStdString();
    ASSERT_EQ(opened.size(), 1) << "the live sheet did not open";
    CBlockChain* area = s.pane->GetBlockChain();
    ASSERT_TRUE(area && area->IsExcelOpened() == 1);
    for (int trade = 0; trade < 3; ++trade)
        ASSERT_TRUE(s.Trade());
    const double close = s.live.NewestClose();
    const double volume = s.live.NewestVolume();
    // Closing writes what the second's pacing held back.
    area->CloseAllExcel();
    CBlockChain::SetSheetOpener(previous);

    const ToolRun run = runExternalTool(QStringLiteral("python3"),
                                        {RootFile(QStringLiteral("chart/ChartPaint/tests/workbook_cells.py")), opened.first()});
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(run.out).object().value(QStringLiteral("rows")).toArray();
    ASSERT_EQ(rows.size(), s.live.Rows() + 1) << "a header and a row a bar";
    // Newest on top: the header's keys name the columns.
    const QJsonArray header = rows[0].toArray();
    const QJsonArray newestRow = rows[1].toArray();
    const auto column = [&](const QString& key) {
        for (qsizetype c = 0; c < header.size(); ++c)
            if (header[c].toString() == key)
                return newestRow[c].toDouble();
        return -1.0;
    };
    EXPECT_EQ(column(QStringLiteral("종가")), close) << run.out.left(400).toStdString();
    EXPECT_EQ(column(QStringLiteral("[거래량]")), volume);
}

TEST(LiveChart, RulesThatAllFireOnATradeAreArmedAgainWithTheCompositeNoticeInTheEventBar)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    CChartCtrl* control = s.Control();
    ASSERT_TRUE(control);
    // The event bar, as its tool-bar button shows it.
    control->OnCmdMsg(32829, 0);
    ASSERT_TRUE(WaitUntil([&] { return control->GetEventBar() && control->GetEventBar()->isVisible(); }, 5000));
    // The rules the rule dialog hands the control: the day's volume passing the next share,
    // and a trade of one share or more. The next trade fires both.
    tagEventHistoryCate rules;
    rules.nEventOrder = 0;
    tagEventHistoryInfo volume;
    volume.nChartIndex = 0;
    volume.nEventKind = 64;
    volume.dCommonValue1 = s.live.NewestVolume() + 1;
    tagEventHistoryInfo traded = volume;
    traded.nEventKind = 65;
    traded.dCommonValue1 = 1;
    rules.arEventHistory = {volume, traded};
    ::SendMessage(control->GetChartHandle(), WM_CHART_OBS_EVENT, 4, reinterpret_cast<LPARAM>(&rules));
    ASSERT_EQ(s.pane->GetEventHistorySize(), 2);

    ASSERT_TRUE(s.Trade());
    COddColorListCtrl* list = control->GetEventBar()->GetList();
    ASSERT_TRUE(list);
    const auto notices = [&] {
        QStringList contents;
        for (int row = 0; row < list->GetItemCount(); ++row)
            contents << list->GetItemText(row, 1);
        return contents;
    };
    EXPECT_EQ(notices().filter(QStringLiteral("외 복합이벤트")).size(), 1) << notices().join(u'\n').toStdString();
    // The volume rule fired once, when the volume passed its share: armed again with the
    // trade rule, every later trade fires the trade rule alone, and no notice comes again
    // (the double's market trades by itself as well).
    EXPECT_EQ(s.pane->GetEventHistoryData(0).nExtra, 0);
    for (int trade = 0; trade < 2; ++trade)
        ASSERT_TRUE(s.Trade());
    EXPECT_FALSE(s.pane->GetEventHistoryData(1).strExtra.isEmpty());
    EXPECT_EQ(notices().filter(QStringLiteral("복합이벤트")).size(), 1) << notices().join(u'\n').toStdString();
}

TEST(LiveChart, EveryFollowUpRequestOfTheChartIsAnsweredByTheDouble)
{
    struct Row {
        const char* what;
        QString periodType;
        std::function<void(LiveScreen&)> ask;
        QString said;  // the double's line that answered
        std::function<bool(LiveScreen&)> taken;
    };
    const auto storeSize = [](LiveScreen& s, int store) {
        const CPacketMemory* records = s.pane->GetPacket(ENPacketMemoryType(store));
        return records ? records->GetPacketSize() : 0;
    };
    const Row rows[] = {
        {"the daily reference bars of a minute chart", QStringLiteral("2"), {},
         QStringLiteral("CHART request code=VIC period=4/1"), [&](LiveScreen& s) { return storeSize(s, 6) > 1; }},
        // The detail tool tip on a day bar the user clicks asks for that day's minute bars
        // after a moment.
        {"the period detail of the day under the tool tip", QStringLiteral("4"),
         [](LiveScreen& s) {
             PickFromChartMenu(s.widget, {QStringLiteral("툴팁설정"), QStringLiteral("상세조회")});
             ASSERT_EQ(s.pane->GetToolTipEx(), 2);
             const QPoint at = s.OverNewestBar();
             s.RestOn(at);
             QTest::mouseClick(s.widget, Qt::LeftButton, Qt::NoModifier, at);
         },
         QStringLiteral("CHART request code=VIC period=2/1"),
         [](LiveScreen& s) {
             const CPacketMemory* bars = s.TipBars();
             // The minute bars of the session day so far, from its opening.
             return bars && bars->GetPacketSize() > 1
                    && qint64(bars->GetValue(PDT_DATETIME, 0)) / 1000000 == qint64(s.live.At(QTime(9, 0))) / 1000000;
         }},
        // The chart shown in dollars (the box's "USD환율" in the chart's menu) asks for the rates.
        {"the currency rates of a day chart in dollars", QStringLiteral("4"),
         [](LiveScreen& s) {
             if (s.pane->GetCurrencyScaleType() != 1)
                 PickFromChartMenu(s.widget, {QStringLiteral("USD환율")});
         },
         QStringLiteral("SIDE request code=VIC kind=24"), [&](LiveScreen& s) { return storeSize(s, 9) > 1; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LiveScreen s;
        ASSERT_TRUE(s.Open(row.periodType, QStringLiteral("1")));
        // What the double said about the chart before the request is not the answer (the
        // minute chart asks as soon as its bars are in). A trade of the market between the
        // mouse's moves and its click takes the tool tip away: the user points again.
        const qsizetype before = row.ask ? s.live.Said().size() : s.live.Said().indexOf(QStringLiteral("period=2/1"));
        const auto answered = [&] { return s.live.Said().mid(before).contains(row.said); };
        bool asked = false;
        for (int attempt = 0; attempt < 4 && !asked; ++attempt) {
            if (row.ask)
                row.ask(s);
            asked = WaitUntil(answered, 4000);
        }
        EXPECT_TRUE(asked) << s.live.Said().mid(before).toStdString();
        EXPECT_TRUE(WaitUntil([&] { return row.taken(s); }, 10000)) << "the frame did not take the answer";
    }
}

// "USD환율" is offered on day charts only, ticked while the chart is shown in dollars; picked
// again, it shows the chart in its own currency and asks for its bars again.
TEST(LiveChart, TheDollarItemOfTheChartMenuTogglesTheCurrencyOfADayChart)
{
    struct Row {
        const char* what;
        QString periodType;
        bool offered;
    };
    const Row rows[] = {{"a day chart", QStringLiteral("4"), true}, {"a minute chart", QStringLiteral("2"), false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        LiveScreen s;
        ASSERT_TRUE(s.Open(row.periodType, QStringLiteral("1")));
        const QStringList offered = PickFromChartMenu(s.widget, {QStringLiteral("USD환율")});
        EXPECT_EQ(offered.contains(QStringLiteral("USD환율")), row.offered) << offered.join(u',').toStdString();
        if (!row.offered) {
            EXPECT_EQ(s.pane->GetCurrencyScaleType(), 0);
            continue;
        }
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetCurrencyScaleType() == 1; }));
        const CPacketMemory* rates = s.pane->GetPacket(ENPacketMemoryType(9));
        ASSERT_TRUE(WaitUntil([&] { return rates && rates->GetPacketSize() > 1; }, 10000)) << "no rates came";
        // The menu shows the tick the next time it opens.
        bool ticked = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            for (const QAction* action : popup->actions())
                if (action->text() == QStringLiteral("USD환율"))
                    ticked = action->isChecked();
            look.stop();
            popup->close();
        });
        look.start(50);
        const QPoint inside(s.widget->width() / 3, s.widget->height() / 3);
        QTest::mousePress(s.widget, Qt::RightButton, Qt::NoModifier, inside);
        QTest::mouseRelease(s.widget, Qt::RightButton, Qt::NoModifier, inside);
        look.stop();
        EXPECT_TRUE(ticked);
        const qsizetype before = s.live.Said().size();
        PickFromChartMenu(s.widget, {QStringLiteral("USD환율")});
        ASSERT_TRUE(WaitUntil([&] { return s.pane->GetCurrencyScaleType() == 0; }));
        EXPECT_TRUE(WaitUntil([&] { return s.live.Said().mid(before).contains(QStringLiteral("CHART request code=VIC period=4/1")); },
                              10000))
            << s.live.Said().mid(before).toStdString();
    }
}

TEST(LiveChart, TheComparedItemsDaySummaryGivesItsObjectThePreviousClose)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    ASSERT_TRUE(s.Compare()) << s.live.Said().toStdString();
    // The double's answer for the compared item carries its day summary; the comparison's
    // base is that item's own previous close, not the main item's.
    int block = -1, object = -1;
    ASSERT_NE(s.pane->FindChartObj(QStringLiteral("VNM"), block, object), -1);
    const CObjectIndex* compared = s.pane->GetObjectIndex(block, object);
    ASSERT_NE(compared, nullptr);
    EXPECT_NE(compared->GetObjCompPrevClose(), DBL_MAX);
    EXPECT_GT(compared->GetObjCompPrevClose(), 0.0);
    EXPECT_NE(compared->GetObjCompPrevClose(), s.pane->GetPrevClose());
}

TEST(LiveChart, TheComparedItemsTradesAreLetGoWithTheFramesItems)
{
    LiveScreen s;
    ASSERT_TRUE(s.Open());
    ASSERT_TRUE(s.Compare()) << s.live.Said().toStdString();
    const double compared = s.ComparedClose();
    ASSERT_TRUE(s.Trade(QStringLiteral("VNM")));
    ASSERT_TRUE(WaitUntil([&] { return s.ComparedClose() != compared; }, 10000));
    // The screen shows another item: the frame lets its items go, VNM's trades with them.
    const qsizetype before = s.live.Said().size();
    s.live.box->setCode(QStringLiteral("E1VFVN30"));
    static const QRegularExpression released(QStringLiteral(R"(RELEASE \S+ type=17 keys=\S*VNM)"));
    EXPECT_TRUE(WaitUntil([&] { return released.match(s.live.Said().mid(before)).hasMatch(); }, 10000))
        << s.live.Said().mid(before).toStdString();
}

} // namespace
