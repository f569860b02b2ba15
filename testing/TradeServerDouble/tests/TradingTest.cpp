// The double trading against real sockets: its quote snapshots, open-order lists and
// market records read back through the terminal's own decoders, its order answers and
// notices at their positions, fills, refusals, amendments and cancellations.
#include "TradingSession.h"

#include "BuildPaths.h"
#include "MarketRecords/RecordDecoders.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QThread>
#include <QTime>
#include <QXmlStreamReader>

#include <cstring>
#include <functional>
#include <memory>

namespace {

// A decoded record: the struct and whether the record held every item.
template <class Out>
struct Decoded {
    std::unique_ptr<Out> out = std::make_unique<Out>();
    bool whole = false;
};

template <class Out>
Decoded<Out> Decode(bool (*parse)(Out*, const CPacketData&), const QByteArray& bytes)
{
    Decoded<Out> d;
    CPacketData reader;
    reader.SetReadBuffer(bytes.constData(), long(bytes.size()));
    d.whole = parse(d.out.get(), reader);
    return d;
}

// An open-order page, its "more" flag and the key bytes the next request carries.
template <class Out>
struct Page {
    std::unique_ptr<Out> out = std::make_unique<Out>();
    bool whole = false;
    int more = -1;
    QByteArray next;
};

template <class Out>
Page<Out> DecodePage(QString (*parse)(Out*, const CPacketData&, int*, CPacketData*, bool*), const QByteArray& bytes)
{
    Page<Out> p;
    CPacketData reader;
    reader.SetReadBuffer(bytes.constData(), long(bytes.size()));
    CPacketData next;
    parse(p.out.get(), reader, &p.more, &next, &p.whole);
    p.next = QByteArray(next.GetData(), int(next.GetLength()));
    return p;
}

template <int N>
QString Member(const char (&member)[N])
{
    return QString::fromLatin1(member, int(strnlen(member, N))).trimmed();
}

QString At(const QByteArray& record, int at, int width)
{
    return QString::fromLatin1(record.mid(at, width)).trimmed();
}

// A record cut into its fields by the widths of a sample layout file, as the terminal's
// notice library reads it: field i is the i-th field of the file, trimmed. Empty when the
// record is shorter than the layout.
QStringList LayoutFields(const QByteArray& record, const QString& layout)
{
    QFile file(RootFile(QStringLiteral("sample/Data/Request/") + layout));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList fields;
    int at = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("field"))
            continue;
        const int width = xml.attributes().value(QLatin1String("size")).toInt();
        if (at + width > record.size())
            return {};
        fields << At(record, at, width);
        at += width;
    }
    return fields;
}

// The 301010 request body as the ladder sends it: the code counted, then the board.
QByteArray QuoteRequest(const QString& code)
{
    return TradingSession::Text(code) + QByteArray::fromHex("00000000");
}

QByteArray StockListRequest(const QString& account, const QString& password, const QString& code)
{
    return TradingSession::Text(account.left(10)) + TradingSession::Text(account.mid(10)) + TradingSession::Text(password)
        + TradingSession::Text(QStringLiteral("20250110")) + TradingSession::Text(code) + TradingSession::Text(QStringLiteral("%"))
        + QByteArray::fromHex("00000028");
}

QByteArray StockListNext(const QString& account, const QString& password, const QString& code, const QByteArray& key)
{
    return TradingSession::Text(account) + TradingSession::Text(password) + TradingSession::Text(QStringLiteral("20250110"))
        + TradingSession::Text(code) + TradingSession::Text(QStringLiteral("%")) + QByteArray::fromHex("00000028") + key;
}

struct Book {
    qint64 upper = 0, lower = 0, last = 0;
    qint64 bid[10] = {}, ask[10] = {};
    int bidQty[10] = {}, askQty[10] = {};
};

Book StockBook(TradingSession& s, const QString& code)
{
    const auto snapshot = Decode(Parse301010, s.Ask(QStringLiteral("301010"), QuoteRequest(code)));
    EXPECT_TRUE(snapshot.whole);
    Book book;
    book.upper = snapshot.out->value1;
    book.lower = snapshot.out->value2;
    book.last = snapshot.out->value8;
    for (int i = 0; i < 10; ++i) {
        book.bid[i] = snapshot.out->list2[i].value1;
        book.ask[i] = snapshot.out->list2[i].value4;
        book.bidQty[i] = int(snapshot.out->list2[i].value2);
        book.askQty[i] = int(snapshot.out->list2[i].value5);
    }
    return book;
}

class TradingTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(s.Start()); }
    TradingSession s;
};

} // namespace

TEST_F(TradingTest, QuoteSnapshotsDecodeWithTheLaddersDecoders)
{
    // A stock of market type 0 near 48,000: ticks of 50, ten levels a tick apart on each
    // side of the last price, limits 15% off the reference on the grid.
    const auto stock = Decode(Parse301010, s.Ask(QStringLiteral("301010"), QuoteRequest(QStringLiteral("MWG"))));
    ASSERT_TRUE(stock.whole);
    EXPECT_EQ(Member(stock.out->text1), QStringLiteral("MWG"));
    EXPECT_EQ(stock.out->count2, 10);
    const dso_301010Output& q = *stock.out;
    EXPECT_EQ(q.value3, 48000);                          // reference
    EXPECT_EQ(q.value1, 55200);                          // upper limit
    EXPECT_EQ(q.value2, 40800);                          // lower limit
    EXPECT_EQ(q.list2[0].value4 - q.value8, 50);         // best ask a tick above the last
    EXPECT_EQ(q.value8 - q.list2[0].value1, 50);         // best bid a tick below
    for (int i = 1; i < 10; ++i) {
        EXPECT_EQ(q.list2[i].value4 - q.list2[i - 1].value4, 50) << i;
        EXPECT_EQ(q.list2[i - 1].value1 - q.list2[i].value1, 50) << i;
        EXPECT_GT(q.list2[i].value2, 0u);
        EXPECT_GT(q.list2[i].value5, 0u);
    }
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("QUOTE request tr=301010 code=MWG")));

    // The derivative snapshot carries single-precision prices, 0.1 apart; the request may
    // come behind the 2-byte application header.
    const auto futures = Decode(Parse360010, s.Ask(QStringLiteral("360010"), QByteArray(2, '\0') + QuoteRequest(QStringLiteral("VN30F2503"))));
    ASSERT_TRUE(futures.whole);
    EXPECT_EQ(Member(futures.out->text1), QStringLiteral("VN30F2503"));
    EXPECT_FLOAT_EQ(futures.out->value3, 1300.0f);
    EXPECT_NEAR(futures.out->list2[0].value4 - futures.out->value8, 0.1, 1e-3);
    EXPECT_NEAR(futures.out->list2[9].value4 - futures.out->list2[0].value4, 0.9, 1e-3);
    EXPECT_NEAR(futures.out->value1, 1430.0, 1e-3);

    // A code the double does not trade gets no answer of the desk.
    s.Post(QStringLiteral("301010"), QuoteRequest(QStringLiteral("NOPE")));
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ERROR request tr=301010 no market for NOPE")));
}

