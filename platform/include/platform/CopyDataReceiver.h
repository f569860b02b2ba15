#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

#include <functional>

// A window that only keeps the copy-data it is sent for later (a copy of the bytes posted
// to itself) takes it at once: WM_COPYDATA sent to it from another thread or another
// process goes to its receiver on the thread that brings it, and is answered with the
// window's fixed answer, instead of waiting until the window's own thread is free. A
// process that learned so sends it copy-data without waiting for each answer (it knows
// it), in order, and falls back to ordinary sends once the window no longer takes it. No
// sender is held up by screen work on the window's thread.
//
// The receiver runs on any thread, one call at a time for each sending thread, and may run
// just after the window is gone: it must hold nothing of the window but its handle. Sends
// from the window's own thread reach its procedure as before.
using CopyDataReceiver = std::function<void(HWND sender, const COPYDATASTRUCT* data)>;

// An empty receiver gives the window's copy-data back to its procedure. FALSE when the
// handle is no window of this process.
KAVRA_EXPORT BOOL SetCopyDataReceiver(HWND hWnd, LRESULT answer, CopyDataReceiver receiver);
