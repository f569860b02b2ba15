#pragma once

// The timed message window of a chart window or a chart control: made hidden under its
// owner the first time a message is to show, and only shown and hidden afterwards.

#include "ChartDialogs/MessageDlg.h"

// The owner's window, made now when it is missing; null when it cannot be made.
inline CMessageDlg* EnsureTimedMessageWindow(CMessageDlg*& window, QWidget* owner)
{
    if (!window) {
        auto* dialog = new CMessageDlg(owner);
        if (!dialog->CreateMessageDlg(owner)) {
            delete dialog;
            return nullptr;
        }
        window = dialog;
    }
    return window;
}

// Whether a user can see some of the owner: shown, with a size, and not cut away whole by the
// edges of the windows it lies in. What covers it from inside (its own frames and bars) does
// not count: a message is shown over them.
inline bool OwnerCanBeSeen(const QWidget* owner)
{
    if (!owner || !owner->isVisible() || owner->width() <= 0 || owner->height() <= 0)
        return false;
    QRect area = owner->rect();
    for (const QWidget* inner = owner; !inner->isWindow() && inner->parentWidget(); inner = inner->parentWidget()) {
        area.translate(inner->pos());
        area &= inner->parentWidget()->rect();
        if (area.isEmpty())
            return false;
    }
    return !owner->window()->isMinimized();
}

// Stops and hides the window when it is up.
inline void HideTimedMessageWindow(CMessageDlg& window)
{
    if (window.isVisible()) {
        window.StopMessageDlg(1);
        window.hide();
    }
}
