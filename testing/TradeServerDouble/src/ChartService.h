#pragma once

#include "Fixtures.h"
#include "MarketBook.h"
#include "SessionClock.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The chart data TR "420010": pages of bars made by a generator seeded with the run's seed,
// the code and the period, so a code's bars are the same in every run with the same seed.
// Bars follow the session of the code's market (stocks 09:00-15:30, futures 09:00-15:45,
// overseas items 09:30-16:00; Monday to Friday and the market clock's day) and are dated as
// the chart reads them: intraday bars by the end of their slot on the period's grid from the
// opening (YYYYMMDDhhmmss), daily and longer bars by the last weekday of their period
// (YYYYMMDD), the newest by the session day. A traded code's newest bar closes at its market's last
// price and the bar before it at its reference price, so the market's moves continue the
// series. Request and answer layouts: docs/chart-data.md.
namespace ChartService {

inline constexpr const char* kTr = "420010";
// How far back a series goes: older pages end there with an empty next key.
inline constexpr int kHistoryBars = 5000;
inline constexpr int kPageRows = 500;

struct Request {
    QString marketCode, code;
    int periodType = 4;   // 0 tick, 1 second, 2 minute, 3 hour, 4 day, 5 week, 6 month, 7 quarter, 8 year
    int periodValue = 1;  // units a bar
    int count = 0;        // rows wanted (a page holds 1 to 500)
    int endDate = 99999999;
    QString nextKey;
};

// The request, with or without the data source's 2-byte application header; nothing when
// the body is no chart request (its fields do not fill it exactly, or the period type is
// outside 0-8, or the period value below 1).
std::optional<Request> ReadRequest(const QByteArray& body);

struct Page {
    QByteArray record;  // the answer's record (without the answer header)
    int rows = 0;
    qint64 newest = 0, oldest = 0;  // the dates of the first and the last row (0 without rows)
    QString nextKey;
};

// A market's trading hours, in seconds of the day.
struct Session {
    int open = 0, close = 0;
};
Session SessionOf(SessionKind kind);

// One bar of a series: its date (YYYYMMDD, or YYYYMMDDhhmmss intraday) and its values in the
// prices' units (hundredths for a derivative).
struct DatedBar {
    qint64 date = 0;
    qint64 open = 0, high = 0, low = 0, close = 0, volume = 0;
    qint64 amount = 0; // traded value in thousands
};
// A price adjustment on a bar of the page: its row, the kind code (one decimal digit per
// kind, units digit ex-rights) and the rate in millionths.
struct Adjustment {
    int row = 0;
    quint32 kind = 0;
    qint64 rate = 0;
};
// A stock's daily series has one ex-rights adjustment (rate 0.8) on the day this many days
// before the newest; an index's series and a derivative's have none.
inline constexpr int kAdjustedDay = 40;
inline constexpr quint32 kAdjustedKind = 1;
inline constexpr qint64 kAdjustedRate = 800000;
// Whether the request's market code is an index's: the terminal writes the master table's
// market type followed by its product number, and indices are product 9 ("9" VN-Index,
// "19" HNX-Index).
bool IsIndexMarketCode(const QString& marketCode);
struct Series {
    QString name;
    int decimals = 0;
    QList<DatedBar> bars;  // newest first
    QString nextKey;       // empty when nothing older is left
    QList<Adjustment> adjustments;
};
// The bars the request's page holds (as Answer writes them).
Series SeriesOf(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
                std::optional<QDate> sessionDay = std::nullopt);

// The page answering the request at the time `now`; `traded` is the code's market when
// the double trades it (or null: a stock). `sessionDay` is a session day besides Monday to
// Friday (the market clock's).
Page Answer(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
            std::optional<QDate> sessionDay = std::nullopt);

using Send = std::function<bool(const FixtureFrame&)>;
using FindBook = std::function<const MarketBook*(const QString& code)>;
using Log = std::function<void(const QString& line)>;

// True when the request was answered here: one frame, and a CHART line.
bool Answer(const QString& socket, const QString& tr, const QByteArray& body, const FindBook& traded, quint32 seed,
            const SessionClock& clock, const Send& send, const Log& log);

} // namespace ChartService
