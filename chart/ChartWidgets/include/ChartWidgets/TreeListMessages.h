#pragma once

#include "platform/WinMessages.h"

// A folder caption button of the indicator tree list was clicked: wParam 1234, lParam the
// caption as a UTF-16 string (const char16_t*), valid during the call.
constexpr UINT WM_TREELIST_NOTIFY = WM_USER + 1160;
constexpr WPARAM TREELIST_NOTIFY_CLICK = 1234;

// What the indicator tree list tells its host with the same message (lParam below).
constexpr WPARAM TREELIST_NOTIFY_SELCHANGE = 2185;    // the selected node's record, or null
constexpr WPARAM TREELIST_NOTIFY_FOLDER = 2186;       // the folder index now open
constexpr WPARAM TREELIST_NOTIFY_DBLCLICK = 2187;     // the double-clicked item's record
constexpr WPARAM TREELIST_NOTIFY_LABELEDIT = 2188;    // the record whose label edit ended
constexpr WPARAM TREELIST_NOTIFY_NEWLABELEDIT = 2189; // the same, for the edit after an add
constexpr WPARAM TREELIST_NOTIFY_DELETE = 2190;       // the deleted item's record, valid during the call

// An item of the tree list was dragged out and dropped on a window: sent to that window,
// wParam the cursor's screen position (x in the low word, y in the high word), lParam the
// item's record (tagOUTBARTREEINFO*), valid during the call.
constexpr UINT WM_TREELIST_DROP = WM_USER + 1167;
