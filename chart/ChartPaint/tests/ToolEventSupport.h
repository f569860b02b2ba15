#pragma once

#include "RecordingWindow.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartPaint/BasicBlock.h"

#include <QCoreApplication>

// The events the pane's tool history recorded: each reaches the parent control as a posted
// WM_CHART_CTRL_EVENT (9, 1).
inline int ToolEventsPosted(const RecordingWindow& control)
{
    QCoreApplication::processEvents();
    int n = 0;
    for (const RecordingWindow::Message& m : control.messages)
        n += m.message == WM_CHART_CTRL_EVENT && m.wParam == CBasicBlock::CHART_CTRL_TOOL_EVENT && m.lParam == 1;
    return n;
}