TEST_F(TradingTest, OpenOrdersComeInPagesOfFiftyWithNext)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    QSet<QString> placed;
    for (int i = 0; i < 120; ++i) {
        TradingSession::StockOrder order;
        order.price = QString::number(book.bid[i % 10]);
        order.qty = 1 + i;
        const QString number = s.Order(order);
        ASSERT_FALSE(number.isEmpty());
        placed.insert(number);
    }
    ASSERT_EQ(placed.size(), 120);

    const QString account = QString::fromLatin1(TradingSession::kStockAccount);
    QSet<QString> listed;
    QByteArray request = StockListRequest(account, QStringLiteral("1234"), QStringLiteral("MWG"));
    QList<int> pageSizes;
    for (int page = 0; page < 5; ++page) {
        const auto list = DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), request));
        ASSERT_TRUE(list.whole);
        pageSizes << list.out->count;
        for (int i = 0; i < list.out->count; ++i) {
            const dso_602041Row& row = list.out->row[i];
            EXPECT_EQ(Member(row.text1), account);
            EXPECT_EQ(Member(row.text3), QStringLiteral("MWG"));
            EXPECT_TRUE(Member(row.text4).contains(QStringLiteral("{{0000FF00}}"))); // a buy
            EXPECT_EQ(row.value7, row.value1);                                        // nothing filled
            EXPECT_EQ(Member(row.text11), QStringLiteral("1"));                       // limit
            listed.insert(QString::number(row.value8));
        }
        if (!list.more)
            break;
        // The continuation as the ladder sends it: the whole account, then the key bytes.
        request = QByteArray(1, '\0') + '\1' + StockListNext(account, QStringLiteral("1234"), QStringLiteral("MWG"), list.next);
    }
    EXPECT_EQ(pageSizes, (QList<int>{50, 50, 20}));
    EXPECT_EQ(listed, placed);

    // Another code's list, or a wrong password, lists nothing.
    EXPECT_EQ(DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), StockListRequest(account, QStringLiteral("1234"), QStringLiteral("VIC")))).out->count, 0);
    EXPECT_EQ(DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), StockListRequest(account, QStringLiteral("9999"), QStringLiteral("MWG")))).out->count, 0);
}

TEST_F(TradingTest, ALimitThatCrossesTheBookFillsAndMovesTheMarket)
{
    s.Register(17, QStringLiteral("MWG"));
    s.Register(18, QStringLiteral("MWG"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=MWG")));
    const Book book = StockBook(s, QStringLiteral("MWG"));

    TradingSession::StockOrder order;
    order.price = QString::number(book.ask[0]);
    order.qty = book.askQty[0];
    const QString number = s.Order(order);
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ORDER request tr=DSBB000801 account=000198765401 code=MWG side=buy qty=%1 price=%2 kind=new -> %3")
                                           .arg(order.qty)
                                           .arg(order.price, number)));

    const auto [acceptKind, accepted] = s.Notice();
    ASSERT_EQ(acceptKind, 'A');
    EXPECT_EQ(At(accepted, 12, 10), number);
    EXPECT_EQ(accepted.at(283), '0');
    const auto [fillKind, fill] = s.Notice();
    ASSERT_EQ(fillKind, 'M');
    // The ladder reads the order number and the quantity filled so far.
    EXPECT_EQ(At(fill, 0, 10), number);
    EXPECT_EQ(At(fill, 90, 10).toInt(), order.qty);
    // The order controls read the sample's layout by field, and drop a shorter record.
    const QStringList fields = LayoutFields(fill, QStringLiteral("match_notice.xml"));
    ASSERT_GE(fields.size(), 18) << fill.constData();
    EXPECT_EQ(fields[0], number);
    EXPECT_EQ(fields[4].toInt(), order.qty);
    EXPECT_EQ(fields[5].toInt(), 0); // nothing left
    EXPECT_EQ(fields[6], order.price);
    EXPECT_EQ(fields[7].toInt(), order.qty);
    EXPECT_EQ(fields[8].toInt(), order.qty);
    EXPECT_EQ(fields[10], QStringLiteral("4")); // a buy
    EXPECT_EQ(fields[11], QString::fromLatin1(TradingSession::kStockAccount));
    EXPECT_EQ(fields[14], QStringLiteral("MWG"));
    EXPECT_EQ(fields[16], QStringLiteral("1")); // a limit order, "LO"

    // The trade record shows the fill's price as the last price; the quote moved with it.
    const auto [tradeType, trade] = s.Market();
    ASSERT_EQ(tradeType, 17);
    const auto sise17 = Decode(ParseSise17, trade);
    ASSERT_TRUE(sise17.whole);
    EXPECT_EQ(sise17.out->value8, book.ask[0]);
    const auto [quoteType, quote] = s.Market();
    ASSERT_EQ(quoteType, 18);
    const auto sise18 = Decode(ParseSise18, quote);
    ASSERT_TRUE(sise18.whole);
    EXPECT_EQ(sise18.out->level[0].value2, book.ask[0] + 50); // the best ask, a tick above the trade

    // A market sell fills at once, whole, at the best bid.
    order.tab = QStringLiteral("1");
    order.priceType = QStringLiteral("02");
    order.price.clear();
    order.qty = 7;
    const QString sold = s.Order(order);
    ASSERT_EQ(s.Notice().first, 'A');
    const auto [kind, marketFill] = s.Notice();
    ASSERT_EQ(kind, 'M');
    EXPECT_EQ(At(marketFill, 0, 10), sold);
    EXPECT_EQ(At(marketFill, 90, 10).toInt(), 7);
    const QStringList sale = LayoutFields(marketFill, QStringLiteral("match_notice.xml"));
    ASSERT_GE(sale.size(), 18);
    EXPECT_EQ(sale[10], QStringLiteral("8")); // a sell
    EXPECT_EQ(sale[16], QStringLiteral("2")); // a market order, "MP"
}

