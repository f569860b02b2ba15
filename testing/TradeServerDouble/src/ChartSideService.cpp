/*
 * Answers side data requests with rows that borrow their dates, and partly their prices, from the
 * chart bar generator. The socket-level Answer checks the TR code, has ReadRequest find a layout
 * that fits the body, and hands the request to the page-building Answer. That one asks
 * ChartService::SeriesOf for bars, replaces values according to the kind, and writes the record
 * that is then wrapped, sent and logged. Nothing is kept between requests: a page follows from the
 * request, the seed, the time and the code's market.
 */
#include "ChartSideService.h"

#include "AnswerHeader.h"
#include "LivePushes.h"
#include "RecordWriter.h"
#include "RequestReader.h"

#include <algorithm>

namespace {

constexpr int kMarketData = 4, kSecondDaily = 21, kRates = 24, kOlderRates = 25;
constexpr int kRateDecimals = 2;
// A dollar in the market's currency, in hundredths.
constexpr qint64 kDollarRate = 2540000;

bool KnownKind(int kind)
{
    return kind == kMarketData || kind == kSecondDaily || kind == kRates || kind == kOlderRates;
}

std::optional<ChartSideService::Request> ReadSideRequestFrom(const QByteArray& body, qsizetype from)
{
    RequestReader in(body, from);
    ChartSideService::Request request;
    request.marketCode = in.Var();
    request.code = in.Var();
    request.kind = in.Long();
    request.periodType = in.Long();
    request.count = in.Long();
    request.endDate = in.Long();
    request.currency = in.Var();
    // Leftover bytes reject this starting offset, which lets ReadRequest try the next one. The
    // count is not checked here because SeriesOf clamps it to 1 to 500.
    if (!in.AtEnd() || request.code.isEmpty() || !KnownKind(request.kind) || request.periodType < 0
        || request.periodType > 8)
        return std::nullopt;
    return request;
}

// A number drawn for one date of a series, the same in every run with the same seed.
int DrawnFor(quint32 seed, const QString& series, qint64 date, int lowest, int highest)
{
    const quint32 drawn = LivePushes::SeedOf(seed, QStringLiteral("%1\n%2").arg(series).arg(date));
    // Both ends are included: for 100 to 400 the span is 301, so a drawn 1000 leaves 97 and gives
    // 197.
    return lowest + int(drawn % quint32(highest - lowest + 1));
}

} // namespace

namespace ChartSideService {

std::optional<Request> ReadRequest(const QByteArray& body)
{
    for (const int at : RequestReader::Starts(body)) {
        if (std::optional<Request> request = ReadSideRequestFrom(body, at))
            return request;
    }
    return std::nullopt;
}

Page Answer(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
            std::optional<QDate> sessionDay)
{
    // The rows' dates and the item's prices: its bars of the period (daily for the lists and
    // the rates).
    ChartService::Request bars;
    bars.marketCode = request.marketCode;
    bars.code = request.code;
    bars.periodType = request.kind == kMarketData ? request.periodType : 4;
    bars.periodValue = 1;
    bars.count = request.count;
    // The next key stays empty, so SeriesOf always builds a first page: 99999999 starts it at the
    // newest bar, another date at the newest bar on or before that day.
    bars.endDate = request.endDate;
    const ChartService::Series series = ChartService::SeriesOf(bars, traded, seed, now, sessionDay);
    const bool daily = bars.periodType > 3;
    const QString currency = request.currency.trimmed().isEmpty() ? QStringLiteral("USD") : request.currency.trimmed();
    const int decimals = request.kind == kRates || request.kind == kOlderRates ? kRateDecimals : series.decimals;

    Page page;
    page.rows = int(series.bars.size());
    RecordWriter out;
    // The period written is the one the rows were built with, so kinds 21, 24 and 25 report 4
    // whatever was requested.
    out.Var(request.code).Long(request.kind).Long(bars.periodType).Long(decimals).Word(quint16(page.rows));
    for (const ChartService::DatedBar& bar : series.bars) {
        qint64 v[5] = {bar.open, bar.high, bar.low, bar.close, bar.volume};
        if (request.kind == kMarketData) {
            // Advancing, declining and unchanged issues, the index and its volume.
            const QString name = QStringLiteral("issues\n") + request.code;
            // Each count has its own series name, so the three differ on one date, while a date
            // keeps its counts in whichever page it appears. The close and volume stay from the
            // bar.
            v[0] = DrawnFor(seed, name + QStringLiteral("\nup"), bar.date, 100, 400);
            v[1] = DrawnFor(seed, name + QStringLiteral("\ndown"), bar.date, 100, 400);
            v[2] = DrawnFor(seed, name + QStringLiteral("\nsame"), bar.date, 10, 60);
        } else if (request.kind == kSecondDaily) {
            // The other side's prices lie a spread of about a thousandth above.
            const qint64 spread = std::max<qint64>(1, bar.close / 1000);
            // Only the four prices move, not the volume: a close of 25400 adds 25 to each, a close
            // of 800 adds the minimum of 1.
            for (int i = 0; i < 4; ++i)
                v[i] += spread;
        } else {
            const QString base = currency == QLatin1String("USD") ? QString() : currency;
            // The fixed date 0 gives a currency one level for all its rows; the next line adds the
            // daily movement. Dollar rates so range from 25250.00 to 25550.00.
            const qint64 level = base.isEmpty() ? kDollarRate : DrawnFor(seed, QStringLiteral("rate\n") + base, 0, 1000, 4000000);
            const qint64 rate = level + DrawnFor(seed, QStringLiteral("rate\n") + currency, bar.date, -15000, 15000);
            v[0] = v[1] = v[2] = v[3] = rate;
            v[4] = 0;
        }
        // An intraday date splits into day and time: 20240105103000 becomes 20240105 and 103000.
        out.Long(daily ? bar.date : bar.date / 1000000).Long(daily ? 0 : bar.date % 1000000);
        for (const qint64 value : v)
            out.Long(value);
    }
    if (page.rows > 0) {
        page.newest = series.bars.first().date;
        page.oldest = series.bars.last().date;
    }
    page.record = out.Bytes();
    return page;
}

bool Answer(const QString& socket, const QString& tr, const QByteArray& body, const ChartService::FindBook& traded,
            quint32 seed, const SessionClock& clock, const ChartService::Send& send, const ChartService::Log& log)
{
    if (tr != QLatin1String(kTr))
        return false;
    const std::optional<Request> request = ReadRequest(body);
    if (!request)
        return false;
    const Page page = Answer(*request, traded(request->code), seed, clock.Now(), clock.SessionDay());
    FixtureFrame reply;
    reply.body = AnswerHeader::Wrap(page.record);
    send(reply);
    log(QStringLiteral("SIDE %1 code=%2 kind=%3 rows=%4 newest=%5 oldest=%6")
            .arg(socket, request->code)
            .arg(request->kind)
            .arg(page.rows)
            .arg(page.newest)
            .arg(page.oldest));
    return true;
}

} // namespace ChartSideService
