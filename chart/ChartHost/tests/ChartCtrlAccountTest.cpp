// The control's accounts, intraday codes, hidden functions, screen links, order credentials
// and the data-grid round trip.
#include "ChartCommandFixture.h"
#include "ControlFixture.h"
#include "SecretScan.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>

// Kind 0 has a list of its own, while kinds 1 and 2 share list 1 in the order added, so position 1
// of kind 1 is the account added under kind 2. An account of kind 3 is dropped, and a position
// outside the list reads as an empty string.
TEST(ChartCtrlAccount, AccountListsByKind)
{
    CChartCtrl control;
    for (const auto& [account, kind] : {std::pair{"111-22-333", 0}, std::pair{"4445556667", 1},
                                        std::pair{"7778889990", 2}, std::pair{"ignored", 3}})
        control.AddAccountList(QString::fromLatin1(account), kind);
    struct Case {
        int kind, position;
        const char* account;
    };
    for (const Case c : {Case{0, 0, "111-22-333"}, Case{1, 1, "7778889990"}, Case{2, 0, "4445556667"},
                         Case{3, 0, ""}, Case{0, 1, ""}, Case{1, -1, ""}}) {
        SCOPED_TRACE(c.kind * 10 + c.position);
        EXPECT_EQ(control.GetAccountList(c.kind, c.position), QString::fromLatin1(c.account));
    }
    EXPECT_EQ(control.GetAccountSize(0), 1);
    EXPECT_EQ(control.GetAccountSize(3), 2) << "every other kind reports list 1";
    QStringList copy{"keep"};
    // An unknown kind leaves the caller's list untouched, whereas a known one replaces it: the
    // size is 2 afterwards, not 3 with "keep" still in it.
    control.GetAccountList(3, copy);
    EXPECT_EQ(copy, QStringList({"keep"}));
    control.GetAccountList(2, copy);
    EXPECT_EQ(copy.size(), 2);
    // Dashes in the asked text are dropped before the search.
    EXPECT_EQ(control.GetAccountInfoList(QStringLiteral("778-889")), QStringLiteral("7778889990"));
    // The search above finds 778889 inside 7778889990, so part of a number is enough. No stored
    // account contains 000, and the answer is an empty string.
    EXPECT_EQ(control.GetAccountInfoList(QStringLiteral("000")), QString());
}

TEST(ChartCtrlAccount, IntradayCodesMatchTheBareCodeInAnyCase)
{
    CChartCtrl control;
    // Adding answers the index of the new entry, 0 and then 1.
    EXPECT_EQ(control.Add_I_F_EnableMinTickList(QStringLiteral("101S3000")), 0);
    EXPECT_EQ(control.Add_I_F_EnableMinTickList(QStringLiteral("gcz25")), 1);
    struct Case {
        const char* code;
        int match;
    };
    // The text before the first comma is compared as a whole, ignoring case. "101s3000,1013"
    // therefore matches, "GCZ2" is only the start of an entry and does not, and ",101S3000" has
    // nothing before its comma.
    for (const Case c : {Case{"101S3000", 1}, Case{"101s3000,1013", 1}, Case{"GCZ25", 1}, Case{"GCZ2", 0},
                         Case{",101S3000", 0}, Case{"", 0}}) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(control.Is_I_F_EnableMinTickCode(QString::fromLatin1(c.code)), c.match);
    }
    EXPECT_EQ(control.Get_I_F_EnableMinTickCode(2), QString());
    control.Init_I_F_EnableMinTickList();
    EXPECT_EQ(control.Get_I_F_EnableMinTickCount(), 0);
}

TEST(ChartCtrlAccount, HiddenFunctionsAndScreenLinksKeepTheirOrder)
{
    CChartCtrl control;
    // The second 105 is not added again, which leaves 105 at index 0 and 7 at index 1. An index
    // outside the list answers -1.
    for (int id : {105, 7, 105})
        control.DoHideChartFuncion(id);
    EXPECT_EQ(control.GetHideFunctionCount(), 2);
    EXPECT_EQ(control.GetHideFunctionID(1), 7);
    EXPECT_EQ(control.GetHideFunctionID(-1), -1);
    EXPECT_EQ(control.GetHideFunctionID(2), -1);
    EXPECT_EQ(control.IsHideChartFuncion(7), 1);

    IChartCtrl& host = control;
    for (int id : {32400, 32401, 32402}) {
        tagFormLinkInfo link;
        link.nKind = id - 32400;
        link.nCommandID = id;
        host.AddFormLinkInfo(link);
    }
    EXPECT_EQ(host.ChangeFormLinkInfo(32400, QStringLiteral("x")), 1);
    EXPECT_EQ(host.DelFormLinkInfo(32401), 1);
    // The link is already gone, so a repeated delete answers 0 and changes nothing.
    EXPECT_EQ(host.DelFormLinkInfo(32401), 0);
    EXPECT_EQ(control.GetFormLinkInfoCount(), 2);
    EXPECT_EQ(control.GetFormLinkInfo(32402).nKind, 2);
    // Asking for a missing link gives a blank record instead of an error. Callers can tell it by
    // the command id of -1.
    const tagFormLinkInfo none = control.GetFormLinkInfo(32401);
    EXPECT_EQ(none.nCommandID, -1);
    EXPECT_EQ(none.dValue, DBL_MAX);
    host.InitFormLinkInfo();
    EXPECT_EQ(control.GetFormLinkInfoCount(), 0);
}

