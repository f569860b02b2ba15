#pragma once

// Sample screen 0501 "the chart" opened from the menu of the running terminal against the
// double, once its chart holds the double's bars: its chart control, chart window and main
// pane, as the chart screen's end-to-end tests drive them.
#include "ChartScreenSupport.h"
#include "SampleRunSupport.h"

#include "ChartBox/ShChart.h"
#include "ChartHost/ChartCtrlInterface.h"
#include "ChartHost/ChartFrame.h"
#include "ChartPaint/BasicBlock.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "ScreenShell/ShellChildFrame.h"

#include "platform/Window.h"

#include <gtest/gtest.h>

namespace {

// Screen 0501 with the double's bars in its chart, its chart window and main pane.
struct ConfigScreen {
    CCtrlBase* control = nullptr;
    IChartCtrl* chart = nullptr;
    QWidget* widget = nullptr;
    ChartFrameWindow* window = nullptr;
    CBasicBlock* pane = nullptr;
    HWND chartWnd = 0;
};

void OpenChartScreen(SampleTerminal& terminal, ConfigScreen& s)
{
    ASSERT_TRUE(terminal.Start());
    CShellChildFrame* screen =
        terminal.OpenFromMenu(QStringLiteral("Market"), QStringLiteral("0501"), QStringLiteral("Chart"));
    ASSERT_TRUE(screen) << "the chart screen did not open";
    IFormCtrl* form = screen->GetActiveForm();
    ASSERT_TRUE(form);
    s.control = form->FindControl(QStringLiteral("chart"));
    ASSERT_TRUE(s.control && s.control->GetClassNameW() == u"ChartBox.ShChart.1") << "not the chart screen";
    s.chart = static_cast<CShChart*>(s.control)->GetChart();
    ASSERT_TRUE(s.chart);
    const int frameId = s.chart->GetChartID(0);
    ASSERT_TRUE(WaitUntil([&] { return s.chart->GetPacketTotSize(frameId) > 0; }, 15000))
        << terminal.sample.serverLines.join(QLatin1Char('\n')).toStdString();
    s.widget = ChartWindowOf(s.control->GetCtrlWindow());
    s.window = dynamic_cast<ChartFrameWindow*>(s.widget);
    ASSERT_TRUE(s.window);
    s.pane = s.window->GetBasicBlock();
    ASSERT_TRUE(s.pane);
    s.chartWnd = WindowFromObject(s.widget);
    ASSERT_TRUE(s.chartWnd);
}

} // namespace
