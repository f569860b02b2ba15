#include "ControlFixture.h"

#include "ChartToolBar.h"
#include "ChartToolLists.h"
#include "UserToolWizardDlg.h"

#include "ChartHost/ToolBarBase.h"

#include "ChartKernel/ChartMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

// A chart control of 800 x 600 pixels with one recorded frame (id 100).
class ControlToolBar : public ChartControlTest {
protected:
    CChartCtrl* Make(int toolBar, const QString& userPath = QString())
    {
        CChartCtrl* chart = MakeChart();
        if (!userPath.isEmpty())
            chart->SetPathChtUser(userPath);
        static_cast<QWidget*>(chart)->resize(800, 600);
        chart->SetToolBarStatus(toolBar);
        // The tool bar's own places: no task bar beside it.
        chart->SetTaskBarStatus(-1);
        chart->InitChartCtrl(0);
        host.show();
        SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
        return chart;
    }
    // A second frame (101) laid out, the frame at the index focused and the bar following
    // it: the bar's drawing strip.
    CToolBarBase* TwoFramesFocusing(CChartCtrl* chart, int index)
    {
        chart->AddChartFrame(0);
        SendMessage(chart->GetChartHandle(), WM_SIZE, 0, 0);
        chart->SetCurrentChartIndex(index);
        chart->ResetToolBarStatus(-1);
        return chart->GetToolBar()->GetStrip(1);
    }
};

} // namespace

TEST_F(ControlToolBar, StatesMakeMoveAndHideTheBar)
{
    CChartCtrl* chart = Make(1);
    CChartToolBar* bar = chart->GetToolBar();
    ASSERT_NE(bar, nullptr);
    // On the right, 27 pixels wide; the frame keeps the rest.
    EXPECT_EQ(bar->geometry(), QRect(772, 0, 27, 599));
    EXPECT_EQ(Frame(100)->GetFrameRect().right, 772);
    EXPECT_EQ(bar->GetStripKind(), 1);

    // Hidden and back at its last place; the same state again changes nothing.
    chart->ResizeToolBar(2);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_EQ(chart->GetToolBarStatus(), 2);
    EXPECT_EQ(chart->GetToolBarPrevStatus(), 1);
    EXPECT_EQ(Frame(100)->GetFrameRect().right, 800);
    chart->ResizeToolBar(chart->GetToolBarPrevStatus());
    EXPECT_TRUE(bar->isVisible());
    chart->ResizeToolBar(0);
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 28, 599));
    EXPECT_EQ(Frame(100)->GetFrameRect().left, 29);
    const int sizes = int(Frame(100)->sizes.size());
    chart->ResizeToolBar(0);
    EXPECT_EQ(int(Frame(100)->sizes.size()), sizes);
    // The bar's swap goes through the control's bar message.
    bar->OnPositionSwap();
    EXPECT_EQ(chart->GetToolBarStatus(), 1);
    EXPECT_EQ(chart->GetTaskBarSize(), 0);
    EXPECT_EQ(chart->GetToolBar(), bar);
}

TEST_F(ControlToolBar, NoBarForStatesMinusOneAndTwoTheTaskBarStateIsKept)
{
    CChartCtrl* chart = Make(-1);
    EXPECT_EQ(chart->GetToolBar(), nullptr);
    chart->CreateDlgBars(0, 2, 2);
    EXPECT_EQ(chart->GetToolBar(), nullptr);
    EXPECT_EQ(chart->GetTaskBarPrevStatus(), 2);
    chart->ResizeTaskBar(0);
    EXPECT_EQ(chart->GetTaskBarStatus(), 0);
    EXPECT_EQ(chart->GetTaskBarPrevStatus(), 0);
    // A later state that shows it makes the bar.
    chart->ResizeToolBar(1);
    ASSERT_NE(chart->GetToolBar(), nullptr);
    EXPECT_TRUE(chart->GetToolBar()->isVisible());
}

TEST_F(ControlToolBar, TheStripDrawsOnTheFramesAndFollowsToolChanges)
{
    CChartCtrl* chart = Make(1);
    CToolBarBase* strip = chart->GetToolBar()->GetStrip(1);
    ASSERT_NE(strip, nullptr);
    QPushButton* straight = strip->GetButton(1104);
    ASSERT_NE(straight, nullptr);
    Frame(100)->window.toolCalls.clear();
    QTest::mouseClick(straight, Qt::LeftButton);
    EXPECT_EQ(Frame(100)->window.toolCalls, QStringList{QStringLiteral("tool 4 1")});
    EXPECT_TRUE(straight->isChecked());
    // The frames let go of the tool (a finished drawing): the button is released.
    chart->ChangeANALToolType(ANAL_TOOL_NONE, 0, 0);
    EXPECT_FALSE(straight->isChecked());
    EXPECT_EQ(strip->GetSelectedTool(), -1);
    // Another tool chosen elsewhere shows on the bar.
    chart->ChangeANALToolType(ENANALToolType(5), 1, 0);
    EXPECT_TRUE(strip->GetButton(1105)->isChecked());
}

