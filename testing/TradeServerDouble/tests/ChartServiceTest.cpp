// The double's chart data: bar dates on each period's grid and calendar, pages that
// continue one series, a traded code's newest bar at its market, the seed's series, the
// requests it takes; and the running double answering the chart TR over its socket, read
// by the chart form control's own reader.
#include "ChartService.h"
#include "ChartSideService.h"
#include "ChartTr.h"
#include "DoubleProcess.h"
#include "FrameClient.h"
#include "MarketBook.h"

#include "CommonKit/PacketData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include <QFile>
#include <QTemporaryDir>

namespace {

using ChartService::Request;

// Friday 18 December 2026, during the session.
const QDateTime kFridayMorning(QDate(2026, 12, 18), QTime(10, 3, 27));

// Checks the chart data by calling ChartService and ChartSideService directly and by asking a
// started double over its socket. The answers are read with the chartbox decoders, so the layout
// of the records is tested along with their values. ChartAsking builds a request, and ChartPage
// sends it through ChartService::Answer and decodes the result with ReadChart. The direct calls
// take the time, the seed and the market as arguments, which is why exact dates can be expected of
// them; the process tests pass the same things as options, fixtures and commands.
chartbox::ChartTrAnswer ReadChart(const QByteArray& record)
{
    return chartbox::DecodeChartAnswer(record.constData(), long(record.size()));
}

// An empty next key asks for the first page. The end date keeps the default of Request, and the
// market code is "1"; tests that need others set them on the returned value.
Request ChartAsking(const QString& code, int periodType, int periodValue, int count, const QString& nextKey = QString())
{
    Request request;
    request.marketCode = QStringLiteral("1");
    request.code = code;
    request.periodType = periodType;
    request.periodValue = periodValue;
    request.count = count;
    request.nextKey = nextKey;
    return request;
}

// A record that does not decode is noted as a failure, but the answer is still returned, since an
// ASSERT cannot be used in a function that returns a value. Callers should therefore assert the
// number of rows before they index them.
chartbox::ChartTrAnswer ChartPage(const Request& request, const MarketBook* traded = nullptr, quint32 seed = 1,
                             const QDateTime& now = kFridayMorning, std::optional<QDate> sessionDay = std::nullopt)
{
    const chartbox::ChartTrAnswer answer = ReadChart(ChartService::Answer(request, traded, seed, now, sessionDay).record);
    EXPECT_TRUE(answer.ok) << answer.error.toStdString();
    return answer;
}

// Copies the service's request into the chart control's own request type, so the body that
// ReadRequest has to take is written by the client's encoder and not by a second one kept here.
QByteArray ChartRequestBody(const Request& request)
{
    chartbox::ChartTrRequest r;
    r.marketCode = request.marketCode;
    r.code = request.code;
    r.periodType = request.periodType;
    r.periodValue = request.periodValue;
    r.count = request.count;
    r.endDate = request.endDate;
    r.nextKey = request.nextKey;
    return chartbox::EncodeChartRequest(r);
}

} // namespace

