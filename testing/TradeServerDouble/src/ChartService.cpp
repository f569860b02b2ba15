#include "ChartService.h"

#include "AnswerHeader.h"
#include "LivePushes.h"
#include "MarketBook.h"
#include "RecordWriter.h"
#include "RequestReader.h"

#include <QList>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr int kLastPeriodType = 8;
constexpr int kLastIntraday = 3;
constexpr int kDaily = 4;
constexpr int kTickSeconds = 2;  // a tick chart's ticks come this far apart
constexpr int kNewest = 99999999;

std::optional<ChartService::Request> ReadFrom(const QByteArray& body, qsizetype from)
{
    RequestReader in(body, from);
    ChartService::Request request;
    request.marketCode = in.Var();
    request.code = in.Var();
    request.periodType = in.Long();
    request.periodValue = in.Long();
    request.count = in.Long();
    request.endDate = in.Long();
    request.nextKey = in.Var();
    if (!in.AtEnd() || request.code.isEmpty() || request.periodType < 0
        || request.periodType > kLastPeriodType || request.periodValue < 1)
        return std::nullopt;
    return request;
}

bool IsWeekday(const QDate& day)
{
    return day.dayOfWeek() <= 5;
}

QDate PreviousWeekday(QDate day)
{
    do
        day = day.addDays(-1);
    while (!IsWeekday(day));
    return day;
}

// The session days: Monday to Friday, and the day the market clock was set to.
struct SessionDays {
    std::optional<QDate> extra;
    bool Has(const QDate& day) const { return IsWeekday(day) || (extra && day == *extra); }
    QDate Before(QDate day) const
    {
        do
            day = day.addDays(-1);
        while (!Has(day));
        return day;
    }
};

// The last weekday of a day's week, month, quarter or year.
QDate LastWeekdayOf(const QDate& day, int periodType)
{
    QDate last;
    switch (periodType) {
    case 5:
        last = day.addDays(5 - std::min(day.dayOfWeek(), 5));
        break;
    case 6:
        last = QDate(day.year(), day.month(), day.daysInMonth());
        break;
    case 7: {
        const QDate first(day.year(), (day.month() - 1) / 3 * 3 + 1, 1);
        last = first.addMonths(3).addDays(-1);
        break;
    }
    default:
        last = QDate(day.year(), 12, 31);
        break;
    }
    return IsWeekday(last) ? last : PreviousWeekday(last);
}

// The first day of the period `units` periods before the day's.
QDate PeriodsBefore(const QDate& day, int periodType, int units)
{
    switch (periodType) {
    case 5:
        return day.addDays(-(day.dayOfWeek() - 1) - 7 * qint64(units));
    case 6:
        return QDate(day.year(), day.month(), 1).addMonths(-units);
    case 7:
        return QDate(day.year(), (day.month() - 1) / 3 * 3 + 1, 1).addMonths(-3 * units);
    default:
        return QDate(day.year() - units, 1, 1);
    }
}

// One bar's place: its day and, intraday, its slot of the day (1 to the day's last).
struct Slot {
    QDate day;
    int k = 0;
};

// The bars' calendar of one period: the newest place for a time and the place before any.
class BarCalendar {
public:
    BarCalendar(int periodType, int periodValue, const ChartService::Session& session, SessionDays days)
        : m_type(periodType)
        , m_value(periodValue)
        , m_open(session.open)
        , m_close(session.close)
        , m_days(days)
    {
        const int length = m_close - m_open;
        const qint64 unit = m_type == 0 ? qint64(kTickSeconds) * m_value
            : m_type == 1             ? qint64(m_value)
            : m_type == 2             ? qint64(60) * m_value
                                      : qint64(3600) * m_value;
        m_unit = int(std::min<qint64>(unit, length));
        m_slots = length / m_unit;
    }

    bool Intraday() const { return m_type <= kLastIntraday; }
    int SlotsADay() const { return m_slots; }

    Slot Newest(const QDateTime& now) const
    {
        const QDate today = now.date();
        const int seconds = now.time().msecsSinceStartOfDay() / 1000;
        const bool sessionStarted = m_days.Has(today) && seconds >= m_open;
        const QDate day = sessionStarted ? today : m_days.Before(today);
        if (!Intraday())
            return {day, 0};
        if (!sessionStarted || seconds >= m_close)
            return {day, m_slots};
        // The slot that ends at or after the time: the bar in progress.
        const int k = (seconds - m_open + m_unit - 1) / m_unit;
        return {day, std::clamp(k, 1, m_slots)};
    }

