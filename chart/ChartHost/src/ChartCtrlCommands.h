/*
 * Keeps the control's lists of screen links, accounts and hidden function ids, and passes order
 * settings and window commands on to the frames. Methods aimed at one frame find it with
 * GetChartManger and do nothing when the frame or its window is missing. OnCmdMsg turns a command
 * id into a row with FindCtrlCommand, runs the drawing tools, two bar toggles and the two wizards
 * itself, and leaves the rest to RunCtrlCommand. ShowDataGridDlgs works as a pair: the call with 0
 * records what the call with 1 restores.
 */
#pragma once

// The control's screen links, accounts, hidden functions, order credentials and the
// data-grid round trip. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartCtrlCommandTable.h"
#include "ChartHostLog.h"

#include "ChartPaint/BasicBlock.h"

template <class Interface> int CChartCtrlBase<Interface>::AddFormLinkInfo(tagFormLinkInfo info)
{
    // Command ids are not checked for duplicates; GetFormLinkInfo and DelFormLinkInfo both act on
    // the first match. The result is the new number of links.
    m_arFormLinkInfo.append(info);
    return int(m_arFormLinkInfo.size());
}

template <class Interface> int CChartCtrlBase<Interface>::DelFormLinkInfo(int commandId)
{
    for (qsizetype i = 0; i < m_arFormLinkInfo.size(); ++i)
        if (m_arFormLinkInfo[i].nCommandID == commandId) {
            // Removing shifts the later entries down, so the loop must end here. One call removes
            // one link, even if the id was added twice.
            m_arFormLinkInfo.removeAt(i);
            return 1;
        }
    return 0;
}

template <class Interface> tagFormLinkInfo CChartCtrlBase<Interface>::GetFormLinkInfo(int commandId) const
{
    for (const tagFormLinkInfo& info : m_arFormLinkInfo)
        if (info.nCommandID == commandId)
            return info;
    // An unknown id gives a default record, so the caller has to tell a hit from a miss by the
    // fields.
    return tagFormLinkInfo();
}

template <class Interface> void CChartCtrlBase<Interface>::AddAccountList(QString account, int kind)
{
    if (kind == 0)
        m_arAccountList.append(account);
    else if (kind == 1 || kind == 2)
        m_arAccountInfoList.append(account);
}

template <class Interface> QString CChartCtrlBase<Interface>::GetAccountList(int kind, int position)
{
    // Kinds 1 and 2 share one list. Another kind leaves the pointer null, which the next line
    // turns into an empty string, as it does a position outside the list.
    const QStringList* list = kind == 0 ? &m_arAccountList : kind == 1 || kind == 2 ? &m_arAccountInfoList : nullptr;
    return list && position >= 0 && position < list->size() ? list->at(position) : QString();
}

template <class Interface> void CChartCtrlBase<Interface>::GetAccountList(int kind, QStringList& accounts)
{
    // For a kind other than 0, 1 or 2 the caller's list keeps what it held.
    if (kind == 0)
        accounts = m_arAccountList;
    else if (kind == 1 || kind == 2)
        accounts = m_arAccountInfoList;
}

template <class Interface> int CChartCtrlBase<Interface>::GetAccountSize(int kind)
{
    return int(kind == 0 ? m_arAccountList.size() : m_arAccountInfoList.size());
}

template <class Interface> QString CChartCtrlBase<Interface>::GetAccountInfoList(QString text)
{
    // Dashes are dropped from the search text but not from the entries: "12-34" looks for "1234"
    // anywhere in an entry. The first hit wins, and an empty text matches the first entry.
    text.remove(QLatin1Char('-'));
    for (const QString& entry : m_arAccountInfoList)
        if (entry.contains(text))
            return entry;
    return QString();
}

template <class Interface> void CChartCtrlBase<Interface>::DoHideChartFuncion(int id)
{
    // Ids are cut to 16 bits both here and in IsHideChartFuncion, so the two must keep the same
    // cast; 65537 counts as 1.
    if (!m_arHideFunctionID.contains(WORD(id)))
        m_arHideFunctionID.append(WORD(id));
}

template <class Interface> int CChartCtrlBase<Interface>::IsHideChartFuncion(int id)
{
    return m_arHideFunctionID.contains(WORD(id)) ? 1 : 0;
}

template <class Interface> int CChartCtrlBase<Interface>::GetHideFunctionID(int position) const
{
    // -1 marks a position outside the list, so a caller can walk from 0 until it appears.
    return position >= 0 && position < m_arHideFunctionID.size() ? int(m_arHideFunctionID[position]) : -1;
}

namespace chart_host {

// The main pane of a frame's chart window, or null.
inline CBasicBlock* FramePane(ChartFrame* frame)
{
    ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
    return window ? window->GetBasicBlock() : nullptr;
}

} // namespace chart_host

