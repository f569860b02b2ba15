// The commands of the toolkit's MDI tab client (9420 to 9423), which the frame offers to
// its tab client first.
#include "ScreenShell/MainFrame.h"

BOOL CMainFrame::OnTabClientCommand(UINT)
{
    // The MDI area has no commands of its own yet: the frame's handlers see them.
    return FALSE;
}
