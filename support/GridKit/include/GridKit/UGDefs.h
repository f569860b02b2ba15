#pragma once

// Numbers shared by the grid, its cells and its cell types.

// Results of the grid's operations.
enum : int {
    UG_SUCCESS = 0,
    UG_ERROR = 1,
};

// Cell alignment flags; a horizontal and a vertical flag are combined (0x21 is left and
// vertically centred).
enum : int {
    UG_ALIGNLEFT = 1,
    UG_ALIGNRIGHT = 2,
    UG_ALIGNCENTER = 4,
    UG_ALIGNTOP = 8,
    UG_ALIGNBOTTOM = 16,
    UG_ALIGNVCENTER = 32,
};

// The cell types every grid has; types added with CUGCtrl::AddCellType are numbered from
// UGCT_FIRSTADDED on, in the order they are added.
enum : int {
    UGCT_NORMAL = 0,
    UGCT_DROPLIST = 1,
    UGCT_CHECKBOX = 2,
    UGCT_ARROW = 3,
    UGCT_BUTTON = 4,
    UGCT_NORMALMULTILINE = 5,
    UGCT_NORMALELLIPSIS = 6,
    UGCT_FIRSTADDED = 7,
};

// Notifications a cell type sends to CUGCtrl::OnCellTypeNotify.
enum : int {
    UGCT_CHECKBOXSET = 1,    // param: the new state (0 or 1)
    UGCT_BUTTONCLICK = 2,    // param: 0
    UGCT_DROPLISTSELECT = 3, // param: the index of the chosen entry
};

// Which properties a cell sets itself (the others come from the defaults).
enum : unsigned {
    UGCELL_TEXT_SET = 0x1,
    UGCELL_TEXTCOLOR_SET = 0x2,
    UGCELL_BACKCOLOR_SET = 0x4,
    UGCELL_HTEXTCOLOR_SET = 0x8,
    UGCELL_HBACKCOLOR_SET = 0x10,
    UGCELL_ALIGNMENT_SET = 0x20,
    UGCELL_CELLTYPE_SET = 0x40,
    UGCELL_READONLY_SET = 0x80,
    UGCELL_FONT_SET = 0x2000,
    UGCELL_LABELTEXT_SET = 0x4000,
    UGCELL_CELLTYPEEX_SET = 64 << 16, // kept apart from the flag 64 of the extended type
    UGCELL_PARAM_SET = 0x8000,
};
