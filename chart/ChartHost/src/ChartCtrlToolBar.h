/*
 * Makes, places, switches and destroys the bars around the chart frames, and links the tool bar to
 * the rest through two small adapters. A button's call goes through the owner adapter to the
 * control, or through the window adapter to the chart window of the frame the bar follows. Each
 * bar has a current status, which layout reads, and a previous status, which keeps its last shown
 * place when an existing bar is hidden. The window adapter holds a bare pointer, so it must be
 * renewed when the followed frame changes and dropped before that frame's window goes.
 */
#pragma once

// The control's bars and their states: when the tool bar is made, where it stands, what it
// is told of the focused frame and of tool changes, and the two wizards of the settings
// menu. Compiled once for both controls by ChartCtrlInstances.cpp.

#include "ChartHost/ChartCtrlBase.h"

#include "ChartEventBar.h"
#include "ChartHostLog.h"
#include "ChartManager.h"
#include "ChartScrollBar.h"
#include "ChartTaskAllBar.h"
#include "ChartToolBar.h"
#include "ChartWnd.h"
#include "UserToolWizardDlg.h"

#include "ChartDialogs/ChartStyleDlg.h"
#include "ChartKernel/ChartMessages.h"

namespace chart_ctrl_toolbar {

// The control as the tool bar sees it.
template <class Control> class ControlToolBarOwner final : public ToolBarOwner {
public:
    explicit ControlToolBarOwner(Control& control) : m_control(control) {}
    QWidget* OwnerWindow() override { return &m_control; }
    void ChangeANALToolType(int tool, int param, int keep) override
    {
        m_control.ChangeANALToolType(ENANALToolType(tool), param, keep);
    }
    void ChangeFUNCToolType(int type, int on, int onlyCurrent) override
    {
        m_control.ChangeFUNCToolType(type, on, onlyCurrent);
    }
    int IsHideChartFuncion(int id) override { return m_control.IsHideChartFuncion(id); }
    int GetFuncToolType(int unused, int type) override { return m_control.GetFuncToolType(unused, type); }
    int GetHideFunctionCount() override { return m_control.GetHideFunctionCount(); }
    int GetHideFunctionID(int position) override { return m_control.GetHideFunctionID(position); }

private:
    Control& m_control;
};

// A frame's chart window as the tool bar sees it.
class FrameToolBarWindow final : public ToolBarWindow {
public:
    explicit FrameToolBarWindow(ChartFrameWindow* window) : m_window(window) {}
    ChartFrameWindow* Window() const { return m_window; }
    void ChangeANALToolType(int tool, int param) override { m_window->ChangeANALToolType(ENANALToolType(tool), param); }
    int GetANALToolType() override { return m_window->GetANALToolType(); }
    void ChangeFUNCToolType(int type, int on, double value) override { m_window->ChangeFUNCToolType(type, on, value); }
    int GetFuncToolStatus(int type) override
    {
        // A frame window that is not a CChartWnd has no function state to read, so the bar gets -1
        // for it.
        auto* chart = dynamic_cast<CChartWnd*>(m_window);
        return chart ? chart->GetFUNCToolStatus(type) : -1;
    }

private:
    ChartFrameWindow* m_window;
};

} // namespace chart_ctrl_toolbar

// Stores the three statuses before making anything, so they stand even when a bar fails. The bars
// are then made in a fixed order (tool, task, event, tab), and the first failure ends the call
// without trying the later ones. A bar that already exists is not made again.
template <class Interface> void CChartCtrlBase<Interface>::CreateDlgBars(ENTopBarStatus top, ENTaskBarPos task, ENToolBarPos tool)
{
    m_nTopBarStatus = m_nTopBarPrevStatus = top;
    m_nTaskBarStatus = m_nTaskBarPrevStatus = task;
    m_nToolBarStatus = m_nToolBarPrevStatus = tool;
    if (tool != -1 && tool != CHART_BAR_HIDDEN && !m_pToolBar) {
        CreateDlgToolBar(tool, 0);
        // CreateDlgToolBar returns nothing; a pointer that is still null is the only sign that it
        // failed.
        if (!m_pToolBar)
            return;
    }
    // The task bar, with the FX item list; an existing bar stands on the side asked for (the
    // graph control sets the side only of a bar it makes).
    if (task != -1 && task != CHART_BAR_HIDDEN && !m_pTaskBar) {
        if (!MakeTaskBar(1))
            return;
    } else if (m_pTaskBar && !IsGraph) {
        // Only task 0 gives side 0; any other value, -1 included, gives side 1.
        m_pTaskBar->m_nSide = task == 0 ? 0 : 1;
    }
    if (m_nShowEventBar == 1 && !m_pEventBar && m_nChartFrameType == 0 && !CreateEventBar())
        return;
    // The tab bar of a maximised set: no further bars without it.
    if (m_bShowTabBar == 1 && !m_pTabBar) {
        CreateDlgTabBar(1, 0);
        if (!m_pTabBar)
            return;
    }
}

