#pragma once

#include "platform/Export.h"

#include <QChar>
#include <QList>
#include <QString>

// A price with its sign character ("1" upper limit ... "5" down); decimal 1 shows it as a
// futures price.
struct WatchValueSlot {
    QChar sign = QLatin1Char('3');
    double value = 0;
    int changed = 0;
    int decimal = 0;
};

// A quantity.
struct WatchCountSlot {
    long long value = 0;
    int changed = 0;
};

// The quote of one code of the list, one per distinct code (the empty code of blank rows
// has one too). Snapshots overwrite values silently; real-time records raise the changed
// flags, which the next refresh turns into flashes.
class KAVRA_EXPORT CItem {
public:
    explicit CItem(const QString& code = QString());

    // Longer than 5 characters and beginning with "VN30F".
    static bool IsFuturesCode(const QString& code);
    bool IsFutures() const { return IsFuturesCode(code); }

    // Keeps the name; the display name of "ABC/ /*" is "* ABC".
    void SetName(const QString& text);
    // The quote fields of a snapshot read into `from`; names, positions and changed flags
    // stay.
    void CopyQuote(const CItem& from);

    QString code;
    QString name;
    QString displayName;
    QString recordText;
    // Every place of the code in the grids: page index + 256 x row.
    QList<int> positions;
    WatchValueSlot last;
    WatchValueSlot change;
    float rate = 0;
    int rateChanged = 0;
    WatchCountSlot volume;
    WatchCountSlot amount;
    WatchValueSlot further[4];
    WatchValueSlot open;
    WatchValueSlot high;
    WatchValueSlot low;
    WatchCountSlot foreignBuy;
    WatchCountSlot foreignSell;
    WatchCountSlot orderStatus[4];
    WatchValueSlot bidPrice[3];
    WatchValueSlot offerPrice[3];
    WatchCountSlot bidQty[3];
    WatchCountSlot offerQty[3];
};
