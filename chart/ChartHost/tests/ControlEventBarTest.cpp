// The chart control's event observation: its event bar as a window in the bar's area, the
// panes' notices (listed, a timed message, an alarm row), the scope switch, the rebuild
// and rule records naming a frame the control does not have.

#include "ControlFixture.h"

#include "ChartEventBar.h"
#include "ChartManager.h"
#include "ChartTitleBar.h"
#include "EventAlarmDlg.h"

#include "ChartDialogs/MessageDlg.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/EventHistoryInfo.h"
#include "ChartPaint/BasicBlock.h"
#include "ChartWidgets/OddColorListCtrl.h"

#include "platform/Sound.h"
#include "platform/Window.h"

#include "TestMain/QtTry.h"

#include <QPushButton>
#include <QTest>

#include <string>

namespace {

class ControlEventBar : public ChartControlTest {
protected:
    void SetUp() override
    {
        host.resize(800, 600);
        host.show();
        chart = MakeChart();
        chart->setGeometry(0, 0, 800, 600);
        // Without a tool bar the frames fill the control.
        chart->SetToolBarStatus(-1);
        chart->SetTaskBarStatus(-1);
        chart->InitChartCtrl(0);
    }
    LRESULT Obs(WPARAM code, const std::u16string& text)
    {
        return SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, code, LPARAM(text.c_str()));
    }
    void ShowBar() { SendMessage(chart->GetSafeHwnd(), WM_CHART_BAR_RESIZE, 4, 1); }

    CChartCtrl* chart = nullptr;
};

TEST_F(ControlEventBar, WithoutTheBarEveryCodeAnswersMinusOne)
{
    for (WPARAM code : {3, 4, 5, 7, 8, 9, 42})
        EXPECT_EQ(Obs(code, u"09:00@x"), -1) << code;
    EXPECT_EQ(chart->GetEventBar(), nullptr);
    EXPECT_EQ(chart->GetEventAlarmDlg(), nullptr);
}

TEST_F(ControlEventBar, TheBarIsAWindowAlongTheBottom)
{
    ShowBar();
    CChartEventBar* bar = chart->GetEventBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->parentWidget(), chart);
    // The 120-pixel area, the bar 3 pixels below its top edge.
    EXPECT_EQ(bar->geometry(), QRect(0, 600 - 117, 800, 117));
    EXPECT_EQ(chart->GetOnlyChartRect().bottom, 600 - 120);

    EXPECT_EQ(Obs(5, u"09:30@가격 돌파@1"), 0);
    EXPECT_EQ(bar->GetList()->GetItemCount(), 1);
    EXPECT_EQ(bar->GetList()->GetItemText(0, 1), QStringLiteral("가격 돌파"));
    EXPECT_EQ(Obs(7, u""), 0);
    SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, 7, 1);
    EXPECT_EQ(chart->GetEventTotChart(), 1);

    // The bar's close asks the control to hide it.
    QTest::mouseClick(bar->GetButton(event_bar::IDC_CLOSE), Qt::LeftButton);
    QTRY_VERIFY(!bar->isVisible());
    EXPECT_EQ(chart->IsShowEventBar(), 0);
    EXPECT_EQ(chart->GetOnlyChartRect().bottom, 600);
}

TEST_F(ControlEventBar, TheEventToolAndTheMenuRowMakeShowAndHideTheBar)
{
    // Hidden asked without a bar makes none.
    chart->ResizeEventBar(0);
    EXPECT_EQ(chart->GetEventBar(), nullptr);

    // The tool makes the bar and lays it out at once.
    chart->ChangeFUNCToolType(133, 1, 0);
    CChartEventBar* bar = chart->GetEventBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(chart->GetOnlyChartRect().bottom, 600 - 120);

    // The settings menu's row toggles it; the bar is kept while hidden.
    EXPECT_TRUE(chart->OnCmdMsg(32829, 0));
    EXPECT_EQ(chart->IsShowEventBar(), 0);
    EXPECT_EQ(chart->GetEventBar(), bar);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(chart->GetOnlyChartRect().bottom, 600);
    EXPECT_TRUE(chart->OnCmdMsg(32829, 0));
    EXPECT_EQ(chart->IsShowEventBar(), 1);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(chart->GetOnlyChartRect().bottom, 600 - 120);
}

