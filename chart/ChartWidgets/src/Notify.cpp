/*
 * Finds the nearest ancestor of a control that has a native handle and delivers messages to it.
 */
#include "Notify.h"

#include "platform/DlgCtrlId.h"
#include "platform/Window.h"

#include <QWidget>

HWND NotifyTargetOf(const QWidget* control)
{
    // The search starts at the parent, so a control's own handle is never the target.
    for (const QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (const HWND hWnd = WindowFromObject(w))
            return hWnd;
    }
    return 0;
}

LRESULT SendToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam)
{
    const HWND target = NotifyTargetOf(control);
    return target && IsWindow(target) ? SendMessage(target, message, wParam, lParam) : 0;
}

int ControlIdOf(const QWidget* control)
{
    return control ? GetDlgCtrlID(control) : 0;
}
