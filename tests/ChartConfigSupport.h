#pragma once

// The chart's configuration frame as the chart control of the sample's chart screen opens it,
// and a modal run of it in which the user acts on one page and confirms.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartDialogs/ConfigFrameIds.h"
#include "ChartDialogs/ConfigMainDlg.h"
#include "ChartDialogs/ConfigMainFrameDlg.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"

#include "platform/Window.h"

#include <QAbstractButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The configuration as the chart control opens it for its one frame.
void OpenAsTheChartControl(CConfigMainFrameDlg& frame, SampleTerminal& terminal, const ChartScreen& s)
{
    frame.SetPropertyDesignMode(0);
    frame.SetPropertyDataBinding(0);
    frame.SetParentCtrl(WindowFromObject(s.control->GetCtrlWindow()));
    // The box gives its control the installation's chart folder as the system folder.
    frame.SetPathChtSys(terminal.sample.install.path(QStringLiteral("Data/Chart")));
    frame.SetPathChtUser(s.chart->GetPathChtUser());
    frame.SetChtTRNumber(QStringLiteral("0501"));
    frame.SetFX_Order_Chart(-1);
    frame.SetChartFrameType(0);
    frame.SetConfigProperty(0);
    frame.SetTradeAlert(0);
    frame.SetParentWnd(s.chartWnd);
    frame.MakeConfigChartFrame();
    frame.SetPacketPeriodType(s.window->GetPacketPeriodType());
    frame.SetPacketFloatingPoint(-1);
    frame.SetEachPeriodProperty(1);
    frame.SetChart(s.window->GetChartGlobalProperty(1, 1));
    tagChartCONFIGInfo info;
    info.m_bCurrent = 1;
    info.m_strTitle = QStringLiteral("VIC");
    info.m_hChartWnd = s.chartWnd;
    info.m_nPeriodType = s.window->GetPacketPeriodType();
    frame.AddChartConfigInfo(info);
    frame.SetCharFrameCount_Index(1, 0);
    frame.SetAccountList({});
}

// Runs the frame modally: the user shows the tab, acts on its page and presses "확인".
int RunOnTab(CConfigMainFrameDlg& frame, int tab, UINT pageId, const std::function<void(TStackedPage&)>& user)
{
    QTimer::singleShot(0, &frame, [&] {
        CConfigMainDlg* main = frame.GetConfigMainDlg();
        QTabBar* tabs = main ? main->GetTabCtrl() : nullptr;
        if (!tabs) {
            ADD_FAILURE() << "the configuration frame has no page stack";
            frame.EndDialog(-7);
            return;
        }
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
        TStackedPageHelper* entry = main->GetPage(pageId);
        if (!entry || !entry->GetPage()) {
            ADD_FAILURE() << "no page " << pageId;
            frame.EndDialog(-7);
            return;
        }
        user(*entry->GetPage());
        if (auto* ok = qobject_cast<QAbstractButton*>(main->GetDlgItem(IDC_CONFIG_OK)))
            QTest::mouseClick(ok, Qt::LeftButton);
        if (frame.isVisible()) {
            ADD_FAILURE() << "the frame stayed open";
            frame.EndDialog(-7);
        }
    });
    return frame.DoModal();
}

// The user clicks a kind in the chart type page's kind tree.
void ChooseChartKind(TStackedPage& page, const QString& kind)
{
    auto* tree = qobject_cast<QTreeWidget*>(page.GetDlgItem(29009));
    ASSERT_TRUE(tree) << "the chart type page has no kind tree";
    const QList<QTreeWidgetItem*> found = tree->findItems(kind, Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
    EXPECT_EQ(tree->currentItem(), found.first());
}

} // namespace
