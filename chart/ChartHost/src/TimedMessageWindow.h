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

// Stops and hides the window when it is up.
inline void HideTimedMessageWindow(CMessageDlg& window)
{
    if (window.isVisible()) {
        window.StopMessageDlg(1);
        window.hide();
    }
}
