#pragma once

#include "platform/Export.h"

#include <QList>
#include <QString>

// One column of the catalogue: its id (index in the catalogue), its place among the shown
// columns (-1 hidden) and its translated group and header texts.
struct CColumn {
    int id = 0;
    int order = -1;
    QString group;
    QString header;
};

namespace watchlist {

constexpr int kColumnCount = 28;
// Column ids with their own cell types.
constexpr int kNameColumn = 1;
constexpr int kChangeColumn = 3;

// The 28 columns built from the catalogue's key string; 1 to 6 shown in that order.
KAVRA_EXPORT QList<CColumn> BuildColumnCatalogue();
// The shown columns in display order.
KAVRA_EXPORT QList<const CColumn*> VisibleColumns(const QList<CColumn>& catalogue);
// "1" for a shown column, "0" for a hidden one, in catalogue order.
KAVRA_EXPORT QString ColumnFlags(const QList<CColumn>& catalogue);
// Orders the catalogue by the flags text: the columns with "1" are shown in catalogue
// order; characters past the catalogue are ignored and columns past the text keep their
// order. The number of "1" characters walked.
KAVRA_EXPORT int ApplyColumnFlags(QList<CColumn>& catalogue, const QString& flags);

} // namespace watchlist
