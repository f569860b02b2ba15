#pragma once

#include <QString>

#include <vector>

// One column of the data grid: its title and its cell at a bar, each ending in "@". A block
// builds both lists of an object from one list of these, so that the k-th cell stands under
// the k-th title (the chart-object block and the special-chart block alike).
struct DataGridItem {
    QString title;
    QString cell;
};
using DataGridItems = std::vector<DataGridItem>;

// An object's own title: in square brackets for the first object of its block, in angle
// brackets for the others.
QString DataGridObjectTitle(const QString& name, bool first);
void AddDataGridItem(DataGridItems& items, const QString& title, const QString& cell);
// The change of a value against its reference, both as stored: "대비" with ▲ or ▼ and the
// difference in decimals, "대비율" with ＋ or － and the percentage in two decimals; "0.0" and
// "0.00%" without a usable reference (none, 0) or without a change. comma 1 adds separators.
void AddDataGridChangeItems(DataGridItems& items, double value, double reference, int decimals, int comma);
// The items' titles, or their cells, joined.
QString DataGridTitles(const DataGridItems& items);
QString DataGridCells(const DataGridItems& items);
