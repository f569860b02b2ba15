// The double's run options: market records without spare bytes, as a server sends each
// record at its layout's length, and fills of resting orders by the market's own walk.
#include "TradingSession.h"

#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// The best bid and ask of a code, from its snapshot.
std::pair<qint64, qint64> BestPrices(TradingSession& s, const QString& code)
{
    auto snapshot = std::make_unique<dso_301010Output>();
    const QByteArray answer = s.Ask(QStringLiteral("301010"), TradingSession::Text(code) + QByteArray(4, '\0'));
    CPacketData reader;
    reader.SetReadBuffer(answer.constData(), long(answer.size()));
    EXPECT_TRUE(Parse301010(snapshot.get(), reader));
    return {snapshot->list2[0].value1, snapshot->list2[0].value4};
}

QString Field(const QByteArray& record, int at, int width)
{
    return QString::fromLatin1(record.mid(at, width)).trimmed();
}

// A run against a double with cross fills and one against a double without: the orders
// placed, then one move of VIC, which the run without cross fills only sees reported.
// Placing returns what a move should reach; the check gets it after the move.
template <class Placed>
void OneMoveWithAndWithoutCrossFills(const std::function<Placed(TradingSession&, qint64 bid, qint64 ask)>& place,
                                     const std::function<void(TradingSession&, const Placed&)>& check)
{
    for (const bool crossFills : {true, false}) {
        SCOPED_TRACE(crossFills ? "cross fills" : "no cross fills");
        TradingSession s;
        ASSERT_TRUE(s.Start(crossFills ? QStringList{QStringLiteral("--cross-fills")} : QStringList()));
        const auto [bid, ask] = BestPrices(s, QStringLiteral("VIC"));
        const Placed placed = place(s, bid, ask);
        s.m_double.Command(QStringLiteral("move VIC"));
        if (!crossFills) {
            ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK move VIC")));
            EXPECT_TRUE(s.NoNotice());
            continue;
        }
        check(s, placed);
    }
}

} // namespace

TEST(DoubleRunOptions, MarketRecordsGoAtTheirLayoutsLengthWithoutSpareBytes)
{
    // The trade record of real type 17 is 160 bytes, the quote record of 18 is 404.
    const struct {
        const char* name;
        int spareBytes;
    } runs[] = {{"default", 3}, {"none", 0}};
    for (const auto& run : runs) {
        SCOPED_TRACE(run.name);
        TradingSession s;
        s.m_spareBytes = run.spareBytes;
        ASSERT_TRUE(s.Start(run.spareBytes == 3 ? QStringList()
                                                : QStringList{QStringLiteral("--spare-bytes"), QString::number(run.spareBytes)}));
        s.Register(17, QStringLiteral("VIC"));
        s.Register(18, QStringLiteral("VIC"));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=VIC")));
        s.m_double.Command(QStringLiteral("move VIC"));
        const auto [tradeType, trade] = s.Market();
        const auto [quoteType, quote] = s.Market();
        EXPECT_EQ(tradeType, 17);
        EXPECT_EQ(trade.size(), 160);
        EXPECT_EQ(quoteType, 18);
        EXPECT_EQ(quote.size(), 404);
    }
    TradingSession refused;
    EXPECT_FALSE(refused.Start({QStringLiteral("--spare-bytes"), QStringLiteral("17")}));
}

TEST(DoubleRunOptions, WithCrossFillsTheWalkFillsTheRestingOrdersItReaches)
{
    struct Placed {
        TradingSession::StockOrder buy, sell;
        QString buyNumber, sellNumber, farNumber;
    };
    OneMoveWithAndWithoutCrossFills<Placed>(
        [](TradingSession& s, qint64 bid, qint64 ask) {
            // A buy at the best bid and a sell at the best ask, a tick either side of the last
            // price: the walk's next step trades at one of them. A buy far below it does not.
            Placed p;
            p.buy.code = QStringLiteral("VIC");
            p.buy.price = QString::number(bid);
            p.sell = p.buy;
            p.sell.tab = QStringLiteral("1");
            p.sell.qty = 20;
            p.sell.price = QString::number(ask);
            TradingSession::StockOrder far = p.buy;
            far.price = QString::number(bid - 2000);
            p.buyNumber = s.Order(p.buy);
            p.sellNumber = s.Order(p.sell);
            p.farNumber = s.Order(far);
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(s.Notice().first, 'A');
            return p;
        },
        [](TradingSession& s, const Placed& p) {
            // The fill goes out before the move is reported.
            const std::optional<QString> fillLine = s.m_double.WaitForLine(QStringLiteral("FILL "));
            ASSERT_TRUE(fillLine);
            ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK move VIC")));
            const auto [kind, fill] = s.Notice();
            ASSERT_EQ(kind, 'M');
            const QString number = Field(fill, 0, 10);
            ASSERT_TRUE(number == p.buyNumber || number == p.sellNumber) << number.toStdString();
            const bool bought = number == p.buyNumber;
            // All of it, at the order's own price.
            EXPECT_EQ(Field(fill, 90, 10).toInt(), bought ? p.buy.qty : p.sell.qty);
            EXPECT_EQ(Field(fill, 60, 15), bought ? p.buy.price : p.sell.price);
            EXPECT_TRUE(fillLine->startsWith(QStringLiteral("FILL %1 qty=%2 ").arg(number).arg(bought ? p.buy.qty : p.sell.qty)))
                << fillLine->toStdString();
            EXPECT_TRUE(s.NoNotice());
            EXPECT_NE(number, p.farNumber);
        });
}

// The walk reaches waiting stop orders only with cross fills: a buy stop a tick above the
// last price and a sell stop a tick below, the next step triggers one of them, which then
// takes the book within its limit; without cross fills both stay waiting.
TEST(DoubleRunOptions, CrossFillsLetTheWalkTriggerStopOrders)
{
    OneMoveWithAndWithoutCrossFills<QStringList>(
        [](TradingSession& s, qint64 bid, qint64 ask) {
            TradingSession::StockOrder buy;
            buy.code = QStringLiteral("VIC");
            buy.stopPrice = QString::number(ask);
            buy.price = QString::number(ask + 500); // a stop-limit that takes the offers above
            TradingSession::StockOrder sell = buy;
            sell.tab = QStringLiteral("1");
            sell.stopPrice = QString::number(bid);
            sell.price = QString::number(bid - 500);
            const QStringList numbers{s.Order(buy), s.Order(sell)};
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(s.Notice().first, 'A');
            EXPECT_TRUE(s.NoNotice()) << "both wait";
            return numbers;
        },
        [](TradingSession& s, const QStringList& numbers) {
            const std::optional<QString> trigger = s.m_double.WaitForLine(QStringLiteral("TRIGGER "));
            ASSERT_TRUE(trigger);
            const auto [kind, fill] = s.Notice();
            ASSERT_EQ(kind, 'M');
            const QString number = Field(fill, 0, 10);
            EXPECT_TRUE(trigger->startsWith(QStringLiteral("TRIGGER %1 ").arg(number))) << trigger->toStdString();
            EXPECT_TRUE(numbers.contains(number)) << number.toStdString();
            EXPECT_EQ(Field(fill, 90, 10).toInt(), 10) << "filled whole within its limit";
        });
}