// An order that reaches past the best level fills as an exchange fills it: level by level,
// each at that level's price with a notice of its own (this fill, the order's filled and
// remaining quantities), a trade and a quote; a limit order's rest stays open at its limit
// and is the best level of its side, a market order walks on until it is filled.
TEST(TradingLevels, AnOrderAcrossTwoLevelsFillsLevelByLevelAtEachLevelsPrice)
{
    struct Fill {
        qint64 price;
        int qty;
    };
    struct Case {
        const char* name;
        bool buy;
        bool market;
        // From the book before the order: its limit, its quantity, the fills it makes.
        std::function<qint64(const Book&)> limit;
        std::function<int(const Book&)> qty;
        std::function<QList<Fill>(const Book&)> fills;
        int rest;
    };
    const Case cases[] = {
        {"a limit buy at the second ask, 25 more than both asks hold", true, false,
         [](const Book& b) { return b.ask[1]; }, [](const Book& b) { return b.askQty[0] + b.askQty[1] + 25; },
         [](const Book& b) { return QList<Fill>{{b.ask[0], b.askQty[0]}, {b.ask[1], b.askQty[1]}}; }, 25},
        {"a limit sell at the second bid, 25 more than both bids hold", false, false,
         [](const Book& b) { return b.bid[1]; }, [](const Book& b) { return b.bidQty[0] + b.bidQty[1] + 25; },
         [](const Book& b) { return QList<Fill>{{b.bid[0], b.bidQty[0]}, {b.bid[1], b.bidQty[1]}}; }, 25},
        {"a market buy of 5 more than the best ask holds", true, true, [](const Book&) { return qint64(0); },
         [](const Book& b) { return b.askQty[0] + 5; },
         [](const Book& b) { return QList<Fill>{{b.ask[0], b.askQty[0]}, {b.ask[1], 5}}; }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TradingSession s;
        ASSERT_TRUE(s.Start());
        s.Register(17, QStringLiteral("MWG"));
        s.Register(18, QStringLiteral("MWG"));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=MWG")));
        const Book book = StockBook(s, QStringLiteral("MWG"));
        const QList<Fill> fills = c.fills(book);

        TradingSession::StockOrder order;
        order.tab = c.buy ? QStringLiteral("0") : QStringLiteral("1");
        order.priceType = c.market ? QStringLiteral("02") : QStringLiteral("01");
        order.price = c.market ? QString() : QString::number(c.limit(book));
        order.qty = c.qty(book);
        const QString number = s.Order(order);
        ASSERT_EQ(s.Notice().first, 'A');

        int filled = 0;
        qint64 lastTrade = 0;
        for (const Fill& fill : fills) {
            filled += fill.qty;
            const auto [kind, notice] = s.Notice();
            ASSERT_EQ(kind, 'M');
            const QStringList fields = LayoutFields(notice, QStringLiteral("match_notice.xml"));
            ASSERT_GE(fields.size(), 18);
            EXPECT_EQ(fields[0], number);
            EXPECT_EQ(fields[4].toInt(), order.qty);
            EXPECT_EQ(fields[5].toInt(), order.qty - filled) << "left";
            EXPECT_EQ(fields[6], QString::number(fill.price));
            EXPECT_EQ(fields[7].toInt(), fill.qty) << "this fill";
            EXPECT_EQ(fields[8].toInt(), filled) << "filled so far";
            EXPECT_TRUE(s.m_double.WaitForLine(
                QStringLiteral("FILL %1 qty=%2 price=%3 filled=%4").arg(number).arg(fill.qty).arg(fill.price).arg(filled)));

            const auto [tradeType, trade] = s.Market();
            ASSERT_EQ(tradeType, 17);
            const auto sise17 = Decode(ParseSise17, trade);
            ASSERT_TRUE(sise17.whole);
            EXPECT_EQ(sise17.out->value8, fill.price) << "the trade is at the level's price";
            EXPECT_EQ(sise17.out->value12, fill.qty);
            lastTrade = fill.price;
            ASSERT_EQ(s.Market().first, 18);
        }
        EXPECT_TRUE(s.NoNotice()) << "no further fill, no cancellation";

        // The book after it: the taken levels gone; a rest is the best level of its side,
        // a tick inside the other side's next level.
        const Book after = StockBook(s, QStringLiteral("MWG"));
        EXPECT_EQ(after.last, lastTrade);
        if (c.rest > 0) {
            const qint64 best = c.buy ? after.bid[0] : after.ask[0];
            EXPECT_EQ(best, c.limit(book)) << "the rest rests at its limit";
            EXPECT_EQ(c.buy ? after.bidQty[0] : after.askQty[0], c.rest);
            EXPECT_EQ(c.buy ? after.ask[0] : after.bid[0], c.buy ? book.ask[2] : book.bid[2]);
            EXPECT_LT(after.bid[0], after.ask[0]);
        } else {
            EXPECT_EQ(after.ask[0], book.ask[1]);
            EXPECT_EQ(after.askQty[0], book.askQty[1] - 5);
        }
        const auto list = DecodePage(Parse602041, s.Ask(QStringLiteral("602041"),
                                                        StockListRequest(QString::fromLatin1(TradingSession::kStockAccount),
                                                                         QStringLiteral("1234"), QStringLiteral("MWG"))));
        ASSERT_EQ(list.out->count, c.rest > 0 ? 1 : 0);
        if (c.rest > 0) {
            EXPECT_EQ(list.out->row[0].value4, filled);
            EXPECT_EQ(list.out->row[0].value7, c.rest);
            EXPECT_EQ(list.out->row[0].value3, c.limit(book));
        }
    }
}

TEST_F(TradingTest, AMarketOrderWalksTheLevelsDownToTheDaysLimitAndWhatIsLeftIsCancelled)
{
    const Book book = StockBook(s, QStringLiteral("VIC"));
    TradingSession::StockOrder order;
    order.code = QStringLiteral("VIC");
    order.tab = QStringLiteral("1");
    order.priceType = QStringLiteral("02");
    order.qty = 5000000; // more than every bid down to the lower limit
    const QString number = s.Order(order);
    ASSERT_EQ(s.Notice().first, 'A');
    int filled = 0;
    qint64 price = book.bid[0];
    for (;;) {
        const auto [kind, notice] = s.Notice();
        if (kind == 'A') {
            // The cancellation of the rest: processing "3", the order at 22.
            EXPECT_EQ(notice.at(283), '3');
            EXPECT_EQ(At(notice, 22, 10), number);
            EXPECT_EQ(At(notice, 253, 15).toInt(), order.qty - filled);
            break;
        }
        ASSERT_EQ(kind, 'M');
        const QStringList fields = LayoutFields(notice, QStringLiteral("match_notice.xml"));
        ASSERT_GE(fields.size(), 18);
        const qint64 at = fields[6].toLongLong();
        // Each level in turn, a tick lower when the one before is used up.
        EXPECT_TRUE(at == price || at == price - 100) << at << " after " << price;
        price = at;
        filled += fields[7].toInt();
        ASSERT_EQ(fields[8].toInt(), filled);
    }
    EXPECT_EQ(price, book.lower) << "no fill below the lower limit";
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, order.qty);
    EXPECT_TRUE(s.NoNotice());
}

