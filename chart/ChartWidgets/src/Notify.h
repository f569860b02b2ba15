#pragma once

#include "platform/WinTypes.h"

class QWidget;

// The window a control reports to: the nearest window above it that has a handle (its
// parent, or the parent's parent where a layout widget lies between), 0 when none has.
HWND NotifyTargetOf(const QWidget* control);
// Sends the message to that window; 0 without one.
LRESULT SendToParent(const QWidget* control, UINT message, WPARAM wParam, LPARAM lParam);
// The control's id as its owner knows it (0 when it was given none).
int ControlIdOf(const QWidget* control);