class ChartCtrlCommand : public ChartControlTest {};

TEST_F(ChartCtrlCommand, DataGridsHiddenTogetherComeBackAsTheyWere)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    chart->AddChartFrame(0);
    // The mix matters: with frame 101 hidden from the start, bringing back the earlier state can
    // be told from simply showing every grid.
    Frame(100)->window.dataGridShown = 1;
    Frame(101)->window.dataGridShown = 0;
    Frame(102)->window.dataGridShown = 1;
    chart->ShowDataGridDlgs(0);
    for (int id : {100, 101, 102})
        EXPECT_EQ(Frame(id)->window.dataGridShown, 0) << id;
    chart->ShowDataGridDlgs(1);
    EXPECT_EQ(Frame(100)->window.dataGridShown, 1);
    EXPECT_EQ(Frame(101)->window.dataGridShown, 0);
    EXPECT_EQ(Frame(102)->window.dataGridShown, 1);
    chart->ShowDataGridDlgs(2);
    EXPECT_EQ(Frame(101)->window.dataGridShown, 0);
}

TEST_F(ChartCtrlCommand, TheOptimizerRunsInTheFrameOfTheId)
{
    CChartCtrl* chart = MakeChart();
    chart->InitChartCtrl(0);
    chart->AddChartFrame(0);
    IChartCtrl& host = *chart;
    host.RunOptimizeDlg(101, 0, CPoint(0, 0));
    // No frame has the id 555. The counts below show that such a call runs nowhere: it falls back
    // neither to frame 100 nor to the frame used last.
    host.RunOptimizeDlg(555, 0, CPoint(0, 0));
    EXPECT_EQ(Frame(101)->window.optimizerRuns, 1);
    EXPECT_EQ(Frame(100)->window.optimizerRuns, 0);
}

TEST_F(ChartCtrlCommand, StateRequestsAndTheToolBarToggle)
{
    CChartCtrl* chart = MakeChart();
    // A second argument of -1 asks for the command's state, and the answer is TRUE even for an id
    // that stands for no command here.
    EXPECT_TRUE(chart->OnCmdMsg(12345, -1));
    struct Case {
        int status, previous, next;
    };
    // Status 2 is the hidden tool bar. From 0 or 1 the toggle hides it, and from 2 it returns to
    // the previous place. If that is itself 2 the result is 1, so a toggle from hidden always
    // brings the bar back.
    for (const Case c : {Case{0, 1, 2}, Case{1, 0, 2}, Case{2, 0, 0}, Case{2, 2, 1}, Case{2, 1, 1}})
        EXPECT_EQ(CChartCtrl::ToolBarPlaceAfterToggle(c.status, c.previous), c.next) << c.status << c.previous;
    // A workspace item without a name loads nothing.
    EXPECT_FALSE(chart->OnCmdMsg(3300, 0));
}

class ChartCtrlOrder : public ChartCommandFixture {};

TEST_F(ChartCtrlOrder, ThePasswordStaysInThePanesMemory)
{
    const QString password = QStringLiteral("Pw9!x7Q");
    LogCapture log;

    // The control hands the credentials to the frame's main pane.
    control.m_arChartManager.append(frame.get());
    control.SetOrderAccount(100, QStringLiteral("111-22-333"));
    control.SetOrderPassword(100, password);
    // No frame has the id 999, so this password must not replace the one already given to the
    // pane.
    control.SetOrderPassword(999, QStringLiteral("other"));
    EXPECT_EQ(pane->GetOrderPassword(), password);
    EXPECT_EQ(pane->GetOrderAccount(), QStringLiteral("111-22-333"));
    // Order commands, the settings files and the initial chart are written as usual.
    wnd->SetFX_Order_Chart(1);
    control.ChangeOrderStatus(1);
    wnd->OnContextMenuPress(QPoint(60, 60), 0);
    // The order signal asks for the order line in a modal dialog: it is closed unchanged.
    std::function<void()> closeModal = [&closeModal] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            dialog->reject();
        else
            QTimer::singleShot(10, closeModal);
    };
    // Queued before the command because the modal dialog blocks inside OnCmdMsg. Until a dialog is
    // up, the function queues itself again every 10 ms. It refers to itself by reference, so
    // closeModal must stay in scope while it is still waiting.
    QTimer::singleShot(0, closeModal);
    wnd->OnCmdMsg(32829, 0);
    wnd->SaveChartProperty(QStringLiteral("Order"));
    wnd->SaveCommProperty();
    wnd->OnCmdMsg(32848, 0);
    // The frame belongs to the fixture and the control's list holds only a plain pointer. It is
    // taken out because a control deletes the frames in its list when it ends.
    control.m_arChartManager.clear();

    // The files and the captured log are searched after all the writers have run. The result must
    // not be empty, since a search with nothing to read would pass without proving anything.
    EXPECT_FALSE(ExpectSecretNowhere(password, folders.path(), log.Stop()).isEmpty()) << "the writers ran";
}