TEST_F(TradingTest, FillCommandGivesCumulativeExecutionNotices)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    TradingSession::StockOrder order;
    order.price = QString::number(book.bid[3]);
    order.qty = 100;
    const QString number = s.Order(order);
    const auto [kind, accepted] = s.Notice();
    ASSERT_EQ(kind, 'A');
    ASSERT_EQ(accepted.size(), 311);
    EXPECT_EQ(At(accepted, 0, 12), QString::fromLatin1(TradingSession::kStockAccount));
    EXPECT_EQ(At(accepted, 32, 20), QStringLiteral("MWG"));
    EXPECT_EQ(At(accepted, 253, 15).toInt(), 100);
    EXPECT_EQ(At(accepted, 268, 15), order.price);
    EXPECT_EQ(At(accepted, 284, 2), QStringLiteral("01")); // limit, in the two-digit form
    EXPECT_EQ(accepted.at(286), '4');                      // a buy
    EXPECT_NE(accepted.at(152), 'X');

    QList<int> cumulative;
    QList<int> left;
    for (int part : {30, 40, 30}) {
        s.m_double.Command(QStringLiteral("fill %1 %2").arg(number).arg(part));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK fill %1 %2").arg(number).arg(part)));
        const auto [fillKind, fill] = s.Notice();
        ASSERT_EQ(fillKind, 'M');
        EXPECT_EQ(At(fill, 0, 10), number);
        const QStringList fields = LayoutFields(fill, QStringLiteral("match_notice.xml"));
        ASSERT_GE(fields.size(), 18);
        EXPECT_EQ(fields[0], number);
        EXPECT_EQ(fields[7].toInt(), part);
        EXPECT_EQ(fields[8].toInt(), At(fill, 90, 10).toInt());
        left << fields[5].toInt();
        cumulative << At(fill, 90, 10).toInt();
    }
    EXPECT_EQ(cumulative, (QList<int>{30, 70, 100}));
    EXPECT_EQ(left, (QList<int>{70, 30, 0}));

    // Filled whole: no longer open, no more fills.
    const QString account = QString::fromLatin1(TradingSession::kStockAccount);
    EXPECT_EQ(DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), StockListRequest(account, QStringLiteral("1234"), QStringLiteral("MWG")))).out->count, 0);
    s.m_double.Command(QStringLiteral("fill %1 1").arg(number));
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ERROR fill: no open order %1").arg(number)));
}

TEST_F(TradingTest, AcceptanceNoticesGiveTheOrderViewsTheirCodes)
{
    // Each notice cut by the sample's order-notice layout, as the order controls and the
    // order ticker read it: account, order number, status "3" (accepted: "ReceiptConfirm")
    // or "X", processing, the two-digit order type ("LO", "MP") and the side, "4" or "8".
    const Book book = StockBook(s, QStringLiteral("MWG"));
    struct Case {
        const char* name;
        const char* tab;
        const char* priceType;
        qint64 price;
        const char* orderType;
        const char* side;
    };
    const Case cases[] = {
        {"a limit buy that rests", "0", "01", book.bid[3], "01", "4"},
        {"a limit sell that rests", "1", "01", book.ask[3], "01", "8"},
        {"a market sell", "1", "02", 0, "02", "8"},
    };
    for (const Case& c : cases) {
        TradingSession::StockOrder order;
        order.tab = QString::fromLatin1(c.tab);
        order.priceType = QString::fromLatin1(c.priceType);
        order.price = c.price ? QString::number(c.price) : QString();
        order.qty = 5;
        const QString number = s.Order(order);
        const auto [kind, accepted] = s.Notice();
        ASSERT_EQ(kind, 'A') << c.name;
        const QStringList fields = LayoutFields(accepted, QStringLiteral("order_notice.xml"));
        ASSERT_GE(fields.size(), 15) << c.name; // the views read fields 0 to 14
        EXPECT_EQ(fields[0], QString::fromLatin1(TradingSession::kStockAccount)) << c.name;
        EXPECT_EQ(fields[1], number) << c.name;
        EXPECT_EQ(fields[3], QStringLiteral("MWG")) << c.name;
        EXPECT_EQ(fields[5], QStringLiteral("3")) << c.name;
        EXPECT_EQ(fields[9], QStringLiteral("0")) << c.name;
        EXPECT_EQ(fields[10], QString::fromLatin1(c.orderType)) << c.name;
        EXPECT_EQ(fields[11], QString::fromLatin1(c.side)) << c.name;
        if (QString::fromLatin1(c.priceType) == QLatin1String("02")) {
            ASSERT_EQ(s.Notice().first, 'M') << c.name; // filled at once
        }
    }

    // An amendment and a cancellation are taken too: status "3" beside processing "1"/"3".
    TradingSession::StockOrder order;
    order.price = QString::number(book.bid[4]);
    const int first = s.Order(order).toInt();
    ASSERT_EQ(s.Notice().first, 'A');
    TradingSession::StockOrder amend = order;
    amend.tab = QStringLiteral("2");
    amend.refNumber = first;
    const int second = s.Order(amend).toInt();
    const QStringList amended = LayoutFields(s.Notice().second, QStringLiteral("order_notice.xml"));
    ASSERT_GE(amended.size(), 15);
    EXPECT_EQ(amended[5], QStringLiteral("3"));
    EXPECT_EQ(amended[9], QStringLiteral("1"));
    TradingSession::StockOrder cancel = order;
    cancel.tab = QStringLiteral("3");
    cancel.refNumber = second;
    s.Order(cancel);
    const QStringList cancelled = LayoutFields(s.Notice().second, QStringLiteral("order_notice.xml"));
    ASSERT_GE(cancelled.size(), 15);
    EXPECT_EQ(cancelled[5], QStringLiteral("3"));
    EXPECT_EQ(cancelled[9], QStringLiteral("3"));
}

