#pragma once

#include "platform/WinMessages.h"

// Window messages of the data sources to their own windows.

// A copy of a packet the channel delivered, posted to the data source's own window:
// wParam the length, lParam a heap block (new BYTE[]) the handler frees.
constexpr UINT WM_DS_PACKET = 0x7E8; // 2024
// Asks the data source to send its next-page request.
constexpr UINT WM_DS_NEXT_SUBMIT = 0x7E9; // 2025
// As WM_DS_PACKET, for a packet that arrived as a file-transfer packet.
constexpr UINT WM_DS_FILE_PACKET = 0x7EA; // 2026
// Sent by the record codec while it decodes a response: wParam 1 and lParam a
// zero-terminated UTF-16 text (the new next key), or wParam 0 (no next page).
constexpr UINT WM_DS_SET_NEXT_KEY = WM_USER + 26; // 1050
