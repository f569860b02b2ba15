#pragma once

#include "platform/WinTypes.h"

#include <QList>
#include <QPointer>
#include <QTabBar>

class QMdiArea;
class QMdiSubWindow;

// The MDI tab strip: one tab per screen shown in the MDI area, the active screen's tab
// selected. Choosing a tab activates its screen; a right click goes to the owner as
// WM_SHELL_TAB_MOUSE (wParam the mouse message, lParam the point in the strip, x in the low
// word and y in the high word).
class CWorkspaceTabs : public QTabBar {
public:
    CWorkspaceTabs(QMdiArea* area, HWND owner, QWidget* parent);

    // The screen of a tab, or null.
    QMdiSubWindow* SubWindowAt(int index) const;
    // Rebuilds the tabs from the MDI area's screens.
    void Refresh();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Screens come, go, show, hide and change titles in bursts: one rebuild after them.
    void ScheduleRefresh();

    QMdiArea* m_area;
    HWND m_owner;
    QList<QPointer<QMdiSubWindow>> m_windows;
    bool m_refreshing = false;
    bool m_refreshPending = false;
};
