#pragma once

#include "LiveDataHub/OpenDataRecords.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The market values the spreadsheet link serves: 26 per code, named "<market>.<code>.<field>"
// with the market "17" (stocks) or "40" (derivatives), each kept as the text the
// spreadsheet shows. The text form of a value depends on the record it came from.
namespace sheetlink {

inline constexpr int kFieldCount = 26;
// The field names in the order of every value message.
extern const std::array<const char*, kFieldCount> kFieldNames;

inline const QString kStockMarket = QStringLiteral("17");
inline const QString kFuturesMarket = QStringLiteral("40");

QString MakeKey(const QString& market, const QString& code, const char* field);

// The value in decimal with "," between groups of three digits (never right after "-").
QString FormatGrouped(qint32 value);

// The 26 value texts of one record, in field order.
QStringList ValuesOf(const COpenDataRecords::SISE_17& record);
QStringList ValuesOf(const COpenDataRecords::SISE_40& record);
QStringList ValuesOf(const COpenDataRecords::dso_301011OutRec& row);
QStringList ValuesOf(const COpenDataRecords::dso_360012OutRec& row);

// The snapshot request of a market: TR "301011" (1,804 bytes) holds 150 codes of 12
// characters, "360012" (244 bytes) 20; two bytes of the record count the list.
struct SnapshotRequest {
    const char* trCode;
    int recordSize;
};
SnapshotRequest SnapshotRequestOf(const QString& market);
inline constexpr int kCodeWidth = 12;

// The request records for a code list: each record starts zero-filled, holds the list's
// length in characters (16 bits, most significant byte first) and then the list. Items
// longer than the code width are not taken (they are reported in `skipped`); a list longer
// than a record holds goes out in as many records as it needs, never splitting an item.
QList<QByteArray> BuildSnapshotRequests(const SnapshotRequest& request, const QStringList& items,
                                        QStringList* skipped);

} // namespace sheetlink
