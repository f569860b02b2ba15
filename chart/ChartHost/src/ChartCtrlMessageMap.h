#pragma once

// The private messages each control takes from its frames, bars, task pages and dialogs,
// with the handler each goes to, in the order the control looks them up. The graph control
// has the same table less the workspace, observation, initialisation and symbol-tool
// messages: those reach its base window class, which answers 0.

#include "ChartKernel/ChartMessages.h"

#include <array>
#include <cstddef>

namespace chart_host {

// The "등록및삭제" item of the chart control's workspace menu (WM_COMMAND).
constexpr UINT CMD_TOPBAR_POPUP_WORKS_SL = 32808;

enum class CtrlHandler {
    ScrollSync,
    FrameSync,
    BarResize,
    FrameResize,
    TreeListNotify,
    OutLookNotify,
    CtrlEvent,
    UserMessageDlg,
    DataDropEvent,
    ChartDataEvent,
    UserToolBarReload,
    TaskBarListReload,
    XSkinToolTip,
    UserLButtonUp,
    UserMouseMove,
    UserLButtonDown,
    ChartWorkspaceSave,
    ChartWorkspaceApply,
    ChartANALApply,
    FrameSkinChange,
    SplitterMoved,
    ChartObsEvent,
    ChartInitEvent,
    TemplViewDlg,
    ChartTemplSave,
    ChartTemplApply,
    ANALSymbolChange,
};

struct CtrlMessageEntry {
    UINT message;
    CtrlHandler handler;
};

inline constexpr std::array<CtrlMessageEntry, 27> kChartCtrlMessages{{
    {WM_CHART_SCROLL_SYNC, CtrlHandler::ScrollSync},
    {WM_CHART_FRAME_SYNC, CtrlHandler::FrameSync},
    {WM_CHART_BAR_RESIZE, CtrlHandler::BarResize},
    {WM_CHART_FRAME_RESIZE, CtrlHandler::FrameResize},
    {WM_CHART_TREELIST_NOTIFY, CtrlHandler::TreeListNotify},
    {WM_CHART_OUTLOOK_NOTIFY, CtrlHandler::OutLookNotify},
    {WM_CHART_CTRL_EVENT, CtrlHandler::CtrlEvent},
    {WM_CHART_USER_MESSAGE, CtrlHandler::UserMessageDlg},
    {WM_CHART_DATA_DROP, CtrlHandler::DataDropEvent},
    {WM_CHART_DATA_EVENT, CtrlHandler::ChartDataEvent},
    {WM_CHART_USER_TOOLBAR_RELOAD, CtrlHandler::UserToolBarReload},
    {WM_CHART_TASKBAR_RELOAD, CtrlHandler::TaskBarListReload},
    {WM_CHART_SKIN_TOOLTIP, CtrlHandler::XSkinToolTip},
    {WM_CHART_USER_LBUTTONUP, CtrlHandler::UserLButtonUp},
    {WM_CHART_USER_MOUSEMOVE, CtrlHandler::UserMouseMove},
    {WM_CHART_USER_LBUTTONDOWN, CtrlHandler::UserLButtonDown},
    {WM_CHART_WORKSPACE_SAVE, CtrlHandler::ChartWorkspaceSave},
    {WM_CHART_WORKSPACE_APPLY, CtrlHandler::ChartWorkspaceApply},
    {WM_CHART_ANAL_SET_APPLY, CtrlHandler::ChartANALApply},
    {WM_CHART_FRAME_SKIN_CHANGE, CtrlHandler::FrameSkinChange},
    {WM_CHART_SPLITTER_MOVED, CtrlHandler::SplitterMoved},
    {WM_CHART_OBS_EVENT, CtrlHandler::ChartObsEvent},
    {WM_CHART_INIT_EVENT, CtrlHandler::ChartInitEvent},
    {WM_CHART_TEMPL_DLG_CLOSED, CtrlHandler::TemplViewDlg},
    {WM_CHART_TEMPL_SAVE, CtrlHandler::ChartTemplSave},
    {WM_CHART_TEMPL_APPLY, CtrlHandler::ChartTemplApply},
    {WM_CHART_ANAL_SYMBOL_APPLY, CtrlHandler::ANALSymbolChange},
}};

// The handlers only the chart control has.
constexpr bool IsChartOnlyHandler(CtrlHandler handler)
{
    return handler == CtrlHandler::ChartWorkspaceSave || handler == CtrlHandler::ChartWorkspaceApply
        || handler == CtrlHandler::ChartObsEvent || handler == CtrlHandler::ChartInitEvent
        || handler == CtrlHandler::ANALSymbolChange;
}

namespace detail {
constexpr std::size_t GraphMessageCount()
{
    std::size_t count = 0;
    for (const CtrlMessageEntry& entry : kChartCtrlMessages)
        count += IsChartOnlyHandler(entry.handler) ? 0 : 1;
    return count;
}
} // namespace detail

// The chart control's table, in its order, without the chart-only entries.
inline constexpr std::array<CtrlMessageEntry, detail::GraphMessageCount()> kGraphCtrlMessages = [] {
    std::array<CtrlMessageEntry, detail::GraphMessageCount()> table{};
    std::size_t next = 0;
    for (const CtrlMessageEntry& entry : kChartCtrlMessages)
        if (!IsChartOnlyHandler(entry.handler))
            table[next++] = entry;
    return table;
}();

// The first entry for the message in the control's table, or null.
template <bool Graph> constexpr const CtrlMessageEntry* FindCtrlMessage(UINT message)
{
    const auto& table = [] () -> const auto& {
        if constexpr (Graph)
            return kGraphCtrlMessages;
        else
            return kChartCtrlMessages;
    }();
    for (const CtrlMessageEntry& entry : table)
        if (entry.message == message)
            return &entry;
    return nullptr;
}

} // namespace chart_host