// Made on first use and kept apart from m_pToolBarOwner, because DestroyChtCtrlBar resets that one
// with the bar while this one stays valid.
template <class Interface> ToolBarOwner* CChartCtrlBase<Interface>::FrameTools()
{
    if (!m_pFrameTools)
        m_pFrameTools = std::make_unique<chart_ctrl_toolbar::ControlToolBarOwner<CChartCtrlBase>>(*this);
    return m_pFrameTools.get();
}

// The status is stored even when no bar is made, as with state -1 or the hidden state. If the
// bar's window fails, m_pToolBar stays null and the relayout is skipped, so a later call can try
// again.
template <class Interface> void CChartCtrlBase<Interface>::CreateDlgToolBar(ENToolBarPos state, int relayout)
{
    m_nToolBarStatus = m_nToolBarPrevStatus = state;
    if (!m_pToolBar && state != -1 && state != CHART_BAR_HIDDEN) {
        m_pToolBarOwner = std::make_unique<chart_ctrl_toolbar::ControlToolBarOwner<CChartCtrlBase>>(*this);
        auto* bar = new CChartToolBar(m_pToolBarOwner.get(), this);
        bar->m_strPathChtSys = m_strPathChtSys;
        bar->m_strPathChtUser = m_strPathChtUser;
        bar->m_strChtTRNumber = m_strChtTRNumber;
        bar->m_nCtrlSetting = m_nFXOrderChart;
        bar->m_nToolBarPos = state == 0 ? 0 : 1;
        if (!bar->CreateToolDlg(this)) {
            qCWarning(lcChartHost) << "the tool bar's window could not be made";
            delete bar;
            return;
        }
        m_pToolBar = bar;
        // The bar takes no room until PlaceToolBar gives it an area.
        bar->setGeometry(0, 0, 0, 0);
        const int focused = FocusedIndexInRange();
        // The size test covers an empty frame list, where even index 0 is out of range; the bar
        // then starts with no window.
        ToolBarFollowFrame(focused < m_arChartManager.size() ? m_arChartManager[focused] : nullptr);
    }
    if (relayout == 1)
        SendSize(0);
}

template <class Interface> void CChartCtrlBase<Interface>::CreateDlgTaskBar(ENTaskBarPos state, int relayout)
{
    m_nTaskBarStatus = m_nTaskBarPrevStatus = state;
    // The task bar without the FX item list; it takes the focused frame's chart window.
    if (!m_pTaskBar && state != -1 && state != CHART_BAR_HIDDEN)
        MakeTaskBar(0);
    if (relayout == 1)
        SendSize(0);
}

// Asking for the state an existing bar already has does nothing, but without a bar the call goes
// on and tries to make one. For example, a bar moved to 1 and then hidden has the hidden status
// while its previous status stays 1.
template <class Interface> void CChartCtrlBase<Interface>::ResizeToolBar(ENToolBarPos state)
{
    if (m_pToolBar && m_nToolBarStatus == state)
        return;
    // Made without its own relayout, since SendSize follows below and one pass is enough.
    if (!m_pToolBar)
        CreateDlgToolBar(state, 0);
    m_nToolBarStatus = state;
    if (state != CHART_BAR_HIDDEN)
        m_nToolBarPrevStatus = state;
    SendSize(0);
    if (state != CHART_BAR_HIDDEN)
        RedrawAllFrameBars();
}

template <class Interface> void CChartCtrlBase<Interface>::ResizeTaskBar(ENTaskBarPos state)
{
    if (m_pTaskBar && m_nTaskBarStatus == state)
        return;
    if (!m_pTaskBar)
        CreateDlgTaskBar(state, 0);
    m_nTaskBarStatus = state;
    if (state != CHART_BAR_HIDDEN)
        m_nTaskBarPrevStatus = state;
    if (m_pTaskBar && !IsGraph)
        m_pTaskBar->m_nSide = state == 0 ? 0 : 1;
    SendSize(0);
    if (state != CHART_BAR_HIDDEN)
        RedrawAllFrameBars();
}

// The width counts only at status 0; with the task bar at status 1 the result is 0 although the
// bar exists.
template <class Interface> int CChartCtrlBase<Interface>::GetTaskBarSize() const
{
    return m_pTaskBar && m_nTaskBarStatus == 0 ? m_nTaskBarWidth : 0;
}

// A negative id means the focused frame. An id that matches no frame leaves the bar with the
// window it had.
template <class Interface> void CChartCtrlBase<Interface>::ResetToolBarStatus(long frameWndId)
{
    if (!m_pToolBar)
        return;
    if (frameWndId < 0) {
        const int focused = FocusedIndexInRange();
        if (focused < m_arChartManager.size())
            ToolBarFollowFrame(m_arChartManager[focused]);
        return;
    }
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (frame && frame->GetDlgCtrlID() == frameWndId) {
            ToolBarFollowFrame(frame);
            return;
        }
}

