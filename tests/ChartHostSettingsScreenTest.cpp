// The chart box's host-wide settings end to end, against the double: the FX order chart
// (1405) in order mode offers buy and sell orders in its right-click menu, and the chart
// frames' screen (0504) edits the period choices in the chart's data-period dialog and hides
// and shows again its frames' data grids from its buttons. A closed chart screen keeps its
// request sizes in its folder.
#include "ChartDialogsSupport.h"
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"
#include "ScreenTestSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartHost/CommPropertyFile.h"
#include "ChartHost/CycleSetDlg.h"
#include "ChartPaint/BasicBlock.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/DataGridDlg.h"
#include "ChartDialogs/PropertyBASE.h"

#include "ChartKernel/ChartPaths.h"
#include "platform/Paths.h"

#include <QFile>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The chart windows of the box's frames (each frame's child of id 32772), in frame order.
QList<QWidget*> FrameWindows(IChartCtrl& chart, QWidget* box)
{
    QList<QWidget*> windows;
    for (int i = 0; i < chart.GetChartFrameSize(); ++i)
        for (QWidget* child : box->findChildren<QWidget*>())
            if (GetDlgCtrlID(child) == 32772 && child->parentWidget()
                && GetDlgCtrlID(child->parentWidget()) == chart.GetChartID(i))
                windows.append(child);
    return windows;
}

// Whether the chart window shows its data grid (the grid dialog is the window's child).
bool GridShown(QWidget* window)
{
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (dynamic_cast<CDataGridDlg*>(child) && child->isVisible())
            return true;
    return false;
}

// Waits until every frame shows its bars and the screen takes input again (it takes none
// while it waits for the frames' answers).
bool AllFramesLoaded(IChartCtrl& chart, QWidget* window)
{
    return WaitUntil(
        [&] {
            for (int i = 0; i < chart.GetChartFrameSize(); ++i)
                if (chart.GetPacketTotSize(chart.GetChartID(i)) <= 0)
                    return false;
            return window->isEnabled() && window->window()->isEnabled();
        },
        15000);
}

} // namespace

// Order mode on (the screen's OrderStatus="1"): the menu offers "매수주문" and "매도주문";
// a script's switch to 0 takes them away at the next right click.
TEST(ChartHostSettings, TheFxOrderChartInOrderModeOffersBuyAndSellOrders)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("1405"), QStringLiteral("FX Order Chart"));
    if (HasFatalFailure())
        return;
    const QPoint at(s.widget->width() / 3, s.widget->height() / 3);
    QStringList entries;
    RightClickAndChoose(s.widget, at, QString(), entries);
    ASSERT_TRUE(WaitUntil([&] { return !entries.isEmpty(); }, 5000));
    EXPECT_TRUE(entries.contains(QStringLiteral("매수주문"))) << entries.join(u' ').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("매도주문")));

    ASSERT_TRUE(WaitUntil([] { return !QApplication::activePopupWidget(); }, 5000));
    ASSERT_EQ(static_cast<CShChart*>(s.control)->setOrderStatus(QStringLiteral("0")), 1);
    entries.clear();
    RightClickAndChoose(s.widget, at, QString(), entries);
    ASSERT_TRUE(WaitUntil([&] { return !entries.isEmpty(); }, 5000));
    EXPECT_FALSE(entries.contains(QStringLiteral("매수주문"))) << entries.join(u' ').toStdString();
    EXPECT_FALSE(entries.contains(QStringLiteral("매도주문")));
}

// "자료주기": the user changes the first minute choice and takes the dialog's OK; the label
// shows the choices the chart now holds. Cancel leaves them as they were.
TEST(ChartHostSettings, ThePeriodChoicesComeBackFromTheDialogOnlyOnOk)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0504"))->GetActiveForm();
    ASSERT_TRUE(form);
    struct Case {
        const char* first;
        const char* button;
        const char* shown;
    };
    const Case cases[] = {
        {"2", "확인", "2,3,5,10,15,30,60,120"},
        {"7", "취소", "2,3,5,10,15,30,60,120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        QString title;
        std::function<void(int)> answer = [&](int triesLeft) {
            QTimer::singleShot(20, [&, triesLeft] {
                auto* dialog = dynamic_cast<CCycleSetDlgEX*>(QApplication::activeModalWidget());
                if (!dialog) {
                    if (triesLeft > 0)
                        answer(triesLeft - 1);
                    return;
                }
                title = dialog->windowTitle();
                dialog->Edit(CCycleSetDlgEX::kMinuteIds[0])->setText(QString::fromLatin1(c.first));
                for (QPushButton* push : dialog->findChildren<QPushButton*>())
                    if (push->text() == QString::fromUtf8(c.button))
                        push->click();
                if (dialog->isVisible())
                    dialog->reject();
            });
        };
        answer(250);
        ClickFormButton(form, "periodChoices");
        EXPECT_EQ(title, QStringLiteral("차트 자료주기 설정"));
        EXPECT_EQ(TextOf(form->FindControl(QStringLiteral("minuteChoices"))), QString::fromLatin1(c.shown));
    }
}

