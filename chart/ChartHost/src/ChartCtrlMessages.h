#pragma once

// The control's private messages: each entry of the control's table goes to its handler.
// Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"
#include "ChartHost/ChartCtrl.h"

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
    // Workspaces
    case CtrlHandler::ChartWorkspaceSave:
        return OnChartWorkspaceSave(wParam, lParam);
    case CtrlHandler::ChartWorkspaceApply:
        return OnChartWorkspaceApply(wParam, lParam);
    case CtrlHandler::TemplViewDlg:
        return OnTemplViewDlg(wParam, lParam);
    // Chart-event observation.
    case CtrlHandler::ChartObsEvent:
        return OnChartObsEvent(wParam, lParam);
    // The tool-set manager.
    case CtrlHandler::ChartANALApply:
        return OnChartANALApply(wParam, lParam);
    // The symbol tool's palette (the chart control only).
    case CtrlHandler::ANALSymbolChange:
        if constexpr (!IsGraph)
            return static_cast<CChartCtrl*>(this)->OnANALSymbolChange(wParam, lParam);
        return -1;
    case CtrlHandler::UserMouseMove:
        // The frames report their mouse moves; the control has nothing to do with them.
        return 0;
    // Mouse focus, control events and button tips.
    case CtrlHandler::UserLButtonDown:
        return OnUserLButtonDown(wParam, lParam);
    case CtrlHandler::CtrlEvent:
        return OnMsgCtrlEvent(wParam, lParam);
    // The bottom bars' lists.
    case CtrlHandler::UserToolBarReload:
        return OnUserToolBarReload(wParam, lParam);
    case CtrlHandler::XSkinToolTip:
        return OnXSkinToolTip(wParam, lParam);

    // The frame skin the configuration chose.
    case CtrlHandler::FrameSkinChange:
        return OnFrameSkinChange(wParam, lParam);
    // The template window's save and apply.
    case CtrlHandler::ChartTemplSave:
        return OnChartTemplSave(wParam, lParam);
    case CtrlHandler::ChartTemplApply:
        return OnChartTemplApply(wParam, lParam);
    // The popup of screen 5122.
    case CtrlHandler::ChartInitEvent:
        return OnChartInitEvent(wParam, lParam);
    // The task bar's folders and lists.
    case CtrlHandler::OutLookNotify:
        return OnOutLookNotify(wParam, lParam);
    case CtrlHandler::TaskBarListReload:
        return OnTaskBarListReload(wParam, lParam);
    case CtrlHandler::TreeListNotify:
        return OnTreeListNotify(wParam, lParam);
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
    // The chart control takes 1 as well as 0 for the usual 1500 ms; the graph control only 0.
    const qint64 asked = qint64(wParam);
    const int time = asked <= (IsGraph ? 0 : 1) ? 1500 : int(std::min<qint64>(asked, INT_MAX));
    DisplayUserMessage(QString::fromUtf16(text), time);
    return 1;
}

// OnTopbarPopupWorksSl: ChartCtrlWorkspace.h.