TEST_F(TradingTest, ExecutionNoticesCarryTheTimeOfTheFill)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    TradingSession::StockOrder order;
    order.price = QString::number(book.bid[3]);
    const QString number = s.Order(order);
    const auto [kind, accepted] = s.Notice();
    ASSERT_EQ(kind, 'A');
    const QString ordered = At(accepted, 302, 8);
    // Wait (bounded) until the clock has left the second of the order.
    const auto now = [] { return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")); };
    QElapsedTimer waited;
    waited.start();
    while (now() == ordered && waited.elapsed() < 5000)
        QThread::msleep(10);
    ASSERT_NE(now(), ordered);

    const QString before = now();
    s.m_double.Command(QStringLiteral("fill %1 4").arg(number));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK fill %1 4").arg(number)));
    const QString after = now();
    const auto [fillKind, fill] = s.Notice();
    ASSERT_EQ(fillKind, 'M');
    const QStringList fields = LayoutFields(fill, QStringLiteral("match_notice.xml"));
    ASSERT_GE(fields.size(), 18);
    EXPECT_EQ(fields[13], At(fill, 129, 8));
    EXPECT_NE(fields[13], ordered);
    EXPECT_TRUE(fields[13] == before || fields[13] == after) << fields[13].toStdString();
}

TEST_F(TradingTest, RefusedNewOrdersGetTheReasonAndARejectNotice)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    const QString onGrid = QString::number(book.bid[2]);
    const struct {
        const char* name;
        QString account, password, price;
        int qty;
        const char* token;
        const char* text;
    } cases[] = {
        {"quantity 0", TradingSession::kStockAccount, "1234", onGrid, 0, "zero-quantity", "Order quantity is 0"},
        {"off the tick grid", TradingSession::kStockAccount, "1234", QString::number(book.bid[2] + 25), 5, "off-grid", "not on the tick grid"},
        {"above the upper limit", TradingSession::kStockAccount, "1234", QString::number(book.upper + 100), 5, "out-of-limit", "outside the day's limits"},
        {"below the lower limit", TradingSession::kStockAccount, "1234", QString::number(book.lower - 100), 5, "out-of-limit", "outside the day's limits"},
        {"unknown account", "000100000001", "1234", onGrid, 5, "unknown-account", "Unknown account"},
        {"wrong password", TradingSession::kStockAccount, "4321", onGrid, 5, "wrong-password", "Wrong password"},
    };
    int lastNumber = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TradingSession::StockOrder order;
        order.account = c.account;
        order.password = c.password;
        order.price = c.price;
        order.qty = c.qty;
        EXPECT_TRUE(s.Order(order).contains(QLatin1String(c.text)));
        const auto line = s.m_double.WaitForLine(QStringLiteral("ORDER "));
        ASSERT_TRUE(line);
        EXPECT_TRUE(line->endsWith(QStringLiteral("-> REJECT ") + QLatin1String(c.token))) << line->toStdString();
        EXPECT_FALSE(line->contains(c.password)) << "the password is never written out";
        const auto [kind, notice] = s.Notice();
        ASSERT_EQ(kind, 'A');
        EXPECT_EQ(notice.at(283), '0');
        EXPECT_EQ(notice.at(152), 'X');
        // Its own unaccepted number, at 12 and at 22, rising from notice to notice.
        const int number = At(notice, 12, 10).toInt();
        EXPECT_EQ(At(notice, 22, 10).toInt(), number);
        EXPECT_GT(number, lastNumber);
        lastNumber = number;
    }
    // A body of another length than the layout is refused with the reason, and has no
    // notice: nothing of it can be trusted.
    TradingSession::StockOrder whole;
    whole.price = onGrid;
    const QString truncated = TradingSession::RelayText(s.Ask(QStringLiteral("000801"), TradingSession::StockBody(whole).left(50)));
    EXPECT_EQ(truncated, QStringLiteral("a stock order of 50 bytes (the layout has 120)"));
    EXPECT_TRUE(s.NoNotice());

    // Nothing refused is open.
    EXPECT_EQ(DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), StockListRequest(QString::fromLatin1(TradingSession::kStockAccount), QStringLiteral("1234"), QStringLiteral("MWG")))).out->count, 0);
}

TEST_F(TradingTest, AmendAndCancelNoticesAndARefusedAmendmentWithoutOne)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    TradingSession::StockOrder order;
    order.price = QString::number(book.bid[4]);
    order.qty = 50;
    const int first = s.Order(order).toInt();
    ASSERT_EQ(s.Notice().first, 'A');

    // An amendment: a new number at 12, the amended order at 22, processing "1".
    TradingSession::StockOrder amend = order;
    amend.tab = QStringLiteral("2");
    amend.refNumber = first;
    amend.price = QString::number(book.bid[5]);
    amend.qty = 20;
    const int second = s.Order(amend).toInt();
    EXPECT_GT(second, first);
    const auto [kind, amended] = s.Notice();
    ASSERT_EQ(kind, 'A');
    EXPECT_EQ(At(amended, 12, 10).toInt(), second);
    EXPECT_EQ(At(amended, 22, 10).toInt(), first);
    EXPECT_EQ(amended.at(283), '1');
    EXPECT_EQ(At(amended, 253, 15).toInt(), 20);
    EXPECT_EQ(At(amended, 268, 15), amend.price);
    EXPECT_EQ(amended.at(286), '4'); // the side of the order it amends

    // Refused amendments and cancellations are answered, with no notice: the order stays.
    TradingSession::StockOrder refused = amend;
    refused.refNumber = first; // no longer open
    EXPECT_TRUE(s.Order(refused).startsWith(QStringLiteral("No open order")));
    refused.refNumber = second;
    refused.password = QStringLiteral("0000");
    EXPECT_EQ(s.Order(refused), QStringLiteral("Wrong password"));
    refused.password = QStringLiteral("1234");
    refused.qty = 0;
    EXPECT_EQ(s.Order(refused), QStringLiteral("Order quantity is 0"));
    EXPECT_TRUE(s.NoNotice());

    // A cancellation: processing "3", the cancelled order at 22.
    TradingSession::StockOrder cancel = order;
    cancel.tab = QStringLiteral("3");
    cancel.refNumber = second;
    const int third = s.Order(cancel).toInt();
    const auto [cancelKind, cancelled] = s.Notice();
    ASSERT_EQ(cancelKind, 'A');
    EXPECT_EQ(At(cancelled, 12, 10).toInt(), third);
    EXPECT_EQ(At(cancelled, 22, 10).toInt(), second);
    EXPECT_EQ(cancelled.at(283), '3');
    EXPECT_EQ(At(cancelled, 253, 15).toInt(), 20);
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ORDER request tr=DSBB000801 account=000198765401 code=MWG side=- qty=50 price=%1 kind=cancel -> %2")
                                           .arg(order.price)
                                           .arg(third)));
}

