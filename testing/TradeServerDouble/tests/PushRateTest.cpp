// The double as a busy market (--push-rate): the codes someone registered move by
// themselves, their records counted once a second instead of printed one by one.
#include "TradingSession.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>

namespace {

template <class Out>
bool Whole(bool (*parse)(Out*, const CPacketData&), const QByteArray& bytes, Out* out)
{
    CPacketData reader;
    reader.SetReadBuffer(bytes.constData(), long(bytes.size()));
    return parse(out, reader);
}

// The double as a busy market of 2,000 records a second, MWG's trades and quotes registered.
bool StartWithMwgRegistered(TradingSession& s)
{
    if (!s.Start({QStringLiteral("--push-rate"), QStringLiteral("2000")}))
        return false;
    s.Register(17, QStringLiteral("MWG"));
    s.Register(18, QStringLiteral("MWG"));
    return s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=MWG")).has_value();
}

} // namespace

TEST(PushRate, RegisteredCodesMoveByThemselvesAndAreCountedOnceASecond)
{
    TradingSession s;
    ASSERT_TRUE(StartWithMwgRegistered(s));

    // MWG's trades and quotes come without a command; VIC, which no one registered, stays quiet.
    int trades = 0;
    int quotes = 0;
    quint32 lastVolume = 0;
    for (int i = 0; i < 400; ++i) {
        const auto [realType, record] = s.Market();
        ASSERT_TRUE(realType == 17 || realType == 18) << i;
        EXPECT_EQ(record.left(3), QByteArray("MWG")) << i;
        if (realType == 17) {
            auto trade = std::make_unique<SISE_17>();
            ASSERT_TRUE(Whole(ParseSise17, record, trade.get())) << i;
            // Each move is a trade: the day's volume rises with every one.
            EXPECT_GT(trade->value13, lastVolume) << i;
            lastVolume = trade->value13;
            ++trades;
        } else {
            auto quote = std::make_unique<SISE_18>();
            ASSERT_TRUE(Whole(ParseSise18, record, quote.get())) << i;
            ++quotes;
        }
    }
    EXPECT_GE(trades, 199);
    EXPECT_GE(quotes, 199);

    const std::optional<QString> rate = s.m_double.WaitForLine(QStringLiteral("PUSHED-RATE "));
    ASSERT_TRUE(rate);
    EXPECT_GT(rate->mid(12).toInt(), 0);
    for (const QString& line : s.m_double.Lines())
        EXPECT_FALSE(line.startsWith(QStringLiteral("PUSHED market"))) << line.toStdString();
}

TEST(PushRate, AStillMarketSendsNothingAndTellsWhereEachCodeStands)
{
    TradingSession s;
    ASSERT_TRUE(StartWithMwgRegistered(s));
    std::pair<int, QByteArray> first = s.Market();
    ASSERT_FALSE(first.second.isEmpty()) << "the market moves";

    s.m_double.Command(QStringLiteral("market still"));
    const std::optional<QString> book = s.m_double.WaitForLine(QStringLiteral("BOOK MWG "));
    ASSERT_TRUE(book);
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK market still")));
    // The last trade and quote records sent before the line carry the prices it names (the
    // first record read counts: the market may not have moved again before it stood still).
    // Two seconds without a record end the reading: a slow machine may take a while for the
    // record after the first.
    std::unique_ptr<SISE_17> trade;
    std::unique_ptr<SISE_18> quote;
    for (bool firstRecord = true;; firstRecord = false) {
        const auto [realType, record] = firstRecord ? first : s.Market(2000);
        if (record.isEmpty())
            break;
        if (realType == 17) {
            trade = std::make_unique<SISE_17>();
            ASSERT_TRUE(Whole(ParseSise17, record, trade.get()));
        } else if (realType == 18) {
            quote = std::make_unique<SISE_18>();
            ASSERT_TRUE(Whole(ParseSise18, record, quote.get()));
        }
    }
    ASSERT_TRUE(trade && quote);
    const QRegularExpression fields(QStringLiteral("^BOOK MWG last=(\\d+) ask=(\\d+) bid=(\\d+) volume=(\\d+)$"));
    const QRegularExpressionMatch match = fields.match(*book);
    ASSERT_TRUE(match.hasMatch()) << book->toStdString();
    EXPECT_EQ(match.captured(1).toDouble(), double(trade->value8));
    EXPECT_EQ(match.captured(4).toDouble(), double(trade->value13));
    EXPECT_EQ(match.captured(2).toDouble(), double(quote->level[0].value2));
    EXPECT_EQ(match.captured(3).toDouble(), double(quote->level[0].value1));

    // Moving again, it goes on from there.
    s.m_double.Command(QStringLiteral("market moving"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK market moving")));
    EXPECT_FALSE(s.Market().second.isEmpty());
}
