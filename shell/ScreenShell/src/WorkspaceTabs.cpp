/*
 * Keeps a tab strip in step with the screens of an MDI area, in both directions. Events from the
 * area's viewport and from the screens lead to one queued Refresh, which rebuilds tabs and
 * m_windows together so that a tab index is also an index into m_windows.
 */
#include "WorkspaceTabs.h"

#include "RuntimeInterfaces/MainWindowMessages.h"
#include "platform/WinMessages.h"
#include "platform/Window.h"

#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>

CWorkspaceTabs::CWorkspaceTabs(QMdiArea* area, HWND owner, QWidget* parent)
    : QTabBar(parent)
    , m_area(area)
    , m_owner(owner)
{
    setDocumentMode(true);
    setExpanding(false);
    setFocusPolicy(Qt::NoFocus);
    // While Refresh adds and removes tabs the current index changes too; m_refreshing keeps that
    // from activating screens.
    connect(this, &QTabBar::currentChanged, this, [this](int index) {
        if (QMdiSubWindow* screen = SubWindowAt(index); screen && !m_refreshing)
            m_area->setActiveSubWindow(screen);
    });
    connect(m_area, &QMdiArea::subWindowActivated, this, [this] { ScheduleRefresh(); });
    m_area->viewport()->installEventFilter(this);
}

QMdiSubWindow* CWorkspaceTabs::SubWindowAt(int index) const
{
    return index >= 0 && index < m_windows.size() ? m_windows[index].data() : nullptr;
}

void CWorkspaceTabs::Refresh()
{
    // Cleared first, so a change during the rebuild can queue another one.
    m_refreshPending = false;
    m_refreshing = true;
    while (count() > 0)
        removeTab(0);
    m_windows.clear();
    // Screens of other virtual screens are hidden and have no tab.
    for (QMdiSubWindow* screen : m_area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden screens are watched as well, or their later Show event would go unnoticed.
        screen->installEventFilter(this);
        if (screen->isHidden())
            continue;
        m_windows.append(screen);
        addTab(screen->windowTitle());
        if (screen == m_area->activeSubWindow())
            setCurrentIndex(count() - 1);
    }
    m_refreshing = false;
}

void CWorkspaceTabs::ScheduleRefresh()
{
    // A hidden strip can skip the rebuild, because showEvent does one anyway.
    if (m_refreshPending || !isVisible())
        return;
    m_refreshPending = true;
    QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
}

bool CWorkspaceTabs::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::WindowTitleChange:
        ScheduleRefresh();
        break;
    default:
        break;
    }
    return QTabBar::eventFilter(watched, event);
}

void CWorkspaceTabs::showEvent(QShowEvent* event)
{
    QTabBar::showEvent(event);
    Refresh();
}

void CWorkspaceTabs::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::RightButton) {
        QTabBar::mouseReleaseEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    SendMessage(m_owner, WM_SHELL_TAB_MOUSE, WM_RBUTTONUP, MAKELPARAM(WORD(point.x()), WORD(point.y())));
}
