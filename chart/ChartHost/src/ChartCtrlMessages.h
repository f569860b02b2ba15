#pragma once

// The control's private messages: each entry of the control's table goes to its handler.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartCtrlMessageMap.h"
#include "ChartHostLog.h"

template <class Interface>
LRESULT CChartCtrlBase<Interface>::OnCtrlMessage(chart_host::CtrlHandler handler, WPARAM wParam, LPARAM lParam)
{
    using chart_host::CtrlHandler;
    switch (handler) {
    case CtrlHandler::ChartDataEvent:
        return OnChartDataEvent(wParam, lParam);
    case CtrlHandler::UserMessageDlg:
        return OnUserMessageDlg(wParam, lParam);
    case CtrlHandler::UserMouseMove:
        // The frames report their mouse moves; the control has nothing to do with them.
        return 0;
    // The frame skin the configuration chose.
    case CtrlHandler::FrameSkinChange:
        return OnFrameSkinChange(wParam, lParam);
    // The template window's save and apply.
    case CtrlHandler::ChartTemplSave:
        return OnChartTemplSave(wParam, lParam);
    case CtrlHandler::ChartTemplApply:
        return OnChartTemplApply(wParam, lParam);
    default:
        // The handler comes with the concern that owns it; until then the message does
        // nothing.
        return -1;
    }
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnUserMessageDlg(WPARAM wParam, LPARAM lParam)
{
    const auto* text = reinterpret_cast<const char16_t*>(lParam);
    if (!text)
        return -1;
    DisplayUserMessage(QString::fromUtf16(text), int(wParam));
    return 1;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnTopbarPopupWorksSl()
{
    // The workspace manager comes with the workspaces.
    qCInfo(lcChartHost) << "the workspace manager is not available yet";
    return 0;
}
