#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <QString>

// A text that travels with a posted message. The sender may be gone when the message is
// handled, so the message carries its own copy: lParam holds a QString made for it, which
// the receiver takes (and frees) with TakePostedText, once.

// Posts the message with a copy of the text as lParam; FALSE (the copy freed) when the
// window does not exist.
KAVRA_EXPORT BOOL PostMessageWithText(HWND window, UINT message, WPARAM wParam, const QString& text);
// The text of such a message; its copy is freed. Empty for a null lParam.
KAVRA_EXPORT QString TakePostedText(LPARAM lParam);
