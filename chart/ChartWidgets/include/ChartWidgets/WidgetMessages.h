#pragma once

#include "platform/WinMessages.h"

// The numbered messages the chart widgets send their owners, and the automatic colour.

// The colour picker's automatic colour, passed through the lists unchanged.
constexpr COLORREF CLR_DEFAULT = 0xFF000000;

// Colour picker: popup to picker (wParam the colour, lParam 0) and picker to its parent
// (wParam the colour, lParam the picker's control id).
constexpr UINT WM_COLOURPICKER_SELCHANGE = WM_USER + 1101;
constexpr UINT WM_COLOURPICKER_DROPDOWN = WM_USER + 1102;
constexpr UINT WM_COLOURPICKER_CLOSEUP = WM_USER + 1103;
constexpr UINT WM_COLOURPICKER_SELENDOK = WM_USER + 1104;
constexpr UINT WM_COLOURPICKER_SELENDCANCEL = WM_USER + 1105;

// Colour list: a mouse move (wParam the key flags, lParam the point in the parent's
// coordinates, x in the low word).
constexpr UINT WM_COLORLIST_MOUSEMOVE = WM_USER + 1092;

// Indicator variable list: the text of its open edit box changed (wParam 0, lParam a
// pointer to the text as a QString, valid during the call).
constexpr UINT WM_LISTCTRLEX_EDITCHANGE = WM_USER + 1106;

// Tab control: the user selected a tab (wParam TCN_SELCHANGE, lParam the tab's index).
constexpr UINT WM_XTABCTRL_SELCHANGE = 2131;
constexpr int TCN_SELCHANGE = -551;
