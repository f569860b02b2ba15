/*
 * Checks the functions that turn orders into the confirmation text, without a ladder or a screen.
 * FillConfirmRecord writes one order as ordered keys and values, AddConfirmNotices adds the count
 * or split notice, and SortForConfirm picks the order of display. BuildConfirmSet yields a whole
 * set of such records. The last test covers the event number of the request and the reply that
 * accepts it. The mode, 1 or 2, runs through nearly all of this and selects different keys and
 * codes.
 */
#include "LadderGrid/OrderConfirmText.h"
#include "LadderGrid/ParseMulti.h"
#include "LadderGrid/ParseProperty.h"
#include "LadderGrid/SetOrder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The three values reappear in the records as the market type, the stock type and the current
// price.
ConfirmItemInfo item()
{
    return {QStringLiteral("2"), QStringLiteral("ST"), QStringLiteral("25,100")};
}

// The base order that the tests then vary. Its account has twelve characters, ten for the account
// number and two for the sub number, and the password is a word that is easy to search for in the
// output.
std::unique_ptr<CSet_Order> newLimitBuy(int mode)
{
    auto order = std::make_unique<CSet_Order>(mode, 0);
    order->m_strAccount = QStringLiteral("123456789001");
    order->m_strAcctName = QStringLiteral("Kim");
    order->m_strPassword = QStringLiteral("secret");
    order->m_strCode = QStringLiteral("VNM");
    order->m_strPrice = QStringLiteral("25,000");
    order->m_nPriceType = 1;
    order->m_nSide = 1;
    order->m_nQty = 100;
    return order;
}

QString recordText(const CSet_Order& order, int mode)
{
    CParseProperty record;
    FillConfirmRecord(record, order, mode, item());
    return record.GetJson();
}

} // namespace

TEST(Confirm, GoldenRecordsOfBothModes)
{
    const auto stock = newLimitBuy(1);
    // The whole string is compared, so the order of the keys counts as much as their values. The
    // account 123456789001 is split into 1234567890 and 01.
    EXPECT_EQ(recordText(*stock, 1),
              QStringLiteral("{\"_ORGORDERTYPE_\":\"0\",\"_TYPE_\":\"0\",\"_ACCT_NM_\":\"Kim\",\"_SERIES_\":\"VNM\","
                             "\"_PRICE_TYPE_\":\"01\",\"_ACCOUNT_NO_\":\"1234567890\",\"_SUB_NO_\":\"01\","
                             "\"_SRC_PASSWORD_\":\"****\",\"_CODE_\":\"VNM\",\"_STOCK_TYPE_\":\"ST\","
                             "\"_ORDER_KIND_\":\"01\",\"_ORDER_PRICE_\":\"25,000\",\"_ORDER_QTY_\":\"100\","
                             "\"_ORDER_TYPE_\":\"01\",\"_SB_TYPE_\":\"0\",\"_BUYSELL_\":\"0\",\"_CUR_PRC_\":\"25,100\","
                             "\"_GAIN_\":\"25,000\",\"_LOSS_\":\"\",\"_TICK_\":\"0\",\"_ORD_NO_\":\"\"}"));

    auto deriv = newLimitBuy(2);
    deriv->m_nSide = 2;
    deriv->m_nPriceType = 2;
    // An empty password stays empty instead of becoming four stars.
    deriv->m_strPassword.clear();
    EXPECT_EQ(recordText(*deriv, 2),
              QStringLiteral("{\"_ORGORDERTYPE_\":\"0\",\"_SRC_PASSWORD_\":\"\",\"_ACCOUNT_NO_\":\"1234567890\","
                             "\"_ACCT_NM_\":\"Kim\",\"_CODE_\":\"VNM\",\"_MARKET_TYPE_\":\"2\","
                             "\"_ORDER_PRICE_\":\"25,000\",\"_ORDER_QTY_\":\"100\",\"_STOCK_TYPE_\":\"ST\","
                             "\"_ORDER_KIND_\":\"01\",\"_PRICE_TYPE_\":\"4\",\"_SB_TYPE_\":\"1\",\"_BUYSELL_\":\"1\","
                             "\"_TYPE_\":\"1\",\"_ORDER_TYPE_\":\"04\",\"_ORDER_TYPE2_\":\"1\","
                             "\"_ORDER_COND_TYPE_\":\"3\"}"));
}

