#pragma once

#include "WatchFeed/WatchData.h"
#include "platform/Export.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <utility>

// The fixed layouts of the watch TRs and real-time records. Requests are fixed-width
// fields, each value left-aligned and blank-filled, in the ANSI code page; responses and
// records are read from fixed byte positions of the data the hub hands over, each field
// trimmed of blanks. A record shorter than a field gives the part of the field it holds.
class KAVRA_EXPORT CWatchRecords {
public:
    enum Layout {
        Price1001,      // "pibo1001": domestic current price
        Quote1002,      // "pibo1002": domestic offer and bid
        PriceQuote7012, // "pibo7012": overseas price, offer and bid
        TradeKA,        // "KA": domestic trade
        QuoteKB,        // "KB": domestic quote
        TradeFA,        // "FA": overseas trade
        QuoteFB,        // "FB": overseas quote
    };

    // The values cut or blank-filled to their widths, one after the other.
    static QByteArray MakeRecord(std::initializer_list<std::pair<QString, int>> fields);
    // "pibo1001" (19 bytes), "pibo1002" (15) and "pibo7012" (48).
    static QByteArray MakePriceRequest(const QString& marketKey, const QString& code);
    static QByteArray MakeQuoteRequest(const QString& marketKey, const QString& code);
    static QByteArray MakeGlobalRequest(const QString& marketKey, const QString& code, const QString& realCode);

    // The field at offset, width bytes wide, as wide text trimmed at both ends.
    static QString ReadField(const char* data, int length, int offset, int width);
    // The key of a response (the item code) or of a record (the real-time key).
    static QString ReadKey(Layout layout, const char* data, int length);
    // Reads the layout's fields into `values` (only those fields are written).
    static void ReadFields(Layout layout, const char* data, int length, CWatchData& values);
    // Copies the layout's fields from one item to another.
    static void StoreFields(Layout layout, const CWatchData& from, CWatchData& to);
};
