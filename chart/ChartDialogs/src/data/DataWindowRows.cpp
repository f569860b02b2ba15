#include "data/DataWindowRows.h"

#include "data/DataText.h"

#include "ChartWidgets/ColorListCtrl.h"
#include "ChartWidgets/ListNotify.h"

#include <QScrollBar>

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
    // The same rows again (a live tick over the newest bar) take only the texts that changed,
    // so the list repaints those cells and a tick that changed nothing paints nothing. A list
    // with a selection, a current row or a scrolled view is filled afresh, which drops them.
    if (list.GetItemCount() == names.size() && list.selectedItems().isEmpty() && !list.currentItem()
        && list.verticalScrollBar()->value() == 0 && list.horizontalScrollBar()->value() == 0) {
        for (int i = 0; i < names.size(); ++i) {
            const QString cells[2] = {data_text::CellText(names.at(i)),
                                      data_text::CellText(i < values.size() ? values.at(i) : QString())};
            for (int column = 0; column < 2; ++column)
                if (list.GetItemText(i, column) != cells[column])
                    list.SetItemText(i, column, cells[column]);
        }
        return;
    }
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
