#include "ScreenShell/ShellChildFrame.h"

CShellChildFrame::CShellChildFrame(QWidget* parent)
    : QMdiSubWindow(parent)
{
    m_hWnd.Create(this, this);
}

CShellChildFrame::~CShellChildFrame() = default;

CShellChildFrame* CShellChildFrame::FromHandle(HWND hWnd)
{
    return hWnd ? dynamic_cast<CShellChildFrame*>(WindowOwner(hWnd)) : nullptr;
}

LRESULT CShellChildFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Closing goes through the widget, so that the frame's own close handling runs.
    if (message == WM_CLOSE) {
        close();
        return 0;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}
