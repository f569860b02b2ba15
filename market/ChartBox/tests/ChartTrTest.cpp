// The chart TR's request and answer bytes: the request as the server reads it, answers
// written by hand read back, every refusal with no rows, and the rows as the chart
// control's records.
#include "ChartTr.h"

#include "ChartKernel/ChartTypes.h"
#include "ChartKernel/Packet.h"
#include "CommonKit/PacketData.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cfloat>
#include <initializer_list>

namespace {

using chartbox::ChartTrAnswer;
using chartbox::ChartTrRequest;
using chartbox::ChartTrRow;

// A text field on the wire: its length as two bytes, high byte first, then the bytes. "VIC"
// becomes 00 03 56 49 43, and an empty text is 00 00.
QByteArray Counted(const QByteArray& bytes)
{
    return QByteArray(1, char(bytes.size() >> 8)) + char(bytes.size() & 0xFF) + bytes;
}

// Keeps the low 32 bits, so signed and unsigned values share one writer: -150 goes out as FF FF FF
// 6A and 3,000,000,000 as B2 D0 5E 00. Whether the top bit is a sign is up to the reader of the
// field.
QByteArray BigLong(qint64 value)
{
    const quint32 v = quint32(value);
    const char bytes[] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

// Two bytes, high byte first: 501 becomes 01 F5. Used for counts and row numbers, where BigLong
// would shift everything that follows by two bytes.
QByteArray BigWord(int value)
{
    const char bytes[] = {char(value >> 8), char(value)};
    return QByteArray(bytes, 2);
}

// One answer row as the server writes it: date, time, open, high, low, close, volume, traded
// value (thousands).
struct WireRow {
    qint64 date, time, open, high, low, close, volume;
    qint64 amount; // left out of a row's braces: 0
};

// The day summary as the server writes it: the price format, today's open, high, low, the
// day before's open, high, low, close, the ratio in hundredths, the upper and lower limit.
struct WireHead {
    // The defaults give a summary of 43 bytes: three for the counted format and forty for ten zero
    // values.
    QByteArray format = "0";
    qint64 values[10] = {};
};

QByteArray WireSummary(const WireHead& head)
{
    QByteArray bytes = Counted(head.format);
    for (const qint64 v : head.values)
        bytes += BigLong(v);
    return bytes;
}

// An answer's bytes written field by field, apart from the codec under test.
QByteArray WireAnswer(int periodType, int periodValue, int decimals, std::initializer_list<WireRow> rows,
                      const QByteArray& nextKey = QByteArray(), int rowCount = -1, const WireHead& head = {})
{
    // A negative rowCount writes the true number of rows. Any other value is written as it is,
    // which lets a test claim 501 or 3 rows while holding one.
    QByteArray bytes = Counted("005930") + Counted("\xbb\xef\xbc\xba") + BigLong(periodType) + BigLong(periodValue)
        + BigLong(decimals) + WireSummary(head) + BigWord(rowCount < 0 ? int(rows.size()) : rowCount);
    for (const WireRow& r : rows) {
        for (const qint64 v : {r.date, r.time, r.open, r.high, r.low, r.close, r.volume, r.amount})
            bytes += BigLong(v);
    }
    return bytes + Counted(nextKey);
}

// Callers often pass a temporary and look at the answer after it is gone, so the answer must hold
// its own data and not point into these bytes.
ChartTrAnswer Decode(const QByteArray& bytes)
{
    return chartbox::DecodeChartAnswer(bytes.constData(), long(bytes.size()));
}

} // namespace

TEST(ChartTrRequest, FieldsGoInTheServersOrderWithTheCountWithinAPage)
{
    struct Case {
        const char* what;
        // The count asked for and the count expected on the wire; the encoder keeps it between 1
        // and 500, so -5 becomes 1 and 2000 becomes 500.
        int count;
        qint64 countSent;
    };
    const Case cases[] = {
        {"a count within a page", 120, 120},
        {"no count asks for one row", 0, 1},
        {"a negative count asks for one row", -5, 1},
        {"more than a page asks for a page", 2000, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChartTrRequest request;
        request.marketCode = QStringLiteral("1");
        request.code = QStringLiteral("삼성");  // two characters, four bytes in code page 949
        request.periodType = 2;
        request.periodValue = 5;
        request.count = c.count;
        request.endDate = 20261218;
        request.nextKey = QStringLiteral("20261217093000");
        // The expected bytes come from the helpers above and not from the encoder. The code's
        // length word must count encoded bytes, four here, and not the two characters. Both sides
        // are compared as spaced hex, so that a failure shows the differing byte.
        const QByteArray expected = Counted("1") + Counted("\xbb\xef\xbc\xba") + BigLong(2) + BigLong(5)
            + BigLong(c.countSent) + BigLong(20261218) + Counted("20261217093000");
        EXPECT_EQ(chartbox::EncodeChartRequest(request).toHex(' '), expected.toHex(' '));
    }
}

TEST(ChartTrAnswer, ReadsTheServersRowsNewestFirst)
{
    struct Case {
        const char* what;
        QByteArray bytes;
        int periodType;
        QList<ChartTrRow> rows;
        QString nextKey;
        // False where decoding drops something: a daily row's time of 153000 is not kept in the
        // decoded row, so it cannot be written back.
        bool writtenAlike = true;  // the codec writes these bytes back
    };
    // An intraday row's moment is date * 1,000,000 + time: 20261218 and 100300 give
    // 20261218100300, small enough for a double to hold exactly. With two decimals 25135 becomes
    // 251.35 and -150 becomes -1.50. The volume 3,000,000,000 is above the signed 32-bit maximum,
    // so volumes have to be read unsigned while prices are read signed.
    const Case cases[] = {
        {"intraday rows take date and time",
         WireAnswer(2, 1, 0, {{20261218, 100300, 48000, 48100, 47900, 48050, 1200}, {20261218, 100200, 47950, 48000, 47900, 48000, 800}},
                    "20261218100100"),
         2,
         {{20261218100300.0, 48000, 48100, 47900, 48050, 1200}, {20261218100200.0, 47950, 48000, 47900, 48000, 800}},
         QStringLiteral("20261218100100")},
        {"daily rows take the date alone, whatever the time says",
         WireAnswer(4, 1, 0, {{20261218, 153000, 100, 110, 90, 105, 7}}), 4, {{20261218.0, 100, 110, 90, 105, 7}}, QString(), false},
        {"decimals scale the prices; prices may be negative, volumes use all 32 bits",
         WireAnswer(6, 1, 2, {{20261201, 0, 25135, 25210, -150, -75, 3000000000}}), 6,
         {{20261201.0, 251.35, 252.10, -1.50, -0.75, 3000000000.0}}, QString()},
        {"an empty page", WireAnswer(0, 1, 0, {}), 0, {}, QString()},
        {"bytes after the next key are left unread",
         WireAnswer(8, 1, 0, {{20260102, 0, 1, 2, 1, 2, 3}}) + QByteArray("\0\0\0", 3), 8, {{20260102.0, 1, 2, 1, 2, 3}},
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartTrAnswer answer = Decode(c.bytes);
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        EXPECT_EQ(answer.code, QStringLiteral("005930"));
        EXPECT_EQ(answer.name, QStringLiteral("삼성"));
        EXPECT_EQ(answer.periodType, c.periodType);
        EXPECT_EQ(answer.nextKey, c.nextKey);
        // Must stop the test on a mismatch, as the loop below indexes both lists with one counter.
        ASSERT_EQ(answer.rows.size(), c.rows.size());
        for (qsizetype i = 0; i < c.rows.size(); ++i) {
            SCOPED_TRACE(i);
            // Moments and volumes are whole numbers and compared exactly; prices have been scaled
            // by the decimals, so they get the few units of rounding EXPECT_DOUBLE_EQ allows.
            EXPECT_EQ(answer.rows[i].dateTime, c.rows[i].dateTime);
            EXPECT_DOUBLE_EQ(answer.rows[i].open, c.rows[i].open);
            EXPECT_DOUBLE_EQ(answer.rows[i].high, c.rows[i].high);
            EXPECT_DOUBLE_EQ(answer.rows[i].low, c.rows[i].low);
            EXPECT_DOUBLE_EQ(answer.rows[i].close, c.rows[i].close);
            EXPECT_EQ(answer.rows[i].volume, c.rows[i].volume);
            EXPECT_EQ(answer.rows[i].amount, c.rows[i].amount);
        }
        // The codec writes what it reads: the server's bytes, apart from anything after the key.
        if (c.writtenAlike) {
            const QByteArray written = chartbox::EncodeChartAnswer(answer);
            // The left side of the server's bytes is taken at the written length, which leaves out
            // the bytes appended after the key in the last case.
            EXPECT_EQ(written.toHex(' '), c.bytes.left(written.size()).toHex(' '));
        }
    }
}

TEST(ChartTrAnswer, RefusesWhatIsNoAnswerWithoutARow)
{
    const WireRow row = {20261218, 100300, 1, 2, 1, 2, 3};
    const QByteArray good = WireAnswer(2, 1, 0, {row, row});
    struct Case {
        const char* what;
        QByteArray bytes;
        // A piece of the error text, so that each case is refused for its own reason and not by
        // some other check.
        const char* reason;
    };
    // Row numbers in the errors count from 0. 20260230 fails as 30 February, and 96100 reads as
    // 09:61:00. The answer claiming 501 rows holds one, so it breaks two rules; the page limit is
    // the one that must be reported. The last case replaces the empty key's length 00 00 with 5
    // and supplies three bytes.
    const Case cases[] = {
        {"no bytes", QByteArray(), "empty"},
        {"a name longer than the bytes", Counted("005930") + QByteArray("\x00\x09\xbb\xef", 4), "name"},
        {"a day summary cut short",
         Counted("005930") + Counted("x") + BigLong(2) + BigLong(1) + BigLong(0) + WireSummary({}).left(30),
         "day summary"},
        {"period type 9", WireAnswer(9, 1, 0, {row}), "period type 9"},
        {"a negative period type", WireAnswer(-1, 1, 0, {row}), "period type -1"},
        {"period value 0", WireAnswer(2, 0, 0, {row}), "period value 0"},
        {"ten decimals", WireAnswer(2, 1, 10, {row}), "10 decimals"},
        {"more rows than a page", WireAnswer(2, 1, 0, {row}, QByteArray(), 501), "501 rows"},
        {"a count above the rows held", WireAnswer(2, 1, 0, {row}, QByteArray(), 3), "fewer than its 3 rows"},
        {"a day that is no calendar day", WireAnswer(4, 1, 0, {row, {20260230, 0, 1, 2, 1, 2, 3}}), "row 1"},
        {"an intraday time that is no time of day", WireAnswer(1, 1, 0, {{20261218, 96100, 1, 2, 1, 2, 3}}), "row 0"},
        {"a next key cut short", good.left(good.size() - 2) + QByteArray("\x00\x05", 2) + "abc", "next key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartTrAnswer answer = Decode(c.bytes);
        EXPECT_FALSE(answer.ok);
        // Holds even where row 0 was good and row 1 was not: rows already read are given up with
        // the answer.
        EXPECT_TRUE(answer.rows.isEmpty());
        EXPECT_TRUE(answer.error.contains(QLatin1String(c.reason))) << answer.error.toStdString();
    }
    // Every answer cut anywhere before its end is refused.
    for (qsizetype cut = 0; cut < good.size(); ++cut) {
        const ChartTrAnswer answer = Decode(good.left(cut));
        EXPECT_FALSE(answer.ok) << cut;
        EXPECT_TRUE(answer.rows.isEmpty()) << cut;
    }
    EXPECT_TRUE(Decode(good).ok);
}

// The day summary comes in the prices' decimals, its ratio in hundredths whatever they are,
// and is written back as it came.
TEST(ChartTrAnswer, ReadsTheDaySummaryBeforeTheRows)
{
    struct Case {
        const char* what;
        int decimals;
        WireHead head;
        chartbox::ChartTrHead expected;
    };
    // The ratio is divided by 100 in each case, while the other nine values follow the decimals.
    // With no decimals 12550 is 125.5 and 42100 stays 42100; with one decimal -250 is -2.5 but -5
    // is -0.5. The limits scale as prices do, so -20 becomes -2.
    const Case cases[] = {
        {"a stock in whole units", 0,
         {"0", {42100, 42600, 41900, 41500, 42300, 41400, 42000, 12550, 48300, 35700}},
         {QStringLiteral("0"), 42100, 42600, 41900, 41500, 42300, 41400, 42000, 125.5, 48300, 35700}},
        {"a derivative in hundredths, no limits", 2,
         {"2", {130050, 130500, 129900, 129000, 130100, 128800, 130000, 130000, 0, 0}},
         {QStringLiteral("2"), 1300.5, 1305, 1299, 1290, 1301, 1288, 1300, 1300, 0, 0}},
        {"a fraction notation, falling prices", 1, {"K", {-5, -1, -9, 0, 0, 0, -3, -250, 0, -20}},
         {QStringLiteral("K"), -0.5, -0.1, -0.9, 0, 0, 0, -0.3, -2.5, 0, -2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The empty key and the -1 are the defaults, spelled out so that the summary behind them
        // can be given.
        const QByteArray bytes = WireAnswer(4, 1, c.decimals, {{20261218, 0, 1, 2, 1, 2, 3}}, QByteArray(), -1, c.head);
        const ChartTrAnswer answer = Decode(bytes);
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        const chartbox::ChartTrHead& h = answer.head;
        const chartbox::ChartTrHead& e = c.expected;
        EXPECT_EQ(h.priceFormat, e.priceFormat);
        // Both arrays follow the wire order of the ten values, so the index printed on a failure
        // is the position in the summary.
        const double got[] = {h.todayOpen, h.todayHigh, h.todayLow, h.prevOpen, h.prevHigh,
                              h.prevLow,   h.prevClose, h.ratio,    h.upperLimit, h.lowerLimit};
        const double want[] = {e.todayOpen, e.todayHigh, e.todayLow, e.prevOpen, e.prevHigh,
                               e.prevLow,   e.prevClose, e.ratio,    e.upperLimit, e.lowerLimit};
        for (int i = 0; i < 10; ++i)
            EXPECT_DOUBLE_EQ(got[i], want[i]) << i;
        ASSERT_EQ(answer.rows.size(), 1);
        EXPECT_EQ(chartbox::EncodeChartAnswer(answer).toHex(' '), bytes.toHex(' '));
    }
}

TEST(ChartTrRecords, RowsBecomeTheChartsRecordsNewestFirst)
{
    const ChartTrAnswer answer = Decode(WireAnswer(
        2, 1, 0, {{20261218, 100300, 10, 14, 9, 12, 300}, {20261218, 100200, 8, 11, 7, 10, 200}, {20261218, 100100, 6, 9, 5, 8, 100}}));
    ASSERT_TRUE(answer.ok);
    // A store that held other records, as the control's store does between pages.
    CPacketMemory records;
    // The store gets another structure type and five records first. The fill must replace both:
    // the checks want PST_OHLCV_EXTRA and three records, not eight.
    records.ResetPacket(PST_ALL);
    for (int i = 0; i < 5; ++i)
        records.AddBasic({double(i), 1, 1, 1, 1, 1, 1});
    chartbox::FillPacketMemory(answer, records);

    EXPECT_EQ(records.GetPacketStructType(), PST_OHLCV_EXTRA);
    ASSERT_EQ(records.GetPacketSize(PDT_CLOSE), 3);
    // The columns as field() numbers them: moment, open, high, low, close, volume.
    const double expected[3][6] = {{20261218100300.0, 10, 14, 9, 12, 300},
                                   {20261218100200.0, 8, 11, 7, 10, 200},
                                   {20261218100100.0, 6, 9, 5, 8, 100}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const tagPacketCoreData record = records.GetBasic(i);
        for (int column = 0; column < 6; ++column)
            EXPECT_EQ(record.field(column), expected[i][column]) << column;
    }

    // A refused answer leaves an empty store.
    chartbox::FillPacketMemory(Decode(QByteArray("\x00", 1)), records);
    EXPECT_EQ(records.GetPacketSize(PDT_CLOSE), 0);
}

// The page's price adjustments after the next key: each on its own row, handed on as one
// kind and one rate a record in the records' order; a list cut short or naming a row the
// page lacks is dropped whole, and the rows stay as they are.
TEST(ChartTrRecords, AdjustmentsAfterTheNextKeyMarkTheirRows)
{
    const QByteArray page = WireAnswer(4, 1, 0, {{20261218, 0, 1, 2, 1, 2, 3}, {20261217, 0, 1, 2, 1, 2, 3},
                                                  {20261216, 0, 1, 2, 1, 2, 3}});
    // One entry: the row as a word, then the kind and the rate as longs. The rate is in
    // millionths, so 800000 is 0.8.
    const QByteArray exRightsOnRow1 = BigWord(1) + BigLong(11) + BigLong(800000);
    struct Case {
        const char* what;
        QByteArray tail;
        int row;  // the adjusted row; -1 for none
    };
    // The list is a count word followed by its entries. The short one claims two entries and ends
    // after the second one's row number, so its complete first entry must be dropped as well. The
    // page has rows 0 to 2, which makes row 3 one it lacks.
    const Case cases[] = {
        {"one adjustment on the middle row", BigWord(1) + exRightsOnRow1, 1},
        {"no list", QByteArray(), -1},
        {"a list cut short", BigWord(2) + exRightsOnRow1 + BigWord(2), -1},
        {"a row the page lacks", BigWord(1) + BigWord(3) + BigLong(1) + BigLong(800000), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ChartTrAnswer answer = Decode(page + c.tail);
        // A bad adjustment list does not make the answer a refusal, unlike a fault in the rows or
        // the key.
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        ASSERT_EQ(answer.rows.size(), 3);
        CPacket kinds, rates;
        const bool any = chartbox::FillAdjustments(answer, kinds, rates);
        EXPECT_EQ(any, c.row >= 0);
        if (c.row < 0) {
            EXPECT_EQ(kinds.GetPacketSize(), 0);
            // Nothing further to compare: a dropped list is not kept, so it could not be written
            // back either.
            continue;
        }
        ASSERT_EQ(kinds.GetPacketSize(), 3);
        ASSERT_EQ(rates.GetPacketSize(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // Rows without an adjustment still get a record, to keep both packets in step with the
            // rows: DBL_MAX stands for no kind, and the rate 1.0 leaves a price as it is when
            // multiplied.
            EXPECT_EQ(kinds.GetValue(i), i == c.row ? 11.0 : DBL_MAX);
            EXPECT_DOUBLE_EQ(rates.GetValue(i), i == c.row ? 0.8 : 1.0);
        }
        // Written back, the answer carries the same list.
        EXPECT_EQ(chartbox::EncodeChartAnswer(answer).toHex(' '), (page + c.tail).toHex(' '));
    }
}

// The traded value (thousands) is the records' extra value in the chart's unit of the
// period: units intraday, thousands on day bars, millions on longer ones.
TEST(ChartTrRecords, TheTradedValueIsTheRecordsExtraInThePeriodsUnit)
{
    struct Case {
        int period;
        qint64 time;
        double extra;
    };
    // The same wire amount of 5, meaning 5 thousand, in three units: 5 * 1000 = 5000 for period 2,
    // 5 as it stands for period 4, and 5 / 1000 = 0.005 for period 5.
    const Case cases[] = {{2, 100300, 5000.0}, {4, 0, 5.0}, {5, 0, 0.005}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        WireRow row{};
        row.date = 20261218;
        row.time = c.time;
        row.open = row.low = 1;
        row.high = row.close = 2;
        row.volume = 3;
        row.amount = 5;
        const ChartTrAnswer answer = Decode(WireAnswer(c.period, 1, 0, {row}));
        ASSERT_TRUE(answer.ok) << answer.error.toStdString();
        CPacketMemory records;
        chartbox::FillPacketMemory(answer, records);
        ASSERT_EQ(records.GetPacketSize(PDT_CLOSE), 1);
        EXPECT_DOUBLE_EQ(records.GetBasic(0).dExtra, c.extra);
    }
}

namespace {

// Two counted texts and five longs, so an item takes 24 bytes plus the length of its key and name.
QByteArray WireItem(const QByteArray& key, const QByteArray& name, qint64 weight, qint64 rate, qint64 price,
                    qint64 change, qint64 volume)
{
    return Counted(key) + Counted(name) + BigLong(weight) + BigLong(rate) + BigLong(price) + BigLong(change)
           + BigLong(volume);
}

chartbox::MarketMapAnswer DecodeMap(const QByteArray& bytes)
{
    return chartbox::DecodeMarketMapAnswer(bytes.constData(), long(bytes.size()));
}

} // namespace

// The market map's answer: a group and a member read back with the rate in percent and the
// prices in their decimals, every refusal whole (no items), and the items as the chart's
// records, the last item first as every answer's records come.
TEST(MarketMapAnswer, ReadsItemsAndRefusesWhatIsNoMap)
{
    const QByteArray group = WireItem("Banks", "Banks", 300, -125, 0, 0, 9000);
    const QByteArray member = WireItem("Banks@VCB", "Banks@Vietcombank", 300, -125, 976, -12, 9000);
    // The header is the code, the decimals and the item count. The count's first byte is zero, so
    // its length is passed explicitly. One decimal turns 976 into 97.6 and -12 into -1.2, while
    // the rate -125 is in hundredths and becomes -1.25.
    const QByteArray good = Counted("VIC") + BigLong(1) + QByteArray("\x00\x02", 2) + group + member;
    const chartbox::MarketMapAnswer map = DecodeMap(good);
    ASSERT_TRUE(map.ok) << map.error.toStdString();
    EXPECT_EQ(map.code, QStringLiteral("VIC"));
    ASSERT_EQ(map.items.size(), 2);
    EXPECT_EQ(map.items[1].key, QStringLiteral("Banks@VCB"));
    EXPECT_EQ(map.items[1].name, QStringLiteral("Banks@Vietcombank"));
    EXPECT_DOUBLE_EQ(map.items[1].rate, -1.25);
    EXPECT_DOUBLE_EQ(map.items[1].price, 97.6);
    EXPECT_DOUBLE_EQ(map.items[1].change, -1.2);
    EXPECT_EQ(map.items[1].volume, 9000);
    // Written and read back alike.
    EXPECT_EQ(chartbox::EncodeMarketMapAnswer(map), good);

    CPacketMemory records;
    chartbox::FillPacketMemory(map, records);
    ASSERT_EQ(records.GetPacketSize(), 2);
    // Record 0 is the second item and record 1 the first. dDateTime holds the item's position
    // counted from 1, so the answer's order can be recovered from the records.
    const tagPacketCoreData last = records.GetBasic(0), first = records.GetBasic(1);
    EXPECT_EQ(first.dDateTime, 1);
    EXPECT_EQ(first.dOpen, 300) << "the weight";
    EXPECT_EQ(last.dDateTime, 2);
    EXPECT_DOUBLE_EQ(last.dHigh, -1.25) << "the rate";
    EXPECT_DOUBLE_EQ(last.dLow, -1.2) << "the change";
    EXPECT_DOUBLE_EQ(last.dClose, 97.6) << "the price";

    const struct {
        const char* what;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"no bytes", QByteArray(), "empty"},
        {"ten decimals", Counted("VIC") + BigLong(10) + QByteArray("\x00\x01", 2) + group, "10 decimals"},
        {"more items than a map holds", Counted("VIC") + BigLong(0) + QByteArray("\x01\xf5", 2) + group, "501 items"},
        {"a count above the items held", Counted("VIC") + BigLong(0) + QByteArray("\x00\x03", 2) + group + member,
         "item 2 ends"},
        {"a count far above the bytes", Counted("VIC") + BigLong(0) + QByteArray("\x00\x40", 2) + group,
         "fewer than its 64 items"},
        {"an item without a key", Counted("VIC") + BigLong(0) + QByteArray("\x00\x01", 2) + WireItem("", "x", 1, 0, 0, 0, 0),
         "no key"},
        {"a negative weight", Counted("VIC") + BigLong(0) + QByteArray("\x00\x01", 2) + WireItem("a", "a", -1, 0, 0, 0, 0),
         "weighs -1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const chartbox::MarketMapAnswer refused = DecodeMap(c.bytes);
        EXPECT_FALSE(refused.ok);
        EXPECT_TRUE(refused.items.isEmpty());
        EXPECT_TRUE(refused.error.contains(QLatin1String(c.reason))) << refused.error.toStdString();
    }
    // The last item's volume ends the map and nothing after it is optional, so each shorter piece
    // has to be refused.
    for (qsizetype cut = 0; cut < good.size(); ++cut)
        EXPECT_FALSE(DecodeMap(good.left(cut)).ok) << cut;
}
