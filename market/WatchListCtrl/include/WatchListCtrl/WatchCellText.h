#pragma once

#include "platform/Export.h"

#include <QChar>
#include <QString>

class CItem;

// The text of one field of an item as a cell shows it, with the sign that chooses its
// colour and whether the field changed since it was last shown.
struct WatchCellText {
    QString text;
    QChar sign = QLatin1Char('3');
    int changed = 0;
};

namespace watchlist {

// The symbol shown before a change for the signs "1" to "5" ("CE", "▲", " ", "FL", "▼");
// any other sign shows " ".
KAVRA_EXPORT QString SignSymbol(QChar sign);
// The colour resource of a sign: 440, 190, 292, 441, 189; other signs take 292.
KAVRA_EXPORT int SignColorId(QChar sign);
// 0 empty; a stock price "%.0f" in groups of three ("25,300"); a futures price "%.1f".
KAVRA_EXPORT QString FormatPrice(double value, int decimal);
// 0 empty, else "%d" in groups of three.
KAVRA_EXPORT QString FormatCount(long long value);
// Groups the digits of a plain number by three with ",".
KAVRA_EXPORT QString GroupThousands(const QString& number);
// The field of a catalogue column (0 to 27); reading it clears its changed flag.
KAVRA_EXPORT WatchCellText GetCellText(CItem& item, int column);

} // namespace watchlist
