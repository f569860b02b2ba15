#pragma once

#include "platform/WinMessages.h"

// The messages that the libraries and bars of the terminal send or post to its main
// window (the main frame of ScreenShell). Each number is defined here once; where callers
// know a message by another name, that name stands beside it as an alias.
//
// Text parameters point into the sender's memory: they are sent (not posted) unless the
// text outlives the message, and the main window takes them only from its own process.

// wParam the screen number (or TR code) text, lParam the argument text or 0: open a screen.
constexpr UINT WM_SHELL_OPEN_SCREEN = WM_USER + 1; // 0x401, 1025
constexpr UINT WM_MAIN_OPEN_SCREEN = WM_SHELL_OPEN_SCREEN;

// wParam 0: rebuild the user-menu tree (a form sends it after the favourites changed).
constexpr UINT WM_SHELL_RELOAD_USER_MENU = WM_USER + 4; // 0x404

// wParam the IComDialog of a floating screen (lParam not read): dock it into the main
// window; answers 1 when docked.
constexpr UINT WM_SHELL_DOCK_DIALOG = WM_USER + 7; // 0x407

// Posted by the main window to itself at the end of its creation: the start event.
constexpr UINT WM_SHELL_APP_START = WM_USER + 8; // 0x408

// A floating screen closed (wParam 77, lParam its window), or with wParam and lParam 99999
// the network failed and the terminal ends.
constexpr UINT WM_SHELL_SCREEN_CLOSED = WM_USER + 10; // 0x40A, 1034
constexpr UINT WM_MAIN_NETWORK_FAILURE = WM_SHELL_SCREEN_CLOSED;
constexpr WPARAM kScreenClosedDialog = 77;

// lParam a page of the screen bar: make it the active page.
constexpr UINT WM_SHELL_SHOW_PAGE = WM_USER + 11; // 0x40B

// Answers the form of the active screen (0 when none).
constexpr UINT WM_SHELL_GET_ACTIVE_FORM = WM_USER + 12; // 0x40C, 1036
constexpr UINT WM_MAIN_GET_ACTIVE_FORM = WM_SHELL_GET_ACTIVE_FORM;

// A numbered main command: lParam the command number as text; wParam 0, a small number
// (below 32) or a text argument.
constexpr UINT WM_SHELL_MAIN_COMMAND = WM_USER + 13; // 0x40D, 1037
constexpr UINT WM_MAIN_COMMAND = WM_SHELL_MAIN_COMMAND;
constexpr UINT WM_SHELL_COMMAND = WM_SHELL_MAIN_COMMAND;

// Open the screen search form.
constexpr UINT WM_SHELL_OPEN_SEARCH = WM_USER + 14; // 0x40E

// lParam the WINDOWPOS of a screen window being moved: snap it to its neighbours.
constexpr UINT WM_SHELL_SNAP_WINDOW = WM_USER + 15; // 0x40F

// wParam 0 the ticker bar, 1 the side tool bar, 2 the quick menu bar: reload it.
constexpr UINT WM_SHELL_RELOAD_BAR = WM_USER + 17; // 0x411, 1041
constexpr UINT WM_MAIN_RELOAD_BAR = WM_SHELL_RELOAD_BAR;

// Answered 0; nothing happens.
constexpr UINT WM_SHELL_IGNORED = WM_USER + 18; // 0x412

// wParam a number for the user event of the active screen.
constexpr UINT WM_SHELL_USER_EVENT = WM_USER + 19; // 0x413, 1043

// wParam flags: restore the last screen layout.
constexpr UINT WM_SHELL_RESTORE_LAYOUT = WM_USER + 21; // 0x415

// wParam a system command a screen's frame carried out (SC_MAXIMIZE, SC_RESTORE).
constexpr UINT WM_SHELL_SYSCMD_CHILD = WM_USER + 25; // 0x419

// Lay the tool bars out again (reset their sizes).
constexpr UINT WM_SHELL_RELAYOUT_BARS = WM_USER + 28; // 0x41C, 1052
constexpr UINT WM_MAIN_RESET_TOOLBARS = WM_SHELL_RELAYOUT_BARS;

// wParam a screen's frame window: bring it forward, close it, hide it while topmost.
constexpr UINT WM_SHELL_BRING_SCREEN = WM_USER + 102;  // 0x466
constexpr UINT WM_SHELL_CLOSE_SCREEN = WM_USER + 103;  // 0x467
constexpr UINT WM_SHELL_HIDE_TOPMOST = WM_USER + 104;  // 0x468

// Code history and code link: wParam the request (3 with a link-information text in lParam).
constexpr UINT WM_SHELL_CODE_LINK = WM_USER + 107; // 0x46B, 1131
constexpr UINT WM_MAIN_APPLY_LINKINFO = WM_SHELL_CODE_LINK;
constexpr UINT WM_MAINFRAME_NOTIFY = WM_SHELL_CODE_LINK;

// wParam a mouse message on a workspace tab, lParam the point (x low, y high word).
constexpr UINT WM_SHELL_TAB_MOUSE = WM_USER + 132; // 0x484

// Server notices that the main window posts to itself as copies it owns.
constexpr UINT WM_SHELL_REAL_NOTICE = WM_USER + 260;  // 0x504
constexpr UINT WM_SHELL_LOGIN_NOTICE = WM_USER + 261; // 0x505
constexpr UINT WM_SHELL_MARKET_INFO = WM_USER + 262;  // 0x506

// The refusal message box.
constexpr UINT WM_SHELL_REFUSAL = WM_USER + 270; // 0x50E

// Leave the screen lock; wParam 1 closes the terminal.
constexpr UINT WM_SHELL_UNLOCK = WM_USER + 271; // 0x50F, 1295
constexpr UINT WM_MAIN_UNLOCK = WM_SHELL_UNLOCK;

// Answers 1 while the screen lock is shown.
constexpr UINT WM_SHELL_IS_LOCKED = WM_USER + 272; // 0x510

// wParam the ID text of a condition item that fired: show its popup.
constexpr UINT WM_CONDITION_POPUP = WM_USER + 1300; // 0x914

// wParam and lParam the argument text of the message popup.
constexpr UINT WM_SHELL_MESSAGE_POPUP = WM_USER + 1301; // 0x915

// Reload the ticker bar and the quick-order bar's form (also after the interest groups
// were stored).
constexpr UINT WM_SHELL_QUICKORDER_RELOAD = WM_USER + 1976; // 0xBB8, 3000