    Slot Older(const Slot& slot) const
    {
        if (Intraday())
            return slot.k > 1 ? Slot{slot.day, slot.k - 1} : Slot{m_days.Before(slot.day), m_slots};
        if (m_type == 4) {
            QDate day = slot.day;
            for (int i = 0; i < m_value; ++i)
                day = m_days.Before(day);
            return {day, 0};
        }
        return {LastWeekdayOf(PeriodsBefore(slot.day, m_type, m_value), m_type), 0};
    }

    // YYYYMMDDhhmmss intraday (the end of the slot), YYYYMMDD otherwise.
    qint64 Date(const Slot& slot) const
    {
        const qint64 day = slot.day.year() * 10000 + slot.day.month() * 100 + slot.day.day();
        if (!Intraday())
            return day;
        const int end = std::min(m_open + slot.k * m_unit, m_close);
        return day * 1000000 + end / 3600 * 10000 + end / 60 % 60 * 100 + end % 60;
    }

private:
    int m_type, m_value;
    int m_open, m_close;
    SessionDays m_days;
    int m_unit = 1;
    int m_slots = 1;
};

// The key of the next page: the newest place of the series and the index of the bar the
// page starts with, so that older pages continue the same series whatever the clock says.
QString PageKey(const Slot& newest, int index)
{
    return QStringLiteral("%1:%2:%3").arg(newest.day.toString(QStringLiteral("yyyyMMdd"))).arg(newest.k).arg(index);
}

bool ReadPageKey(const QString& key, const BarCalendar& calendar, Slot* newest, int* index)
{
    const QStringList parts = key.split(QLatin1Char(':'));
    if (parts.size() != 3)
        return false;
    bool kOk = false, indexOk = false;
    newest->day = QDate::fromString(parts[0], QStringLiteral("yyyyMMdd"));
    newest->k = parts[1].toInt(&kOk);
    *index = parts[2].toInt(&indexOk);
    const int lowestK = calendar.Intraday() ? 1 : 0;
    const int highestK = calendar.Intraday() ? calendar.SlotsADay() : 0;
    return newest->day.isValid() && kOk && indexOk && newest->k >= lowestK && newest->k <= highestK && *index > 0
        && *index < ChartService::kHistoryBars;
}

struct Bar {
    qint64 open = 0, high = 0, low = 0, close = 0, volume = 0;
};

// Trades in a bar of the period at one trade a second: ticks one each, a session day of
// 6.5 hours, weeks of 5 days, months of 21, quarters of 63, years of 250.
qint64 TradesPerBar(int periodType, int periodValue)
{
    constexpr qint64 kDay = 23400;
    const qint64 unit = std::max(1, periodValue);
    switch (periodType) {
    case 0: return unit;
    case 1: return unit;
    case 2: return unit * 60;
    case 3: return unit * 3600;
    case 4: return kDay;
    case 5: return 5 * kDay;
    case 6: return 21 * kDay;
    case 7: return 63 * kDay;
    default: return 250 * kDay;
    }
}

