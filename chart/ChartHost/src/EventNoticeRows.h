#pragma once

// A chart-event notice as the newest row of a list (the event bar's and the alarm list's):
// inserted at the top with its time and text, and the only selected row.

#include "ChartKernel/EventNoticeText.h"
#include "ChartWidgets/ListNotify.h"
#include "ChartWidgets/OddColorListCtrl.h"

inline void InsertNoticeRow(COddColorListCtrl& list, const QString& text)
{
    const EventNoticeColumns columns = SplitEventNoticeText(text);
    list.clearSelection();
    list.InsertItem(0, columns.when);
    list.SetItemText(0, 1, columns.what);
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
}
