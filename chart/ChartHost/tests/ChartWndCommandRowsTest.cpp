// The chart window's command rows that open dialogs, print or toggle the control's windows:
// what each dialog is handed, what comes back on OK and Cancel, and the refused rotation.
#include "ChartCommandFixture.h"

#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ObjectPriceDlg.h"
#include "ChartDialogs/OptimizeIds.h"
#include "ChartDialogs/OptimizeMainDlg.h"
#include "ChartDialogs/OptimizeSettingPages.h"

#include "ChartPaint/BlockChain.h"
#include "ChartPaint/PaneRecords.h"

#include <QApplication>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTimer>

#include <functional>

namespace {

// Answers the next modal dialog of type Dialog: look(dialog) runs, then answer(dialog)
// closes it. Polls so that the dialog has opened when it runs.
template <class Dialog>
void AnswerNext(std::function<void(Dialog&)> look, std::function<void(Dialog&)> answer, int* seen, int triesLeft = 200)
{
    QTimer::singleShot(10, [=] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            if (triesLeft > 0)
                AnswerNext<Dialog>(look, answer, seen, triesLeft - 1);
            return;
        }
        ++*seen;
        look(*dialog);
        answer(*dialog);
    });
}

template <class Dialog> void Reject(Dialog& dialog)
{
    // Escape's path: the dialog ends with Cancel.
    static_cast<QDialog&>(dialog).reject();
}

} // namespace

class ChartWndCommandRows : public ChartCommandFixture {};

TEST_F(ChartWndCommandRows, PriceObjectRowsOpenTheSpecialChartsDialogWithThePanesSettings)
{
    pane->SetCalcPriceKind(ENPriceKindType(13));
    pane->SetCalcObjI_Info(3);
    pane->SetCalcObjD_Value(2.5);
    for (UINT id : {32806u, 32831u}) {
        SCOPED_TRACE(id);
        int seen = 0;
        int kind = -1, info = -1;
        double value = 0;
        HWND chartWindow = 0;
        AnswerNext<CObjectPriceDlg>(
            [&](CObjectPriceDlg& d) {
                kind = d.m_enPriceKind;
                info = d.m_nCalcInfo;
                value = d.m_dCalcValue;
                chartWindow = d.m_pChartWnd;
            },
            Reject<CObjectPriceDlg>, &seen);
        EXPECT_TRUE(wnd->OnCmdMsg(id, 0));
        EXPECT_EQ(seen, 1);
        EXPECT_EQ(kind, 13);
        EXPECT_EQ(info, 3);
        EXPECT_EQ(value, 2.5);
        // Apply and OK report to this chart window.
        EXPECT_EQ(chartWindow, WindowFromObject(wnd));
    }
}

TEST_F(ChartWndCommandRows, PrintOffersThePrintDialogAndCancellingPrintsNothing)
{
    int seen = 0;
    AnswerNext<QPrintDialog>([](QPrintDialog&) {}, Reject<QPrintDialog>, &seen);
    EXPECT_TRUE(wnd->OnCmdMsg(32915, 0));
    EXPECT_EQ(seen, 1);
}

TEST_F(ChartWndCommandRows, IndicatorSettingsOpenTheControlsConfigurationOverTheFrame)
{
    control.m_arChartManager = {frame.get()};
    int seen = 0;
    AnswerNext<CConfigMainFrameDlg>([](CConfigMainFrameDlg&) {}, Reject<CConfigMainFrameDlg>, &seen);
    EXPECT_TRUE(wnd->OnCmdMsg(32810, 0));
    control.m_arChartManager.clear();
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(control.GetLastConfigDialog(), ConfigDialog::MainFrame);
}

TEST_F(ChartWndCommandRows, TemplateRowTogglesTheControlsTemplateWindow)
{
    ASSERT_FALSE(control.IsShowChartTempl());
    wnd->OnCmdMsg(32912, 0);
    EXPECT_TRUE(control.IsShowChartTempl());
    wnd->OnCmdMsg(32912, 0);
    EXPECT_FALSE(control.IsShowChartTempl());
}

TEST_F(ChartWndCommandRows, RotationRefusedDuringARegionSplitEndsTheRoutingUnhandled)
{
    ASSERT_EQ(wnd->ReposCompareLists(1, 0), 1);
    EXPECT_FALSE(wnd->OnCmdMsg(32824, 0));
    EXPECT_EQ(wnd->IsCompareAutoRotate(), 0);
    wnd->ReposCompareLists(0, 0);
    EXPECT_TRUE(wnd->OnCmdMsg(32824, 0));
    EXPECT_EQ(wnd->IsCompareAutoRotate(), 1);
    EXPECT_TRUE(wnd->OnCmdMsg(32824, 0));
    EXPECT_EQ(wnd->IsCompareAutoRotate(), 0);
}