// Two of the four frames show their data grids (each from its own menu); "Hide grids" hides
// both, "Show grids" shows exactly those two again.
TEST(ChartHostSettings, HiddenDataGridsComeBackWhereTheyWereShown)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0504"))->GetActiveForm();
    ASSERT_TRUE(form);
    const QList<QWidget*> windows = FrameWindows(*s.chart, s.control->GetCtrlWindow());
    ASSERT_EQ(windows.size(), 4);
    ASSERT_TRUE(AllFramesLoaded(*s.chart, windows[0]));
    for (int i : {0, 2}) {
        QStringList entries;
        RightClickAndChoose(windows[i], QPoint(windows[i]->width() / 3, windows[i]->height() / 3),
                            QStringLiteral("데이터그리드"), entries);
        ASSERT_TRUE(WaitUntil([&] { return GridShown(windows[i]); }, 5000)) << i << ": " << entries.join(u' ').toStdString();
    }
    const auto shown = [&] {
        QList<bool> flags;
        for (QWidget* window : windows)
            flags << GridShown(window);
        return flags;
    };
    ClickFormButton(form, "hideGrids");
    EXPECT_TRUE(WaitUntil([&] { return shown() == QList<bool>{false, false, false, false}; }, 5000)) << shown().count(true);
    ClickFormButton(form, "showGrids");
    EXPECT_TRUE(WaitUntil([&] { return shown() == QList<bool>{true, false, true, false}; }, 5000)) << shown().count(true);
}

// The chart screen names its order account as the login's account list in the chart does.
TEST(ChartHostSettings, TheChartScreenNamesItsAccountFromTheChartsAccountList)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0501"))->GetActiveForm();
    ASSERT_TRUE(form);
    EXPECT_TRUE(WaitUntil([&] {
        return TextOf(form->FindControl(QStringLiteral("accountLabel"))) == u"000198765401 Ladder Trader";
    }, 5000)) << TextOf(form->FindControl(QStringLiteral("accountLabel"))).toStdString();
    EXPECT_EQ(s.chart->GetAccountInfoList(QStringLiteral("0001-98765401")), QStringLiteral("000198765401 Ladder Trader"));
}

// "MACD" adds the indicator once: the status line names the pane it went to and the pane's
// object count; a second click finds it there and adds nothing.
TEST(ChartHostSettings, TheMacdButtonFindsTheIndicatorBeforeAddingItAgain)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0501"))->GetActiveForm();
    ASSERT_TRUE(form);
    const auto status = [&] { return TextOf(form->FindControl(QStringLiteral("status"))); };
    const int panes = s.pane->GetBlockCount();
    ClickFormButton(form, "addIndicator");
    ASSERT_TRUE(WaitUntil([&] { return status().startsWith(u"MACD in pane "); }, 5000)) << status().toStdString();
    ASSERT_EQ(s.pane->GetBlockCount(), panes + 1);
    int block = -1, object = -1;
    ASSERT_EQ(s.chart->GetObjectBlockIndex(s.chart->GetChartID(0), ENObjectKindType(2), QStringLiteral("MACD"), block, object), 1);
    EXPECT_EQ(block, panes) << "MACD sits in the new last pane";
    EXPECT_EQ(status(), QStringLiteral("MACD in pane %1 (%2 objects)").arg(block).arg(s.pane->GetBlockObjectCount(block, -1)));

    ClickFormButton(form, "addIndicator");
    EXPECT_TRUE(WaitUntil([&] { return status() == QStringLiteral("MACD is in pane %1 already").arg(block); }, 5000))
        << status().toStdString();
    EXPECT_EQ(s.pane->GetBlockCount(), panes + 1);
}