// Keeps the adapter while the window is the same and replaces it otherwise; a null frame, or one
// without a window, leaves the bar with none. The static_cast holds because only
// FrameToolBarWindow objects are put in m_pToolBarWindow here.
template <class Interface> void CChartCtrlBase<Interface>::ToolBarFollowFrame(ChartFrame* frame)
{
    if (!m_pToolBar)
        return;
    ChartFrameWindow* window = frame ? frame->GetChartWnd() : nullptr;
    auto* current = static_cast<chart_ctrl_toolbar::FrameToolBarWindow*>(m_pToolBarWindow.get());
    if (!current || current->Window() != window) {
        // The bar lets go of the old window before its link goes.
        m_pToolBar->ChangeFrameWnd(nullptr);
        m_pToolBarWindow.reset(window ? new chart_ctrl_toolbar::FrameToolBarWindow(window) : nullptr);
    }
    m_pToolBar->ChangeFrameWnd(m_pToolBarWindow.get());
}

// Call this while the frame still has its chart window: the match is by window pointer, so a frame
// that has already lost its window would not be recognised and the adapter would keep the old
// pointer.
template <class Interface> void CChartCtrlBase<Interface>::ToolBarForgetFrame(ChartFrame* frame)
{
    auto* current = static_cast<chart_ctrl_toolbar::FrameToolBarWindow*>(m_pToolBarWindow.get());
    if (!current || !frame || current->Window() != frame->GetChartWnd())
        return;
    if (m_pToolBar)
        m_pToolBar->ChangeFrameWnd(nullptr);
    m_pToolBarWindow.reset();
}

template <class Interface> void CChartCtrlBase<Interface>::ResetToolBarButtons()
{
    if (!m_pToolBar)
        return;
    // The buttons follow the tool the frames now hold; without a frame there is none to read.
    if (m_arChartManager.isEmpty() || !m_arChartManager.last() || !m_arChartManager.last()->GetChartWnd()) {
        qCWarning(lcChartHost) << "tool-bar reset without a frame ignored";
        return;
    }
    // The tool is read from the last frame in the list, not the focused one; -1 means no tool is
    // held, so the buttons are released instead of refreshed.
    if (m_arChartManager.last()->GetChartWnd()->GetANALToolType() == -1) {
        m_pToolBar->ReleaseANALToolStatus();
        return;
    }
    m_pToolBar->ResetBtnStatus(12);
    m_pToolBar->ResetBtnStatus(3);
}

template <class Interface> void CChartCtrlBase<Interface>::PlaceToolBar(const CRect& area)
{
    if (!m_pToolBar)
        return;
    if (area.IsRectEmpty()) {
        m_pToolBar->hide();
        return;
    }
    // ResizeToolBar changes only the control's status, so the bar learns its side here; without
    // this a bar moved from 0 to 1 would still hold 0.
    m_pToolBar->m_nToolBarPos = m_nToolBarStatus == 0 ? 0 : 1;
    m_pToolBar->setGeometry(area.left, area.top, area.Width(), area.Height());
    m_pToolBar->show();
    m_pToolBar->raise();
}

// Frames that are not a CChartManager are passed over, and the result is 1 even when no list was
// reloaded.
template <class Interface> LRESULT CChartCtrlBase<Interface>::OnUserToolBarReload(WPARAM, LPARAM)
{
    for (ChartFrame* frame : std::as_const(m_arChartManager))
        if (auto* manager = dynamic_cast<CChartManager*>(frame))
            manager->ReloadBtnList();
    return 1;
}

template <class Interface> void CChartCtrlBase<Interface>::RunUserToolWizard()
{
    CUserToolWizardDlg dialog(this);
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.m_nCtrlSetting = m_nFXOrderChart;
    dialog.m_pOwnerWnd = m_pToolBar;
    for (int i = 0; i < GetHideFunctionCount(); ++i)
        if (const int id = GetHideFunctionID(i); id >= 0)
            dialog.AddToolButtonID(WORD(id));
    dialog.DoModal();
}

template <class Interface> void CChartCtrlBase<Interface>::RunUserScrollWizard()
{
    CUserScrollWizardDlg dialog(this);
    dialog.m_strPathChtUser = m_strPathChtUser;
    dialog.m_strChtTRNumber = m_strChtTRNumber;
    dialog.m_pOwnerWnd = this;
    dialog.SetChartDesignMode(m_bChartDesignMode);
    dialog.DoModal();
}

// Pointers are set to null after each delete, so a second call does no harm and CreateDlgBars,
// which tests for null, can make the bars again.
template <class Interface> void CChartCtrlBase<Interface>::DestroyChtCtrlBar()
{
    // The task bar goes first, before the control its pages call.
    delete m_pTaskBar;
    m_pTaskBar = nullptr;
    m_pTaskPageCtrl.reset();
    m_pToolBarWindow.reset();
    delete m_pToolBar;
    m_pToolBar = nullptr;
    // The bar was built with a pointer to this owner, so the owner goes only after the bar is
    // deleted.
    m_pToolBarOwner.reset();
    delete m_pEventBar;
    m_pEventBar = nullptr;
    DestroyTabBar();
    if (m_wndTitleTip.IsShown())
        m_wndTitleTip.Hide();
    // The template window (the chart control's symbol window goes with the control object).
    delete m_pChartStyleDlg;
    m_pChartStyleDlg = nullptr;
    m_bShowChartTempl = FALSE;
}
