#pragma once

#include "platform/WinMessages.h"

#include <QString>

// Messages to windows of other processes of the same user.
namespace kavra::platform::detail {

// Starts this process's message endpoint (once); false when it cannot run.
bool ensureEndpoint();

// SendMessage to a handle of another process. WM_COPYDATA carries its bytes; every other
// message carries its two parameters as numbers. timeoutMs < 0 waits for the answer
// without limit (but returns at once when the peer dies). False when the window is
// unknown, its process is gone, or the time ran out.
bool remoteSend(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, int timeoutMs, LRESULT* result);
bool remotePost(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
bool remoteIsWindow(HWND hWnd);

// True when the handle belongs to a window of this process (implemented with the registry).
bool isLocalWindow(HWND hWnd);

// Hands copy-data that another process sent to the window's receiver (CopyDataReceiver.h)
// on the calling thread; false when the window is none of this process or has no receiver.
// *answer: the window's answer to copy-data.
bool receiveCopyDataAtOnce(DWORD senderPid, HWND hWnd, WPARAM sender, const COPYDATASTRUCT* data, LRESULT* answer);

// SendMessageTimeout and PostMessage to a window of this process on behalf of another
// process: the window procedure sees senderPid as the sending process.
BOOL sendMessageFrom(DWORD senderPid, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT timeoutMs,
                     LRESULT* result);
BOOL postMessageFrom(DWORD senderPid, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace kavra::platform::detail