// A stop order ("stoppri") waits out of the book: no fill and no quantity in the levels,
// until a trade reaches its trigger (a sell's at or below it); then it takes the book at
// its limit price as a limit order does, level by level from the best. A trigger off the
// grid is refused.
TEST_F(TradingTest, AStopOrderWaitsUntilATradeReachesItsTrigger)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    TradingSession::StockOrder stop;
    stop.tab = QStringLiteral("1");
    stop.price = QString::number(book.bid[3]);
    stop.stopPrice = QString::number(book.bid[0]);
    stop.qty = 5;
    const QString number = s.Order(stop);
    ASSERT_GT(number.toInt(), 0) << number.toStdString();
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ORDER request tr=DSBB000801 account=000198765401 code=MWG side=sell qty=5 price=%1 stop=%2 kind=new -> %3")
                                           .arg(stop.price, stop.stopPrice, number)));
    ASSERT_EQ(s.Notice().first, 'A');
    EXPECT_TRUE(s.NoNotice()) << "a sell stop below the market waits";
    EXPECT_EQ(StockBook(s, QStringLiteral("MWG")).bid[3], book.bid[3]) << "the market did not move";

    // A market sell of 1 trades at the best bid, the stop's trigger.
    TradingSession::StockOrder sell;
    sell.tab = QStringLiteral("1");
    sell.priceType = QStringLiteral("02");
    sell.qty = 1;
    const QString sold = s.Order(sell);
    // Its acceptance, its fill, and the stop order's fill.
    ASSERT_EQ(s.Notice().first, 'A');
    QStringList fills;
    for (int i = 0; i < 2; ++i) {
        const auto [kind, record] = s.Notice();
        if (kind == 'M')
            fills << At(record, 0, 10) + u'@' + At(record, 60, 15) + u'x' + QString::number(At(record, 75, 15).toInt());
    }
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("TRIGGER %1 stop=%2 last=%2").arg(number, stop.stopPrice)));
    ASSERT_EQ(fills.size(), 2) << fills.join(u' ').toStdString();
    EXPECT_EQ(fills[0], sold + u'@' + QString::number(book.bid[0]) + QStringLiteral("x1"));
    EXPECT_EQ(fills[1], number + u'@' + QString::number(book.bid[0]) + QStringLiteral("x5"))
        << "the best bid still holds quantity after the market sell of 1";

    // A trigger off the tick grid.
    TradingSession::StockOrder offGrid = stop;
    offGrid.stopPrice = QString::number(book.bid[0] + 1);
    EXPECT_TRUE(s.Order(offGrid).startsWith(QStringLiteral("Stop price"))) << "refused";
}

TEST_F(TradingTest, AcceptedOrdersOutliveAForcedClose)
{
    const Book book = StockBook(s, QStringLiteral("MWG"));
    TradingSession::StockOrder order;
    order.price = QString::number(book.bid[1]);
    const QString number = s.Order(order);
    ASSERT_EQ(s.Notice().first, 'A');

    s.m_double.Command(QStringLiteral("forced-close request"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("DISCONNECTED request")));
    ASSERT_TRUE(s.Reconnect());
    const auto list = DecodePage(Parse602041, s.Ask(QStringLiteral("602041"), StockListRequest(QString::fromLatin1(TradingSession::kStockAccount), QStringLiteral("1234"), QStringLiteral("MWG"))));
    ASSERT_EQ(list.out->count, 1);
    EXPECT_EQ(QString::number(list.out->row[0].value8), number);
}