TEST(Confirm, CodesGroupKeysAndPasswordMask)
{
    // The same input gives different codes in the two modes: kind 4 becomes 10 or 5, and price
    // type 2 becomes 02 or 4. Process 0, 1 and 2 map to 0, 2 and 3. Price type 5 has no code of
    // its own and gives "0" in mode 1 and an empty text in mode 2.
    struct { int mode; int kind; int process; int priceType; const char* orgType; const char* action; const char* price; } cases[] = {
        {1, 4, 0, 2, "10", "0", "02"}, {2, 4, 0, 2, "5", "0", "4"}, {1, 6, 1, 1, "10", "2", "01"},
        {1, 1, 2, 1, "7", "3", "01"}, {2, 2, 0, 5, "2", "0", ""}, {1, 3, 0, 5, "3", "0", "0"},
        {2, 7, 0, 1, "0", "0", "2"},
    };
    for (const auto& c : cases) {
        auto order = newLimitBuy(c.mode);
        order->m_nOmsKind = c.kind;
        order->m_nProcess = c.process;
        order->m_nPriceType = c.priceType;
        order->m_strAccount = QStringLiteral("12345678901234");   // longer than 12: cut to 10, last 2 the sub
        CParseProperty record;
        FillConfirmRecord(record, *order, c.mode, item());
        EXPECT_EQ(record.GetValue(QStringLiteral("_ORGORDERTYPE_"), {}), QLatin1String(c.orgType)) << c.mode << c.kind;
        EXPECT_EQ(record.GetValue(QStringLiteral("_SB_TYPE_"), {}), QLatin1String(c.action));
        EXPECT_EQ(record.GetValue(QStringLiteral("_PRICE_TYPE_"), {}), QLatin1String(c.price));
        EXPECT_EQ(record.GetValue(QStringLiteral("_ACCOUNT_NO_"), {}), QStringLiteral("1234567890"));
        // Mode 2 records have no sub number key. For this account the sub number is 34, and the 12
        // between the two parts is dropped.
        if (c.mode == 1) {
            EXPECT_EQ(record.GetValue(QStringLiteral("_SUB_NO_"), {}), QStringLiteral("34"));
        }
    }

    // _CUR_PRC_ only for a new limit order while the current price has a row.
    auto modify = newLimitBuy(1);
    // Process 1 marks a change of an existing order, so the current price is left out and the
    // number of that order is filled in.
    modify->m_nProcess = 1;
    modify->m_strRefOrderNo = QStringLiteral("77");
    CParseProperty record;
    FillConfirmRecord(record, *modify, 1, item());
    EXPECT_FALSE(record.GetJson().contains(QLatin1String("_CUR_PRC_")));
    EXPECT_FALSE(record.GetJson().contains(QLatin1String("secret")));
    EXPECT_EQ(record.GetValue(QStringLiteral("_ORD_NO_"), {}), QStringLiteral("77"));

    auto group = newLimitBuy(2);
    // A group order adds its name and one more key right after the first key, which is why the
    // start of the text is compared.
    group->m_bGroupOrder = 1;
    group->m_strAux3 = QStringLiteral("desk A");
    CParseProperty groupRecord;
    FillConfirmRecord(groupRecord, *group, 2, item());
    EXPECT_TRUE(groupRecord.GetJson().startsWith(
        QStringLiteral("{\"_ORGORDERTYPE_\":\"0\",\"_GROUP_NM_\":\"desk A\",\"_CHE_TP_\":\"01\",\"_SRC_PASSWORD_\"")));
}