template <class Interface> void CChartCtrlBase<Interface>::SetOrderAccount(int frameId, QString account)
{
    if (ChartFrame* frame = GetChartManger(frameId); frame && frame->GetChartWnd())
        frame->GetChartWnd()->SetOrderAccount(account);
}

template <class Interface> void CChartCtrlBase<Interface>::SetOrderPassword(int frameId, QString password)
{
    if (ChartFrame* frame = GetChartManger(frameId); frame && frame->GetChartWnd())
        frame->GetChartWnd()->SetOrderPassword(password);
}

template <class Interface> void CChartCtrlBase<Interface>::SetOrderPosition(int frameId, unsigned char position)
{
    // An id of 0 or more addresses that one frame and is dropped if it has no pane; a negative id
    // addresses all the frames.
    if (frameId >= 0) {
        if (CBasicBlock* pane = chart_host::FramePane(GetChartManger(frameId)))
            pane->SetOrderPosition(position);
        return;
    }
    for (ChartFrame* frame : m_arChartManager)
        if (CBasicBlock* pane = chart_host::FramePane(frame))
            pane->SetOrderPosition(position);
}

template <class Interface> void CChartCtrlBase<Interface>::ShowDataGridDlgs(int show)
{
    if (show != 0 && show != 1)
        return;
    // Each hide starts a new record, so ids from an earlier round cannot bring a window back.
    if (show == 0)
        m_arHiddenDataGrid.clear();
    for (ChartFrame* frame : m_arChartManager) {
        ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
        if (!window)
            continue;
        // The record holds ids rather than pointers, so a frame removed between hide and show
        // leaves nothing dangling.
        const int id = frame->GetDlgCtrlID();
        if (show == 0) {
            // Remember what was shown so that a later 1 brings back exactly those windows.
            if (window->IsShowDataGridDlg())
                m_arHiddenDataGrid.append(id);
            window->ChangeShowDataGridDlg(0);
        } else if (m_arHiddenDataGrid.contains(id)) {
            window->ChangeShowDataGridDlg(1);
        }
    }
    // The record is used up by one restore; a second 1 in a row changes nothing.
    if (show == 1)
        m_arHiddenDataGrid.clear();
}

template <class Interface>
ENToolBarPos CChartCtrlBase<Interface>::ToolBarPlaceAfterToggle(ENToolBarPos status, ENToolBarPos previous)
{
    // A bar at 0 or 1 becomes hidden. A hidden one returns to its previous side, or to 1 if that
    // was no side: status 2 with previous 0 gives 0, status 2 with previous 2 gives 1.
    if (status == 0 || status == 1)
        return CHART_BAR_HIDDEN;
    return previous == 0 || previous == 1 ? previous : 1;
}

template <class Interface> BOOL CChartCtrlBase<Interface>::OnCmdMsg(UINT id, int code)
{
    if (code == -1)
        return TRUE;
    const chart_host::CtrlCommandRow row = chart_host::FindCtrlCommand(id);
    // Tested before the code check below, so a drawing tool is chosen for codes other than 0 too;
    // the remaining commands need code 0.
    if (row.action == chart_host::CtrlCommand::DrawingTool) {
        ChangeANALToolType(ENANALToolType(row.value), 1, 1);
        return TRUE;
    }
    if (code != 0)
        return FALSE;
    switch (row.action) {
    case chart_host::CtrlCommand::ToolBarToggle: {
        // Shown: hidden; hidden: back at its previous place (the bar is made when missing).
        ResizeToolBar(ToolBarPlaceAfterToggle(m_nToolBarStatus, m_nToolBarPrevStatus));
        return TRUE;
    }
    case chart_host::CtrlCommand::EventBarToggle:
        ResizeEventBar(m_nShowEventBar != 1 ? 1 : 0);
        return TRUE;
    // The user tool-bar and bottom-bar wizards.
    case chart_host::CtrlCommand::ToolBarWizard:
        RunUserToolWizard();
        return TRUE;
    case chart_host::CtrlCommand::ScrollBarWizard:
        RunUserScrollWizard();
        return TRUE;
    default:
        // The settings dialogs, the bars of the frames, the workspaces (ChartCtrlFormMenu.h).
        return RunCtrlCommand(row);
    }
}

template <class Interface> void CChartCtrlBase<Interface>::RunOptimizeDlg(int frameId, int, CPoint)
{
    ChartFrame* frame = GetChartManger(frameId);
    if (ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr)
        window->RunOptimizeDlg();
}

template <class Interface> void CChartCtrlBase<Interface>::RunIBEditorDlg(int, int, CPoint)
{
    // The formula manager is the same dialog the frames open, with the same folders; it
    // tells the control which task lists to reload.
    ChartFrame* frame = m_arChartManager.isEmpty() ? nullptr : m_arChartManager.value(FocusedIndexInRange());
    if (ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr)
        window->RunFunctionTool(103);
}
