// The main window's own state between runs: its placement, virtual screen, span mode,
// side tool bar and the two notice popups ("ScreenShellLayout.xml").
#include "ScreenShell/MainFrame.h"

#include "Memory/MemoryImpl.h"
#include "ScreenShell/FramePosition.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <functional>

namespace {

QString framePositionPath()
{
    return CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/ScreenShellLayout.xml");
}

// Watches the frame's window until it is first exposed (a window manager has placed it by
// then) and runs the check once.
class FirstExposure : public QObject {
public:
    FirstExposure(QWindow* window, std::function<void()> check) : QObject(window), m_check(std::move(check))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            m_check();
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_check;
};

} // namespace

void CMainFrame::CentreUnplacedFrame()
{
    QWindow* window = windowHandle();
    if (!window)
        return;
    QPointer<CMainFrame> self(this);
    new FirstExposure(window, [self] {
        QScreen* primary = QGuiApplication::primaryScreen();
        if (!self || !primary || self->windowState() != Qt::WindowNoState)
            return;
        const QRect frame = self->frameGeometry();
        if (frame.topLeft() != primary->geometry().topLeft())
            return;
        // The size the window system gave it, centred; a frame larger than the work area
        // keeps to its top-left corner.
        const QRect area = primary->availableGeometry();
        self->move(area.left() + qMax(0, (area.width() - frame.width()) / 2),
                   area.top() + qMax(0, (area.height() - frame.height()) / 2));
    });
}

WindowPlacement CMainFrame::GetFramePlacement() const
{
    WindowPlacement placement;
    const Qt::WindowStates state = windowState();
    if (state & Qt::WindowMinimized) {
        placement.showCmd = SW_SHOWMINIMIZED;
        if (state & Qt::WindowMaximized)
            placement.flags = WPF_RESTORETOMAXIMIZED;
    } else if (state & Qt::WindowMaximized) {
        placement.showCmd = SW_SHOWMAXIMIZED;
    } else {
        placement.showCmd = isVisible() ? SW_SHOWNORMAL : SW_HIDE;
    }
    placement.minPosition = POINT{-1, -1};
    placement.maxPosition = POINT{-1, -1};
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.normalPosition = CRect(normal);
    return placement;
}

void CMainFrame::ApplyFramePlacement(const WindowPlacement& placement)
{
    const CRect normal(placement.normalPosition);
    if (!normal.IsRectEmpty())
        setGeometry(normal.ToQRect());
    switch (placement.showCmd) {
    case SW_SHOWMAXIMIZED:
        setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        break;
    case SW_SHOWMINIMIZED:
        setWindowState(windowState() | Qt::WindowMinimized);
        break;
    default:
        setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized));
        break;
    }
}

void CMainFrame::SaveFramePosition()
{
    FramePositionState state;
    state.placement = GetFramePlacement();
    state.virtualScreen = m_nCurVScreen;
    state.themeNo = m_nThemeNo;
    state.spanAllMonitors = m_bSpanAllMonitors;
    state.sideToolBarVisible = m_framePosition.sideToolBarVisible;
    SaveFramePositionFile(framePositionPath(), state, m_framePosition.newsPopup, m_framePosition.orderPopup);
}

void CMainFrame::ReadFramePositionRecord()
{
    QString text;
    if (!ReadFramePositionFile(framePositionPath(), &text))
        return;
    const FramePositionText position = ParseFramePosition(text);
    m_framePosition.loaded = 1;
    m_framePosition.placement = position.placement;
    m_framePosition.virtualScreen = position.virtualScreen;
    m_framePosition.spanAllMonitors = position.spanAllMonitors;
    m_framePosition.sideToolBarVisible = position.sideToolBarVisible;
    if (position.hasPopups) {
        m_framePosition.newsPopup = position.newsPopup;
        m_framePosition.orderPopup = position.orderPopup;
    }
}

BOOL CMainFrame::RestoreFramePlacement(bool* sideToolBarVisible)
{
    // The first show of the frame takes the saved position.
    m_framePosition.loaded = 0;
    ReadFramePositionRecord();
    if (!m_framePosition.loaded)
        return FALSE;
    m_bSpanAllMonitors = m_framePosition.spanAllMonitors;
    ApplyFramePlacement(m_framePosition.placement);
    SwitchVirtualScreen(ID_VSCREEN_FIRST + UINT(m_framePosition.virtualScreen));
    if (sideToolBarVisible)
        *sideToolBarVisible = m_framePosition.sideToolBarVisible != 0;
    return TRUE;
}

const FramePositionRecord& CMainFrame::GetFramePositionRecord() const
{
    return m_framePosition;
}

void CMainFrame::SaveAllLayouts()
{
    if (m_pAcntToolBar)
        CMemoryImpl::SaveNSKeyToFile(QStringLiteral("AccountBarConfig"), QStringLiteral("AccountBar"));
    SavePaneLayout();
    SaveFramePosition();
    SaveFormsLayout(CMemoryImpl::GetPrivateUserDataDir() + QStringLiteral("/LastFormLayout.xml"));
    WriteCloseInfo(CMemoryImpl::GetMainDir() + QStringLiteral("/LastCloseInfo.ini"), m_nThemeNo);
}