TEST_F(ControlEventBar, MessagesAndAlarmsOfFiredRules)
{
    ShowBar();
    CSoundRecorder sounds;
    // Code 8: cut before the last "@", the other "@" a blank, 1500 ms and the beep.
    EXPECT_EQ(Obs(8, u"10:00@종가 돌파@3"), 0);
    ASSERT_NE(chart->GetMessageDlg(), nullptr);
    EXPECT_TRUE(chart->GetMessageDlg()->isVisible());
    EXPECT_EQ(chart->GetMessageDlg()->GetMessage(), QStringLiteral("10:00 종가 돌파"));
    EXPECT_EQ(chart->GetMessageDlg()->GetDisplayTime(), 1500);
    EXPECT_EQ(sounds.BeepCount(), 1);
    // A second message replaces the first at once.
    chart->DisplayUserMessage(QStringLiteral("둘째"), 3000);
    EXPECT_EQ(chart->GetMessageDlg()->GetMessage(), QStringLiteral("둘째"));

    // Code 9: a row in the alarm list, which shows.
    EXPECT_EQ(Obs(9, u"10:01@거래량 급증@2"), 0);
    CEventAlaramDlg* alarm = chart->GetEventAlarmDlg();
    ASSERT_NE(alarm, nullptr);
    EXPECT_TRUE(alarm->isVisible());
    EXPECT_EQ(alarm->GetList()->GetItemText(0, 0), QStringLiteral("10:01"));
    // A rebuild hides the list and refills the bar's frame titles.
    EXPECT_EQ(Obs(3, u""), 1);
    EXPECT_FALSE(alarm->isVisible());
    EXPECT_EQ(chart->GetEventBar()->m_arFrameName.size(), chart->GetChartFrameSize());
}

TEST_F(ControlEventBar, RulesForAMissingFrameAreIgnoredWithALogLine)
{
    ShowBar();
    tagEventHistoryCate set;
    set.nEventOrder = 1;
    tagEventHistoryInfo rule;
    rule.nEventKind = 26;
    for (int index : {-1, 5}) {
        rule.nChartIndex = index;
        set.arEventHistory.append(rule);
    }
    FakeChartFrame* first = Frame(chart->GetChartID(0));
    ASSERT_NE(first, nullptr);
    first->observe = 1;
    first->window.calls.clear();
    WarningCapture warnings;
    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, 4, LPARAM(&set)), 0);
    ASSERT_EQ(warnings.texts.size(), 2);
    EXPECT_TRUE(warnings.texts[1].contains(QStringLiteral("frame 5"))) << warnings.texts[1].toStdString();
    // Every frame's watch ends and its rules go before the new ones are handed out.
    EXPECT_EQ(first->observe, 0);
    EXPECT_EQ(first->window.calls, QStringList{QStringLiteral("history")});
}

TEST_F(ControlEventBar, AHiddenControlShowsNoTimedMessage)
{
    chart->hide();
    chart->DisplayUserMessage(QStringLiteral("안 보임"), 1500);
    EXPECT_TRUE(chart->GetMessageDlg() == nullptr || !chart->GetMessageDlg()->isVisible());
    chart->show();
    chart->DisplayUserMessage(QStringLiteral("보임"), 1500);
    ASSERT_NE(chart->GetMessageDlg(), nullptr);
    EXPECT_TRUE(chart->GetMessageDlg()->isVisible());
    // An empty text takes it down.
    chart->DisplayUserMessage(QString(), 1500);
    EXPECT_FALSE(chart->GetMessageDlg()->isVisible());
}

} // namespace

