#pragma once

// Screen 0502 of the sample, opened from the menu against the double, with its pane switched
// to the chart kind of the screen's saved chart status (a Renko chart: the box's first frame
// starts from the defaults, as the chart-type page switches it) and the view over every
// brick built from the double's day bars of VIC.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "pane/CalcBlock.h"

#include "ChartBox/ShChart.h"
#include "ChartDialogs/ChartFiles.h"
#include "ChartDialogs/PropertyBASE.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartKernel/PacketMemory.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include <QString>

#include <gtest/gtest.h>

constexpr int kRenkoKind = 13;
inline const QString kRenkoScreenStatus = QStringLiteral("UserData/testid/Chart/Local0502/Save/LastChartStatus.lcs");

struct RenkoScreen {
    ChartFrameWindow* window = nullptr;
    QWidget* widget = nullptr; // the chart window the mouse acts on
    CBasicBlock* pane = nullptr;
    CCalcBlock* block = nullptr;
    int bricks = 0;
};

// Fails the test (and leaves screen empty) when a step does not come.
inline void OpenRenkoScreen(SampleTerminal& terminal, RenkoScreen& screen)
{
    SampleServer& sample = terminal.sample;
    CShellChildFrame* frame =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0502"), QStringLiteral("Special Chart"));
    ASSERT_TRUE(frame) << "the special-chart screen did not open";
    IFormCtrl* form = frame->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart);
    const int frameId = chart->GetChartID(0);
    std::optional<ChartLine> sent;
    ASSERT_TRUE(WaitUntil([&] {
        sent = DoublesChartLine(sample);
        return sent && chart->GetPacketTotSize(frameId) > 0;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    QWidget* widget = ChartWindowOf(control->GetCtrlWindow());
    auto* window = dynamic_cast<ChartFrameWindow*>(widget);
    ASSERT_TRUE(window);
    CBasicBlock* pane = window->GetBasicBlock();
    ASSERT_TRUE(pane);
    CProperty_BASE status;
    ASSERT_TRUE(LoadChartFile(sample.install.path(kRenkoScreenStatus), status));
    ASSERT_EQ(status.m_price.m_priceOption1, kRenkoKind);
    pane->ChangePriceKindType(status.m_price.m_priceOption1);
    pane->Calculate();
    ASSERT_EQ(pane->IsAnalysisChart(), 1);
    CCalcBlock* block = pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    const CPacketMemory* bricks = pane->GetPacket(7);
    ASSERT_TRUE(bricks);
    ASSERT_TRUE(WaitUntil([&] { return bricks->GetPacketSize() > 5; }, 15000))
        << "bricks from " << sent->rows << " day bars: " << bricks->GetPacketSize();
    ASSERT_FALSE(block->m_rcBlock.IsRectEmpty()) << "the pane has laid out its block";
    // The view over every brick, as the scroll bar shows a rebuilt special series.
    const int n = bricks->GetPacketSize();
    pane->SetPacketViewSize(n);
    pane->SetStartIndex(0);
    pane->SetEndIndex(n - 1);
    screen = {window, widget, pane, block, n};
}