// The series' bars from the newest back, `count` of them: a walk of the code's tick grid
// from the reference price (the bar before the newest) back, the newest closing at the
// last price. Each bar draws the same numbers whatever page asks for it.
QList<Bar> WalkBars(const MarketBook& book, const ChartService::Request& request, quint32 seed, int count)
{
    std::mt19937 random(LivePushes::SeedOf(
        seed, QStringLiteral("chart\n%1\n%2\n%3").arg(request.code).arg(request.periodType).arg(request.periodValue)));
    const auto draw = [&random](int lowest, int highest) { return lowest + int(random() % unsigned(highest - lowest + 1)); };
    const qint64 floor = book.TickAt(0) * 20;
    const qint64 volumeUnit = book.Derivative() ? 1 : 10;
    // A bar holds the trades of its length at the market's one trade a second, so that the
    // history's volumes stand on the scale of what the live market adds to the newest bar.
    const qint64 trades = TradesPerBar(request.periodType, request.periodValue);

    QList<qint64> closes = {book.Last(), book.Reference()};
    QList<Bar> bars;
    for (int i = 0; i < count; ++i) {
        const int step = draw(-2, 2), gap = draw(-1, 1), up = draw(0, 2), down = draw(0, 2);
        // Within the wire's 32-bit numbers.
        const qint64 volume = std::min<qint64>(volumeUnit * draw(1, 200) * trades, 2000000000);
        if (i > 0) {
            // A step that would take the price under the floor goes the other way.
            const qint64 older = book.Stepped(closes.last(), step);
            closes.append(older < floor ? book.Stepped(closes.last(), -step) : older);
        }
        Bar bar;
        bar.close = closes[i];
        bar.open = i == 0 ? closes[1] : std::max(floor, book.Stepped(closes[i + 1], gap));
        bar.high = book.Stepped(std::max(bar.open, bar.close), up);
        bar.low = std::max(book.TickAt(0), book.Stepped(std::min(bar.open, bar.close), -down));
        bar.volume = volume;
        bars.append(bar);
    }
    return bars;
}

// The item's day summary before the rows: the price format (the decimals), today's open,
// high and low as the daily chart's newest bar holds them, the daily chart's bar before
// (whose close is the reference price), the ratio in hundredths (a stock's volume against
// the day before in percent, a derivative's reference price) and the price limits.
void WriteDaySummary(RecordWriter& out, const MarketBook& book, const ChartService::Request& request, quint32 seed,
                     int decimals)
{
    ChartService::Request daily = request;
    daily.periodType = 4;
    daily.periodValue = 1;
    const QList<Bar> days = WalkBars(book, daily, seed, 2);
    const Bar& before = days[1];
    out.Var(QString::number(decimals));
    out.Long(book.Open()).Long(std::max(days[0].high, book.High())).Long(std::min(days[0].low, book.Low()));
    out.Long(before.open).Long(before.high).Long(before.low).Long(before.close);
    const qint64 ratio = book.Derivative() ? book.Reference()
                                           : (before.volume > 0 ? book.Volume() * 10000 / before.volume : 0);
    out.Long(std::min<qint64>(ratio, 2000000000)).Long(book.Upper()).Long(book.Lower());
}

// A code the double does not trade still gets a market to walk: a stock with a price
// drawn from its code.
MarketBook UntradedBook(const QString& code, quint32 seed)
{
    const quint32 drawn = LivePushes::SeedOf(seed, QStringLiteral("chart\n") + code);
    return MarketBook(MarketSetup{code, false, QStringLiteral("0"), double(1000 + drawn % 99000), QString(), std::nullopt}, seed);
}

} // namespace

