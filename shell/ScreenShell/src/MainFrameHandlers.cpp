// The main frame's own small handlers: pages, screens brought forward, closed or hidden,
// the active form, the lock state, the quick-order reload, the registration answer, and
// the first show and the sizing of the frame.
#include "ScreenShell/MainFrame.h"

#include "ScreenHelpers.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"

#include "RuntimeInterfaces/IFormCtrl.h"
#include "platform/WinStyles.h"

#include <QMdiArea>

void CMainFrame::OnShowWindow(BOOL show, UINT)
{
    if (show && m_bFirstShow) {
        m_bFirstShow = false;
        bool sideToolBarVisible = true;
        if (RestoreFramePlacement(&sideToolBarVisible)) {
            if (m_bSpanAllMonitors)
                SpanAllMonitorsKeepingPlacement();
            if (!sideToolBarVisible)
                ToggleSideToolBar();
        } else {
            CentreUnplacedFrame();
        }
        StartStepOutTimer(0);
    }
    if (show && m_pTickerBar)
        StartTickerRefreshTimer();
}

void CMainFrame::OnSize(UINT type, int, int)
{
    LayoutToolBars(int(type));
}

LRESULT CMainFrame::OnShowPage(WPARAM, LPARAM lParam)
{
    if (m_pScreenBar)
        SetActiveScreenBarPage(int(lParam));
    return 1;
}

LRESULT CMainFrame::OnGetActiveForm(WPARAM, LPARAM)
{
    return LRESULT(GetActiveForm());
}

LRESULT CMainFrame::OnDockDialog(WPARAM wParam, LPARAM lParam)
{
    return DockDialogScreen(reinterpret_cast<IComDialog*>(wParam), HWND(lParam));
}

LRESULT CMainFrame::OnRelayoutBars(WPARAM, LPARAM)
{
    LayoutToolBars(-99);
    return 0;
}

LRESULT CMainFrame::OnSysCommandChild(WPARAM wParam, LPARAM)
{
    // While a screen is maximized the always-on-top screens of this virtual screen step
    // aside; they come back with any other command.
    for (CShellChildFrame* frame : ChildFrames()) {
        if (!frame->IsAlwaysTopMost() || frame->GetVirtualScreen() != m_nCurVScreen)
            continue;
        if (wParam == SC_MAXIMIZE)
            frame->hide();
        else
            frame->show();
    }
    return 0;
}

LRESULT CMainFrame::OnIsLocked(WPARAM, LPARAM)
{
    return m_nLockMode;
}

LRESULT CMainFrame::OnQuickOrderReload(WPARAM, LPARAM)
{
    if (m_pTickerBar)
        ReloadTickerItems();
    if (m_pQuickOrderForm) {
        m_pQuickOrderForm->CallOnLoad(0);
        m_pQuickOrderForm->CallOnLoadAfter();
        m_pQuickOrderForm->GoFirstTab();
    }
    return 0;
}

LRESULT CMainFrame::OnBringScreen(WPARAM wParam, LPARAM)
{
    CShellChildFrame* frame = ChildFrameOf(wParam);
    if (!frame)
        return 0;
    frame->SetVirtualScreen(m_nCurVScreen);
    if (frame->isMinimized())
        frame->showNormal();
    frame->ShowFrame(-1);
    frame->raise();
    frame->raise();
    frame->repaint();
    const QRect client(QPoint(0, 0), m_wndMDIClient->viewport()->size());
    if (!frame->isMaximized() && !client.contains(frame->pos()))
        frame->move(screens::kBroughtBackPosition);
    return 0;
}

LRESULT CMainFrame::OnCloseScreen(WPARAM wParam, LPARAM)
{
    CShellChildFrame* frame = ChildFrameOf(wParam);
    if (!frame || frame->GetDisableStandalone())
        return 0;
    // The screen is destroyed without its own close handling; the frame object goes once
    // the current message is done, so that a frame that asked for this is not cut short.
    frame->hide();
    frame->OnFrameDestroy();
    m_wndMDIClient->removeSubWindow(frame);
    frame->deleteLater();
    QMdiSubWindow* next = m_wndMDIClient->currentSubWindow();
    if (!next) {
        const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList(QMdiArea::StackingOrder);
        if (!windows.isEmpty()) {
            next = windows.last();
            m_wndMDIClient->setActiveSubWindow(next);
        }
    }
    if (g_bScreensMaximized && next)
        next->showMaximized();
    return 0;
}

LRESULT CMainFrame::OnHideTopmost(WPARAM wParam, LPARAM)
{
    if (CShellChildFrame* frame = ChildFrameOf(wParam))
        frame->ShowFrame(-2);
    return 0;
}

LRESULT CMainFrame::OnRegisterClient(WPARAM wParam, LPARAM)
{
    // The channel manager answers the frame's registration with 1.
    m_bRegistered = int(wParam);
    return 0;
}
