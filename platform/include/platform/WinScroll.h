#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// Scroll positions of a window, as GetScrollPos and SetScrollPos give them. A window that
// scrolls its client area sets its positions here and places its child windows at their
// unscrolled place minus the position; the children read the positions back to do so.
// A window owned by a QAbstractScrollArea answers with that area's scroll bars.

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

// The position of the horizontal (SB_HORZ) or vertical (SB_VERT) scroll bar; 0 for an
// unknown window or bar, or a window that never scrolled.
KAVRA_EXPORT int GetScrollPos(HWND hWnd, int bar);
// Sets the position and returns the previous one (0 for an unknown window or bar).
KAVRA_EXPORT int SetScrollPos(HWND hWnd, int bar, int pos, BOOL redraw = TRUE);