namespace {

// A control with its real frames and chart windows.
class ControlEventBarFrames : public ::testing::Test {
protected:
    ControlEventBarFrames()
    {
        host.resize(800, 600);
        host.show();
        chart = static_cast<CChartCtrl*>(MakeChartCtrl(&host));
        chart->setGeometry(0, 0, 800, 600);
        chart->InitChartCtrl(0);
    }
    ~ControlEventBarFrames() override { DeleteChartCtrl(chart); }
    QWidget* ChartWindowOf(long frameId) const
    {
        ChartFrame* frame = chart->GetChartManger(frameId);
        return frame ? dynamic_cast<QWidget*>(frame->GetChartWnd()) : nullptr;
    }
    HostWindow host;
    CChartCtrl* chart = nullptr;
};

TEST_F(ControlEventBarFrames, TheRuleDialogsChartWindowFollowsTheFocusedFrame)
{
    chart->AddChartFrame(0);
    SendMessage(chart->GetSafeHwnd(), WM_CHART_BAR_RESIZE, 4, 1);
    CChartEventBar* bar = chart->GetEventBar();
    ASSERT_NE(bar, nullptr);
    chart->SetCurrentChartIndex(0);
    ASSERT_NE(ChartWindowOf(100), nullptr);
    EXPECT_EQ(bar->m_pChartWnd, ChartWindowOf(100));
    chart->SetCurrentChartIndex(1);
    ASSERT_NE(ChartWindowOf(101), nullptr);
    EXPECT_EQ(bar->m_pChartWnd, ChartWindowOf(101));
}

// Rules applied for the second frame reach its chart window's pane with the frame's title
// and the dialog's order; the event bar's rebuild collects them back under that frame's index.
TEST_F(ControlEventBarFrames, AppliedRulesReachTheFramesPaneAndComeBackInTheRebuild)
{
    chart->AddChartFrame(0);
    SendMessage(chart->GetSafeHwnd(), WM_CHART_BAR_RESIZE, 4, 1);
    ASSERT_NE(chart->GetEventBar(), nullptr);
    ChartFrame* second = chart->GetChartManger(101);
    ASSERT_TRUE(second && second->GetChartWnd() && second->GetChartWnd()->GetBasicBlock());
    CBasicBlock* pane = second->GetChartWnd()->GetBasicBlock();
    second->SetChartTitle(QStringLiteral("VIC 일"));
    tagEventHistoryCate set;
    set.nEventOrder = 7;
    for (int kind : {52, 53}) {
        tagEventHistoryInfo rule;
        rule.nChartIndex = 1;
        rule.nEventKind = kind;
        set.arEventHistory.append(rule);
    }
    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, 4, LPARAM(&set)), 0);
    EXPECT_EQ(pane->GetEventHistorySize(), 2);
    EXPECT_EQ(pane->GetEventHistoryOrder(), 7);
    EXPECT_EQ(pane->GetChartFrameName(), second->GetChartTitle());
    // The watched frame's title bar offers its stop button; the other frame's does not.
    auto* watched = dynamic_cast<CChartManager*>(second);
    auto* other = dynamic_cast<CChartManager*>(chart->GetChartManger(100));
    ASSERT_TRUE(watched && watched->GetTitleBar() && other && other->GetTitleBar());
    EXPECT_FALSE(watched->GetTitleBar()->StopButton()->isHidden());
    EXPECT_TRUE(other->GetTitleBar()->StopButton()->isHidden());
    // Applied again, the rules replace the frame's earlier ones.
    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, 4, LPARAM(&set)), 0);
    EXPECT_EQ(pane->GetEventHistorySize(), 2);

    EXPECT_EQ(SendMessage(chart->GetSafeHwnd(), WM_CHART_OBS_EVENT, 3, 0), 1);
    const tagEventHistoryCate& collected = chart->GetEventBar()->m_EventCate;
    ASSERT_EQ(collected.arEventHistory.size(), 2);
    EXPECT_EQ(collected.arEventHistory[0].nEventKind, 52);
    EXPECT_EQ(collected.arEventHistory[1].nEventKind, 53);
    for (const tagEventHistoryInfo& rule : collected.arEventHistory)
        EXPECT_EQ(rule.nChartIndex, 1);
}

} // namespace
