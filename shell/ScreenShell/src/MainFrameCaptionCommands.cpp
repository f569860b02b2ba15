// What the frame's window procedure does before its message map: the application's
// activation, the skinned caption, and the small caption commands (WM_SYSCOMMAND) that the
// screen bar's buttons, the caption and the world-time popup send. Also the frame spread
// over all monitors and back.
#include "ScreenShell/MainFrame.h"

#include "MonitorBounds.h"
#include "ScreenShell/MyXTPDialogBar.h"

#include "ScreenShell/QuickMenuBar.h"
#include "ScreenShell/TMenu.h"
#include "RuntimeInterfaces/CaptionCommands.h"

#include <QGuiApplication>
#include <QScreen>
#include <QToolBar>

namespace {

// lParam of the quick-menu-bar command that shows it.
constexpr LPARAM kQuickMenuBarShow = SW_SHOW;

} // namespace

bool CMainFrame::PreWindowProc(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // The quick menu bar is not put right behind the frame here: the desktops of Linux
    // stack top-level windows themselves.
    if (message == kActivateAppMessage && m_pTopMenu)
        m_pTopMenu->SetActive(int(wParam));
    if (m_themeHelper.IsInit()) {
        MSG relayed{m_hWnd, message, wParam, lParam, 0, POINT{0, 0}};
        if (m_themeHelper.RelayMessage(&relayed, *result))
            return true;
    }
    if (message != WM_SYSCOMMAND)
        return false;
    *result = 0;
    switch (wParam) {
    case caption::kSpanMonitors:
        SpanAllMonitors(FALSE);
        return true;
    case caption::kLeaveSpan:
        RestoreFromSpan();
        return true;
    case caption::kToggleToolBar:
        ToggleSideToolBar();
        return true;
    case caption::kQuickMenuBar:
        if (m_pQuickMenuBar)
            m_pQuickMenuBar->ShowBar(lParam == kQuickMenuBarShow ? SW_SHOW : SW_HIDE);
        return true;
    case caption::kWorldTimeChoice:
        OnWorldTimeChoice(lParam);
        return true;
    case caption::kWorldTimePopup:
        ShowWorldTimePopup(int(lParam));
        return true;
    case caption::kMaximizedChild:
        *result = OnMaximizedChildCommand(lParam);
        return true;
    default:
        return false;
    }
}

void CMainFrame::ToggleSideToolBar()
{
    if (m_pSideToolBar)
        m_pSideToolBar->setVisible(m_pSideToolBar->isHidden());
    // The menu's Tool Bar entry carries the bar's mark.
    UpdateBarEntries(m_pMainMenu);
}

// ---- all monitors

int CMainFrame::SpanAllMonitors(BOOL keep)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    if (screens.size() <= 1)
        return 0;
    m_bSpanAllMonitors = 1;
    if (!keep)
        SaveFramePosition();
    m_savedPlacement = GetFramePlacement();
    // A hidden frame stays as it is.
    if ((m_savedPlacement.showCmd & 3) == 0)
        return 1;
    WindowPlacement spread = m_savedPlacement;
    spread.showCmd = SW_RESTORE;
    spread.normalPosition = AllMonitorBounds().workArea;
    ApplyFramePlacement(spread);
    return 1;
}

int CMainFrame::RestoreFromSpan()
{
    if (QGuiApplication::screens().size() <= 1)
        return 0;
    m_bSpanAllMonitors = 0;
    ApplyFramePlacement(m_savedPlacement);
    return 1;
}

void CMainFrame::SpanAllMonitorsKeepingPlacement()
{
    SpanAllMonitors(TRUE);
}