// A strategy object's own settings: the optimizer in its variable-setting use gets the
// object's records; Cancel leaves them, OK hands the edited ones back.
TEST_F(ChartWndCommandRows, StrategyOptimizerHandsTheRecordsInAndBackOnlyOnOk)
{
    tagPacketCoreData bar;
    bar.dDateTime = 20250102;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100;
    wnd->AddPacket(ENPacketMemoryType(0), bar);

    tagOptimizeTradeInfo trade;
    trade.setup.InvestFund1 = 424242;
    trade.payoff.MaxStoploss = 1;
    int seen = 0;
    int variableUse = 0;
    QString strategy;
    double fund = 0;
    int priceFormat = -1, offset = -1;
    // The chart writes two decimals and leads its prices by three bars.
    pane->SetPacketFloatingPoint(2);
    pane->SetWeightSize(3);
    AnswerNext<COptimizeMainDlg>(
        [&](COptimizeMainDlg& d) {
            variableUse = d.m_nVariableSetting;
            strategy = d.m_strStrategyName;
            fund = d.m_OptimizeSetup.InvestFund1;
            priceFormat = d.m_nPriceFormat;
            offset = d.m_nDataOffset;
        },
        Reject<COptimizeMainDlg>, &seen);
    EXPECT_EQ(wnd->DoOptimizeDlg(QStringLiteral("RSI2"), &trade, 1), 0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(variableUse, 1);
    EXPECT_EQ(strategy, QStringLiteral("RSI2"));
    EXPECT_EQ(fund, 424242);
    EXPECT_EQ(priceFormat, 2);
    EXPECT_EQ(offset, 3);

    AnswerNext<COptimizeMainDlg>(
        [](COptimizeMainDlg& d) {
            // The user changes the starting fund on the run-settings page.
            if (auto* edit = qobject_cast<QLineEdit*>(d.ConfigPage()->GetDlgItem(optimize_ids::IDC_CFG_FUND)))
                edit->setText(QStringLiteral("777"));
        },
        [](COptimizeMainDlg& d) { d.OnCommand(optimize_ids::IDC_OPT_CLOSE); }, &seen);
    EXPECT_EQ(wnd->DoOptimizeDlg(QStringLiteral("RSI2"), &trade, 1), 1);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(trade.setup.InvestFund1, 777);
    EXPECT_EQ(trade.payoff.MaxStoploss, 1);
}

// The optimizer needs the chart control's accounts and folders: it opens over a frame of a
// chart control, and a frame of any other owner opens nothing.
TEST_F(ChartWndCommandRows, TheOptimizerOpensOnlyUnderAChartControl)
{
    RecordingWindow plain(&host);
    CChartManager bare;
    ASSERT_TRUE(bare.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &plain, 100, ChartFrameOwner::Chart));
    bare.CreateDlgBars(&plain, 0);
    bare.InitChartManager(folders.path() + QStringLiteral("/Sys"), user, QStringLiteral("0501"), -1);
    for (CChartWnd* window : {wnd, bare.GetChartWindow()}) {
        int seen = 0;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* dialog = dynamic_cast<COptimizeMainDlg*>(QApplication::activeModalWidget())) {
                ++seen;
                Reject(*dialog);
            }
        });
        poll.start();
        window->RunOptimizeDlg();
        poll.stop();
        EXPECT_EQ(seen, window == wnd ? 1 : 0);
    }
}

using ChartWndDrop = ChartCommandFixture;

// A drop text the host hands to the control reaches the current frame's window, which adds
// the object when the point lies on it.
TEST_F(ChartWndDrop, AHandedDropTextAddsItsObjectOnlyOverTheWindow)
{
    wnd->GetBlockChain()->ChangeVolumeShow(0);
    ASSERT_EQ(pane->IsExistVolumeChart(), 0);
    const QPoint inside = wnd->mapToGlobal(QPoint(20, 20));
    const QPoint outside = wnd->mapToGlobal(QPoint(-5, 20));
    wnd->DoDropEvent(QStringLiteral("[Volume]@"), outside);
    EXPECT_EQ(pane->IsExistVolumeChart(), 0);
    wnd->DoDropEvent(QStringLiteral("[Frame]0"), inside);
    wnd->DoDropEvent(QStringLiteral("[Indica]NoScale"), inside);
    EXPECT_EQ(pane->IsExistVolumeChart(), 0);

    control.m_arChartManager = {frame.get()};
    control.SetCurrentChartIndex(0);
    control.DoDropEvent(QStringLiteral("[Volume]@"), CPoint(inside.x(), inside.y()));
    EXPECT_EQ(pane->IsExistVolumeChart(), 1);
    // A current index outside the list reaches no frame.
    control.SetCurrentChartIndex(5);
    control.DoDropEvent(QStringLiteral("[Volume]@"), CPoint(inside.x(), inside.y()));
    control.m_arChartManager.clear();
}
