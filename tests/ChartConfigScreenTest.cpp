// The chart's configuration end to end: on the sample's chart screen 0501, opened from the
// menu against the double, the configuration frame opens as the chart control opens it (the
// focused frame's settings record, the screen's one chart), the user hides the cross-hair on
// the page "화면기능" and confirms; the chart window gets the frame's notice and puts the
// record into force, so its chart area no longer shows the cross-hair.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/ConfigSubFunctionIds.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include "platform/MessageBox.h"
#include "platform/Window.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(ChartConfig, FunctionPageApplyHidesTheCrossHairOfTheScreensChart)
{
    SampleTerminal terminal;
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart);
    const int frameId = chart->GetChartID(0);
    ASSERT_TRUE(WaitUntil([&] { return chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();

    QWidget* widget = ChartWindowOf(control->GetCtrlWindow());
    auto* window = dynamic_cast<ChartFrameWindow*>(widget);
    ASSERT_TRUE(window);
    CBasicBlock* pane = window->GetBasicBlock();
    ASSERT_TRUE(pane);
    const HWND chartWnd = WindowFromObject(widget);
    ASSERT_TRUE(chartWnd);

    // The chart shows its cross-hair (kind 2, both lines) before the user opens the settings.
    CProperty_BASE* record = window->GetChartGlobalProperty(1, 1);
    ASSERT_TRUE(record);
    record->m_event.m_crossHairKind = 2;
    SendMessage(chartWnd, WM_CHART_PROPERTY_CHANGE, 1, 0);
    ASSERT_EQ(pane->GetMouseTraceType(), 2);

    // The configuration as the chart control opens it for its one frame.
    CConfigMainFrameDlg frame(control->GetCtrlWindow());
    frame.SetPropertyDesignMode(0);
    frame.SetPropertyDataBinding(0);
    frame.SetParentCtrl(WindowFromObject(control->GetCtrlWindow()));
    // The box gives its control the installation's chart folder as the system folder.
    frame.SetPathChtSys(terminal.sample.install.path(QStringLiteral("Data/Chart")));
    frame.SetPathChtUser(chart->GetPathChtUser());
    frame.SetChtTRNumber(QStringLiteral("0501"));
    frame.SetFX_Order_Chart(-1);
    frame.SetChartFrameType(0);
    frame.SetConfigProperty(0);
    frame.SetTradeAlert(0);
    frame.SetParentWnd(chartWnd);
    frame.MakeConfigChartFrame();
    frame.SetPacketPeriodType(window->GetPacketPeriodType());
    frame.SetPacketFloatingPoint(-1);
    frame.SetEachPeriodProperty(1);
    frame.SetChart(window->GetChartGlobalProperty(1, 1));
    tagChartCONFIGInfo info;
    info.m_bCurrent = 1;
    info.m_strTitle = QStringLiteral("VIC");
    info.m_hChartWnd = chartWnd;
    info.m_nPeriodType = window->GetPacketPeriodType();
    frame.AddChartConfigInfo(info);
    frame.SetCharFrameCount_Index(1, 0);
    frame.SetAccountList({});

    // On "화면기능" the cross-hair list's last entry "숨기기", then "확인".
    QString chosen;
    QTimer::singleShot(0, &frame, [&] {
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        if (!main || !main->GetTabCtrl()) {
            ADD_FAILURE() << "the configuration frame has no page stack";
            frame.EndDialog(-7);
            return;
        }
        QTabBar* tabs = main->GetTabCtrl();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        TStackedPageHelper* entry = main->GetPage(25601);
        auto* crossHair = entry ? qobject_cast<QComboBox*>(entry->GetPage()->GetDlgItem(function_page::IDC_CROSS_LINE_COMBO))
                                : nullptr;
        if (!crossHair) {
            ADD_FAILURE() << "the function page has no cross-hair list";
            frame.EndDialog(-7);
            return;
        }
        QTest::keyClick(crossHair, Qt::Key_End);
        chosen = crossHair->currentText();
        auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK));
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        if (frame.isVisible()) {
            ADD_FAILURE() << "the frame stayed open";
            frame.EndDialog(-7);
        }
    });
    EXPECT_EQ(frame.DoModal(), IDOK);
    EXPECT_EQ(chosen, QStringLiteral("숨기기"));

    // The record holds the choice, and the chart window, told by the frame, shows it.
    EXPECT_EQ(window->GetChartGlobalProperty(0, 0)->m_event.m_crossHairKind, -1);
    EXPECT_EQ(pane->GetMouseTraceType(), -1);
}

} // namespace
