#pragma once

#include "platform/WinGeometry.h"

// The bounds of all monitors together: the desktop (their full rectangles) and the work
// area (without the task bars). Monitors side by side keep only the height they share,
// monitors one above the other only the width they share, so that the bounds lie on the
// monitors; a monitor that touches neither way widens both to take in its work area.
struct MonitorBounds {
    CRect desktop;
    CRect workArea;
};

// Takes one monitor (its full and its work rectangle) into the bounds; always TRUE, so
// that the enumeration goes on.
BOOL MonitorBoundsProc(const CRect& monitor, const CRect& work, MonitorBounds& bounds);

// The bounds of the monitors of the window system, in their order.
MonitorBounds AllMonitorBounds();
