#pragma once

#include "ChartService.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The chart side data TR "420011": what a chart asks for besides prices, answered from the
// same generator as the chart bars (dated on the same calendar): an industry's market data
// (kind 4), the FX market's second daily list (kind 21: the day bars of the other price side)
// and currency rates (kinds 24 and 25). Request and answer layouts: docs/chart-data.md, "Chart side
// data".
namespace ChartSideService {

inline constexpr const char* kTr = "420011";

struct Request {
    QString marketCode, code;
    int kind = 0;          // 4, 21, 24 or 25
    int periodType = 4;    // of the rows' dates (kinds 21, 24 and 25 are daily)
    int count = 0;         // rows wanted (1 to 500)
    int endDate = 99999999;
    QString currency;      // kinds 24 and 25: the currency ("USD" when empty)
};

// The request, with or without the 2-byte application header; nothing when the body is
// no side data request (its fields do not fill it exactly, no code, a kind or period type
// outside the ones above).
std::optional<Request> ReadRequest(const QByteArray& body);

struct Page {
    QByteArray record;
    int rows = 0;
    qint64 newest = 0, oldest = 0;
};
Page Answer(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
            std::optional<QDate> sessionDay = std::nullopt);

// True when the request was answered here: one frame, and a SIDE line.
bool Answer(const QString& socket, const QString& tr, const QByteArray& body, const ChartService::FindBook& traded,
            quint32 seed, const SessionClock& clock, const ChartService::Send& send, const ChartService::Log& log);

} // namespace ChartSideService
