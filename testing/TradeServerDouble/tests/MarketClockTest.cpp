// The double's market clock: "clock CODE HHMMSS STEP" sets the time a traded code's next
// records carry, so that a chart's next bar can be reached at once.
#include "TradingSession.h"

#include <gtest/gtest.h>

#include <QTime>
#include <QtEndian>

namespace {

QString TimeOf(const QByteArray& record)
{
    // Trade and quote records alike: the code in 12 bytes, then "hh:mm:ss".
    return QString::fromLatin1(record.mid(12, 8));
}

class MarketClock : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(s.Start());
        s.Register(17, QStringLiteral("VIC"));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=17 keys=VIC")));
        s.Register(18, QStringLiteral("VIC"));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=VIC")));
    }
    // One move of VIC: the times of its trade and of its quote.
    std::pair<QString, QString> Move()
    {
        s.m_double.Command(QStringLiteral("move VIC"));
        const auto [tradeType, trade] = s.Market();
        const auto [quoteType, quote] = s.Market();
        EXPECT_EQ(tradeType, 17);
        EXPECT_EQ(quoteType, 18);
        return {TimeOf(trade), TimeOf(quote)};
    }
    TradingSession s;
};

TEST_F(MarketClock, EachTradeCarriesTheClocksTimeAndMovesItOnByItsStep)
{
    s.m_double.Command(QStringLiteral("clock VIC 235930 20"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK clock VIC 235930 20")));
    // The quote of a move carries its trade's time; past midnight the day starts again.
    const std::pair<QString, QString> expected[] = {
        {"23:59:30", "23:59:30"}, {"23:59:50", "23:59:50"}, {"00:00:10", "00:00:10"}};
    for (const auto& times : expected)
        EXPECT_EQ(Move(), times);

    // A step of 0 holds the time; a new clock starts over.
    s.m_double.Command(QStringLiteral("clock VIC 100300 0"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK clock VIC 100300 0")));
    EXPECT_EQ(Move(), std::make_pair(QStringLiteral("10:03:00"), QStringLiteral("10:03:00")));
    EXPECT_EQ(Move(), std::make_pair(QStringLiteral("10:03:00"), QStringLiteral("10:03:00")));

    // Off: the wall clock again.
    s.m_double.Command(QStringLiteral("clock VIC off"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK clock VIC off")));
    const QTime before = QTime::currentTime();
    const QTime trade = QTime::fromString(Move().first, QStringLiteral("hh:mm:ss"));
    ASSERT_TRUE(trade.isValid());
    EXPECT_LE(qAbs(before.secsTo(trade)), 2) << trade.toString().toStdString();
}

// A stock's trade goes out as a tick record too (real type 19, for the codes registered
// for it): the code, the trade's time as six digits, the price, the trade's quantity and the
// day's volume, the same as the trade record's.
TEST_F(MarketClock, AStocksTradeGoesOutAsATickRecordWithItsTimeInSixDigits)
{
    s.Register(19, QStringLiteral("VIC"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=19 keys=VIC")));
    s.m_double.Command(QStringLiteral("clock VIC 095940 25"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK clock VIC 095940 25")));
    const auto number = [](const QByteArray& record, int at) { return qFromBigEndian<qint32>(record.constData() + at); };
    const struct {
        const char* price;
        const char* time;
        const char* tradeTime;
    } trades[] = {{"42100", "095940", "09:59:40"}, {"41900", "100005", "10:00:05"}, {"42000", "100030", "10:00:30"}};
    for (const auto& trade : trades) {
        SCOPED_TRACE(trade.time);
        s.m_double.Command(QStringLiteral("trade VIC ") + QLatin1String(trade.price));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK trade VIC ") + QLatin1String(trade.price)));
        const auto [tradeType, record17] = s.Market();
        ASSERT_EQ(tradeType, 17);
        EXPECT_EQ(TimeOf(record17), QLatin1String(trade.tradeTime));
        const auto [tickType, tick] = s.Market();
        ASSERT_EQ(tickType, 19);
        ASSERT_EQ(tick.size(), 30);
        EXPECT_EQ(tick.left(12), QByteArray("VIC         "));
        EXPECT_EQ(tick.mid(12, 6), QByteArray(trade.time));
        EXPECT_EQ(number(tick, 18), QByteArray(trade.price).toInt());
        EXPECT_EQ(number(tick, 22), 10) << "a command's trade is of 10";
        // The trade record's day volume (bytes 100-103).
        EXPECT_EQ(number(tick, 26), number(record17, 100));
        const auto [quoteType, quote] = s.Market();
        EXPECT_EQ(quoteType, 18);
    }
}

TEST_F(MarketClock, AClockThatIsNoneIsRefusedAndChangesNothing)
{
    s.m_double.Command(QStringLiteral("clock VIC 090000 60"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK clock VIC 090000 60")));
    for (const char* bad : {"clock NOPE 100000 1", "clock VIC 246000 1", "clock VIC 10000 1", "clock VIC 1000a0 1",
                            "clock VIC 100000", "clock VIC 100000 -1", "clock VIC 100000 86400", "clock VIC off 5"}) {
        s.m_double.Command(QString::fromLatin1(bad));
        EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ERROR unknown command: ") + QString::fromLatin1(bad)))
            << bad;
    }
    EXPECT_EQ(Move().first, QStringLiteral("09:00:00"));
    EXPECT_EQ(Move().first, QStringLiteral("09:01:00"));
}

} // namespace
