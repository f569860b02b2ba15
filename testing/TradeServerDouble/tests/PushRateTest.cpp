// The double as a busy market (--push-rate): the codes someone registered move by
// themselves, their records counted once a second instead of printed one by one.
#include "TradingSession.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

namespace {

template <class Out>
bool Whole(bool (*parse)(Out*, const CPacketData&), const QByteArray& bytes, Out* out)
{
    CPacketData reader;
    reader.SetReadBuffer(bytes.constData(), long(bytes.size()));
    return parse(out, reader);
}

} // namespace

TEST(PushRate, RegisteredCodesMoveByThemselvesAndAreCountedOnceASecond)
{
    TradingSession s;
    ASSERT_TRUE(s.Start({QStringLiteral("--push-rate"), QStringLiteral("2000")}));
    s.Register(17, QStringLiteral("MWG"));
    s.Register(18, QStringLiteral("MWG"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=MWG")));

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
