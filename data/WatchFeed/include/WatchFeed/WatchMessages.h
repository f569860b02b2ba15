#pragma once

#include "platform/WinMessages.h"

// Notices of a watch manager to the watch data-source windows.
// wParam the status kind (1 monitoring, 2 message display, 3 sound output, 4 sound file);
// sent. A window answers 1.
constexpr UINT WM_WATCH_STATUS = WM_USER + 14;
// wParam the item index, lParam the kind (1 insert, 2 update, 3 delete, -1 flush with index
// -1); sent. A window that answers 0 leaves the manager's list.
constexpr UINT WM_WATCH_UPDATE = WM_USER + 15;
// wParam the item index, lParam a buffer of UTF-16 units (new[]) holding the alert text,
// zero-terminated, which the receiver frees with delete[]; posted.
constexpr UINT WM_WATCH_ALERT = WM_USER + 16;
