// The frame's side toolbar: the bar "SideToolbar" at the left edge and the strip of
// buttons it hosts.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/SideToolbar.h"

#include "Memory/MemoryImpl.h"

#include <QLayout>
#include <QToolBar>

namespace {

constexpr int kSideToolbarBarId = 300;

} // namespace

void CMainFrame::CreateSideToolbar()
{
    if (m_pSideToolbarWnd)
        return;
    const int width = int(CSideToolbar::kBarWidth * CMemoryImpl::m_fdpi);
    auto* bar = new QToolBar(QStringLiteral("SideToolbar"), this);
    bar->setObjectName(QStringLiteral("SideToolbar"));
    bar->setProperty("BarId", kSideToolbarBarId);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContentsMargins(0, 0, 0, 0);
    if (bar->layout()) {
        bar->layout()->setContentsMargins(0, 0, 0, 0);
        bar->layout()->setSpacing(0);
    }

    auto* strip = new CSideToolbar(bar);
    strip->SetBar(bar);
    strip->SetApplication(g_pApplication);
    strip->LoadColors();
    strip->LoadConfig();
    strip->setFixedWidth(width);
    bar->addWidget(strip);
    addToolBar(Qt::LeftToolBarArea, bar);
    bar->setFixedWidth(width);
    m_pSideToolBar = bar;
    m_pSideToolbarWnd = strip;
}

void CMainFrame::ReloadSideToolbar()
{
    if (m_pSideToolbarWnd)
        m_pSideToolbarWnd->LoadConfig();
}
