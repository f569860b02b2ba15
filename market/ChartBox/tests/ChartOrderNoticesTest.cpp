// The trading side's order notices, written by the trading-server double's own writer, as
// the chart's order lines and trade marks take them.
#include "ChartOrderNotices.h"

#include "OrderNotices.h"

#include <gtest/gtest.h>


namespace {

// The price stays text, as the order holds it. The filled quantity is not set here, so tests of
// executions set it on the returned order.
OrderEntry VicOrder(int number, int side, int qty, const QString& price, int priceType = 1)
{
    OrderEntry order;
    order.number = number;
    order.tr = QStringLiteral("DSBB000801");
    order.account = QStringLiteral("000198765401");
    order.code = QStringLiteral("VIC");
    order.side = side;
    order.priceType = priceType;
    order.priceText = price;
    order.qty = qty;
    return order;
}

// One line record as a text: key, the key it replaces, side, quantity, price.
QString LineText(const tagOrderLinkInfo& line)
{
    // A price of DBL_MAX means the line has none and prints as "-". Thus an amended order's old
    // line, with quantity 0 and no replaced key, reads "1001< side=1 qty=0 @-".
    return QStringLiteral("%1<%2 side=%3 qty=%4 @%5")
        .arg(chartbox::OrderNumberOfKey(line.strOrderKey), chartbox::OrderNumberOfKey(line.strOrgOrderKey))
        .arg(line.nSide)
        .arg(line.nQuantity)
        .arg(line.dPrice == DBL_MAX ? QStringLiteral("-") : QString::number(line.dPrice));
}

} // namespace

