#pragma once

#include "platform/Export.h"

class CListCtrlEx;

// The rows of a formula page's variable list, whose columns are the name, the type and the
// setting. Every row a page puts into the list goes through SetVarListItem.
namespace chart_dialogs {

// Rows a page keeps ready for input below its variables.
constexpr int kEmptyVarListRows = 10;

// Inserts a row at row (the rows from there on move down; a row past the end is appended,
// a negative one adds nothing) and fills it: the name, the type, the value. The value comes
// before the type among the arguments; a null text is an empty one.
KAVRA_EXPORT void SetVarListItem(CListCtrlEx& list, int row, const wchar_t* name, const wchar_t* value,
                                 const wchar_t* type);
// Empties the list and writes the rows ready for input, as a new item and the page's set-up
// leave it.
KAVRA_EXPORT void ResetVarListItems(CListCtrlEx& list);

} // namespace chart_dialogs
