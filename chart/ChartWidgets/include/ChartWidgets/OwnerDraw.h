#pragma once

#include "platform/WinGeometry.h"

class QPainter;

// What an owner-drawn control hands its item painter, as the owner-draw record has it.

// Plain numbers rather than enumerators, so that "selected ? ODS_SELECTED : 0" is one type.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002;
constexpr UINT ODA_FOCUS = 0x0004;

constexpr UINT ODS_SELECTED = 0x0001;
constexpr UINT ODS_GRAYED = 0x0002;
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;
constexpr UINT ODS_FOCUS = 0x0010;
constexpr UINT ODS_COMBOBOXEDIT = 0x1000;

struct DRAWITEMSTRUCT {
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    int itemID = -1;
    QPainter* hDC = nullptr;
    CRect rcItem;
    DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
