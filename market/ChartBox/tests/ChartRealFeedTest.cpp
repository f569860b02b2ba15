// Trade records as the trading-server double pushes them (sample/fixtures.txt, "push
// trade"; the double's market records of a derivative) read into the chart control's
// real-time record, and the box registering the item's real type and handing its trades on.

#include "ChartRealFeed.h"

#include "ShChartFixture.h"

#include "FakeChartFrame.h"

#include "ChartClock.h"
#include "ChartCompareFeed.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

// VIC (or another code) at 09:00:00: last 71,000, a trade of 10 in a day of 1,000.
QByteArray StockTrade(const char* time = "09:00:00", const char* code = "VIC")
{
    // The code padded to 12 characters and three times of 8 characters fill the first 36 bytes;
    // the binary fields start right after them. leftJustified pads but does not cut, so a code
    // longer than 12 characters would shift every later field.
    QByteArray record = QByteArray(code).leftJustified(12, ' ');
    record += QByteArray(time) + "09:00:00" + "09:00:00";
    record += QByteArray::fromHex("01000128E004000101D0202000011558"
                                  "0300011558030001155803000115580300011558"
                                  "0300011558030000000020200000000000000000"
                                  "200000000A202020000003E800000000"
                                  "030001150403000115BC2020");
    record += QByteArray(40, '\0');
    return record;
}

// A derivative's trade record (real type 40) as the double writes it: big-endian numbers,
// prices as IEEE singles each behind its one-byte mark.
struct DerivativeTrade {
    const char* code = "VN30F2503";
    // Eight characters with colons. The reader is expected to drop the colons, so 10:15:30 comes
    // back as 101530.
    const char* time = "10:15:30";
    float open = 1298.5f, high = 1301.2f, low = 1297.0f, last = 1300.1f;
    qint32 matchvol = 3;
    quint32 volume = 420, value = 546000;
};

// Writes the most significant byte first whatever the host's byte order: 420 becomes 00 00 01 A4.
// The length 4 has to be given, because a QByteArray built from a bare pointer would stop at the
// first zero byte.
QByteArray Big32(quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    return QByteArray(bytes, 4);
}

// memcpy takes the float's bit pattern without a cast between unrelated pointer types; converting
// the value instead would lose the fraction. 1430.0f has the bits 44B2C000 and goes out in that
// order.
QByteArray BigFloat(float value)
{
    quint32 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return Big32(bits);
}

// Builds a complete record of 176 bytes. The layout is positional, so a field added, dropped or
// resized here moves everything behind it. The three times differ from one another, and so do the
// ceiling, floor and traded prices, so a read from the wrong offset gives a wrong value and not a
// lucky match.
QByteArray DerivativeRecord(const DerivativeTrade& t)
{
    QByteArray r = QByteArray(t.code).leftJustified(12, ' ') + t.time + "10:00:00" + "09:05:00";
    // Each marked price takes five bytes, the mark and then the four of the single.
    const auto marked = [&r](float price) { r += '\x03' + BigFloat(price); };
    marked(1430.0f);  // ceiling
    marked(1170.0f);  // floor
    for (const float price : {t.open, t.high, t.low, t.last})
        marked(price);
    r += "  ";
    for (int i = 0; i < 3 + 6 + 1; ++i)  // change, reference, average, six values, rate
        r += BigFloat(0);
    // matchvol is signed, and the cast keeps its bit pattern, so a negative volume would go out as
    // two's complement.
    r += ' ' + Big32(quint32(t.matchvol)) + "   " + Big32(t.volume) + Big32(t.value);
    marked(1300.0f);  // bid
    marked(1300.2f);  // offer
    r += "  ";
    for (int i = 0; i < 2 + 4 + 4; ++i)
        r += Big32(0);
    return r;
}

} // namespace