// Asks ten bars of an untraded code for each period type from 0 to 8 and compares the newest ones
// with dates worked out by hand, then checks the order of all ten.
TEST(ChartService, BarsAreDatedOnTheirPeriodsGridAndCalendar)
{
    struct Case {
        const char* what;
        int periodType, periodValue;
        QDateTime now;
        // With 99999999 the page starts at the newest bar of the moment; with a real date it
        // starts at that day's last bar, or at the Friday before when the day falls on a weekend.
        int endDate;
        // YYYYMMDD for days and longer periods, YYYYMMDDhhmmss for shorter ones. The rows carry
        // dates as doubles, and fourteen digits still fit a double exactly, so comparing with ==
        // is sound.
        std::vector<double> dates;  // the first rows, newest first
    };
    // Moments at the edges of the calendar: a day without a session, a weekday before its opening,
    // the first minute of a session, and the middle of a week that is not yet complete.
    const QDateTime saturday(QDate(2026, 12, 19), QTime(12, 0));
    const QDateTime mondayEarly(QDate(2026, 12, 21), QTime(8, 0));
    const QDateTime openingMinute(QDate(2026, 12, 18), QTime(9, 0, 30));
    const QDateTime wednesday(QDate(2026, 12, 16), QTime(11, 0));
    // A bar is dated by its end. At 10:03:27 the 1-minute bar ends at 10:04:00, the 5-minute bar
    // at 10:05:00 and the 30-second bar at 10:03:30. Ten ticks two seconds apart make 20 seconds:
    // 3807 seconds have passed since 09:00, so the 191st such bar is in progress and ends at 3820
    // seconds, 10:03:40.
    const Case cases[] = {
        {"1 minute: the bar in progress ends at the next minute", 2, 1, kFridayMorning, 99999999,
         {20261218100400, 20261218100300, 20261218100200}},
        {"5 minutes on the grid from 09:00", 2, 5, kFridayMorning, 99999999, {20261218100500, 20261218100000, 20261218095500}},
        {"the first bar of a day follows the last of the day before", 2, 1, openingMinute, 99999999,
         {20261218090100, 20261217153000, 20261217152900}},
        {"hours: the last whole hour of a day is 15:00", 3, 1, kFridayMorning, 99999999,
         {20261218110000, 20261218100000, 20261217150000}},
        {"30 seconds", 1, 30, kFridayMorning, 99999999, {20261218100330, 20261218100300, 20261218100230}},
        {"10 ticks, two seconds apart", 0, 10, kFridayMorning, 99999999, {20261218100340, 20261218100320, 20261218100300}},
        {"after the close the day's last bar is the newest", 2, 30, saturday, 99999999,
         {20261218153000, 20261218150000, 20261218143000}},
        {"days skip the weekend", 4, 1, saturday, 99999999, {20261218, 20261217, 20261216}},
        {"before the opening the newest day is the weekday before", 4, 1, mondayEarly, 99999999, {20261218, 20261217}},
        {"two days a bar", 4, 2, kFridayMorning, 99999999, {20261218, 20261216, 20261214}},
        {"weeks: this week so far, then Fridays", 5, 1, wednesday, 99999999, {20261216, 20261211, 20261204}},
        {"months end on their last weekday", 6, 1, kFridayMorning, 99999999, {20261218, 20261130, 20261030}},
        {"quarters", 7, 1, kFridayMorning, 99999999, {20261218, 20260930, 20260630}},
        {"years", 8, 1, kFridayMorning, 99999999, {20261218, 20251231, 20241231}},
        {"an end date starts at that day's last bar", 2, 1, kFridayMorning, 20261215, {20261215153000, 20261215152900}},
        {"an end date on a weekend starts at the Friday", 4, 1, kFridayMorning, 20261213, {20261211, 20261210}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Request request = ChartAsking(QStringLiteral("005930"), c.periodType, c.periodValue, 10);
        request.endDate = c.endDate;
        const chartbox::ChartTrAnswer answer = ChartPage(request, nullptr, 1, c.now);
        // The loops below index the rows, so a short page has to end the test here.
        ASSERT_EQ(answer.rows.size(), 10);
        EXPECT_EQ(answer.periodType, c.periodType);
        EXPECT_EQ(answer.periodValue, c.periodValue);
        for (size_t i = 0; i < c.dates.size(); ++i)
            EXPECT_EQ(answer.rows[qsizetype(i)].dateTime, c.dates[i]) << i;
        // This also covers the rows whose dates the table does not list.
        for (qsizetype i = 1; i < answer.rows.size(); ++i)
            EXPECT_LT(answer.rows[i].dateTime, answer.rows[i - 1].dateTime) << "newest first, no date twice";
    }
}

// Reads the whole history three times with different page sizes and compares the results row by
// row, so a bar lost, repeated or recomputed at a page's border shows.
TEST(ChartService, OlderPagesContinueOneSeriesByTheNextKey)
{
    // The whole history in pages of 500 and of 300 (and 2000 asked, a page of 500): the same
    // rows in the same order, the next key empty after the last.
    const auto history = [](int count, const QDateTime& laterNow) {
        QList<chartbox::ChartTrRow> rows;
        QString key;
        int pages = 0;
        // The first round sends the empty key, each later one the key of the page before. The
        // limit of 100 rounds ends the loop if the key never becomes empty; the size check after
        // it then fails instead of the test hanging.
        do {
            // pages is still 0 for the first page only, so that page is asked at the fixed morning
            // and the rest at the later time. The key has to hold the place in the series, as the
            // clock no longer gives it.
            const chartbox::ChartTrAnswer page =
                ChartPage(ChartAsking(QStringLiteral("005930"), 2, 1, count, key), nullptr, 1, pages == 0 ? kFridayMorning : laterNow);
            EXPECT_LE(page.rows.size(), ChartService::kPageRows);
            rows += page.rows;
            key = page.nextKey;
        } while (!key.isEmpty() && ++pages < 100);
        return rows;
    };
    // This reading is the measure for the other two, so its length is checked against the
    // service's own constant first.
    const QList<chartbox::ChartTrRow> byFive = history(500, kFridayMorning);
    ASSERT_EQ(byFive.size(), ChartService::kHistoryBars);
    // Pages asked while the clock moves on still continue the series of the first page.
    const QList<chartbox::ChartTrRow> byThree = history(300, kFridayMorning.addSecs(3600));
    const QList<chartbox::ChartTrRow> byMany = history(2000, kFridayMorning);
    for (const QList<chartbox::ChartTrRow>* other : {&byThree, &byMany}) {
        // Equal lengths come first, so the loop cannot run past the end of the other list.
        ASSERT_EQ(other->size(), byFive.size());
        for (qsizetype i = 0; i < byFive.size(); ++i) {
            ASSERT_EQ((*other)[i].dateTime, byFive[i].dateTime) << i;
            ASSERT_EQ((*other)[i].close, byFive[i].close) << i;
            ASSERT_EQ((*other)[i].volume, byFive[i].volume) << i;
        }
    }
    // Strictly older from row to row, over page borders too: a bar sent at the end of one page and
    // again at the start of the next would give two equal dates.
    for (qsizetype i = 1; i < byFive.size(); ++i)
        ASSERT_LT(byFive[i].dateTime, byFive[i - 1].dateTime) << i;

    // A key the double did not give gets an empty page.
    for (const char* key : {"nonsense", "20261218:9999:500", "20261218:390:0", "20261218:390:5000"}) {
        // Three of the keys have the shape of a real one, such as "20261218:78:120" used further
        // down, but not values the double gives. The empty next key matters as much as the empty
        // page: a client that pages until the key is empty stops here.
        const chartbox::ChartTrAnswer page = ChartPage(ChartAsking(QStringLiteral("005930"), 2, 1, 100, QLatin1String(key)));
        EXPECT_TRUE(page.rows.isEmpty()) << key;
        EXPECT_TRUE(page.nextKey.isEmpty()) << key;
    }
}

// Ties the series to a live book: the newest bar closes at the last trade, the one before at the
// reference price, for day bars and minute bars alike.
TEST(ChartService, ATradedCodesNewestBarEndsAtItsMarket)
{
    struct Case {
        const char* what;
        MarketSetup setup;
        int periodType;
        int decimals;
    };
    const Case cases[] = {
        {"a stock's days", {QStringLiteral("VIC"), false, QStringLiteral("1"), 42000}, 4, 0},
        {"a stock's minutes", {QStringLiteral("VIC"), false, QStringLiteral("1"), 42000}, 2, 0},
        {"a future's days, in hundredths", {QStringLiteral("VN30F2503"), true, QStringLiteral("3"), 1300}, 4, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The book is moved before the first page, so its last price comes from trades and the
        // newest bar has to be taken from the book as it stands now.
        MarketBook book(c.setup, 1);
        for (int i = 0; i < 6; ++i)
            book.Move();
        // The book counts a future's prices in hundredths while the answer carries them as
        // decimals, so 130050 in the book is compared with 1300.5 in a row.
        const double scale = c.decimals ? 100.0 : 1.0;
        const chartbox::ChartTrAnswer before = ChartPage(ChartAsking(c.setup.code, c.periodType, 1, 300), &book);
        EXPECT_EQ(before.decimals, c.decimals);
        ASSERT_EQ(before.rows.size(), 300);
        EXPECT_DOUBLE_EQ(before.rows[0].close, book.Last() / scale);
        EXPECT_DOUBLE_EQ(before.rows[1].close, book.Reference() / scale) << "the bar before closes at the reference";
        // Only a day bar covers the whole session, so only there must the open match the book's.
        // High and low are compared as bounds: the bar may reach further than the book did, but
        // not less far.
        if (c.periodType == 4) {
            EXPECT_DOUBLE_EQ(before.rows[0].open, book.Open() / scale);
            EXPECT_GE(before.rows[0].high, book.High() / scale);
            EXPECT_LE(before.rows[0].low, book.Low() / scale);
        }
        for (qsizetype i = 0; i < before.rows.size(); ++i) {
            const chartbox::ChartTrRow& row = before.rows[i];
            // Multiplying a decimal price by 100 can land a hair beside the whole number; llround
            // brings it back to the book's unit before the price step is checked.
            for (const double price : {row.open, row.high, row.low, row.close})
                ASSERT_TRUE(book.OnGrid(qint64(std::llround(price * scale)))) << i << " " << price;
            // A bar's low and high must enclose both its open and its close, or it could not be
            // drawn as a candle.
            ASSERT_LE(row.low, std::min(row.open, row.close)) << i;
            ASSERT_GE(row.high, std::max(row.open, row.close)) << i;
            ASSERT_GT(row.volume, 0) << i;
        }
        // The market moves on: the newest bar follows it, the older bars stay.
        for (int i = 0; i < 6; ++i)
            book.Move();
        const chartbox::ChartTrAnswer after = ChartPage(ChartAsking(c.setup.code, c.periodType, 1, 300), &book);
        EXPECT_DOUBLE_EQ(after.rows[0].close, book.Last() / scale);
        // Both pages are asked for the same fixed moment, so no new bar begins between them and
        // row i is the same bar in each. Only row 0 may differ, so the comparison starts at 1.
        for (qsizetype i = 1; i < after.rows.size(); ++i)
            ASSERT_EQ(after.rows[i].close, before.rows[i].close) << i;
    }
}

// Every page carries the item's day summary as the daily chart shows the day: today's open,
// high and low as its newest bar, the day before as the bar before it (closing at the
// reference), the ratio (a stock's volume against the day before in percent, a derivative's
// reference), the price limits; and the name the fixture gives, or the code.
// A stock's daily series went ex-rights once, some days before the newest: the page that
// holds that day carries the adjustment on its row; other periods, a future, an index and
// the pages without that day carry none.
TEST(ChartService, AStocksDailySeriesCarriesItsExRightsDay)
{
    // A day page of the code under the market code the terminal writes for it.
    const auto Asking = [](const QString& marketCode, const QString& code) {
        // The two indexes are asked without a book, so their request is all that can set them
        // apart from a stock. That is why their market codes matter here.
        Request request = ChartAsking(code, 4, 1, 60);
        request.marketCode = marketCode;
        return request;
    };
    const MarketSetup future{QStringLiteral("VN30F2503"), true, QStringLiteral("3"), 1300};
    // The future needs its book in the case below, because a code without one is treated as a
    // stock. The cases hold a pointer to it, so it has to outlive them.
    MarketBook futureBook(future, 1);
    struct Case {
        const char* what;
        Request request;
        const MarketBook* traded;
        // Counted from the newest bar, which is row 0.
        int row;  // the adjusted row; -1 for none
    };
    // A page of kAdjustedDay rows ends at row kAdjustedDay - 1, one short of the adjusted day, so
    // it must carry no adjustment. The page of 60 rows can show the day only while kAdjustedDay
    // stays below 60.
    const Case cases[] = {
        {"a stock's first day page", ChartAsking(QStringLiteral("VIC"), 4, 1, 60), nullptr, ChartService::kAdjustedDay},
        {"a stock's page too short to reach the day", ChartAsking(QStringLiteral("VIC"), 4, 1, ChartService::kAdjustedDay), nullptr, -1},
        {"a stock's minute page", ChartAsking(QStringLiteral("VIC"), 2, 1, 60), nullptr, -1},
        {"a future's day page", ChartAsking(future.code, 4, 1, 60), &futureBook, -1},
        {"VN-Index's day page", Asking(QStringLiteral("9"), QStringLiteral("VNINDEX")), nullptr, -1},
        {"HNX-Index's day page", Asking(QStringLiteral("19"), QStringLiteral("HNXINDEX")), nullptr, -1},
        {"a stock of market 1's day page", Asking(QStringLiteral("11"), QStringLiteral("VNM")), nullptr,
         ChartService::kAdjustedDay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const chartbox::ChartTrAnswer page = ChartPage(c.request, c.traded);
        ASSERT_EQ(page.rows.size(), c.request.count);
        // Each row is checked, not just the adjusted one, so a mark on a second row or on a page
        // that should have none fails too.
        for (qsizetype i = 0; i < page.rows.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(page.rows[i].adjustKind, i == c.row ? ChartService::kAdjustedKind : 0u);
            EXPECT_DOUBLE_EQ(page.rows[i].adjustRate, i == c.row ? 0.8 : 0.0);
        }
    }
    // The page after the first ten holds the day at its own row.
    const chartbox::ChartTrAnswer first = ChartPage(ChartAsking(QStringLiteral("VIC"), 4, 1, 10));
    // The first page took rows 0 to 9, so what is row n of the series is row n - 10 here. This
    // works for a kAdjustedDay from 10 to 49; a change of the constant beyond that needs other
    // page sizes.
    const chartbox::ChartTrAnswer older = ChartPage(ChartAsking(QStringLiteral("VIC"), 4, 1, 40, first.nextKey));
    ASSERT_EQ(older.rows.size(), 40);
    EXPECT_EQ(older.rows[ChartService::kAdjustedDay - 10].adjustKind, ChartService::kAdjustedKind);
}

// The head of a page must describe the day, whatever period its bars have. It is compared with a
// separate page of two day bars and with the book.
TEST(ChartService, EveryPageCarriesTheItemsDaySummary)
{
    struct Case {
        const char* what;
        MarketSetup setup;
        int periodType;
        // The first setup names its item and that name is expected; the second has no name, so the
        // code takes its place.
        QString name;
    };
    const Case cases[] = {
        {"a stock's minute page", {QStringLiteral("VIC"), false, QStringLiteral("1"), 42000, QStringLiteral("Vingroup")}, 2,
         QStringLiteral("Vingroup")},
        {"a future's day page, in hundredths", {QStringLiteral("VN30F2503"), true, QStringLiteral("3"), 1300}, 4,
         QStringLiteral("VN30F2503")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MarketBook book(c.setup, 1);
        for (int i = 0; i < 6; ++i)
            book.Move();
        const double scale = book.Derivative() ? 100.0 : 1.0;
        const chartbox::ChartTrAnswer page = ChartPage(ChartAsking(c.setup.code, c.periodType, 1, 10), &book);
        // Asked without a move in between, so both pages see the same state of the book. Row 0 is
        // today and row 1 the day before.
        const chartbox::ChartTrAnswer days = ChartPage(ChartAsking(c.setup.code, 4, 1, 2), &book);
        ASSERT_EQ(days.rows.size(), 2);
        const chartbox::ChartTrHead& head = page.head;
        EXPECT_EQ(page.name, c.name);
        // The number of decimals written as text: the future's prices in hundredths give "2".
        EXPECT_EQ(head.priceFormat, QString::number(page.decimals));
        EXPECT_DOUBLE_EQ(head.todayOpen, days.rows[0].open);
        EXPECT_DOUBLE_EQ(head.todayHigh, days.rows[0].high);
        EXPECT_DOUBLE_EQ(head.todayLow, days.rows[0].low);
        EXPECT_DOUBLE_EQ(head.prevOpen, days.rows[1].open);
        EXPECT_DOUBLE_EQ(head.prevHigh, days.rows[1].high);
        EXPECT_DOUBLE_EQ(head.prevLow, days.rows[1].low);
        EXPECT_DOUBLE_EQ(head.prevClose, book.Reference() / scale);
        EXPECT_DOUBLE_EQ(head.upperLimit, book.Upper() / scale);
        EXPECT_DOUBLE_EQ(head.lowerLimit, book.Lower() / scale);
        // One field with two meanings. For a derivative it holds the reference price; for a stock
        // it is today's volume in percent of the day before, so 150 after 200 gives 75.
        if (book.Derivative())
            EXPECT_DOUBLE_EQ(head.ratio, book.Reference() / 100.0);
        else
            EXPECT_NEAR(head.ratio, 100.0 * days.rows[0].volume / days.rows[1].volume, 0.01);
    }
}

// The series must come from the seed, the code and the period alone. Each inequality changes just
// one of the three against the first list, so a failure names the input that was ignored.
TEST(ChartService, TheSeedCodeAndPeriodMakeTheSeries)
{
    const auto closes = [](const QString& code, int periodType, quint32 seed) {
        QList<double> out;
        for (const chartbox::ChartTrRow& row : ChartPage(ChartAsking(code, periodType, 1, 50), nullptr, seed).rows)
            out << row.close;
        return out;
    };
    // The closes are compared exactly, without a tolerance: the same inputs must run through the
    // same arithmetic.
    const QList<double> first = closes(QStringLiteral("005930"), 4, 1);
    EXPECT_EQ(closes(QStringLiteral("005930"), 4, 1), first) << "the same in every run";
    EXPECT_NE(closes(QStringLiteral("005930"), 4, 2), first) << "another seed";
    EXPECT_NE(closes(QStringLiteral("000660"), 4, 1), first) << "another code";
    EXPECT_NE(closes(QStringLiteral("005930"), 2, 1), first) << "another period";
    // The walk moves: more than a handful of distinct closes in 50 bars.
    EXPECT_GT(QSet<double>(first.begin(), first.end()).size(), 5);
}

// Takes one request in three forms and expects the same fields from each, then refuses bodies that
// are wrong in one respect each.
TEST(ChartService, TakesRequestsWithOrWithoutTheApplicationHeader)
{
    Request request = ChartAsking(QStringLiteral("VIC"), 2, 5, 120, QStringLiteral("20261218:78:120"));
    request.endDate = 20261218;
    const QByteArray body = ChartRequestBody(request);
    // The body alone, then behind two leading bytes, 00 00 and 00 01. The length is given for the
    // second pair because a string literal read without it would end at its first zero byte.
    for (const QByteArray& sent : {body, QByteArray(2, '\0') + body, QByteArray("\0\1", 2) + body}) {
        const std::optional<Request> read = ChartService::ReadRequest(sent);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->marketCode, QStringLiteral("1"));
        EXPECT_EQ(read->code, QStringLiteral("VIC"));
        EXPECT_EQ(read->periodType, 2);
        EXPECT_EQ(read->periodValue, 5);
        EXPECT_EQ(read->count, 120);
        EXPECT_EQ(read->endDate, 20261218);
        EXPECT_EQ(read->nextKey, QStringLiteral("20261218:78:120"));
    }
    struct Case {
        const char* what;
        QByteArray body;
    };
    // The first two are one byte too short and one too long, so the length must match exactly.
    // Period type 9 lies just past the types 0 to 8 that the grid test uses.
    const Case refused[] = {
        {"cut short", body.left(body.size() - 1)},
        {"a byte after the key", body + '\0'},
        {"period type 9", ChartRequestBody(ChartAsking(QStringLiteral("VIC"), 9, 1, 10))},
        {"period value 0", ChartRequestBody(ChartAsking(QStringLiteral("VIC"), 2, 0, 10))},
        {"no code", ChartRequestBody(ChartAsking(QString(), 2, 1, 10))},
        {"another record", QByteArray("0001101KR4101      ")},
    };
    for (const Case& c : refused)
        EXPECT_FALSE(ChartService::ReadRequest(c.body)) << c.what;
}

// The fixture defines both a market for VIC and a fixed reply for TR 420010. Chart requests must
// be answered by the chart service in spite of that reply, and only a body that is no chart
// request falls back to it.
TEST(ChartService, TheRunningDoubleAnswersTheChartTr)
{
    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("fixtures.txt")));
    const QByteArray fixture = "[market VIC]\nkind stock\nname Vingroup\nmarket-type 1\nprice 42000\n\n[tr 420010]\nreply\ntext fixture\n";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(fixture) == fixture.size());
    // Closing writes the buffered text out, so the file is complete before the process opens it.
    file.close();
    DoubleProcess process;
    // Seed 7 is not the default of 1, so the comparison at the end also shows that the option
    // reaches the series.
    ASSERT_TRUE(process.Start({QStringLiteral("--fixtures"), file.fileName(), QStringLiteral("--seed"), QStringLiteral("7")}));
    FrameClient client;
    ASSERT_TRUE(client.Connect(quint16(process.Port(QStringLiteral("request")))));
    // Message code 420 and second word 10 together are TR 420010. The frame's prefix is cut off,
    // so callers get the body of the reply alone.
    const auto ask = [&client](const QByteArray& body) {
        WireHeader header;
        header.messageCode = 420;
        header.secondWord = 10;
        header.window = 0x01020304;
        client.Send(header, body);
        return client.ReadFrame().mid(WirePacket::kPrefixSize);
    };

    const QByteArray answer = ask(QByteArray(2, '\0') + ChartRequestBody(ChartAsking(QStringLiteral("VIC"), 4, 1, 40)));
    ASSERT_EQ(answer.left(3), QByteArray("\0\0\x01", 3)) << "the answer's header: data follows";
    // The chart record begins after the three header bytes checked above.
    const chartbox::ChartTrAnswer read = ReadChart(answer.mid(3));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    EXPECT_EQ(read.code, QStringLiteral("VIC"));
    EXPECT_EQ(read.name, QStringLiteral("Vingroup")) << "the fixture's name";
    EXPECT_EQ(read.head.prevClose, 42000);
    ASSERT_EQ(read.rows.size(), 40);
    EXPECT_EQ(read.rows[1].close, 42000) << "the traded code's reference closes the bar before";
    // The dates are doubles in the answer and are cast to integers below, so that they are written
    // out as plain digits like those in the log line.
    const std::optional<QString> line = process.WaitForLine(QStringLiteral("CHART "));
    ASSERT_TRUE(line);
    EXPECT_EQ(*line, QStringLiteral("CHART request code=VIC period=4/1 rows=40 newest=%1 oldest=%2 next=%3")
                         .arg(qint64(read.rows.first().dateTime))
                         .arg(qint64(read.rows.last().dateTime))
                         .arg(read.nextKey));

    // The run's seed makes the series: a double started with the same seed answers the same.
    const chartbox::ChartTrAnswer untraded = ReadChart(ask(ChartRequestBody(ChartAsking(QStringLiteral("005930"), 4, 1, 5))).mid(3));
    const Request same = ChartAsking(QStringLiteral("005930"), 4, 1, 5);
    ASSERT_TRUE(untraded.ok);
    // The double was started without a market clock and so follows the wall clock. The expected
    // bars are therefore made for the present time, with the seed the process was given.
    const chartbox::ChartTrAnswer here = ChartPage(same, nullptr, 7, QDateTime::currentDateTime());
    for (qsizetype i = 0; i < 5; ++i)
        EXPECT_EQ(untraded.rows[i].close, here.rows[i].close) << i;

    // A body of another shape is the fixture's.
    EXPECT_EQ(ask("not a chart request"), QByteArray("fixture"));
}

