#pragma once

#include "platform/WinMessages.h"

// A folder caption button of the indicator tree list was clicked: wParam 1234, lParam the
// caption as a UTF-16 string (const char16_t*), valid during the call.
constexpr UINT WM_TREELIST_NOTIFY = WM_USER + 1160;
constexpr WPARAM TREELIST_NOTIFY_CLICK = 1234;
