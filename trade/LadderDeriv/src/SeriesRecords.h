#pragma once

#include "platform/Export.h"

#include <QByteArray>
#include <QList>
#include <QString>

// Readers of the series-list responses and the domestic real-time quote record. Every
// read is checked against the bytes that came: a count never runs past the data, and a
// record too short for its fields is skipped.
namespace LadderDeriv {

// One series of a list response: its code, its real-time code and two quote values
// (price and change).
struct SeriesListEntry {
    QString code;
    QString realCode;
    QString value1;
    QString value2;
};

struct SeriesList {
    QString reference;            // the reference text (series code or reference price)
    QList<SeriesListEntry> entries;
    int missing = 0;              // records the count announced that the bytes did not hold
};

// The layout of a list kind: 2 the overseas list ("pibo7011a"), 3 the domestic one
// ("pibo1001d"); false for another kind.
struct SeriesListLayout {
    int first = 0;     // offset of the first record
    int size = 0;      // bytes per record
    int reference = 0; // width of the reference text at byte 4
    int code[2] = {};  // offset and width of each field
    int realCode[2] = {};
    int value1[2] = {};
    int value2[2] = {};
};
KAVRA_EXPORT bool SeriesListLayoutOf(int kind, SeriesListLayout* layout);

// Reads up to `count` records (the number the grid manager took from the response); a
// count larger than the whole records in the data is cut and the rest counted as missing.
KAVRA_EXPORT SeriesList ReadSeriesList(int kind, const QByteArray& data, int count);

// A fixed-width text field: up to its first zero byte, decoded, trimmed; empty when the
// field lies past the data.
KAVRA_EXPORT QString RecordText(const QByteArray& data, int offset, int width);

// The domestic quote record ("KA"): real-time code (12 at byte 2), price (9 at 52) and
// change (9 at 63); false when the record is shorter than its last field.
struct RealQuote {
    QString realCode;
    QString price;
    QString change;
};
constexpr int kRealQuoteMinLength = 72;
KAVRA_EXPORT bool ReadRealQuote(const QByteArray& record, RealQuote* quote);

} // namespace LadderDeriv