TEST(ChartRealFeed, TradeRecordsOfBothRealTypesBecomeTheChartsRealTimeRecord)
{
    struct Case {
        const char* what;
        const char* type;
        QByteArray bytes;
        QString code, time;
        double open, high, low, price, volume, dayVolume, amount;
    };
    // Differs from the default trade in its time and last price alone, so the other expected
    // values stay the same as in the case before it.
    DerivativeTrade lastTrade;
    lastTrade.time = "14:45:00";
    lastTrade.last = 1300.7f;
    const Case cases[] = {
        {"a stock's trade (17)", "17", StockTrade(), QStringLiteral("VIC"), QStringLiteral("090000"), 71000, 71000,
         71000, 71000, 10, 1000, 0},
        // The floats' shortest decimals, not the doubles they widen to.
        {"a derivative's trade (40)", "40", DerivativeRecord({}), QStringLiteral("VN30F2503"),
         QStringLiteral("101530"), 1298.5, 1301.2, 1297.0, 1300.1, 3, 420, 546000},
        {"a derivative's later trade", "40", DerivativeRecord(lastTrade), QStringLiteral("VN30F2503"),
         QStringLiteral("144500"), 1298.5, 1301.2, 1297.0, 1300.7, 3, 420, 546000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagRealRecvData_NUM record;
        QString code;
        // The day comes from the caller, because the record's bytes hold times but no date. ASSERT
        // ends the whole test on a refusal, since the fields compared below would have no meaning.
        ASSERT_TRUE(chartbox::RealRecordFromTrade(QLatin1String(c.type), c.bytes.constData(), long(c.bytes.size()),
                                                  QDate(2026, 12, 18), record, code));
        EXPECT_EQ(code, c.code);
        // fromUtf16 without a length reads up to a terminating zero, so the record's text fields
        // have to be terminated.
        EXPECT_EQ(QString::fromUtf16(record.szDate), QStringLiteral("20261218"));
        EXPECT_EQ(QString::fromUtf16(record.szTradeDate), QStringLiteral("20261218"));
        EXPECT_EQ(QString::fromUtf16(record.szTime), c.time);
        // The comparisons are exact on purpose. 1301.2f widened to double is 1301.199951171875,
        // which is not equal to 1301.2, so a plain float-to-double conversion of the price fails
        // here.
        EXPECT_EQ(record.dOpen, c.open);
        EXPECT_EQ(record.dHigh, c.high);
        EXPECT_EQ(record.dLow, c.low);
        EXPECT_EQ(record.dPrice, c.price);
        EXPECT_EQ(record.dVolume, c.volume);
        EXPECT_EQ(record.dAccVolume, c.dayVolume);
        EXPECT_EQ(record.dAmount, c.amount);
        // Without a day the record carries no date: the chart's frames date it.
        tagRealRecvData_NUM undated;
        ASSERT_TRUE(chartbox::RealRecordFromTrade(QLatin1String(c.type), c.bytes.constData(), long(c.bytes.size()),
                                                  QDate(), undated, code));
        EXPECT_TRUE(QString::fromUtf16(undated.szDate).isEmpty());
        EXPECT_TRUE(QString::fromUtf16(undated.szTradeDate).isEmpty());
        EXPECT_EQ(QString::fromUtf16(undated.szTime), c.time);
        EXPECT_EQ(undated.dPrice, c.price);
    }
}

// Each case breaks one condition of a readable trade. The call must return false, and the price
// set beforehand must still be there afterwards.
TEST(ChartRealFeed, WhatIsNoTradeLeavesTheRecordAlone)
{
    struct Case {
        const char* what;
        const char* type;
        QByteArray bytes;
    };
    const QByteArray stock = StockTrade();
    const QByteArray derivative = DerivativeRecord({});
    DerivativeTrade noPrice;
    noPrice.last = 0;
    DerivativeTrade noMinute;
    noMinute.time = "10:61:00";
    // The stock record cut to 40 bytes still has its code and times whole, so it is the missing
    // rest that gets it refused. The derivative lacks just its last byte, which shows that the
    // full length is required. The quote case passes good stock bytes under type 18, so the type
    // alone decides it.
    const Case cases[] = {
        {"a stock's trade cut short", "17", stock.left(40)},
        {"a derivative's trade cut short", "40", derivative.left(derivative.size() - 1)},
        {"no time of day", "17", StockTrade("25:00:00")},
        {"a minute past 59", "40", DerivativeRecord(noMinute)},
        {"no code", "17", QByteArray(12, ' ') + stock.mid(12)},
        {"no price", "40", DerivativeRecord(noPrice)},
        {"a quote record's type", "18", stock},
        {"nothing", "40", QByteArray()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tagRealRecvData_NUM record;
        // A marker that no trade in these cases carries; a reader that filled the record before
        // finding the fault would overwrite it.
        record.dPrice = 5;
        QString code;
        EXPECT_FALSE(chartbox::RealRecordFromTrade(QLatin1String(c.type), c.bytes.constData(), long(c.bytes.size()),
                                                   QDate(2026, 12, 18), record, code));
        EXPECT_EQ(record.dPrice, 5);
    }
}

namespace {

// An application whose futures codes start with "VN30F".
class FuturesApplication : public ChartBoxApplication {
public:
    // Decides by prefix alone. With this application the box is expected to take VN30F2503 as type
    // 40 and VIC as type 17.
    BOOL IsFuturesCode(const QString& code) override { return code.startsWith(QLatin1String("VN30F")); }
};

class ChartRealFeedBox : public ShChartFixture {
protected:
    // The constructor's body runs after futures is built and before the test's own body, so a host
    // made in a test finds the application in place. The form gets the address of a member, which
    // must not be used once this fixture's members are destroyed.
    ChartRealFeedBox() { form.application = &futures; }
    FuturesApplication futures;
};

} // namespace

// Once the item's answer is complete the box registers the real type of its trades (17 for
// a stock, 40 for a derivative) and hands the frames each trade of that type and code, and
// nothing else; the trade's time sets the market clock.
TEST_F(ChartRealFeedBox, TheItemsTradesOfItsRealTypeReachTheFrames)
{
    struct Case {
        const char* what;
        QString code;
        const char* type;
        QByteArray trade;
        QByteArray otherTrade;  // of the other type
        QString delivered;
    };
    const Case cases[] = {
        {"a stock", QStringLiteral("VIC"), "17", StockTrade(), DerivativeRecord({}), "realdata VIC 090000 71000"},
        {"a derivative", QStringLiteral("VN30F2503"), "40", DerivativeRecord({}), StockTrade(),
         "realdata VN30F2503 101530 1300.1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorder has to exist before PlaceOwn creates the frame it is to list. Declared
        // first, it is also destroyed after the host.
        FrameRecorder frames;
        RecordingShChart host;
        PlaceOwn(host, c.code);
        ASSERT_EQ(frames.alive.size(), 1);
        FakeChartWindow& window = frames.alive.first()->window;
        // The window's request is what the box reads when the chart asks for data, so it is filled
        // in before RequestAllChart. The count goes into the nTot slot whose index equals
        // nPeriodType, here 4, and matches the 10 bars of the answer.
        window.request.strCode = c.code;
        window.request.nMarket = 1001;
        window.request.nPeriodType = 4;
        window.request.nTot[4] = 10;
        host.GetChart()->RequestAllChart(100);
        // LastSeq ties the answer to the request just sent, so it must be read after
        // RequestAllChart. The real code and type are checked once this answer is in.
        host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), DayAnswer(10, QString(), c.code));
        EXPECT_EQ(host.RealCode(), c.code);
        EXPECT_EQ(host.RealType(), QLatin1String(c.type));

        // Drops the calls made while loading, so that the list below holds what the two trades
        // caused.
        window.calls.clear();
        const QString otherType = QLatin1String(c.type) == u"17" ? QStringLiteral("40") : QStringLiteral("17");
        // The trade of the other type goes first; a single delivered entry, the second trade's,
        // then shows that the first was dropped.
        host.OnRealRecord(otherType, c.otherTrade.constData(), int(c.otherTrade.size()));
        host.OnRealRecord(QLatin1String(c.type), c.trade.constData(), int(c.trade.size()));
        QStringList delivered;
        for (const QString& call : std::as_const(window.calls))
            if (call.startsWith(QLatin1String("realdata ")))
                delivered.append(call);
        EXPECT_EQ(delivered, QStringList{c.delivered});
        ASSERT_TRUE(host.Clock());
        EXPECT_TRUE(host.Clock()->IsTicking());
        const QDate today = QDate::currentDate();
        // The clock's value is a number of the form yyyymmddhhmmss, so dividing by 1,000,000 and
        // flooring leaves the day: 20261218090000 gives 20261218. The trade has no date of its
        // own, hence today's. Without a value, the 0 fails the comparison.
        EXPECT_EQ(std::floor(host.Clock()->Now().value_or(0) / 1000000),
                  double(today.year() * 10000 + today.month() * 100 + today.day()));
    }
}

// A frame's compared item follows the market as the main item does: once its bars are in,
// the frame holds the item's real-time key (kind 2) and the box takes the item's trades,
// until the frame lets the item go.
TEST_F(ChartRealFeedBox, AComparedItemsTradesReachTheFramesWhileItIsCompared)
{
    FrameRecorder frames;
    RecordingShChart host;
    PlaceOwn(host, QStringLiteral("VIC"));
    ASSERT_EQ(frames.alive.size(), 1);
    FakeChartWindow& window = frames.alive.first()->window;
    window.request.strCode = QStringLiteral("VIC");
    window.request.nMarket = 1001;
    window.request.nPeriodType = 4;
    window.request.nTot[4] = 10;
    host.GetChart()->RequestAllChart(100);
    host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), DayAnswer(10, QString()));

    // The comparison's request and its answer.
    window.request.strCode = QStringLiteral("VNM");
    // The same window request is reused: market, period and count stay as the main item left them,
    // while query type 2 marks the comparison.
    window.request.strName = QStringLiteral("VNM");
    window.request.nQueryType = 2;
    host.GetChart()->RequestAllChart(100);
    // Cleared between request and answer, so the realkey call found below must come from the
    // answer.
    window.calls.clear();
    host.OnTrAnswer(QStringLiteral("420010"), host.LastSeq(), DayAnswer(10, QString(), QStringLiteral("VNM")));
    EXPECT_TRUE(window.calls.contains(QStringLiteral("realkey VNM VNM 2"))) << window.calls.join(u'\n').toStdString();
    ASSERT_TRUE(host.CompareFeed());
    EXPECT_TRUE(host.CompareFeed()->Follows(QStringLiteral("VNM"), QStringLiteral("17")));

    const auto delivered = [&] {
        QStringList calls;
        for (const QString& call : std::as_const(window.calls))
            if (call.startsWith(QLatin1String("realdata ")))
                calls.append(call);
        return calls;
    };
    struct Step {
        const char* what;
        std::function<void()> before;
        const char* code;
        QStringList expected;
    };
    // The steps share one host and run in order, so the release has to stay last: the first step
    // needs the comparison still running. The release message carries frame number 100, the one
    // given to RequestAllChart, in its high word and the notification code in its low word.
    // SendMessage returns after the message is handled, so the trade that follows meets the
    // released state.
    const Step steps[] = {
        {"the compared item's trade", {}, "VNM", {"realdata VNM 090000 71000"}},
        {"the main item's, as before", {}, "VIC", {"realdata VIC 090000 71000"}},
        {"a code nobody shows", {}, "FPT", {}},
        // The control lets go of the frame's items: the compared item's trades stop too.
        {"after the frame's release",
         [&] { ::SendMessage(host.m_hWnd, WM_CHART_HOST_NOTIFY, (100u << 16) | CHART_HOST_FRAME_RELEASE, LPARAM(u"ALL")); },
         "VNM",
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // Calling an empty std::function throws, so steps without preparation skip it. The clear
        // comes afterwards, to leave out calls the preparation itself causes.
        if (step.before)
            step.before();
        window.calls.clear();
        const QByteArray trade = StockTrade("09:00:00", step.code);
        host.OnRealRecord(QStringLiteral("17"), trade.constData(), int(trade.size()));
        EXPECT_EQ(delivered(), step.expected);
    }
    EXPECT_TRUE(host.CompareFeed()->IsEmpty());
}