TEST_F(TradingTest, DerivativeOrdersAndTheirList)
{
    const auto futures = Decode(Parse360010, s.Ask(QStringLiteral("360010"), QuoteRequest(QStringLiteral("VN30F2503"))));
    ASSERT_TRUE(futures.whole);
    const QString price = QString::number(futures.out->list2[2].value4, 'f', 1); // an ask: a sell there rests
    auto field = [](const QString& text, int width) { return text.toLatin1().leftJustified(width, ' ', true); };
    const QByteArray body = field(QString::fromLatin1(TradingSession::kFuturesAccount), 12) + field(QStringLiteral("5678"), 8)
        + field(QStringLiteral("VN30F2503"), 12) + field(QStringLiteral("2"), 1) + field(QStringLiteral("2"), 1)
        + field(QStringLiteral("0"), 1) + field(QStringLiteral("3"), 10) + field(price, 12) + field(QStringLiteral("0"), 12)
        + field(QStringLiteral("20250110"), 8) + field(QStringLiteral("N"), 1) + field(QStringLiteral("0"), 1) + field(QStringLiteral("0"), 10);
    const QString number = TradingSession::RelayText(s.Ask(QStringLiteral("000201"), body));
    const auto [kind, accepted] = s.Notice();
    ASSERT_EQ(kind, 'A');
    EXPECT_EQ(At(accepted, 12, 10), number);
    EXPECT_EQ(At(accepted, 284, 2), QStringLiteral("2")); // a derivative limit, as read back
    EXPECT_EQ(accepted.at(286), '8');                     // a sell
    EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ORDER request tr=GSBB000201 account=0001987654 code=VN30F2503 side=sell qty=3")));

    const QByteArray request = TradingSession::Text(QString::fromLatin1(TradingSession::kFuturesAccount))
        + TradingSession::Text(QStringLiteral("5678")) + TradingSession::Text(QStringLiteral(" ")) + QByteArray::fromHex("00000028");
    const auto list = DecodePage(Parse660020, s.Ask(QStringLiteral("660020"), request));
    ASSERT_TRUE(list.whole);
    ASSERT_EQ(list.out->count, 1);
    EXPECT_EQ(QString::number(list.out->row[0].value6), number);
    EXPECT_EQ(Member(list.out->row[0].text3), QStringLiteral("VN30F2503"));
    EXPECT_EQ(Member(list.out->row[0].text4), QStringLiteral("2"));
    EXPECT_NEAR(list.out->row[0].value3, price.toDouble(), 1e-3);
    EXPECT_EQ(list.out->row[0].value5, 3);
    EXPECT_EQ(list.more, 0);

    // A cancellation through the amend/cancel layout ends it.
    const QByteArray cancel = field(QString::fromLatin1(TradingSession::kFuturesAccount), 12) + field(QStringLiteral("5678"), 8)
        + field(QStringLiteral("3"), 1) + field(number, 10) + field(QStringLiteral("VN30F2503"), 12) + field(QStringLiteral("2"), 1)
        + field(QStringLiteral("0"), 1) + field(QStringLiteral("3"), 10) + field(QStringLiteral("3"), 10) + field(price, 12)
        + field(QStringLiteral("0"), 12) + field(QStringLiteral("N"), 1) + field(QStringLiteral("0"), 1);
    const QString cancelNumber = TradingSession::RelayText(s.Ask(QStringLiteral("000201"), cancel));
    const auto [cancelKind, cancelled] = s.Notice();
    ASSERT_EQ(cancelKind, 'A');
    EXPECT_EQ(At(cancelled, 12, 10), cancelNumber);
    EXPECT_EQ(At(cancelled, 22, 10), number);
    EXPECT_EQ(cancelled.at(283), '3');
    EXPECT_EQ(DecodePage(Parse660020, s.Ask(QStringLiteral("660020"), request)).out->count, 0);
}

