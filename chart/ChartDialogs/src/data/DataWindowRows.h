#pragma once

#include <QStringList>

class CColorListCtrl;

// The name and value list the trace and watch windows share.
namespace data_windows {

// Two left-aligned columns "항목" (half the width and 10 pixels) and "값", no header.
void SetUpValueList(CColorListCtrl& list);
// The rows again, each text cut to what a row holds.
void FillValueList(CColorListCtrl& list, const QStringList& names, const QStringList& values);
// The height of the list's first row; 0 without rows.
int FirstRowHeight(const CColorListCtrl& list);

} // namespace data_windows
