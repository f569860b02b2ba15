#pragma once

#include "platform/WinMessages.h"

// Messages to the windows that hold a screen's form: a form dialog, a screen frame and its
// view.

// Add a status line: wParam a zero-terminated UTF-16 text in the sender's memory, lParam
// the kind letter. Sent, not posted.
constexpr UINT kWmStatusText = WM_USER + 2;
// To the view holding the form: the zoom changed, lay the form out again.
constexpr UINT kWmViewZoomChanged = WM_USER + 100;
