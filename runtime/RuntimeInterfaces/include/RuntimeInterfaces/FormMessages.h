#pragma once

#include "platform/WinMessages.h"

// Messages to a form window (the window of a screen's form container).
//
// Text parameters point into the sender's memory (zero-terminated UTF-16, char16_t): the
// message is sent, not posted, and the form takes it only from its own process.

// The global message: wParam the addressed control tag, lParam the message text. The
// form's script sees it first ("OnGlobalMessage"); unless the script handles it, every
// control of that tag with a window gets the text. Answers 0.
constexpr UINT WM_FORM_GLOBAL_MESSAGE = WM_USER + 6; // 0x406, 1030

// ---- keyboard and focus: posted by a form to its own window.
// The delayed focus: wParam the window to focus, or 0 for the remembered window or the
// first tab stop.
constexpr UINT WM_FORM_DELAY_FOCUS = WM_USER + 23; // 0x417
// Escape-close: the form closes its dialog or frame when the configuration says so.
constexpr UINT WM_FORM_ESCAPE = WM_USER + 24; // 0x418
