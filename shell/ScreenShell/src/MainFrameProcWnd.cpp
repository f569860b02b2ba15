// The main frame's hidden order-notice window.
#include "ScreenShell/MainFrame.h"

#include "ShellLog.h"

#include "ScreenShell/ProcWnd.h"
#include "ScreenShell/ShellGlobals.h"

void CMainFrame::CreateProcWnd()
{
    // Its requests and registrations are the logged-in user's: no login, no window.
    if (m_pProcWnd || !g_pApplication)
        return;
    // A child of the frame: it goes with the frame's other children.
    m_pProcWnd = new CProcWnd(this);
    if (!m_pProcWnd->Create(this, CProcWnd::kChildId))
        ShellLog(__LINE__, CLog::LOG_ERROR, "The order-notice window could not be made.");
}