TEST_F(ControlToolBar, ResetWithoutAFrameIsIgnoredWithALogLine)
{
    CChartCtrl* chart = Make(1);
    ASSERT_NE(chart->GetToolBar(), nullptr);
    Frame(100)->noChartWnd = true;
    WarningCapture warnings;
    chart->ChangeANALToolType(ENANALToolType(4), 1, 0);
    EXPECT_TRUE(warnings.texts.join(' ').contains(QStringLiteral("tool-bar reset without a frame ignored")));
}

TEST_F(ControlToolBar, AClosedFrameLeavesTheBarNoLinkToItsWindow)
{
    CChartCtrl* chart = Make(1);
    CToolBarBase* strip = TwoFramesFocusing(chart, 1);
    ASSERT_NE(strip->m_pChartWnd, nullptr);
    Frame(101)->window.toolKind = 9;
    EXPECT_EQ(strip->m_pChartWnd->GetANALToolType(), 9);
    chart->OnImpFrameResize(14, 1);
    ASSERT_EQ(Frame(101), nullptr);
    // Either no window or the one left; never the closed one.
    Frame(100)->window.toolKind = 7;
    if (strip->m_pChartWnd)
        EXPECT_EQ(strip->m_pChartWnd->GetANALToolType(), 7);
    // A tool change afterwards reads only living windows.
    chart->ChangeANALToolType(ENANALToolType(5), 1, 0);
    if (strip->m_pChartWnd)
        EXPECT_EQ(strip->m_pChartWnd->GetANALToolType(), 5);
}

// A frame that takes the focus by its id (a frame's own new item) with the host told: the
// tool bar then reads that frame's tools, not the last focused frame's.
TEST_F(ControlToolBar, TheBarFollowsAFrameFocusedByItsId)
{
    CChartCtrl* chart = Make(1);
    CToolBarBase* strip = TwoFramesFocusing(chart, 0);
    ASSERT_NE(strip->m_pChartWnd, nullptr);
    Frame(100)->window.toolKind = 7;
    Frame(101)->window.toolKind = 9;
    ASSERT_EQ(strip->m_pChartWnd->GetANALToolType(), 7);

    chart->ChangeFrameFocusDrag(101, 1);
    ASSERT_NE(strip->m_pChartWnd, nullptr);
    EXPECT_EQ(strip->m_pChartWnd->GetANALToolType(), 9);
}

namespace {

// The settings menu's wizard commands on a chart control with its tool bar.
class ControlWizard : public ControlToolBar {
protected:
    // Runs the command; while its dialog is up, check looks at it and ends it.
    template <class Dialog> void RunCommand(CChartCtrl* chart, UINT command, const std::function<void(Dialog&)>& check)
    {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            check(*dialog);
        });
        EXPECT_TRUE(chart->OnCmdMsg(command, 0));
        EXPECT_TRUE(seen);
    }
    QTemporaryDir user;
};

} // namespace

TEST_F(ControlWizard, TheMenuCommandsOpenTheWizardsAndTheirSavesReload)
{
    CChartCtrl* chart = Make(1, user.path() + '/');
    chart->DoHideChartFuncion(120);
    CToolBarBase* userStrip = chart->GetToolBar()->GetStrip(2);
    RunCommand<CUserToolWizardDlg>(chart, 32830, [&](CUserToolWizardDlg& dialog) {
        EXPECT_EQ(dialog.Lists().hidden, QList<int>{120});
        EXPECT_EQ(dialog.m_pOwnerWnd, chart->GetToolBar());
        QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_DEFAULT), Qt::LeftButton);
        QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_OK), Qt::LeftButton);
    });
    // The tool bar's user strip took the saved list at once.
    EXPECT_EQ(userStrip->GetBtnListSize(), 13);
    EXPECT_EQ(userStrip->GetButton(1220), nullptr);

    chart->SetChartDesignMode(1);
    RunCommand<CUserScrollWizardDlg>(chart, 32819, [&](CUserScrollWizardDlg& dialog) {
        EXPECT_EQ(dialog.m_pOwnerWnd, static_cast<QWidget*>(chart));
        EXPECT_TRUE(dialog.Lists().Offered().contains(14));
        QTest::mouseClick(dialog.Button(user_tool_wizard::IDC_CLOSE), Qt::LeftButton);
    });
    // Closed without saving: the file holds only the tool list.
    EXPECT_EQ(chart_host::ReadScrollToolRow(user.path(), 0, false), chart_host::ReadScrollToolRow(QString(), 0, false));
}
