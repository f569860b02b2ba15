#pragma once

#include "FormTooltip.h"

// What the form window keeps beside the form: its tooltip, and whether the form shows the
// application's wait cursor now (taken back when the form goes in the middle of a wait).
struct CFormWindowState {
    CFormWindowState() = default;
    ~CFormWindowState();
    CFormWindowState(const CFormWindowState&) = delete;
    CFormWindowState& operator=(const CFormWindowState&) = delete;

    // Shows or takes back the wait cursor; nothing when it is already so.
    void ShowWaitCursor(bool show);

    CFormTooltip tooltip;
    bool waitCursorShown = false;
};
