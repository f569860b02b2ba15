// Entry points of the main frame whose work comes with later parts of the shell (screen
// opening, timers and the channel-manager watch, notices and popups, close and exit, main
// commands, menus and bars, layouts, themes, virtual screens). Each is wired into the
// message map already and answers what its message promises its senders, so that callers
// can rely on the answer now; the work itself is still to be done.
#include "ScreenShell/MainFrame.h"

#include "RuntimeInterfaces/IComDialog.h"

// ---- window messages

BOOL CMainFrame::OnClose()
{
    // No confirmation and nothing to save yet: the frame closes.
    return TRUE;
}

BOOL CMainFrame::OnCopyData(HWND, const COPYDATASTRUCT*)
{
    // Server notices are not shown yet; every copy-data message is answered TRUE.
    return TRUE;
}

BOOL CMainFrame::OnSysCommand(UINT, LPARAM)
{
    // The frame's own system commands are not handled yet: the default processing.
    return FALSE;
}

void CMainFrame::OnTimer(UINT_PTR)
{
    // The frame starts no timers yet.
}

LRESULT CMainFrame::OnOpenSearchForm(WPARAM, LPARAM)
{
    // No screen search form yet: 0, nothing opened.
    return 0;
}

LRESULT CMainFrame::OnOpenScreen(WPARAM, LPARAM)
{
    // No screen catalogue yet, so no entry for the number: 0.
    return 0;
}

LRESULT CMainFrame::OnScreenClosed(WPARAM, LPARAM)
{
    // No floating screens are listed yet.
    return 1;
}

LRESULT CMainFrame::OnCodeLink(WPARAM, LPARAM)
{
    // No code history bar yet: nothing to update.
    return 0;
}

LRESULT CMainFrame::OnConnState(WPARAM, LPARAM)
{
    // Connection states are not recorded yet.
    return 0;
}

LRESULT CMainFrame::OnLinkKeepAlive(WPARAM, LPARAM)
{
    // The link timer has not been started (its state is 0): not echoed.
    return 0;
}

LRESULT CMainFrame::OnReloadUserMenu(WPARAM, LPARAM)
{
    // No user-menu tree yet.
    return 0;
}

LRESULT CMainFrame::OnDockingPaneNotify(WPARAM, LPARAM)
{
    // No docking panes yet: not handled.
    return 0;
}

LRESULT CMainFrame::OnApplicationStart(WPARAM, LPARAM)
{
    // The start event and the layout restore are not run yet.
    return 1;
}

LRESULT CMainFrame::OnTabStripMouse(WPARAM, LPARAM)
{
    // No workspace tab menus yet: not handled.
    return 0;
}

LRESULT CMainFrame::OnMainCommand(WPARAM, LPARAM)
{
    // No numbered main commands yet; every command is answered 1.
    return 1;
}

LRESULT CMainFrame::OnSnapWindow(WPARAM, LPARAM)
{
    // No snapping yet: the position stays as the screen asked.
    return 1;
}

LRESULT CMainFrame::OnRealNotice(WPARAM, LPARAM)
{
    // The frame posts itself no notices yet.
    return 0;
}

LRESULT CMainFrame::OnMarketInfo(WPARAM, LPARAM)
{
    return 0;
}

LRESULT CMainFrame::OnRefusal(WPARAM, LPARAM)
{
    // The refusal box is not shown yet.
    return 1;
}

LRESULT CMainFrame::OnReloadBar(WPARAM, LPARAM)
{
    // No ticker, side or quick bar yet.
    return 0;
}

LRESULT CMainFrame::OnUserEvent(WPARAM, LPARAM)
{
    // The active screen's user event is not called yet.
    return 0;
}

LRESULT CMainFrame::OnLoginNotice(WPARAM, LPARAM)
{
    return 1;
}

LRESULT CMainFrame::OnRestoreStartLayout(WPARAM, LPARAM)
{
    // No layout files yet.
    return 0;
}

LRESULT CMainFrame::OnUnlock(WPARAM, LPARAM)
{
    // No screen lock yet.
    return 0;
}

LRESULT CMainFrame::OnConditionPopup(WPARAM, LPARAM)
{
    // No condition watch manager yet: the popup is not shown.
    return -1;
}

LRESULT CMainFrame::OnMessagePopup(WPARAM, LPARAM)
{
    // The message popup is not shown yet.
    return 1;
}

// ---- commands and their updates

void CMainFrame::OnShowMenuTreePane() {}
void CMainFrame::OnShowUserMenuPane() {}
void CMainFrame::OnToggleWorkspaceTabs() {}
void CMainFrame::OnChangeTheme(UINT) {}
void CMainFrame::OnSaveLayout() {}
void CMainFrame::OnLoadLayout() {}
void CMainFrame::OnCustomize() {}
void CMainFrame::OnUserMenuCommand(UINT) {}
void CMainFrame::OnCustomTabCommand(UINT) {}
void CMainFrame::OnMenuCommand(UINT) {}
void CMainFrame::OnToolbarCommand(UINT) {}
void CMainFrame::OnConfigDialog() {}
void CMainFrame::OnSelectVirtualScreen(UINT) {}
void CMainFrame::OnMasterReceive() {}
void CMainFrame::OnMinimizeScreens() {}
void CMainFrame::OnCloseAllScreens() {}
void CMainFrame::OnToggleAccountBar() {}

BOOL CMainFrame::OnTabClientCommand(UINT)
{
    // The MDI area has no commands of its own yet: the frame's handlers see them.
    return FALSE;
}

void CMainFrame::OnUpdateTheme(CCmdUI*) {}
void CMainFrame::OnUpdateMenuCommand(CCmdUI*) {}
void CMainFrame::OnUpdateToolbarCommand(CCmdUI*) {}
void CMainFrame::OnUpdateVirtualScreen(CCmdUI*) {}
void CMainFrame::OnUpdateAccountBar(CCmdUI*) {}

// ---- work of the handlers above

void CMainFrame::LayoutToolBars(int) {}

BOOL CMainFrame::DockDialogScreen(IComDialog*, HWND)
{
    // Floating screens cannot be docked yet.
    return FALSE;
}

void CMainFrame::SetActiveScreenBarPage(int) {}

BOOL CMainFrame::RestoreFramePlacement(bool*)
{
    // No saved frame position yet.
    return FALSE;
}

void CMainFrame::SpanAllMonitorsKeepingPlacement() {}
void CMainFrame::ToggleSideToolBar() {}
void CMainFrame::StartStepOutTimer(int) {}
void CMainFrame::StartTickerRefreshTimer() {}
void CMainFrame::ReloadTickerItems() {}
void CMainFrame::BroadcastToTicker(CCtrlBase*, const QString&, const QString&, const QString&) {}

void CMainFrame::ShowSpotWindow(IFormCtrl*, const QString&, const QString&, int, int, int, const QString&,
                                const QString&, const QString&)
{
    // Spot windows are not shown yet.
}
