#pragma once

// What the special-chart screen's tests share: screen 0502 opened from the menu against the
// double, its pane switched to the kind of the screen's saved chart status (Renko; a chart
// box's first frame starts from the defaults, so the test switches it as the chart-type page
// does) and its view set over every brick.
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

#include <gtest/gtest.h>

#include <optional>

namespace {

constexpr int kRenkoKind = 13;
const QString kRenkoStatus = QStringLiteral("UserData/testid/Chart/Local0502/Save/LastChartStatus.lcs");

struct RenkoScreen {
    QWidget* window = nullptr; // the chart window of the box's first frame
    CBasicBlock* pane = nullptr;
    CCalcBlock* block = nullptr;
    std::optional<ChartLine> sent;
};

// Opens screen 0502 and builds its Renko bricks; fatal failures when a step does not come.
void OpenRenkoScreen(SampleTerminal& terminal, RenkoScreen& out)
{
    SampleServer& sample = terminal.sample;
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0502"), QStringLiteral("Special Chart"));
    ASSERT_TRUE(screen) << "the special-chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    CCtrlBase* control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(control && control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    IChartCtrl* chart = static_cast<CShChart*>(control)->GetChart();
    ASSERT_TRUE(chart);
    const int frameId = chart->GetChartID(0);
    ASSERT_TRUE(WaitUntil([&] {
        out.sent = DoublesChartLine(sample);
        return out.sent && chart->GetPacketTotSize(frameId) > 0;
    }, 15000)) << sample.serverLines.join(QLatin1Char('\n')).toStdString();

    out.window = ChartWindowOf(control->GetCtrlWindow());
    auto* frame = dynamic_cast<ChartFrameWindow*>(out.window);
    ASSERT_TRUE(frame);
    CBasicBlock* pane = frame->GetBasicBlock();
    ASSERT_TRUE(pane);
    CProperty_BASE status;
    ASSERT_TRUE(LoadChartFile(sample.install.path(kRenkoStatus), status));
    ASSERT_EQ(status.m_price.m_priceOption1, kRenkoKind);
    pane->ChangePriceKindType(status.m_price.m_priceOption1);
    pane->Calculate();
    ASSERT_EQ(pane->IsAnalysisChart(), 1);
    CCalcBlock* block = pane->GetCalcBlock(0);
    ASSERT_TRUE(block);
    const CPacketMemory* bricks = pane->GetPacket(7);
    ASSERT_TRUE(bricks);
    ASSERT_TRUE(WaitUntil([&] { return bricks->GetPacketSize() > 5; }, 15000))
        << "bricks from " << out.sent->rows << " day bars: " << bricks->GetPacketSize();
    ASSERT_FALSE(block->m_rcBlock.IsRectEmpty()) << "the pane has laid out its block";
    // The view over every brick, as the scroll bar shows a rebuilt special series.
    const int n = bricks->GetPacketSize();
    pane->SetPacketViewSize(n);
    pane->SetStartIndex(0);
    pane->SetEndIndex(n - 1);
    out.pane = pane;
    out.block = block;
}

} // namespace