TEST(Confirm, CountAndSplitNotices)
{
    auto order = newLimitBuy(1);
    CParseProperty single;
    AddConfirmNotices(single, *order, 1);
    // A single order of normal size adds no keys at all.
    EXPECT_EQ(single.GetCount(), 0);

    CParseProperty three;
    AddConfirmNotices(three, *order, 3);
    EXPECT_EQ(three.GetValue(QStringLiteral("_POP_MSG_"), {}), QStringLiteral("There are 2 other cases"));

    // 500000 is the largest quantity that goes out as one order; one more makes two.
    order->m_nQty = 500000;
    CParseProperty exact;
    AddConfirmNotices(exact, *order, 1);
    EXPECT_EQ(exact.GetCount(), 0);

    order->m_nQty = 500001;
    CParseProperty split;
    // The total is 2 here, yet the split notice takes the place of the count notice under the same
    // key.
    AddConfirmNotices(split, *order, 2);
    EXPECT_EQ(split.GetText(), QStringLiteral("#_POP_MSG_,Notice: Your Order will be splitted#_POP_MSG1_,into 2 orders."
                                              "#_POP_MSG2_,Each order volume is 500000."));
    // The number of parts is rounded up, and an exact multiple adds none: 1500000 / 500000 = 3.
    order->m_nQty = 1500000;
    CParseProperty even;
    AddConfirmNotices(even, *order, 1);
    EXPECT_EQ(even.GetValue(QStringLiteral("_POP_MSG1_"), {}), QStringLiteral("into 3 orders."));
}

TEST(Confirm, UpToAHundredRecordsSortStablyByTargetNumber)
{
    for (const int count : {100, 101}) {
        // The queue holds plain pointers, so the owning list must live as long as it does.
        std::vector<std::unique_ptr<CSet_Order>> owned;
        std::vector<CSet_Order*> queue;
        for (int i = 0; i < count; ++i) {
            owned.push_back(newLimitBuy(1));
            // new orders (empty numbers) interleaved with cancellations of rising numbers
            owned.back()->m_strRefOrderNo = i % 2 ? QString::number(i) : QString();
            // The quantity stores the position in the queue, which lets the checks below tell
            // where each order came from.
            owned.back()->m_nQty = i;
            queue.push_back(owned.back().get());
        }
        const std::vector<CSet_Order*> sorted = SortForConfirm(queue);
        ASSERT_EQ(int(sorted.size()), count);
        if (count == 101) {
            // Above 100 orders the result is the queue, unchanged.
            EXPECT_EQ(sorted, queue);
            continue;
        }
        // The odd positions hold the numbers 1 to 99, sorted downwards into the first 50 places.
        // The orders without a number follow, with quantities 0, 2, 4 and so on.
        EXPECT_EQ(sorted[0]->m_nQty, 99);
        EXPECT_EQ(sorted[49]->m_nQty, 1);
        for (int i = 0; i < 50; ++i)
            EXPECT_EQ(sorted[50 + i]->m_nQty, 2 * i) << "empty numbers keep queue order";
    }

    // The set: one record per order, the count notice in each.
    std::vector<std::unique_ptr<CSet_Order>> owned;
    std::vector<CSet_Order*> queue;
    for (const char* number : {"5", "", "12"}) {
        owned.push_back(newLimitBuy(2));
        owned.back()->m_strRefOrderNo = QLatin1String(number);
        queue.push_back(owned.back().get());
    }
    CParseMulti set;
    BuildConfirmSet(set, queue, 2, item());
    ASSERT_EQ(set.GetCount(), 3);
    EXPECT_EQ(set.GetItem(0)->GetValue(QStringLiteral("_POP_MSG_"), {}), QStringLiteral("There are 2 other cases"));
}

TEST(Confirm, EventNumbersAndTheExactReply)
{
    // group, confirmation option, mode -> event
    const int table[][4] = {{0, 1, 1, 1}, {0, 1, 2, 11}, {0, 0, 1, 2}, {0, 0, 2, 12},
                            {1, 1, 1, 201}, {1, 1, 2, 211}, {1, 0, 1, 202}, {1, 0, 2, 212}};
    for (const auto& row : table)
        EXPECT_EQ(ConfirmEventNumber(row[0], row[1], row[2]), row[3]);
    // The reply is compared as it stands, without trimming or ignoring case.
    EXPECT_TRUE(ConfirmAccepted(QStringLiteral("OK")));
    for (const char* reply : {"ok", "", "OK ", " OK", "Ok"})
        EXPECT_FALSE(ConfirmAccepted(QLatin1String(reply))) << reply;
}
