#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// A text that travels with a posted message. The sender may be gone when the message is
// handled, so the message carries its own copy: lParam names a QString made for it, which
// the receiver takes (and frees) with TakePostedText, once. A copy whose window is
// destroyed before it is taken is freed with the window.

// Posts the message with a copy of the text as lParam; FALSE (the copy freed) when the
// window is not one of this process's.
KAVRA_EXPORT BOOL PostMessageWithText(HWND window, UINT message, WPARAM wParam, const QString& text);
// The text of such a message; its copy is freed. Empty for a null lParam, a copy already
// taken or freed, and any lParam that names no posted copy.
KAVRA_EXPORT QString TakePostedText(LPARAM lParam);
