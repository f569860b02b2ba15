#pragma once

#include "platform/WinTypes.h"

// The control ids the drawing-tool dialogs share: the button row, the line and font parts
// and the point editors. A dialog's own controls are in its own header.
namespace tool_dialog_ids {

// The button row: the detail toggle, Save ("확인"), Apply ("적용"), Close ("종료").
constexpr UINT IDC_TOOL_DETAIL = 25181;
constexpr UINT IDC_TOOL_SAVE = 25173;
constexpr UINT IDC_TOOL_APPLY = 25174;
constexpr UINT IDC_TOOL_CLOSE = 25175;

constexpr UINT IDC_TOOL_COLOUR = 25028;

// The font part: face, style and size lists.
constexpr UINT IDC_TOOL_FONT_NAME = 25002;
constexpr UINT IDC_TOOL_FONT_STYLE = 25003;
constexpr UINT IDC_TOOL_FONT_SIZE = 25004;

// The X position: the date picker (day and longer).
constexpr UINT IDC_TOOL_X_PICKER = 25023;
// The Y position: its edit and the seven snap radios in the order of kToolSnapCodes.
constexpr UINT IDC_TOOL_Y_EDIT = 25006;
constexpr UINT IDC_TOOL_SNAP_SELECT = 25172;
constexpr UINT IDC_TOOL_SNAP_OPEN = 25186;
constexpr UINT IDC_TOOL_SNAP_CLOSE = 25176;
constexpr UINT IDC_TOOL_SNAP_HIGH = 25177;
constexpr UINT IDC_TOOL_SNAP_LOW = 25178;
constexpr UINT IDC_TOOL_SNAP_MAX = 25179;
constexpr UINT IDC_TOOL_SNAP_MIN = 25180;

} // namespace tool_dialog_ids
