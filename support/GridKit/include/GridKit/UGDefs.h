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
    UGCELL_DATATYPE_SET = 0x10000,
    UGCELL_BORDER_SET = 0x20000,
    UGCELL_BORDERCOLOR_SET = 0x40000,
    UGCELL_PROPERTIES_SET = 0x80000, // the cell type's own properties (SetProperty)
};

// What a cell's text holds, for sorting and for the owners' own use.
enum : short {
    UGCELLDATA_STRING = 1,
    UGCELLDATA_NUMBER = 2,
    UGCELLDATA_BOOL = 3,
    UGCELLDATA_TIME = 4,
    UGCELLDATA_CURRENCY = 5,
    UGCELLDATA_PERCENT = 6, // a number written with "%" and thousands separators
};

// The lines of a cell's own border (CUGCell::SetBorder), each one pixel wide in the
// cell's border colour; a cell without a border of its own draws the grid lines.
enum : short {
    UG_BDR_LTHIN = 1,
    UG_BDR_TTHIN = 2,
    UG_BDR_RTHIN = 4,
    UG_BDR_BTHIN = 8,
};
