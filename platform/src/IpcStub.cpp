/*
 * Refuses every cross-process request at once: nothing is sent and *result is never written.
 */
#include "Ipc.h"

namespace kavra::platform::detail {

bool ensureEndpoint() { return false; }
bool remoteSend(HWND, UINT, WPARAM, LPARAM, int, LRESULT*) { return false; }
bool remotePost(HWND, UINT, WPARAM, LPARAM) { return false; }
bool remoteIsWindow(HWND) { return false; }

} // namespace kavra::platform::detail