// Shows that the grid and the close of the bars depend on the kind of market, using the same
// 15-minute request for each.
TEST(ChartService, EachMarketsBarsFollowItsOwnSession)
{
    // Without a session kind the derivative flag decides: a stock's bars end at 15:30, a future's
    // at 15:45. A session kind given outright, as for the overseas book, sets the hours instead.
    const auto book = [](bool derivative, std::optional<SessionKind> session) {
        return MarketBook(MarketSetup{QStringLiteral("X"), derivative, QStringLiteral("1"), 1000, QString(), session}, 1);
    };
    const MarketBook stock = book(false, std::nullopt);
    const MarketBook futures = book(true, std::nullopt);
    const MarketBook overseas = book(false, SessionKind::Overseas);
    struct Case {
        const char* what;
        const MarketBook* traded;
        QDateTime now;
        std::vector<double> dates;  // 15-minute bars, newest first
    };
    // 15:40 lies between the stock close at 15:30 and the futures close at 15:45, so the two
    // differ here. 09:10 lies after the stock opening at 09:00 but before the overseas one at
    // 09:30.
    const QDateTime afterStocksClose(QDate(2026, 12, 18), QTime(15, 40));
    const QDateTime beforeOverseasOpen(QDate(2026, 12, 18), QTime(9, 10));
    const Case cases[] = {
        {"stocks: closed at 15:30", &stock, afterStocksClose, {20261218153000, 20261218151500}},
        {"futures: open to 15:45", &futures, afterStocksClose, {20261218154500, 20261218153000}},
        {"an untraded code is a stock", nullptr, afterStocksClose, {20261218153000, 20261218151500}},
        {"overseas: not yet open at 09:10, the day before's close", &overseas, beforeOverseasOpen,
         {20261217160000, 20261217154500}},
        {"overseas: on the grid from 09:30", &overseas, afterStocksClose, {20261218154500, 20261218153000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const chartbox::ChartTrAnswer answer = ChartPage(ChartAsking(QStringLiteral("X"), 2, 15, 4), c.traded, 1, c.now);
        ASSERT_EQ(answer.rows.size(), 4);
        // Compared as integers, so a failure prints all digits of the date and time.
        for (size_t i = 0; i < c.dates.size(); ++i)
            EXPECT_EQ(qint64(answer.rows[qsizetype(i)].dateTime), qint64(c.dates[i])) << i;
    }
}

// Sets the clock by word and by moment, then asks for bars at its time and on its day, which may
// be a Saturday.
TEST(ChartService, TheMarketClocksDayIsASessionDayAndItsTimeRunsOn)
{
    // Saturday 19 December 2026 as the wall clock's day.
    QDateTime wall(QDate(2026, 12, 19), QTime(23, 50));
    // The clock reads the wall time through this function, and the test's wall time never moves.
    // That is why Now() can be compared to the second after a Set.
    SessionClock clock([&wall] { return wall; });
    EXPECT_EQ(clock.Describe(), QStringLiteral("wall"));
    EXPECT_EQ(clock.Now(), wall);
    struct Case {
        QString set;
        QString moment;       // as the clock describes it, empty when refused
        double newestMinute;  // the newest 1-minute bar then
    };
    // The words "open" and "closing" keep the wall clock's day and set 10:00:00 and 15:28:00 on
    // it. A time exactly on a minute is the end of its own bar, while 09:30:10 belongs to the bar
    // that ends at 09:31. The fourth entry is refused for its month 13.
    const Case cases[] = {
        // The bar in progress ends at the minute reached or the next.
        {"open", "20261219-100000", 20261219100000},
        {"closing", "20261219-152800", 20261219152800},
        {"20261216-093010", "20261216-093010", 20261216093100},
        {"20261316-093000", "", 0},
        {"tomorrow", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set.toStdString());
        // A new clock for each case, so a refused word is seen to leave it on the wall clock and
        // not on the moment of the case before.
        SessionClock set([&wall] { return wall; });
        ASSERT_EQ(set.Set(c.set), !c.moment.isEmpty());
        if (c.moment.isEmpty()) {
            EXPECT_EQ(set.Describe(), QStringLiteral("wall"));
            continue;
        }
        EXPECT_EQ(set.Describe(), c.moment);
        const QDateTime at = set.Now();
        EXPECT_EQ(at.toString(QStringLiteral("yyyyMMdd-HHmmss")), c.moment);
        EXPECT_EQ(set.TimeOfDay(), at.time().toString(QStringLiteral("hh:mm:ss")));
        // The bar in progress, on the clock's day even on a Saturday; the day before it is Friday.
        const chartbox::ChartTrAnswer minutes =
            ChartPage(ChartAsking(QStringLiteral("005930"), 2, 1, 400), nullptr, 1, set.Now(), set.SessionDay());
        ASSERT_FALSE(minutes.rows.isEmpty());
        EXPECT_EQ(qint64(minutes.rows.first().dateTime), qint64(c.newestMinute));
        const chartbox::ChartTrAnswer days =
            ChartPage(ChartAsking(QStringLiteral("005930"), 4, 1, 3), nullptr, 1, set.Now(), set.SessionDay());
        ASSERT_EQ(days.rows.size(), 3);
        // The session day becomes the newest day bar even when it is a Saturday. Without that day
        // handed over, the calendar would skip the weekend and start at Friday.
        EXPECT_EQ(days.rows[0].dateTime, double(set.SessionDay()->toString(QStringLiteral("yyyyMMdd")).toInt()));
        EXPECT_LT(days.rows[1].dateTime, days.rows[0].dateTime);
    }
}

// Sets the same clock in a running double, first by option and then by command, and reads the
// effect from the bars it sends.
TEST(ChartService, TheRunningDoublesMarketClockSetsItsBarsAndTrades)
{
    DoubleProcess process;
    // The clock runs on after the start, and half a minute is left before the next bar would begin
    // at 10:01:00. A moment close to the full minute would make the expected date depend on how
    // fast the test runs.
    ASSERT_TRUE(process.Start({QStringLiteral("--market-clock"), QStringLiteral("20261216-100030")}));
    FrameClient client;
    ASSERT_TRUE(client.Connect(quint16(process.Port(QStringLiteral("request")))));
    const auto newestMinute = [&] {
        WireHeader header;
        header.messageCode = 420;
        header.secondWord = 10;
        client.Send(header, ChartRequestBody(ChartAsking(QStringLiteral("VIC"), 2, 1, 5)));
        const chartbox::ChartTrAnswer read = ReadChart(client.ReadFrame().mid(WirePacket::kPrefixSize).mid(3));
        EXPECT_TRUE(read.ok) << read.error.toStdString();
        // An empty answer gives 0, so the comparison fails and the test does not index a list
        // without rows.
        return read.rows.isEmpty() ? 0.0 : read.rows.first().dateTime;
    };
    // Started at 10:00:30 on that Wednesday: the bar in progress ends at 10:01.
    EXPECT_EQ(qint64(newestMinute()), 20261216100100);
    // Set on standard input; the answer names the moment.
    process.Command(QStringLiteral("market-clock 20261216-152830"));
    ASSERT_TRUE(process.WaitForLine(QStringLiteral("OK market-clock 20261216-152830")));
    EXPECT_EQ(qint64(newestMinute()), 20261216152900);
    process.Command(QStringLiteral("market-clock never"));
    ASSERT_TRUE(process.WaitForLine(QStringLiteral("ERROR unknown command: market-clock never")));
    // The word is checked before the server is built, so this process ends with its ERROR line and
    // never prints LISTENING.
    DoubleProcess refused;
    EXPECT_FALSE(refused.Start({QStringLiteral("--market-clock"), QStringLiteral("later")}));
    EXPECT_TRUE(refused.Lines().join(u'\n').contains(QStringLiteral("ERROR --market-clock")));
}

// Compares each kind of side data with the chart's day bars for the same item, moment and seed:
// the dates must agree row by row, the values follow rules of their own.
TEST(ChartSideService, EachKindIsDatedAsTheItemsBarsAndCarriesItsOwnValues)
{
    const MarketBook vic(MarketSetup{QStringLiteral("VIC"), false, QStringLiteral("1"), 42000, QString(), std::nullopt}, 1);
    const Request days = ChartAsking(QStringLiteral("VIC"), 4, 1, 10);
    const chartbox::ChartTrAnswer bars = ChartPage(days, &vic);
    // Asks for as many rows, at the same moment and from the same book, as the bars above, so row
    // i means the same day in both. The currency is filled in for the dollar rates only.
    const auto side = [&](int kind, int period, const QString& currency = QString()) {
        ChartSideService::Request request;
        request.marketCode = QStringLiteral("11");
        request.code = QStringLiteral("VIC");
        request.kind = kind;
        request.periodType = period;
        request.count = 10;
        request.currency = currency;
        const ChartSideService::Page page = ChartSideService::Answer(request, &vic, 1, kFridayMorning);
        const chartbox::ChartSideAnswer answer = chartbox::DecodeSideAnswer(page.record.constData(), long(page.record.size()));
        EXPECT_TRUE(answer.ok) << answer.error.toStdString();
        EXPECT_EQ(page.rows, answer.rows.size());
        return answer;
    };
    struct Row {
        const char* what;
        chartbox::ChartSideAnswer answer;
        // Checks one side row against the chart bar of the same date.
        std::function<void(const chartbox::ChartTrRow& row, const chartbox::ChartTrRow& bar)> holds;
    };
    // The kinds share one row layout but not its meaning. In kind 4 open and low are no prices but
    // figures from 100 to 400 and from 10 to 60, while close and volume are the bar's own.
    const Row rows[] = {
        {"market data: issues and the index", side(4, 4),
         [](const chartbox::ChartTrRow& row, const chartbox::ChartTrRow& bar) {
             EXPECT_GE(row.open, 100);
             EXPECT_LE(row.open, 400);
             EXPECT_GE(row.low, 10);
             EXPECT_LE(row.low, 60);
             EXPECT_EQ(row.close, bar.close);
             EXPECT_EQ(row.volume, bar.volume);
         }},
        {"the second daily list: a spread above", side(21, 4),
         [](const chartbox::ChartTrRow& row, const chartbox::ChartTrRow& bar) {
             // The spread is a thousandth of the close, rounded down, but at least 1: a close of
             // 42000 gives 42, a close of 900 gives 1. The high is raised by the same amount.
             EXPECT_EQ(row.close - bar.close, std::max(1.0, std::floor(bar.close / 1000)));
             EXPECT_EQ(row.high - bar.high, row.close - bar.close);
         }},
        {"dollar rates near 25,400", side(24, 4, QStringLiteral("USD")),
         [](const chartbox::ChartTrRow& row, const chartbox::ChartTrRow&) {
             // The band is 150 to each side of 25,400. A day has a single rate, so open equals
             // close, and there is no volume.
             EXPECT_GE(row.close, 25250);
             EXPECT_LE(row.close, 25550);
             EXPECT_EQ(row.open, row.close);
             EXPECT_EQ(row.volume, 0);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.answer.rows.size(), bars.rows.size());
        for (qsizetype i = 0; i < bars.rows.size(); ++i) {
            EXPECT_EQ(row.answer.rows[i].dateTime, bars.rows[i].dateTime) << i;
            row.holds(row.answer.rows[i], bars.rows[i]);
        }
    }
    // The same day's rate in every answer, whatever page asks for it.
    ChartSideService::Request older;
    older.code = QStringLiteral("VIC");
    older.kind = 25;
    older.count = 3;
    // Ending at the third bar's date makes row 0 of this answer the same day as row 2 of the
    // earlier ones.
    older.endDate = int(bars.rows[2].dateTime);
    const ChartSideService::Page page = ChartSideService::Answer(older, &vic, 1, kFridayMorning);
    const chartbox::ChartSideAnswer before = chartbox::DecodeSideAnswer(page.record.constData(), long(page.record.size()));
    ASSERT_EQ(before.rows.size(), 3);
    EXPECT_EQ(before.rows[0].dateTime, bars.rows[2].dateTime);
    // rows[2] is the third entry of the table, the dollar rates, and must stay so. This answer was
    // asked as kind 25 and without a currency, yet has to give the same rate as kind 24 for that
    // day.
    EXPECT_EQ(before.rows[0].close, rows[2].answer.rows[2].close);
}

// A side request may also come behind two leading bytes, and it is refused when its kind, its code
// or its length is wrong.
TEST(ChartSideService, TakesOnlyWholeSideRequests)
{
    chartbox::ChartSideRequest request;
    request.marketCode = QStringLiteral("11");
    request.code = QStringLiteral("VIC");
    request.kind = 24;
    request.count = 20;
    request.currency = QStringLiteral("USD");
    const std::optional<ChartSideService::Request> read =
        ChartSideService::ReadRequest(QByteArray(2, '\0') + chartbox::EncodeSideRequest(request));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->code, QStringLiteral("VIC"));
    EXPECT_EQ(read->kind, 24);
    EXPECT_EQ(read->count, 20);
    EXPECT_EQ(read->currency, QStringLiteral("USD"));
    struct Case {
        const char* what;
        int kind;
        QString code;
    };
    const Case refused[] = {{"kind 9 is the chart TR's", 9, QStringLiteral("VIC")}, {"no code", 4, QString()}};
    for (const Case& c : refused) {
        // Each case changes a copy, so the request itself stays valid and the check after the loop
        // fails for its missing last byte alone.
        chartbox::ChartSideRequest r = request;
        r.kind = c.kind;
        r.code = c.code;
        EXPECT_FALSE(ChartSideService::ReadRequest(chartbox::EncodeSideRequest(r))) << c.what;
    }
    EXPECT_FALSE(ChartSideService::ReadRequest(chartbox::EncodeSideRequest(request).chopped(1)));
}

// Message code 420 and second word 11 make TR 420011. The reply has the same three header bytes as
// the chart's.
TEST(ChartSideService, TheRunningDoubleAnswersTheSideTr)
{
    DoubleProcess process;
    ASSERT_TRUE(process.Start({QStringLiteral("--market-clock"), QStringLiteral("20261216-100030")}));
    FrameClient client;
    ASSERT_TRUE(client.Connect(quint16(process.Port(QStringLiteral("request")))));
    chartbox::ChartSideRequest request;
    request.code = QStringLiteral("VIC");
    request.kind = 21;
    request.count = 4;
    WireHeader header;
    header.messageCode = 420;
    header.secondWord = 11;
    client.Send(header, chartbox::EncodeSideRequest(request));
    const QByteArray answer = client.ReadFrame().mid(WirePacket::kPrefixSize);
    ASSERT_EQ(answer.left(3), QByteArray("\0\0\x01", 3));
    const chartbox::ChartSideAnswer read = chartbox::DecodeSideAnswer(answer.constData() + 3, long(answer.size() - 3));
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    ASSERT_EQ(read.rows.size(), 4);
    EXPECT_EQ(read.rows.first().dateTime, 20261216);
    // Four days back from Wednesday the 16th are the 16th, 15th, 14th and, over the weekend,
    // Friday the 11th.
    EXPECT_TRUE(process.WaitForLine(QStringLiteral("SIDE request code=VIC kind=21 rows=4 newest=20261216 oldest=20261211")));
}