namespace ChartService {

std::optional<Request> ReadRequest(const QByteArray& body)
{
    for (const int at : RequestReader::Starts(body)) {
        if (std::optional<Request> request = ReadFrom(body, at))
            return request;
    }
    return std::nullopt;
}

Session SessionOf(SessionKind kind)
{
    switch (kind) {
    case SessionKind::Futures:
        return {9 * 3600, 15 * 3600 + 45 * 60};
    case SessionKind::Overseas:
        return {9 * 3600 + 30 * 60, 16 * 3600};
    default:
        return {9 * 3600, 15 * 3600 + 30 * 60};
    }
}

Series SeriesOf(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
                std::optional<QDate> sessionDay)
{
    const Session session = SessionOf(traded ? traded->Session() : SessionKind::Stock);
    const BarCalendar calendar(request.periodType, request.periodValue, session, SessionDays{sessionDay});
    Slot newest = calendar.Newest(now);
    int start = 0;
    const bool continued = !request.nextKey.isEmpty();
    const bool known = !continued || ReadPageKey(request.nextKey, calendar, &newest, &start);
    QList<Slot> places;
    Slot slot = newest;
    for (int i = 0; i < start; ++i)
        slot = calendar.Older(slot);
    // A first page up to an end date starts at the newest bar of that day or before.
    if (!continued && request.endDate != kNewest) {
        const qint64 endDay = request.endDate;
        while (start < kHistoryBars && (calendar.Intraday() ? calendar.Date(slot) / 1000000 : calendar.Date(slot)) > endDay) {
            slot = calendar.Older(slot);
            ++start;
        }
    }
    const int count = known ? std::clamp(request.count, 1, kPageRows) : 0;
    const int end = std::min(start + count, kHistoryBars);
    for (int i = start; i < end; ++i) {
        places.append(slot);
        slot = calendar.Older(slot);
    }

    const MarketBook untraded = UntradedBook(request.code, seed);
    const MarketBook& book = traded ? *traded : untraded;
    const QList<Bar> bars = WalkBars(book, request, seed, end);
    const bool daily = !calendar.Intraday();

    Series series;
    series.name = book.Name();
    series.decimals = book.Derivative() ? 2 : 0;
    series.nextKey = !places.isEmpty() && end < kHistoryBars ? PageKey(newest, end) : QString();
    for (qsizetype r = 0; r < places.size(); ++r) {
        const int i = start + int(r);
        Bar bar = bars[i];
        // Today's daily bar is the market's day so far.
        if (i == 0 && daily) {
            bar.open = book.Open();
            bar.high = std::max(bar.high, book.High());
            bar.low = std::min(bar.low, book.Low());
            bar.volume = book.Volume();
        }
        // The bar's traded value: its volume at its typical price, in thousands.
        const double typical = double(bar.high + bar.low + bar.close) / 3.0 / std::pow(10.0, series.decimals);
        const qint64 amount = std::min<qint64>(std::llround(typical * double(bar.volume) / 1000.0), 4000000000LL);
        series.bars.append({calendar.Date(places[r]), bar.open, bar.high, bar.low, bar.close, bar.volume, amount});
        if (i == kAdjustedDay && request.periodType == kDaily && !book.Derivative()
            && !IsIndexMarketCode(request.marketCode))
            series.adjustments.append({int(r), kAdjustedKind, kAdjustedRate});
    }
    return series;
}

bool IsIndexMarketCode(const QString& marketCode)
{
    return marketCode.trimmed().endsWith(QLatin1Char('9'));
}

Page Answer(const Request& request, const MarketBook* traded, quint32 seed, const QDateTime& now,
            std::optional<QDate> sessionDay)
{
    const Series series = SeriesOf(request, traded, seed, now, sessionDay);
    const MarketBook untraded = UntradedBook(request.code, seed);
    const MarketBook& book = traded ? *traded : untraded;
    const bool daily = request.periodType > kLastIntraday;

    Page page;
    page.rows = int(series.bars.size());
    page.nextKey = series.nextKey;
    RecordWriter out;
    out.Var(request.code).Var(series.name).Long(request.periodType).Long(request.periodValue);
    out.Long(series.decimals);
    WriteDaySummary(out, book, request, seed, series.decimals);
    out.Word(quint16(page.rows));
    for (const DatedBar& bar : series.bars) {
        out.Long(daily ? bar.date : bar.date / 1000000).Long(daily ? 0 : bar.date % 1000000);
        out.Long(bar.open).Long(bar.high).Long(bar.low).Long(bar.close).Long(bar.volume).Long(bar.amount);
    }
    if (page.rows > 0) {
        page.newest = series.bars.first().date;
        page.oldest = series.bars.last().date;
    }
    out.Var(page.nextKey);
    if (!series.adjustments.isEmpty()) {
        out.Word(quint16(series.adjustments.size()));
        for (const Adjustment& adjustment : series.adjustments)
            out.Word(quint16(adjustment.row)).Long(qint64(adjustment.kind)).Long(adjustment.rate);
    }
    page.record = out.Bytes();
    return page;
}

bool Answer(const QString& socket, const QString& tr, const QByteArray& body, const FindBook& traded, quint32 seed,
            const SessionClock& clock, const Send& send, const Log& log)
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
    log(QStringLiteral("CHART %1 code=%2 period=%3/%4 rows=%5 newest=%6 oldest=%7 next=%8")
            .arg(socket, request->code)
            .arg(request->periodType)
            .arg(request->periodValue)
            .arg(page.rows)
            .arg(page.newest)
            .arg(page.oldest)
            .arg(page.nextKey.isEmpty() ? QStringLiteral("-") : page.nextKey));
    return true;
}

} // namespace ChartService
