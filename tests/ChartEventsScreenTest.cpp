// Chart events on sample screen 0501 in the running terminal: a price line watched by the
// chart's event rules, crossed by the server double's scripted trades, lists a notice in
// the control's event bar.

#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrl.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/OddColorListCtrl.h"
#include "EventAlarmDlg.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QTreeWidget>

namespace {

// The event bar's list under the control's window (control id 23062 inside the bar).
QTreeWidget* EventList(QWidget* control)
{
    for (QTreeWidget* list : control->findChildren<QTreeWidget*>())
        if (GetDlgCtrlID(list) == 23062 && list->isVisible())
            return list;
    return nullptr;
}

TEST(ChartEvents, ALineAlertCrossedByTheDoublesTicksAddsAnEventBarRow)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    auto* box = static_cast<CShChart*>(form->FindControl(QStringLiteral("chart")));
    ASSERT_TRUE(box && box->GetChart());
    IChartCtrl* chart = box->GetChart();
    const int frame = chart->GetChartID(0);
    SampleServer& sample = terminal.sample;
    ASSERT_TRUE(WaitUntil([&] {
        const std::optional<ChartLine> sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frame) == sent->rows && box->RealCode() == QStringLiteral("VIC");
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    const HWND control = chart->GetChartHandle();
    ASSERT_TRUE(control);
    SendMessage(control, WM_CHART_BAR_RESIZE, 4, 1);
    QWidget* controlWidget = qobject_cast<QWidget*>(WindowOwner(control));
    ASSERT_TRUE(controlWidget);
    QTreeWidget* list = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (list = EventList(controlWidget)) != nullptr; }, 5000)) << "no event bar";
    EXPECT_EQ(list->topLevelItemCount(), 0);

    // Lines just above and just below the newest close: the next trade that moves the price
    // crosses one of them.
    const double close = chart->GetUserPrcValue(frame, PDT_CLOSE, 0, 1);
    tagEventHistoryCate rules;
    rules.nEventOrder = 0;
    for (const auto& [kind, value] : {std::pair{52, close + 0.5}, std::pair{53, close - 0.5}}) {
        tagEventHistoryInfo rule;
        rule.nChartIndex = 0;
        rule.nEventKind = kind;
        rule.dCommonValue1 = value;
        rules.arEventHistory.append(rule);
    }
    EXPECT_EQ(SendMessage(control, WM_CHART_OBS_EVENT, 4, LPARAM(&rules)), 0);

    // Scripted trades from the next full minute on, a second apart.
    const QTime start = QTime::currentTime().addSecs(60);
    sample.server->process().write(QStringLiteral("clock VIC %1 20\n")
                                           .arg(QTime(start.hour(), start.minute()).toString(QStringLiteral("HHmmss")))
                                           .toLatin1());
    EXPECT_TRUE(WaitUntil([&] { return list->topLevelItemCount() > 0; }, 30000))
        << "no notice; close " << close << " now " << chart->GetUserPrcValue(frame, PDT_CLOSE, 0, 1) << "\n"
        << sample.serverLines.join(QLatin1Char('\n')).toStdString();
    if (list->topLevelItemCount() > 0) {
        const QString text = list->topLevelItem(0)->text(1);
        EXPECT_TRUE(text.contains(QStringLiteral("돌파"))) << text.toStdString();
        EXPECT_TRUE(list->topLevelItem(0)->isSelected());
    }
    sample.server->process().write("clock VIC off\n");
}

// A command to the trading-server double, and whether it confirmed it.
bool AskTheDouble(SampleTerminal& terminal, const QString& line, const QString& confirmation)
{
    terminal.sample.server->process().write((line + u'\n').toLatin1());
    return WaitUntil([&] {
        terminal.sample.TakeServerLines();
        return terminal.sample.serverLines.join(u'\n').contains(confirmation);
    }, 5000);
}

// With the watch's results set to the alarm list, a line crossed by the double's trade pops
// up "차트 이벤트 결과 목록" centred on the chart control, the alarm as its top row; "지움"
// empties it and "종료" puts it away.
TEST(ChartEvents, ALineCrossedWithAlarmResultsPopsUpTheAlarmListOverTheChart)
{
    SampleTerminal terminal;
    ChartScreen s;
    OpenChartScreen(terminal, s);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(AskTheDouble(terminal, QStringLiteral("market still"), QStringLiteral("OK market still")));
    const CPacketMemory* bars = s.pane->GetPacket(0);
    ASSERT_TRUE(bars);
    ASSERT_TRUE(WaitUntil([&] {
        const double before = bars->GetLastValue(PDT_CLOSE);
        QTest::qWait(300);
        return bars->GetLastValue(PDT_CLOSE) == before;
    }, 5000));
    const double last = bars->GetLastValue(PDT_CLOSE);
    auto* control = static_cast<CChartCtrl*>(s.chart);
    const HWND hwnd = s.chart->GetChartHandle();
    SendMessage(hwnd, WM_CHART_BAR_RESIZE, 4, 1);
    ASSERT_TRUE(WaitUntil([&] { return control->GetEventBar() != nullptr; }, 5000)) << "no event bar";

    tagEventHistoryCate rules;
    rules.nEventOrder = 2;
    tagEventHistoryInfo rule;
    rule.nChartIndex = 0;
    rule.nEventKind = 52;
    rule.dCommonValue1 = last + 50;
    rule.nOrderCheck = 1; // counted by the set's results
    rules.arEventHistory.append(rule);
    EXPECT_EQ(SendMessage(hwnd, WM_CHART_OBS_EVENT, 4, LPARAM(&rules)), 0);
    s.pane->DrawBasicBlock(ENDataParsingType(0));
    const double above = last + 100;
    ASSERT_TRUE(AskTheDouble(terminal, QStringLiteral("trade VIC %1").arg(above, 0, 'f', 0), QStringLiteral("OK trade VIC")));
    ASSERT_TRUE(WaitUntil([&] { return bars->GetLastValue(PDT_CLOSE) == above; }, 10000)) << "the trade did not come";

    CEventAlaramDlg* alarms = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (alarms = control->GetEventAlarmDlg()) && alarms->isVisible(); }, 5000))
        << "no alarm list";
    EXPECT_EQ(alarms->windowTitle(), QStringLiteral("차트 이벤트 결과 목록"));
    COddColorListCtrl* list = alarms->GetList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->GetItemCount(), 1);
    EXPECT_FALSE(list->GetItemText(0, 0).isEmpty()) << "no time";
    EXPECT_TRUE(list->GetItemText(0, 1).contains(QStringLiteral("돌파"))) << list->GetItemText(0, 1).toStdString();
    EXPECT_FALSE(list->GetItemText(0, 1).contains(u'@'));
    // Centred on the chart control.
    QWidget* controlWidget = qobject_cast<QWidget*>(WindowOwner(hwnd));
    ASSERT_TRUE(controlWidget);
    const QPoint controlCentre = controlWidget->mapToGlobal(controlWidget->rect().center());
    EXPECT_LE((alarms->frameGeometry().center() - controlCentre).manhattanLength(), 4);

    QTest::mouseClick(alarms->GetButton(event_alarm::IDC_CLEAR), Qt::LeftButton);
    EXPECT_EQ(list->GetItemCount(), 0);
    QTest::mouseClick(alarms->GetButton(event_alarm::IDC_CLOSE), Qt::LeftButton);
    EXPECT_TRUE(WaitUntil([&] { return !alarms->isVisible(); })) << "the list stays up";
}

} // namespace
