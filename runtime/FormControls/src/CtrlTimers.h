#pragma once

#include "platform/WinTypes.h"

namespace formcontrols {

// Starts (restarts) or stops a control's window timer through the installed clock.
void StartCtrlTimer(HWND window, UINT_PTR id, UINT elapse);
void StopCtrlTimer(HWND window, UINT_PTR id);

} // namespace formcontrols
