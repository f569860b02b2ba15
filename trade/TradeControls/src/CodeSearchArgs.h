#pragma once

#include <QString>

// The product filter the search forms get: "Combinate:" and the letters when the combo
// filters by letters, else the code-dialog type as a number.
QString CodeSearchFilter(int codeDlgType, const QString& codeDlgItem);
// The argument text of the search popup: filter, typed text and "NoEnableSearch:<flag>"
// joined by "|", e.g. "5|VN|NoEnableSearch:1".
QString CodeSearchPopupArgs(int codeDlgType, const QString& codeDlgItem, const QString& typed, int noSearchOnPopup);
// The top edge of the search dialog: under the combo, or 150 pixels above it when it would
// reach below the main window's bottom edge.
int CodeSearchDialogTop(int anchorTop, int anchorBottom, int mainBottom);
