// Virtual screens: switching shows the screens of one virtual screen and hides the others,
// moves the screen bar and the menu's band along, shows or hides the account bar as set for
// that virtual screen, and can give each virtual screen its own maximized state.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/ChildFrame.h"
#include "ScreenShell/ShellChildFrame.h"
#include "ScreenShell/ShellGlobals.h"
#include "ScreenShell/TMenu.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/CaptionCommands.h"
#include "RuntimeInterfaces/IFormCtrl.h"

#include <QMdiArea>
#include <QToolBar>

namespace {

// The account bar's setting of a virtual screen: "1" shown, "0" hidden.
QString accountBarKey(int vscreen)
{
    return QStringLiteral("VSCREEN%1::SHOW").arg(vscreen);
}

bool shownOnEveryVScreen(CShellChildFrame* frame)
{
    auto* child = dynamic_cast<CChildFrame*>(frame);
    return child && child->IsShownOnEveryVScreen();
}

} // namespace

void CMainFrame::SwitchVirtualScreen(UINT id)
{
    const int index = std::max(int(id) - int(ID_VSCREEN_FIRST), 0);
    m_nCurVScreen = index;
    if (m_pScreenBar)
        m_pScreenBar->SetVirtualScreen(index);
    if (m_pTopMenu)
        m_pTopMenu->SetCurVScreen(index);
    ApplyAccountBarOfVScreen(index);

    // Top of the z-order first: the first screen of the virtual screen and the first one
    // shown on all of them become candidates for the active screen.
    CShellChildFrame* first = nullptr;
    CShellChildFrame* everywhere = nullptr;
    for (CShellChildFrame* frame : ChildFrames()) {
        if (frame->IsDestroyed())
            continue;
        const bool every = shownOnEveryVScreen(frame);
        if (auto* child = dynamic_cast<CChildFrame*>(frame))
            child->MoveToVirtualScreen(index);
        else
            frame->setVisible(frame->GetVirtualScreen() == index);
        if (every) {
            if (!everywhere)
                everywhere = frame;
        } else if (!first && frame->GetVirtualScreen() == index) {
            first = frame;
        }
    }
    CShellChildFrame* active = first ? first : everywhere;
    if (!active)
        return;
    m_wndMDIClient->setActiveSubWindow(active);
    if (!m_pScreenBar)
        return;
    m_pScreenBar->SetActivePage(int(active->GetSafeHwnd()));
    if (g_bScreensMaximized) {
        if (CBarScreen* bar = m_pScreenBar->GetBarScreen()) {
            bar->SetMaxMode(1);
            bar->RepositionCtrls();
        }
    }
}

void CMainFrame::OnVirtualScreenCommand(UINT id)
{
    const QString saveType = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("ScreenConfig"),
                                                     QStringLiteral("VSMaxSaveType"), QStringLiteral("1"));
    const int previous = m_nCurVScreen;
    SwitchVirtualScreen(id);
    // With save type "1" each virtual screen keeps its own maximized state; otherwise the
    // state goes along unchanged.
    QMdiSubWindow* active = m_wndMDIClient->currentSubWindow();
    if (saveType != u"1" || !active || IsVScreenMaximized(previous) == IsVScreenMaximized(m_nCurVScreen))
        return;
    if (IsVScreenMaximized(m_nCurVScreen)) {
        g_bScreensMaximized = true;
        active->showMaximized();
    } else {
        g_bScreensMaximized = false;
        SendMessage(m_hWnd, WM_SYSCOMMAND, caption::kMaximizedChild, 0);
    }
}

bool CMainFrame::IsVScreenMaximized(int vscreen) const
{
    return vscreen >= 0 && vscreen < m_strMaxStates.size() && m_strMaxStates.at(vscreen) == QLatin1Char('1');
}

void CMainFrame::OnUpdateVirtualScreen(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(int(cmdUI->m_nID) - int(ID_VSCREEN_FIRST) == m_nCurVScreen);
}

LRESULT CMainFrame::OnMaximizedChildCommand(LPARAM lParam)
{
    QMdiSubWindow* active = m_wndMDIClient->currentSubWindow();
    if (!active || !(active->isMaximized() || active->isMinimized()))
        return 0;
    if (lParam == 0) {
        active->showNormal();
        SetVScreenMaxState(m_nCurVScreen, false);
        SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(m_nCurVScreen));
    } else if (lParam == 1) {
        auto* frame = dynamic_cast<CShellChildFrame*>(active);
        if (frame && frame->GetDisableStandalone() == 1)
            return 1;
        if (const HWND window = WindowFromObject(active))
            SendMessage(window, WM_CLOSE);
        else
            active->close();
        if (g_bScreensMaximized) {
            if (QMdiSubWindow* next = m_wndMDIClient->currentSubWindow())
                next->showMaximized();
        }
        SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(m_nCurVScreen));
    }
    return 0;
}

// ---- the account bar

QString CMainFrame::AccountBarValue(int vscreen)
{
    return CMemoryImpl::GetConfig(QStringLiteral("AccountBarConfig"), accountBarKey(vscreen));
}

void CMainFrame::SetAccountBarValue(int vscreen, const QString& value)
{
    CMemoryImpl::SetConfig(QStringLiteral("AccountBarConfig"), accountBarKey(vscreen), value);
}

void CMainFrame::ToggleAccountBarWindow()
{
    m_pAcntToolBar->setVisible(m_pAcntToolBar->isHidden());
}

void CMainFrame::ApplyAccountBarOfVScreen(int vscreen)
{
    if (!m_pAcntToolBar || !m_pAcntBarForm)
        return;
    // Only a setting that disagrees with the bar changes it; any other text leaves it.
    const QString value = AccountBarValue(vscreen);
    if ((value == u"1" && !m_bAcntBarVisible) || (value == u"0" && m_bAcntBarVisible)) {
        ToggleAccountBarWindow();
        SetAccountBarValue(vscreen, value);
        m_bAcntBarVisible = value == u"1" ? 1 : 0;
    }
    m_pAcntBarForm->CallOnUserEvent(vscreen, QString::number(vscreen));
}

void CMainFrame::OnToggleAccountBar()
{
    if (!m_pAcntToolBar || !m_pAcntBarForm)
        return;
    const QString value = AccountBarValue(m_nCurVScreen) == u"1" ? QStringLiteral("0") : QStringLiteral("1");
    m_bAcntBarVisible = value == u"1" ? 1 : 0;
    ToggleAccountBarWindow();
    SetAccountBarValue(m_nCurVScreen, value);
    LayoutToolBars(-99);
}

void CMainFrame::OnUpdateAccountBar(CCmdUI* cmdUI)
{
    cmdUI->SetCheck(AccountBarValue(m_nCurVScreen) == u"1");
}
