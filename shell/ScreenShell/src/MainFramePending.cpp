// Entry points of the main frame whose work comes with later parts of the shell (notices
// and popups, main commands, menus and bars, themes, virtual screens, world time, the
// condition watch). Each is wired into the message map already and answers what its
// message promises its senders, so that callers can rely on the answer now; the work
// itself is still to be done.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellChildFrame.h"

#include "RuntimeInterfaces/IComDialog.h"

#include <QMdiArea>

// ---- window messages

LRESULT CMainFrame::OnCodeLink(WPARAM, LPARAM)
{
    // No code history bar yet: nothing to update.
    return 0;
}

// ---- commands and their updates

void CMainFrame::OnSaveLayout() {}
void CMainFrame::OnLoadLayout() {}

BOOL CMainFrame::OnTabClientCommand(UINT)
{
    // The MDI area has no commands of its own yet: the frame's handlers see them.
    return FALSE;
}

// ---- work of the handlers above

void CMainFrame::StartTickerRefreshTimer() {}
void CMainFrame::ReloadTickerItems() {}
void CMainFrame::BroadcastToTicker(CCtrlBase*, const QString&, const QString&, const QString&) {}

// ---- pieces of the start-up and the close that later parts of the shell fill in

void CMainFrame::LoadBoardCodeList(const QString&) {}
void CMainFrame::LoadCodeHistory() {}
void CMainFrame::CreateConditionWatchManager() {}
void CMainFrame::DestroyConditionWatchWindow() {}

int CMainFrame::PendingConditionOrderState()
{
    // No ticker bar yet, so no pending condition orders.
    return 0;
}

