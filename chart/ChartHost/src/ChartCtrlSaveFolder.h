#pragma once

// The save folder's reset, a frame's drawings saved and reloaded for the host, and the
// chart kind a frame shows told to the host. Compiled once for both controls by
// ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartTaskAllBar.h"

#include "ChartKernel/ChartPaths.h"
#include "ChartPaint/BasicBlock.h"

namespace chart_host_save_folder {

// The host hears the chart kind of the focused frame under this code.
constexpr WORD kPriceKindNotice = 13;

} // namespace chart_host_save_folder

template <class Interface> void CChartCtrlBase<Interface>::InitChartGlobalProperty()
{
    // Every kept file goes (workspaces, settings, drawings); the frames shown stay. Without
    // its user folder the control's save folder would lie outside the user's files.
    if (m_strPathChtUser.isEmpty()) {
        qCWarning(lcChartHost) << "the save folder is not reset before the control knows its user folder";
        return;
    }
    DeleteFiles(GetPath_Local_Save(m_strPathChtUser, m_strChtTRNumber), QStringLiteral("*"), 0);
    m_bChangedChartProperty = 0;
}

template <class Interface> int CChartCtrlBase<Interface>::IsChangedChartProperty(int askFrame)
{
    if (askFrame == 0 || m_bChangedChartProperty != 0)
        return m_bChangedChartProperty;
    int index = m_nCurrentChartIndex;
    if (index < 0 || index >= m_nChartFrameSize)
        index = 0;
    if (m_arChartManager.isEmpty() || index >= m_arChartManager.size())
        return -1;
    ChartFrameWindow* window = m_arChartManager[index] ? m_arChartManager[index]->GetChartWnd() : nullptr;
    CBasicBlock* pane = window ? window->GetBasicBlock() : nullptr;
    return pane && pane->GetANALToolCount() > 0 ? 1 : 0;
}

template <class Interface> QString CChartCtrlBase<Interface>::SaveAutoAnalList(int frameId)
{
    ChartFrameWindow* window = FrameWindow(frameId);
    if (!window)
        return QString();
    return window->SaveANALToolsOfCode(-1);
}

template <class Interface> void CChartCtrlBase<Interface>::LoadAutoAnalList(int frameId, QString, int)
{
    // The frame reloads its current item's drawings; the name and the flag change nothing.
    if (ChartFrameWindow* window = FrameWindow(frameId))
        window->LoadAutoAnalList(QString(), 0);
}

template <class Interface> void CChartCtrlBase<Interface>::ChangePriceKindTopInfo(int kind, int a, int b)
{
    using namespace chart_host_save_folder;
    if (a == 1 || b == 1) {
        // The graph control makes its task bar on the first report and then gives back the
        // position it had (hidden stays hidden, laid out again).
        if constexpr (IsGraph) {
            if (!m_pTaskBar) {
                const ENTaskBarPos before = m_nTaskBarStatus;
                CreateDlgTaskBar(ENTaskBarPos(0), before == CHART_BAR_HIDDEN && b == 1 ? 0 : 1);
                if (b == 1) {
                    m_nTaskBarStatus = m_nTaskBarPrevStatus = before;
                    if (before == CHART_BAR_HIDDEN)
                        SendSize(0x10001);
                }
            }
        }
        // The chart-type rows' check marks follow the focused frame's kind.
        if (m_pTaskBar)
            m_pTaskBar->ChangeFrameWnd(nullptr, 1);
    }
    NotifyHost(GetCurrentChartID(), kPriceKindNotice, LPARAM(kind));
}
