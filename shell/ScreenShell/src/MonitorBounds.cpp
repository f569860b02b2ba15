#include "MonitorBounds.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace {

// The work area's top and bottom shrink to those the monitors share.
void shareHeight(CRect& workArea, const CRect& work)
{
    workArea.top = std::max(workArea.top, work.top);
    workArea.bottom = std::min(workArea.bottom, work.bottom);
}

// The desktop's right edge and the work area's sides shrink to those the monitors share.
void shareWidth(MonitorBounds& bounds, const CRect& monitor, const CRect& work)
{
    bounds.desktop.right = std::min(bounds.desktop.right, monitor.right);
    bounds.workArea.left = std::max(bounds.workArea.left, work.left);
    bounds.workArea.right = std::min(bounds.workArea.right, work.right);
}

} // namespace

BOOL MonitorBoundsProc(const CRect& monitor, const CRect& work, MonitorBounds& bounds)
{
    CRect& desktop = bounds.desktop;
    CRect& workArea = bounds.workArea;
    if (desktop.IsRectEmpty()) {
        desktop = monitor;
        workArea = work;
    } else if (desktop.right == monitor.left && monitor.top < desktop.bottom) {
        desktop.right = monitor.right;
        desktop.bottom = std::min(desktop.bottom, monitor.bottom);
        workArea.right = work.right;
        shareHeight(workArea, work);
    } else if (desktop.left == monitor.right && monitor.top < desktop.bottom) {
        desktop.left = monitor.left;
        desktop.bottom = std::min(desktop.bottom, monitor.bottom);
        workArea.left = work.left;
        shareHeight(workArea, work);
    } else if (desktop.bottom == monitor.top && monitor.left < desktop.right) {
        desktop.bottom = monitor.bottom;
        workArea.bottom = work.bottom;
        shareWidth(bounds, monitor, work);
    } else if (desktop.top == monitor.bottom && monitor.left < desktop.right) {
        desktop.top = monitor.top;
        workArea.top = work.top;
        shareWidth(bounds, monitor, work);
    } else {
        for (CRect* rect : {&desktop, &workArea}) {
            rect->left = std::min(rect->left, work.left);
            rect->top = std::min(rect->top, work.top);
            rect->right = std::max(rect->right, work.right);
            rect->bottom = std::max(rect->bottom, work.bottom);
        }
    }
    return TRUE;
}

MonitorBounds AllMonitorBounds()
{
    MonitorBounds bounds;
    for (const QScreen* screen : QGuiApplication::screens())
        MonitorBoundsProc(CRect(screen->geometry()), CRect(screen->availableGeometry()), bounds);
    return bounds;
}
