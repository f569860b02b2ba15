#include "data/DataWindowRows.h"

#include "data/DataText.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ListNotify.h"

namespace data_windows {

void SetUpValueList(CColorListCtrl& list)
{
    const int w = list.viewport()->width();
    list.setHeaderHidden(true);
    list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.InsertColumn(0, QStringLiteral("항목"), LVCFMT_LEFT, w / 2 + 10);
    list.InsertColumn(1, QStringLiteral("값"), LVCFMT_LEFT, w / 2 - 10);
}

void FillValueList(CColorListCtrl& list, const QStringList& names, const QStringList& values)
{
    list.DeleteAllItems();
    for (int i = 0; i < names.size(); ++i) {
        const QString name = data_text::CellText(names.at(i));
        list.InsertItem(i, name);
        list.SetItemText(i, 0, name);
        list.SetItemText(i, 1, data_text::CellText(i < values.size() ? values.at(i) : QString()));
    }
}

int FirstRowHeight(const CColorListCtrl& list)
{
    return list.GetItemCount() > 0 ? list.GetItemRect(0, LVIR_BOUNDS).Height() : 0;
}

} // namespace data_windows