// Each row's record is written by OrderNotices, read back by ReadOrderNotice and compared line by
// line. Quantity 0 stands for a line that goes or is not drawn, and an amendment gives two lines
// in order: the old one leaving, then the new one naming the old as its origin.
TEST(ChartOrderNotices, EachNoticeTellsTheLinesOfItsOrders)
{
    // An execution is written with a time only, so the reader is given the day to date the trade
    // mark.
    const QDate day(2026, 3, 4);
    // In the rows below, ref is 0 for a new order and the earlier order's number for an amendment
    // or a cancellation. Processing is '0' for new, '1' for amended and '3' for cancelled; status
    // 'X' is a refusal and '3' an acceptance.
    const auto accept = [](const OrderEntry& order, int number, int ref, int qty, char processing, char status) {
        return OrderNotices::Acceptance(order, number, ref, qty, processing, status);
    };
    // The filled quantity already includes the fill being reported: 10 ordered less 4 filled
    // leaves 6, and the sell below leaves 3 - 3 = 0.
    OrderEntry partly = VicOrder(1001, 1, 10, QStringLiteral("70700"));
    partly.filled = 4;
    OrderEntry whole = VicOrder(1004, 2, 3, QStringLiteral("70900"));
    whole.filled = 3;
    // Orders use side 1 for buy and 2 for sell, while the line of a fill carries 4 for a buy and 5
    // for a sell.
    const struct {
        const char* name;
        char kind;
        QByteArray record;
        QStringList lines;
    } rows[] = {
        {"a new limit buy: its line", 'A', accept(VicOrder(1001, 1, 10, QStringLiteral("70700")), 1001, 0, 10, '0', '3'),
         {QStringLiteral("1001< side=1 qty=10 @70700")}},
        {"refused: no line (the relay's refusal takes the pending one)", 'A',
         accept(VicOrder(1002, 1, 10, QStringLiteral("70700")), 1002, 1002, 10, '0', 'X'), {}},
        {"amended: the old order's line goes, the new order's stands at its price", 'A',
         accept(VicOrder(1003, 1, 5, QStringLiteral("70800")), 1003, 1001, 5, '1', '3'),
         {QStringLiteral("1001< side=1 qty=0 @-"), QStringLiteral("1003<1001 side=1 qty=5 @70800")}},
        {"cancelled: the cancelled order's line goes", 'A',
         accept(VicOrder(1001, 2, 10, QStringLiteral("70700")), 1005, 1001, 10, '3', '3'),
         {QStringLiteral("1001< side=2 qty=0 @-")}},
        {"a market order has no price to stand at", 'A', accept(VicOrder(1006, 1, 7, QStringLiteral("0"), 2), 1006, 0, 7, '0', '3'),
         {QStringLiteral("1006< side=1 qty=0 @0")}},
        {"a part filled: the buy position report with what is left", 'M',
         OrderNotices::Execution(partly, QStringLiteral("70700"), 4, QStringLiteral("10:15:30")),
         {QStringLiteral("1001< side=4 qty=6 @70700")}},
        {"a sell filled whole: nothing left, the line goes", 'M',
         OrderNotices::Execution(whole, QStringLiteral("70900"), 3, QStringLiteral("10:16:00")),
         {QStringLiteral("1004< side=5 qty=0 @70900")}},
    };
    for (const auto& row : rows) {
        const auto notice = chartbox::ReadOrderNotice(QString(QChar::fromLatin1(row.kind)), row.record.constData(),
                                                      int(row.record.size()), day);
        // The checks below dereference the notice, so an unread record has to end the test here.
        ASSERT_TRUE(notice) << row.name;
        EXPECT_EQ(notice->account, QStringLiteral("000198765401")) << row.name;
        EXPECT_EQ(notice->code, QStringLiteral("VIC")) << row.name;
        QStringList lines;
        for (const tagOrderLinkInfo& line : notice->lines) {
            lines << LineText(line);
            EXPECT_EQ(line.strItemCode, QStringLiteral("VIC")) << row.name;
            // Zero marks an order's own line; the lines ChartPositions opens for fills carry 1.
            EXPECT_EQ(line.nFillKind, 0) << row.name;
        }
        EXPECT_EQ(lines, row.lines) << row.name;
        // Only an execution ('M') brings a trade mark; an acceptance ('A') brings lines alone,
        // even when it is accepted.
        EXPECT_EQ(notice->trade.has_value(), row.kind == 'M') << row.name;
        // Cut short, the record is no notice.
        EXPECT_FALSE(chartbox::ReadOrderNotice(QString(QChar::fromLatin1(row.kind)), row.record.constData(),
                                               int(row.record.size()) - 1, day))
            << row.name;
    }

    // A fill's mark: its side, the day and time of the fill, its price and quantity.
    const QByteArray fill = OrderNotices::Execution(partly, QStringLiteral("70700"), 4, QStringLiteral("10:15:30"));
    const auto notice = chartbox::ReadOrderNotice(QStringLiteral("M"), fill.constData(), int(fill.size()), day);
    ASSERT_TRUE(notice && notice->trade);
    EXPECT_EQ(notice->trade->nSide, 1);
    // Date and time are packed as the digits yyyyMMddhhmmss. Fourteen digits fit a double exactly,
    // so plain equality holds.
    EXPECT_EQ(notice->trade->dDateTime, 20260304101530.0);
    EXPECT_EQ(notice->trade->strText, QStringLiteral("2026/03/04 10:15:30"));
    EXPECT_EQ(notice->trade->dAmount, 70700.0);
    // The mark's nFlag carries the quantity of this fill, 4, not the order's 10.
    EXPECT_EQ(notice->trade->nFlag, 4);
    EXPECT_EQ(notice->trade->nIndex, -1) << "placed by the chart";
    // The fill as the positions take it: the order, the side, the fill's quantity and price
    // and what the order has left open.
    ASSERT_TRUE(notice->fill);
    // The fill carries the same padded key as the order's line, which lets ChartPositions match a
    // liquidation's fills to its answer.
    EXPECT_EQ(notice->fill->orderKey, chartbox::OrderLineKey(QStringLiteral("1001")));
    EXPECT_EQ(notice->fill->orderNumber, QStringLiteral("1001"));
    EXPECT_EQ(notice->fill->side, 1);
    EXPECT_EQ(notice->fill->quantity, 4);
    EXPECT_EQ(notice->fill->price, 70700.0);
    EXPECT_EQ(notice->fill->left, 6);
    const QByteArray sold = OrderNotices::Execution(whole, QStringLiteral("70900"), 3, QStringLiteral("10:16:00"));
    // A mark's side is signed, 1 for a buy and -1 for a sell, unlike the 1 and 2 of orders.
    EXPECT_EQ(chartbox::ReadOrderNotice(QStringLiteral("M"), sold.constData(), int(sold.size()), day)->trade->nSide, -1);
}

TEST(ChartOrderNotices, OrderNumbersAndLineKeys)
{
    // A key is the number padded with zeros to 19 digits: fifteen zeros before "1001".
    EXPECT_EQ(chartbox::OrderLineKey(QStringLiteral("1001")), QStringLiteral("0000000000000001001"));
    EXPECT_EQ(chartbox::OrderLineKey(QStringLiteral(" 0000001001 ")), chartbox::OrderLineKey(QStringLiteral("1001")))
        << "a notice's number and the relay's answer name one order";
    // An empty text, words, mixed characters and a sign give no key. The last one is all digits
    // but has 20 of them, one more than a key holds.
    for (const char* none : {"", "Wrong password", "12a", "-5", "12345678901234567890"})
        EXPECT_TRUE(chartbox::OrderLineKey(QString::fromLatin1(none)).isEmpty()) << none;
    // Going back drops the padding; a text that is not such a key, like "K1", gives an empty
    // number.
    EXPECT_EQ(chartbox::OrderNumberOfKey(chartbox::OrderLineKey(QStringLiteral("1001"))), QStringLiteral("1001"));
    EXPECT_EQ(chartbox::OrderNumberOfKey(QStringLiteral("K1")), QString());
}
