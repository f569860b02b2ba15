// The commands on many screens at once (close all, minimize those of the virtual screen,
// close those of the virtual screen, close the floating ones), the screen bar's title mode,
// and the screen bar's pages that the screens' frames add and remove.
#include "ScreenShell/MainFrame.h"

#include "ScreenShell/BarScreen.h"
#include "ScreenShell/ShellChildFrame.h"

#include "Memory/MemoryImpl.h"
#include "RuntimeInterfaces/IComDialog.h"
#include "platform/WinStyles.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>

namespace {

// The virtual screen a floating dialog belongs to, -1 when it has none.
int floatingVScreen(IComDialog* dialog)
{
    LONG vscreen = -1;
    return dialog->GetValueLong(QStringLiteral("VScreen"), vscreen) ? int(vscreen) : -1;
}

QList<QPointer<CShellChildFrame>> guarded(const QList<CShellChildFrame*>& frames)
{
    QList<QPointer<CShellChildFrame>> list;
    for (CShellChildFrame* frame : frames)
        list.append(frame);
    return list;
}

} // namespace

void CMainFrame::OnCloseAllScreens()
{
    // Screens that go while the others close are skipped.
    const QList<QPointer<CShellChildFrame>> frames = guarded(ChildFrames());
    for (const QPointer<CShellChildFrame>& frame : frames) {
        if (frame && !frame->IsDestroyed())
            frame->hide();
    }
    for (const QPointer<CShellChildFrame>& frame : frames) {
        if (frame && !frame->IsDestroyed())
            SendMessage(frame->GetSafeHwnd(), WM_CLOSE);
    }
    CloseFloatingDialogs();
    if (m_pScreenBar)
        m_pScreenBar->DeleteAllPage();
    // The closed screens are gone before anything opens again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void CMainFrame::CloseFloatingDialogs()
{
    for (IComDialog* dialog : QList<IComDialog*>(m_arrFloatingDialogs)) {
        if (IsWindow(dialog->GetHwnd()))
            SendMessage(dialog->GetHwnd(), WM_CLOSE);
    }
}

void CMainFrame::CloseVirtualScreenScreens()
{
    QList<QPointer<CShellChildFrame>> closing;
    for (CShellChildFrame* frame : ChildFrames()) {
        if (frame->IsDestroyed() || frame->GetVirtualScreen() != m_nCurVScreen)
            continue;
        DeleteScreenPage(frame->GetSafeHwnd(), m_nCurVScreen);
        frame->hide();
        closing.append(frame);
    }
    for (const QPointer<CShellChildFrame>& frame : std::as_const(closing)) {
        if (frame && !frame->IsDestroyed())
            SendMessage(frame->GetSafeHwnd(), WM_CLOSE);
    }
    for (IComDialog* dialog : QList<IComDialog*>(m_arrFloatingDialogs)) {
        if (floatingVScreen(dialog) != m_nCurVScreen)
            continue;
        if (QDialog* window = dialog->AsCDialog())
            window->hide();
        SendMessage(dialog->GetHwnd(), WM_CLOSE);
    }
}

void CMainFrame::OnMinimizeScreens()
{
    for (CShellChildFrame* frame : ChildFrames()) {
        if (!frame->IsDestroyed() && frame->GetVirtualScreen() == m_nCurVScreen)
            PostMessage(frame->GetSafeHwnd(), WM_SYSCOMMAND, SC_MINIMIZE);
    }
    for (IComDialog* dialog : std::as_const(m_arrFloatingDialogs)) {
        if (floatingVScreen(dialog) == m_nCurVScreen)
            PostMessage(dialog->GetHwnd(), WM_SYSCOMMAND, SC_MINIMIZE);
    }
}

void CMainFrame::ApplyScreenTitleType(BOOL redraw)
{
    const QString text = CMemoryImpl::GetConfig2(QStringLiteral("MainConfig"), QStringLiteral("BasicConfig"),
                                                 QStringLiteral("ScrTitleType"), QString());
    const int type = text.isEmpty() ? 2 : text.toInt();
    CBarScreen* bar = m_pScreenBar ? m_pScreenBar->GetBarScreen() : nullptr;
    if (!bar)
        return;
    // Only the three known modes change the bar.
    if (type >= 0 && type <= 2)
        bar->SetDisplayMode(type);
    if (redraw)
        bar->update();
}

// ---- the screen bar's pages (one list per virtual screen, the screen's frame as key)

void CMainFrame::AddScreenPage(HWND frame, const QString& screenNo, const QString& title, int vscreen)
{
    if (m_pScreenBar)
        m_pScreenBar->AddPage(int(frame), screenNo, title, vscreen);
}

void CMainFrame::DeleteScreenPage(HWND frame, int vscreen)
{
    if (m_pScreenBar)
        m_pScreenBar->DeletePage(int(frame), vscreen);
}

int CMainFrame::GetCurScreenPageCount()
{
    if (m_pScreenBar)
        return m_pScreenBar->GetPageCount(m_nCurVScreen);
    // Without a screen bar: the open screens of the current virtual screen.
    int count = 0;
    for (CShellChildFrame* frame : ChildFrames()) {
        if (!frame->IsDestroyed() && frame->GetVirtualScreen() == m_nCurVScreen)
            ++count;
    }
    return count;
}

void CMainFrame::SetScreenBarChildMaximized(bool maximized)
{
    CBarScreen* bar = m_pScreenBar ? m_pScreenBar->GetBarScreen() : nullptr;
    if (!bar)
        return;
    bar->SetMaxMode(maximized ? 1 : 0);
    bar->RepositionCtrls();
}

void CMainFrame::SetActiveScreenBarPage(int page)
{
    if (m_pScreenBar)
        m_pScreenBar->SetActivePage(page);
}
