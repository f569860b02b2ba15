// The double's market clock: "clock CODE HHMMSS STEP" sets the time a traded code's next
// records carry, so that a chart's next bar can be reached at once.
#include "TradingSession.h"

#include <gtest/gtest.h>

#include <QTime>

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
