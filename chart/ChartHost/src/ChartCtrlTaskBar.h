/*
 * Puts the task bar between the host and the frames, in two phases split by m_pTaskBar. Before the
 * bar exists, folder pages collect in m_arTaskFolderPage and the list calls answer -1; MakeTaskBar
 * then creates the bar, replays the pages in order and ties it to the focused frame. From then on
 * calls go straight to the bar. Its messages flow the other way: a folder change can make the host
 * deliver a list, and a double click in a tree adds an object to the linked frames.
 */
#pragma once

// The control's task bar: the folder pages the host asks for before the bar exists, the
// bar's making with the control's settings, the host's lists handed to its pages, and the
// notices of its folder control and of changed definition lists. Compiled once for both
// controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartHostLog.h"
#include "ChartTaskAllBar.h"
#include "TaskPage.h"

#include "ChartKernel/ChartMessages.h"
#include "ChartKernel/PostedText.h"

#include "ChartWidgets/TreeListCtrl.h"
#include "ChartWidgets/TreeListMessages.h"

#include "platform/Window.h"

template <class Interface> HWND CChartCtrlBase<Interface>::GetTaskHostHwnd() { return HostHwnd(); }

// Once the bar exists its own pages are reset, and the control's list keeps what it collected
// earlier.
template <class Interface> void CChartCtrlBase<Interface>::InitTaskFolderPage()
{
    if (m_pTaskBar)
        m_pTaskBar->InitTaskFolderPage();
    else
        m_arTaskFolderPage.clear();
}

template <class Interface> int CChartCtrlBase<Interface>::AddTaskFolderPage(int page)
{
    // Pages asked for after the bar exists are the bar's only.
    if (m_pTaskBar)
        return m_pTaskBar->AddTaskFolderPage(page);
    // The page is cut to 16 bits here and in the search of DoFolderChange, so both sides compare
    // alike. The result is the page's position, 0 for the first.
    m_arTaskFolderPage.append(WORD(page));
    return int(m_arTaskFolderPage.size()) - 1;
}

template <class Interface> void CChartCtrlBase<Interface>::DoFolderChange(int page)
{
    if (!m_pTaskBar)
        return;
    // MakeTaskBar adds the pages in this list's order, so a position here serves as the bar's
    // folder index: with pages 4, 6, 13, page 6 is folder 1. A page that is not in the list
    // changes nothing.
    const int index = int(m_arTaskFolderPage.indexOf(WORD(page)));
    if (index < 0)
        return;
    m_pTaskBar->DoFolderChange(index, TaskFolderName(page));
    m_pTaskBar->SetCurFolder(index);
}

