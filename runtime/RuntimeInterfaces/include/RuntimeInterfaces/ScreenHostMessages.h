#pragma once

#include "platform/WinMessages.h"

// Messages to the windows that hold a screen's form: a form dialog, a screen frame and its
// view.

// Add a status line: wParam a zero-terminated UTF-16 text in the sender's memory, lParam
// the kind letter. Sent, not posted.
constexpr UINT kWmStatusText = WM_USER + 2;
// To the view holding the form: the zoom changed, lay the form out again.
constexpr UINT kWmViewZoomChanged = WM_USER + 100;

// ---- printing through the form
// From a form's report printing to its view: wParam 1 prints the picture of the screen, 0
// lets the view print through the form's print steps. lParam 0.
constexpr UINT kWmFormPrintMode = WM_USER + 273;
// The view's print commands (WM_COMMAND, the id in wParam).
constexpr UINT kIdFilePrint = 0xE107;
constexpr UINT kIdFilePrintPreview = 0xE109;
