#pragma once

#include "platform/WinGeometry.h"

class QPainter;

// What an owner-drawn control hands its item painter, as the owner-draw record has it.

enum : UINT {
    ODA_DRAWENTIRE = 0x0001,
    ODA_SELECT = 0x0002,
    ODA_FOCUS = 0x0004,
};

enum : UINT {
    ODS_SELECTED = 0x0001,
    ODS_GRAYED = 0x0002,
    ODS_DISABLED = 0x0004,
    ODS_CHECKED = 0x0008,
    ODS_FOCUS = 0x0010,
    ODS_COMBOBOXEDIT = 0x1000,
};

struct DRAWITEMSTRUCT {
    UINT itemAction = ODA_DRAWENTIRE;
    UINT itemState = 0;
    int itemID = -1;
    QPainter* hDC = nullptr;
    CRect rcItem;
    DWORD_PTR itemData = 0;
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