// Unlike folder pages, groups are not kept for later: without a bar the call gives -1 and the host
// has to repeat it once the bar is there.
template <class Interface> int CChartCtrlBase<Interface>::AddConcernGroup(const QString& name, int data)
{
    return m_pTaskBar ? m_pTaskBar->AddConcernGroup(name, data) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddConcernSubItem(int group, const QString& code, const QString& name)
{
    return m_pTaskBar ? m_pTaskBar->AddConcernSubItem(group, code, name) : -1;
}

template <class Interface> int CChartCtrlBase<Interface>::AddSearchGroup(const QString& name, int data)
{
    return m_pTaskBar ? m_pTaskBar->AddSearchGroup(name, data) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddSearchSubItem(int group, const QString& code, const QString& name)
{
    return m_pTaskBar ? m_pTaskBar->AddSearchSubItem(group, code, name) : -1;
}

template <class Interface>
int CChartCtrlBase<Interface>::AddSiseCodeList(int category, const QString& code, const QString& name)
{
    return m_pTaskBar ? m_pTaskBar->AddSiseCodeList(category, code, name) : -1;
}

template <class Interface> void CChartCtrlBase<Interface>::ChangeTaskAutoMarket(const QString& market)
{
    constexpr int kAutoQueryFolder = 13;
    // The market is dropped, not remembered, while another folder is open.
    if (m_pTaskBar && m_pTaskBar->GetCurFolderKind() == kAutoQueryFolder)
        m_pTaskBar->ChangeTaskAutoMarket(market);
}

// Can be called repeatedly: an existing bar gives true at once, and withFxList then has no effect.
// After a failure m_pTaskBar is still null, so the next call tries again.
template <class Interface> bool CChartCtrlBase<Interface>::MakeTaskBar(int withFxList)
{
    if (m_pTaskBar)
        return true;
    // The control owns this object and the bar gets a plain pointer to it, so it must live as long
    // as the bar. A failed attempt leaves it in place for the next one.
    if (!m_pTaskPageCtrl)
        m_pTaskPageCtrl = std::make_unique<TaskPageControlOf<CChartCtrlBase>>(this);
    auto* bar = new CChartTaskAllBar(m_pTaskPageCtrl.get(), this);
    bar->m_strSysPath = m_strPathChtSys;
    bar->m_strUserPath = m_strPathChtUser;
    bar->m_strTRNumber = m_strChtTRNumber;
    bar->m_strMainExePath = m_strPathMainExe;
    bar->m_strCommonPath = m_strPathChtCommon;
    bar->m_nFXOrderChart = m_nFXOrderChart;
    bar->m_bGlobalDUVChart = m_bGlobalDUVChart;
    // The two category flags are only ever raised here; otherwise the bar keeps its own initial
    // values.
    if (m_bIndicaCateIndustry == 1)
        bar->m_bIndustryCate = 1;
    if (m_bIndicaCateDerive == 1)
        bar->m_bDeriveCate = 1;
    if (withFxList == 1)
        bar->m_strFxItemList = m_strFxItemList;
    for (WORD page : m_arTaskFolderPage)
        bar->AddTaskFolderPage(page);
    bar->m_nSide = m_nTaskBarStatus == 1 ? 1 : 0;
    if (!bar->CreateTaskDlg()) {
        qCWarning(lcChartHost) << "the task bar's window could not be made";
        delete bar;
        return false;
    }
    // Set before TaskBarFollowFrame, which does nothing while this pointer is null. The empty
    // geometry holds until PlaceTaskBar gives the bar an area.
    m_pTaskBar = bar;
    bar->setGeometry(0, 0, 0, 0);
    TaskBarFollowFrame();
    return true;
}

template <class Interface> void CChartCtrlBase<Interface>::PlaceTaskBar(const CRect& area)
{
    if (!m_pTaskBar)
        return;
    // An empty area hides the bar without deleting it, so its pages are still there when an area
    // comes back.
    if (area.IsRectEmpty()) {
        m_pTaskBar->hide();
        return;
    }
    m_pTaskBar->setGeometry(area.left, area.top, area.Width(), area.Height());
    m_pTaskBar->show();
}

template <class Interface> void CChartCtrlBase<Interface>::TaskBarFollowFrame()
{
    const int focused = FocusedIndexInRange();
    if (m_pTaskBar && focused >= 0 && focused < m_arChartManager.size() && m_arChartManager[focused])
        m_pTaskBar->ChangeFrameWnd(m_arChartManager[focused]->GetChartWnd(), 1);
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnOutLookNotify(WPARAM wParam, LPARAM lParam)
{
    // The folder's name travels as the message's own copy: taken (and freed) in every case.
    const QString name = TakePostedText(lParam);
    if (LOWORD(DWORD(wParam)) != OUTLOOK_FOLDER_CHANGE_CODE || !m_pTaskBar)
        return 0;
    // The bar switches first, because the kind read below must be that of the newly opened folder.
    // The index comes from the high word of wParam, the notice code from the low one.
    m_pTaskBar->DoFolderChange(int(HIWORD(DWORD(wParam))), name);
    constexpr int kWatchList = 6, kItemSearch = 8;
    HWND host = GetTaskHostHwnd();
    switch (m_pTaskBar->GetCurFolderKind()) {
    case kWatchList:
        // The watch list is asked for anew; the chart control empties the page first.
        if constexpr (!IsGraph) {
            if (m_pTaskBar->GetConcPageState() > 0)
                m_pTaskBar->ResetConcernPage();
        }
        // Posted, not sent, so the host handles it after this handler has returned.
        if (host)
            ::PostMessage(host, WM_CHART_HOST_NOTIFY, CHART_HOST_WATCH_LIST, 0);
        break;
    case kItemSearch:
        // The search list is requested just while the page state is 0 or below; the watch list
        // above is requested on every opening.
        if (m_pTaskBar->GetConcPageState() <= 0 && host)
            ::PostMessage(host, WM_CHART_HOST_NOTIFY, CHART_HOST_ITEM_SEARCH, 0);
        break;
    default:
        break;
    }
    return 0;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnTaskBarListReload(WPARAM wParam, LPARAM)
{
    if (m_pTaskBar)
        m_pTaskBar->ReloadTaskList(int(wParam));
    return 1;
}

template <class Interface> LRESULT CChartCtrlBase<Interface>::OnTreeListNotify(WPARAM wParam, LPARAM lParam)
{
    const auto* node = reinterpret_cast<const tagOUTBARTREEINFO*>(lParam);
    if (wParam != TREELIST_NOTIFY_DBLCLICK || !node || node->nKind == 0)
        return 0;
    const int count = std::min(m_nChartFrameSize, int(m_arChartManager.size()));
    for (int i = 0; i < count; ++i) {
        ChartFrame* frame = m_arChartManager[i];
        ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
        // A single frame takes the object without being linked. With several frames the sync box
        // decides, not the focus: if none is ticked, the double click adds nothing.
        if (window && (frame->IsFrameSync() == 1 || m_nChartFrameSize == 1))
            window->AddFMChartObject(node->nKind, node->nScale, node->strName, 0);
    }
    return 0;
}
