#pragma once

#include "platform/WinMessages.h"

// What the tests ask of the recording channel plug-in, besides the LinkManager's own
// messages. Sent straight to the plug-in's window.
namespace TestChannel {

// The environment variable that names the file the plug-ins append their records to.
constexpr const char* kRecordVariable = "KAVRA_TEST_CHANNEL_RECORD";

// wParam a window: the plug-in sends it WM_COPYDATA (code kReportCode) with UTF-8 lines
// "visible=<0|1>", "title=<dialog title>", then the status list top to bottom.
constexpr UINT WM_TEST_REPORT = WM_USER + 50;
constexpr ULONG_PTR kReportCode = 77;
// Sends WM_SETTEXT with the text "status <wParam>" to the LinkManager window.
constexpr UINT WM_TEST_STATUS_TEXT = WM_USER + 51;
// Records "Mark <wParam>": posted after a request, it follows everything posted before.
constexpr UINT WM_TEST_MARK = WM_USER + 52;
// Returns the plug-in's serial number (1 for the first plug-in made in the process).
constexpr UINT WM_TEST_SERIAL = WM_USER + 53;

} // namespace TestChannel