TEST_F(TradingTest, MarketMovesGoToTheRegisteredTypesAndCodesOnly)
{
    s.Register(41, QStringLiteral("VN30F2503"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=41 keys=VN30F2503")));

    // Registered for quotes only: a move sends the quote record, not the trade.
    s.m_double.Command(QStringLiteral("move VN30F2503"));
    const auto [type, record] = s.Market();
    ASSERT_EQ(type, 41);
    const auto quote = Decode(ParseSise41F, record);
    ASSERT_TRUE(quote.whole);
    EXPECT_EQ(Member(quote.out->code), QStringLiteral("VN30F2503"));
    EXPECT_NEAR(quote.out->level[0].value2 - quote.out->level[0].value1, 0.2, 1e-3);
    EXPECT_NEAR(quote.out->level[9].value2 - quote.out->level[0].value2, 0.9, 1e-3);
    EXPECT_TRUE(s.m_realTime.Silent());

    // A code nobody registered sends nothing.
    s.m_double.Command(QStringLiteral("move MWG"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK move MWG")));
    EXPECT_TRUE(s.m_realTime.Silent());
}

TEST_F(TradingTest, EachMoveIsOneTradeAndOneQuoteATickFromTheLastAtMost)
{
    s.Register(17, QStringLiteral("VIC"));
    s.Register(18, QStringLiteral("VIC"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=VIC")));
    qint64 last = StockBook(s, QStringLiteral("VIC")).last;
    for (int move = 0; move < 40; ++move) {
        SCOPED_TRACE(move);
        s.m_double.Command(QStringLiteral("move VIC"));
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK move VIC")));
        const auto [tradeType, trade] = s.Market();
        ASSERT_EQ(tradeType, 17);
        const auto sise17 = Decode(ParseSise17, trade);
        ASSERT_TRUE(sise17.whole);
        EXPECT_LE(std::abs(sise17.out->value8 - last), 100) << "VIC moves by its tick of 100 at most";
        last = sise17.out->value8;
        const auto [quoteType, quote] = s.Market();
        ASSERT_EQ(quoteType, 18);
        const auto sise18 = Decode(ParseSise18, quote);
        ASSERT_TRUE(sise18.whole);
        EXPECT_EQ(sise18.out->level[0].value1, last - 100);
        EXPECT_EQ(sise18.out->level[0].value2, last + 100);
    }
    EXPECT_TRUE(s.m_realTime.Silent()) << "nothing but a trade and a quote a move";
}

// A market whose block names its last price starts there, a tick between it and each side;
// a trade command trades it at a price of its grid and limits, with one trade and one quote
// record, and refuses any other price.
TEST_F(TradingTest, AMarketStartsAtItsLastPriceAndTradesAtACommandsPrice)
{
    const Book start = StockBook(s, QStringLiteral("SKH"));
    EXPECT_EQ(start.last, 120000);
    EXPECT_EQ(start.bid[0], 119900);
    EXPECT_EQ(start.ask[0], 120100);
    EXPECT_EQ(start.upper, 139700) << "15% over the reference 121,500, on the grid";
    EXPECT_EQ(start.lower, 103300);

    s.Register(17, QStringLiteral("SKH"));
    s.Register(18, QStringLiteral("SKH"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=SKH")));
    s.m_double.Command(QStringLiteral("trade SKH 120500"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK trade SKH 120500")));
    const auto [tradeType, trade] = s.Market();
    ASSERT_EQ(tradeType, 17);
    const auto sise17 = Decode(ParseSise17, trade);
    ASSERT_TRUE(sise17.whole);
    EXPECT_EQ(sise17.out->value8, 120500);
    EXPECT_EQ(sise17.out->value3, 121500u) << "the reference";
    EXPECT_EQ(sise17.out->value9Sign, u'5');
    EXPECT_EQ(std::abs(sise17.out->value9), 1000);
    const auto [quoteType, quote] = s.Market();
    ASSERT_EQ(quoteType, 18);
    const auto sise18 = Decode(ParseSise18, quote);
    ASSERT_TRUE(sise18.whole);
    EXPECT_EQ(sise18.out->level[0].value1, 120400) << "the bid a tick below";
    EXPECT_EQ(sise18.out->level[0].value2, 120600) << "the offer a tick above";

    for (const char* refused : {"trade SKH 120550", "trade SKH 150000", "trade SKH 0", "trade NONE 1000"}) {
        SCOPED_TRACE(refused);
        s.m_double.Command(QString::fromLatin1(refused));
        EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ERROR unknown command: ") + QString::fromLatin1(refused)));
    }
    EXPECT_TRUE(s.m_realTime.Silent()) << "a refused trade sends nothing";
}

// A trade record read as the board, the watch list and the condition watch read it: the
// day's limits, the reference, the average, the last price and its change and change rate.
TEST_F(TradingTest, TradeRecordsCarryTheLimitsTheReferenceAndTheChange)
{
    struct Read {
        double ceiling, floor, reference, average, low, high, last, change, rate;
    };
    const auto stock = [](const QByteArray& record) {
        const auto t = Decode(ParseSise17, record);
        EXPECT_TRUE(t.whole);
        const SISE_17& r = *t.out;
        // The change's size with its mark: '2' up, '3' unchanged, '5' down.
        const double sign = r.value9Sign == u'5' ? -1 : 1;
        EXPECT_EQ(r.value1Sign, u'1');
        EXPECT_EQ(r.value2Sign, u'4');
        return Read{double(r.value1), double(r.value2), double(r.value3), double(r.value4), double(r.value7),
                    double(r.value6), double(r.value8), sign * r.value9, r.value10};
    };
    const auto derivative = [](const QByteArray& record) {
        const auto t = Decode(ParseSise40, record);
        EXPECT_TRUE(t.whole);
        const SISE_40& r = *t.out;
        EXPECT_FLOAT_EQ(r.value8, 1300.0f) << "the reference";
        return Read{r.value1, r.value2, 1300.0, r.value9, r.value5, r.value4, r.value6, r.value7, r.value16};
    };
    const struct {
        const char* code;
        int type;
        std::function<Read(const QByteArray&)> read;
        double ceiling, floor, reference;
    } cases[] = {
        {"VIC", 17, stock, 48300, 35700, 42000},
        {"VN30F2503", 40, derivative, 1430, 1170, 1300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        const QString code = QString::fromLatin1(c.code);
        s.Register(c.type, code);
        ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=%1 keys=%2").arg(c.type).arg(code)));
        for (int move = 0; move < 20; ++move) {
            s.m_double.Command(QStringLiteral("move ") + code);
            const auto [type, record] = s.Market();
            ASSERT_EQ(type, c.type);
            const Read r = c.read(record);
            EXPECT_NEAR(r.ceiling, c.ceiling, 1e-3);
            EXPECT_NEAR(r.floor, c.floor, 1e-3);
            EXPECT_NEAR(r.reference, c.reference, 1e-3);
            EXPECT_NEAR(r.change, r.last - c.reference, 1e-3);
            EXPECT_NEAR(r.rate, 100 * (r.last - c.reference) / c.reference, 1e-3);
            EXPECT_TRUE(r.average >= r.low - 1e-3 && r.average <= r.high + 1e-3) << r.average;
        }
    }
}

TEST_F(TradingTest, TheOpeningAuctionsProjectedPriceGoesWithTheQuotes)
{
    s.Register(18, QStringLiteral("VIC"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("REGISTER request type=18 keys=VIC")));
    const Book book = StockBook(s, QStringLiteral("VIC"));

    // During the opening auction: the quote record and the snapshot carry the price and
    // the phase "P"; the best level of each side holds the auction's orders, without price.
    s.m_double.Command(QStringLiteral("auction VIC %1").arg(book.bid[1]));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK auction VIC %1").arg(book.bid[1])));
    auto [type, record] = s.Market();
    ASSERT_EQ(type, 18);
    auto quote = Decode(ParseSise18, record);
    ASSERT_TRUE(quote.whole);
    EXPECT_EQ(quote.out->value24, book.bid[1]);
    EXPECT_EQ(quote.out->marker, u'P');
    EXPECT_EQ(quote.out->level[0].value1, 0);
    EXPECT_EQ(quote.out->level[0].value2, 0);
    EXPECT_GT(quote.out->level[0].value3, 0u);
    EXPECT_EQ(quote.out->level[1].value1, book.bid[1]);
    const auto snapshot = Decode(Parse301010, s.Ask(QStringLiteral("301010"), QuoteRequest(QStringLiteral("VIC"))));
    ASSERT_TRUE(snapshot.whole);
    EXPECT_EQ(snapshot.out->value25, book.bid[1]);
    EXPECT_EQ(Member(snapshot.out->text6), QStringLiteral("P"));
    EXPECT_EQ(snapshot.out->list2[0].value1, 0);

    // The closing auction is marked "A".
    s.m_double.Command(QStringLiteral("auction VIC %1 close").arg(book.bid[1]));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK auction VIC %1 close").arg(book.bid[1])));
    std::tie(type, record) = s.Market();
    quote = Decode(ParseSise18, record);
    ASSERT_TRUE(quote.whole);
    EXPECT_EQ(quote.out->marker, u'A');

    // Off the grid, outside the limits or not traded: refused, nothing sent.
    for (const QString& bad : {QStringLiteral("auction VIC %1").arg(book.bid[1] + 1),
                               QStringLiteral("auction VIC %1").arg(book.upper + 100),
                               QStringLiteral("auction NOPE 100"),
                               QStringLiteral("auction VIC %1 noon").arg(book.bid[1])}) {
        s.m_double.Command(bad);
        EXPECT_TRUE(s.m_double.WaitForLine(QStringLiteral("ERROR unknown command: ") + bad)) << bad.toStdString();
    }

    // The auction over: no price, no marker.
    s.m_double.Command(QStringLiteral("auction VIC 0"));
    ASSERT_TRUE(s.m_double.WaitForLine(QStringLiteral("OK auction VIC 0")));
    std::tie(type, record) = s.Market();
    ASSERT_EQ(type, 18);
    quote = Decode(ParseSise18, record);
    ASSERT_TRUE(quote.whole);
    EXPECT_EQ(quote.out->value24, 0);
    EXPECT_EQ(quote.out->marker, u' ');
    EXPECT_GT(quote.out->level[0].value1, 0);
}
