#pragma once

#include "ChartHost/RealRecord.h"

#include <QByteArray>
#include <QDate>
#include <QString>

namespace chartbox {

// A stock's trade record (real type "17") as the chart control's real-time record: the date
// is the given trading day, the time the record's "HH:MM:SS" as HHMMSS, the day's open, high
// and low, the trade's price, its volume, the day's volume and amount. False (the record
// untouched) when the bytes hold no trade or name no code.
bool RealRecordFromTrade(const char* bytes, long length, const QDate& day, tagRealRecvData_NUM& record,
                         QString& code);

} // namespace chartbox
