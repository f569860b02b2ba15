// The frame's own system commands (minimize hides the screens, restore shows those of the
// current virtual screen, the caption's close asks first) and the end of the screen lock.
#include "ScreenShell/MainFrame.h"

#include "LinkRecord.h"
#include "platform/MessageBox.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "ScreenShell/ShellGlobals.h"
#include "platform/WinStyles.h"

#include <QDialog>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindowStateChangeEvent>

namespace {


} // namespace

BOOL CMainFrame::OnFrameSysCommand(UINT id)
{
    switch (id) {
    case SC_MINIMIZE: {
        // No screen stays visible while the frame is an icon.
        if (!m_wndMDIClient->currentSubWindow())
            return FALSE;
        const QList<QMdiSubWindow*> windows = m_wndMDIClient->subWindowList(QMdiArea::CreationOrder);
        if (!windows.isEmpty() && windows.first()->isMaximized())
            windows.first()->showNormal();
        for (QMdiSubWindow* window : windows)
            window->hide();
        return FALSE;
    }
    case SC_RESTORE:
        SetTimer(m_hWnd, TM_SHOW_VSCREEN, 2);
        return FALSE;
    case SC_CLOSE: {
        const int answer = RunCloseConfirmation();
        if (answer < 0 || answer == IDCANCEL)
            return TRUE;
        m_bConfirmClose = 0;
        PostMessage(m_hWnd, WM_CLOSE);
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    const Qt::WindowStates before = static_cast<QWindowStateChangeEvent*>(event)->oldState();
    const bool minimized = windowState() & Qt::WindowMinimized;
    if (minimized && !(before & Qt::WindowMinimized))
        OnFrameSysCommand(SC_MINIMIZE);
    else if (!minimized && (before & Qt::WindowMinimized))
        OnFrameSysCommand(SC_RESTORE);
}

LRESULT CMainFrame::OnUnlock(WPARAM wParam, LPARAM)
{
    m_nLockMode = 0;
    m_pLockDialog = nullptr;
    if (wParam == 1) {
        CloseModalWindows();
        if (g_pApplication)
            g_pApplication->CloseModelessDialogs();
        m_bConfirmClose = 0;
        PostMessage(m_hWnd, WM_CLOSE);
        return 0;
    }
    for (IComDialog* dialog : m_arrFloatingDialogs) {
        if (QDialog* window = dialog ? dialog->AsCDialog() : nullptr)
            window->show();
    }
    show();
    if (m_pSearchForm
        && CMemoryImpl::GetValue2(QStringLiteral("Application"), QStringLiteral("TRSEARCH"), QStringLiteral("N"))
               .startsWith(u'Y')) {
        if (QDialog* search = m_pSearchForm->AsCDialog())
            search->show();
    }
    if (g_pApplication)
        g_pApplication->ShowModelessDialogs(TRUE);
    if (isMinimized())
        showNormal();
    StartStepOutTimer(0);
    return 0;
}
