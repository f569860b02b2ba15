// Entry points of the main frame whose work comes with later parts of the shell (the
// layout entries, the ticker bar). Each is wired into the message map already and answers what its
// message promises its senders, so that callers can rely on the answer now; the work
// itself is still to be done.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellChildFrame.h"

#include "RuntimeInterfaces/IComDialog.h"

#include <QMdiArea>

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


int CMainFrame::PendingConditionOrderState()
{
    // No ticker bar yet, so no pending condition orders.
    return 0;
}

