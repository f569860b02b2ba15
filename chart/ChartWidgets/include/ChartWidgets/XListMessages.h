#pragma once

#include "platform/Export.h"
#include "platform/WinTypes.h"

// The extended list's registered messages, registered by name on first use. Row and
// column travel in wParam as one value: the row in the low 16 bits, the column in the high.
struct CXListMessages {
    UINT checkboxClicked; // "WM_XLISTCTRL_CHECKBOX_CLICKED": lParam the new state
    UINT comboSelection;  // "WM_XLISTCTRL_COMBO_SELECTION": a QString* (text list) or the index
    UINT colorChange;     // "WM_XLISTCTRL_COLOR_CHANGE": lParam the COLORREF
    UINT endLabelEdit;    // "WM_XLISTCTRL_END_LABEL_EDIT": a QString*, or 0 when cancelled
    UINT comboReturn;     // "WM_XCOMBOLIST_VK_RETURN", drop list to list
    UINT comboEscape;     // "WM_XCOMBOLIST_VK_ESCAPE"
    UINT comboLButtonUp;  // "WM_XCOMBOLIST_LBUTTONUP"
    UINT comboKeydown;    // "WM_XCOMBOLIST_KEYDOWN"
};

KAVRA_EXPORT const CXListMessages& XListMessages();

constexpr WPARAM XListCell(int row, int column)
{
    return WPARAM(DWORD(row & 0xFFFF) | (DWORD(column & 0xFFFF) << 16));
}
