// The frame's side toolbar: the bar "SideToolbar" at the left edge and the strip of
// buttons it hosts.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/MyXTPDialogBar.h"
#include "ScreenShell/SideToolbar.h"

#include "Memory/MemoryImpl.h"


namespace {

constexpr int kSideToolbarBarId = 300;

} // namespace

void CMainFrame::CreateSideToolbar()
{
    if (m_pSideToolbarWnd)
        return;
    const int width = int(CSideToolbar::kBarWidth * CMemoryImpl::m_fdpi);
    auto* strip = new CSideToolbar(nullptr);
    strip->SetApplication(g_pApplication);
    strip->LoadColors();
    strip->LoadConfig();
    strip->setFixedWidth(width);
    // The bar at the left edge is a dialog bar like the frame's other bars; the frame's
    // layout gives it its height.
    CMyXTPDialogBar* bar = AddDialogBar(QStringLiteral("SideToolbar"), kSideToolbarBarId, Qt::LeftDockWidgetArea, strip);
    strip->SetBar(bar);
    bar->SetClientSize(width, height());
    m_pSideToolBar = bar;
    m_pSideToolbarWnd = strip;
}

void CMainFrame::ReloadSideToolbar()
{
    if (m_pSideToolbarWnd)
        m_pSideToolbarWnd->LoadConfig();
}
