/*
 * Builds the data grid's columns as title and cell pairs and joins them into two strings, one of
 * titles and one of cells. Both strings are read from the same list in the same order, so a column
 * added through the shared helper keeps its place in each.
 */
#include "DataGridItems.h"

#include "ChartKernel/ValueFormat.h"

#include <cfloat>
#include <cmath>

QString DataGridObjectTitle(const QString& name, bool first)
{
    return first ? QStringLiteral("[%1]").arg(name) : QStringLiteral("<%1>").arg(name);
}

void AddDataGridItem(DataGridItems& items, const QString& title, const QString& cell)
{
    items.push_back({title + u'@', cell + u'@'});
}

void AddDataGridChangeItems(DataGridItems& items, double value, double reference, int decimals, int comma)
{
    const QString change = QStringLiteral("대비");
    const QString ratio = QStringLiteral("대비율");
    // DBL_MAX marks a missing value, and a zero reference would be a divisor below. Both items are
    // still added, so the columns stay the same at every bar.
    if (reference == DBL_MAX || reference == 0.0 || value == reference) {
        AddDataGridItem(items, change, QStringLiteral("0.0"));
        AddDataGridItem(items, ratio, QStringLiteral("0.00%"));
        return;
    }
    const bool rise = value > reference;
    // The larger value goes first and the direction is shown by the sign characters alone. For 95
    // against 100 the percentage is 5 / 100 * 100 = 5, marked as a fall.
    const double diff =
        rise ? GetDiffValueOfFloat(value, reference, decimals, 0) : GetDiffValueOfFloat(reference, value, decimals, 0);
    const QString percent = GetYPacketStringOfFormat(std::fabs(value - reference) / reference * 100.0, 2, comma);
    const QString amount = GetYPacketStringOfFormat(diff, decimals, comma);
    AddDataGridItem(items, change, (rise ? QStringLiteral("▲") : QStringLiteral("▼")) + amount);
    AddDataGridItem(items, ratio, (rise ? QStringLiteral("＋") : QStringLiteral("－")) + percent + u'%');
}

QString DataGridTitles(const DataGridItems& items)
{
    QString titles;
    // The "@" that ends each title is the only separator; an empty list gives an empty string.
    for (const DataGridItem& item : items)
        titles += item.title;
    return titles;
}

QString DataGridCells(const DataGridItems& items)
{
    QString cells;
    for (const DataGridItem& item : items)
        cells += item.cell;
    return cells;
}
