#pragma once

#include "ChartHost/RealRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace chartbox {

// The real types of trade records: a stock's (prices as whole numbers) and a derivative's
// (prices as single-precision floats in currency units).
inline constexpr const char kStockTradeType[] = "17";
inline constexpr const char kDerivativeTradeType[] = "40";

// A trade record of either real type as the chart control's real-time record: the date is
// the given trading day (none for an invalid day: the chart's frames date the record by the
// server's day they were handed), the time the record's "HH:MM:SS" as HHMMSS, the day's open, high
// and low, the trade's price, its volume, the day's volume and amount (a derivative's
// prices as the shortest decimals their floats hold: 1300.1, not 1300.0999755859375).
// False (the record untouched) for another real type, or when the bytes hold no trade or
// name no code.
bool RealRecordFromTrade(const QString& realType, const char* bytes, long length, const QDate& day,
                         tagRealRecvData_NUM& record, QString& code);

} // namespace chartbox