// "1분" gives the focused frame one-minute bars, asked from the double; with the chart's
// setting per period on, the day chart's look is saved to its period file first, and "일"
// brings it back.
TEST(ChartHostSettings, ThePeriodButtonsChangeTheFocusedFramesPeriodAndKeepTheOldLook)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s, QStringLiteral("0504"), QStringLiteral("Chart Frames"));
    if (HasFatalFailure())
        return;
    IFormCtrl* form = ScreenNo(*terminal.frame, QStringLiteral("0504"))->GetActiveForm();
    ASSERT_TRUE(form);
    ASSERT_TRUE(AllFramesLoaded(*s.chart, s.widget));
    auto* chart = dynamic_cast<CChartCtrl*>(s.chart);
    ASSERT_TRUE(chart);
    const int frameId = s.chart->GetCurrentChartID();
    ChartFrame* frame = chart->GetChartManger(frameId);
    ASSERT_TRUE(frame && frame->GetChartWnd());
    auto* frameWindow = dynamic_cast<QWidget*>(frame->GetChartWnd());
    ASSERT_TRUE(frameWindow);
    // The user ticks "주기별 별도 저장" in the chart's settings (its right-click "환경설정")
    // and confirms.
    bool ticked = false;
    std::function<void(int)> inside;
    inside = [&](int tries) {
        QTimer::singleShot(20, [&, tries] {
            auto* settings = dynamic_cast<CConfigMainFrameDlg*>(QApplication::activeModalWidget());
            CConfigMainDlg* main = settings ? settings->GetConfigMainDlg() : nullptr;
            auto* each = main ? qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_EACH_PERIOD)) : nullptr;
            if (!each || !each->isVisible()) {
                if (tries > 0)
                    inside(tries - 1);
                return;
            }
            if (!each->isChecked())
                QTest::mouseClick(each, Qt::LeftButton, {}, QPoint(6, each->height() / 2));
            ticked = each->isChecked();
            if (auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK)))
                QTest::mouseClick(ok, Qt::LeftButton);
        });
    };
    QStringList entries;
    RightClickAndChoose(frameWindow, QPoint(frameWindow->width() / 3, frameWindow->height() / 3),
                        QStringLiteral("환경설정"), entries, [&] { inside(250); });
    ASSERT_TRUE(WaitUntil([&] { return ticked && !QApplication::activeModalWidget(); }))
        << "no settings with \"주기별 별도 저장\"; the menu offered: " << entries.join(u' ').toStdString();
    ASSERT_EQ(chart->IsEachPeriodProperty(), 1);
    const QString dayFile = ResolvePath(chart->PeriodPropertyFile(4));
    const QString minuteFile = ResolvePath(chart->PeriodPropertyFile(2));
    QFile::remove(dayFile);
    QFile::remove(minuteFile);
    CBasicBlock* pane = frame->GetChartWnd()->GetBasicBlock();
    ASSERT_TRUE(pane);
    // The day chart's own look: a higher date axis than the default.
    const int defaultAxis = CProperty_BASE().m_frame.m_xAxisHeight;
    pane->SetXLayerSize(defaultAxis + 9);

    ClickFormButton(form, "minuteBars");
    EXPECT_EQ(s.chart->GetChartCommInfoByID(frameId).nPeriodType, 2);
    EXPECT_TRUE(WaitUntil([&] { return DoublesChartLine(terminal.sample, QStringLiteral("2/1")).has_value(); }, 15000))
        << terminal.sample.serverLines.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(dayFile)) << dayFile.toStdString();
    // The minute chart had no look of its own yet: it takes the default.
    EXPECT_EQ(pane->GetXLayerSize(), defaultAxis);

    ClickFormButton(form, "dayBars");
    EXPECT_EQ(s.chart->GetChartCommInfoByID(frameId).nPeriodType, 4);
    EXPECT_TRUE(QFile::exists(minuteFile)) << minuteFile.toStdString();
    EXPECT_EQ(pane->GetXLayerSize(), defaultAxis + 9);
}

// Closing a chart screen keeps its frame's request sizes in the screen's folder
// ("CommProperty.cfg"), all six lines, the unit counts those the frame shows.
TEST(ChartHostSettings, AClosedChartScreenKeepsItsRequestSizesInTheScreensFolder)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    const QString file =
        ResolvePath(GetPath_Local(s.chart->GetPathChtUser(), QStringLiteral("0501"))) + QStringLiteral("CommProperty.cfg");
    QFile::remove(file);
    const tagCommRequest shown = s.chart->GetChartCommInfoByID(s.chart->GetChartID(0));
    CloseScreen(s);
    if (HasFatalFailure())
        return;
    QFile saved(file);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << file.toStdString() << " was not written";
    const QString text = QString::fromLatin1(saved.readAll());
    tagCommRequest read;
    const CommPropertyLines lines = ReadCommPropertyText(text, read);
    EXPECT_TRUE(lines.tot && lines.totUser && lines.view && lines.viewUser && lines.prdValue && lines.today)
        << text.toStdString();
    // A second-period unit of 1 reads back as 30.
    for (int p : COMM_PROPERTY_PERIODS)
        EXPECT_EQ(read.nPrdValue[p], p == 1 && shown.nPrdValue[p] == 1 ? 30 : shown.nPrdValue[p]) << "period " << p;
}
