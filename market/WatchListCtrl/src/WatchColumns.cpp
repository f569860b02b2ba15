/*
 * Builds the list of grid columns and converts between their display order and a string of 0 and 1
 * flags. A column's id is its position in the key table, and GetCellText switches on the same
 * numbers, so the two must change together. An order of -1 hides a column, and any other order is
 * its place on screen.
 */
#include "WatchListCtrl/WatchColumns.h"

#include "Memory/MemoryImpl.h"

#include <QStringList>

#include <algorithm>

namespace {

// A bar separates columns and a colon separates a group heading from the column's own header.
const char kColumnKeys[] =
    "1010_mv_code|1010_mv_symbol|1010_mv_price:1010_mv_last|1010_mv_price:1010_mv_chg.|1010_mv_price:1010_mv_chg.%|"
    "1010_mv_price:1010_mv_volume|1010_mv_price:1010_mv_amount|1010_mv_bid:1010_mv_price3|1010_mv_bid:1010_mv_qty3|"
    "1010_mv_bid:1010_mv_price2|1010_mv_bid:1010_mv_qty2|1010_mv_bid:1010_mv_price1|1010_mv_bid:1010_mv_qty1|"
    "1010_mv_offer:1010_mv_price1|1010_mv_offer:1010_mv_qty1|1010_mv_offer:1010_mv_price2|"
    "1010_mv_offer:1010_mv_qty2|1010_mv_offer:1010_mv_price3|1010_mv_offer:1010_mv_qty3|"
    "1010_mv_order_status:1010_mv_buy|1010_mv_order_status:1010_mv_volume|1010_mv_order_status:1010_mv_sell|"
    "1010_mv_order_status:1010_mv_volume|1010_mv_open|1010_mv_high|1010_mv_low|1010_mv_foreigner:1010_mv_buy|"
    "1010_mv_foreigner:1010_mv_sell";

} // namespace

namespace watchlist {

QList<CColumn> BuildColumnCatalogue()
{
    QList<CColumn> catalogue;
    const QStringList pieces = QString::fromLatin1(kColumnKeys).split(QLatin1Char('|'));
    for (int id = 0; id < pieces.size(); ++id) {
        const QString& piece = pieces[id];
        CColumn column;
        column.id = id;
        const qsizetype colon = piece.indexOf(QLatin1Char(':'));
        if (colon > 0) {
            column.group = I18NScreen(piece.left(colon));
            column.header = I18NScreen(piece.mid(colon + 1));
        } else {
            column.header = I18NScreen(piece);
        }
        // Ids 1 to 6 start out shown at places 0 to 5, and the rest are hidden.
        column.order = id >= 1 && id <= 6 ? id - 1 : -1;
        catalogue.append(column);
    }
    return catalogue;
}

// The pointers lead into the catalogue itself, so they last only while its elements stay where
// they are.
QList<const CColumn*> VisibleColumns(const QList<CColumn>& catalogue)
{
    QList<const CColumn*> shown;
    for (const CColumn& column : catalogue)
        if (column.order >= 0)
            shown.append(&column);
    std::stable_sort(shown.begin(), shown.end(),
                     [](const CColumn* a, const CColumn* b) { return a->order < b->order; });
    return shown;
}

QString ColumnFlags(const QList<CColumn>& catalogue)
{
    QString flags;
    for (const CColumn& column : catalogue)
        flags += column.order >= 0 ? QLatin1Char('1') : QLatin1Char('0');
    return flags;
}

// Shown columns are renumbered in id order, which drops an earlier arrangement: "0101" puts id 1
// at place 0 and id 3 at place 1, and hides ids 0 and 2. Columns past the end of the flags keep
// their order, and surplus flags are ignored.
int ApplyColumnFlags(QList<CColumn>& catalogue, const QString& flags)
{
    int shown = 0;
    const int walked = int(qMin<qsizetype>(flags.size(), catalogue.size()));
    for (int i = 0; i < walked; ++i)
        catalogue[i].order = flags.at(i) == QLatin1Char('1') ? shown++ : -1;
    return shown;
}

} // namespace watchlist
