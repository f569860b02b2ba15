#include "ChartDialogs/VarListItem.h"

#include "ChartWidgets/ListCtrlEx.h"

#include <QString>

namespace {

QString Text(const wchar_t* text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

namespace chart_dialogs {

void SetVarListItem(CListCtrlEx& list, int row, const wchar_t* name, const wchar_t* value, const wchar_t* type)
{
    const QString nameText = Text(name);
    // The list appends a row asked for past its end: the texts go into the row it made.
    const int inserted = list.InsertItem(row, nameText);
    if (inserted < 0)
        return;
    list.SetItemText(inserted, 0, nameText);
    list.SetItemText(inserted, 1, Text(type));
    list.SetItemText(inserted, 2, Text(value));
}

void ResetVarListItems(CListCtrlEx& list)
{
    list.DeleteAllItems();
    for (int row = 0; row < kEmptyVarListRows; ++row)
        SetVarListItem(list, row, L"", L"", L"");
}

} // namespace chart_dialogs