TEST(ChartCompareFeed, ACodeIsAskedForByItsFirstFrameAndLetGoByItsLast)
{
    chartbox::ChartCompareFeed feed;
    const chartbox::ChartCompareFeed::Key vnm{QStringLiteral("VNM"), QStringLiteral("17")};
    const chartbox::ChartCompareFeed::Key fpt{QStringLiteral("FPT"), QStringLiteral("17")};
    // Follow returns true when a key gains its first frame, which is when its trades have to be
    // asked for. Frame 101 joining VNM therefore gives false but still counts as a follower, as
    // the later Release(100) shows by returning nothing. An empty code is refused.
    EXPECT_TRUE(feed.Follow(100, vnm));
    EXPECT_FALSE(feed.Follow(100, vnm)) << "the same frame again";
    EXPECT_FALSE(feed.Follow(101, vnm)) << "another frame: asked for already";
    EXPECT_TRUE(feed.Follow(101, fpt));
    EXPECT_FALSE(feed.Follow(102, chartbox::ChartCompareFeed::Key{QString(), QStringLiteral("17")}));
    EXPECT_TRUE(feed.Release(100).isEmpty()) << "frame 101 still compares VNM";
    EXPECT_TRUE(feed.Follows(QStringLiteral("VNM"), QStringLiteral("17")));
    EXPECT_FALSE(feed.Follows(QStringLiteral("VNM"), QStringLiteral("40")));
    // Release returns the keys that have lost their last frame. Given a code it drops that item
    // alone, so frame 101 still holds FPT; without a code it drops whatever the frame has left,
    // which is FPT.
    EXPECT_EQ(feed.Release(101, QStringLiteral("VNM")), QList<chartbox::ChartCompareFeed::Key>{vnm});
    EXPECT_EQ(feed.Release(101), QList<chartbox::ChartCompareFeed::Key>{fpt});
    EXPECT_TRUE(feed.IsEmpty());
}
