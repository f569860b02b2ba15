#include "OmsTestSupport.h"

namespace {

SListRowSpec Row(int orderNo, int qty, int unfilled)
{
    return {QStringLiteral("123456789001"), orderNo, QStringLiteral("VN30F2501"), QStringLiteral("2"), qty, 1250.5f,
            unfilled};
}

QStringList Rows(COmsDataCtrl& ctrl)
{
    QStringList out;
    COmsDataList* list = ctrl.GetDataList();
    for (int i = 0; i < list->GetRowCount(); ++i) {
        COmsData* data = list->GetDataAt(i);
        out.append(QStringLiteral("%1 %2 %3 %4")
                       .arg(data->Key(), data->Str(QStringLiteral("ord_q")), data->Str(QStringLiteral("ord_p")),
                            data->Str(QStringLiteral("bysl_tp"))));
    }
    return out;
}

} // namespace

TEST_F(OmsStoreTest, AccountsAreListedOnceThroughTheFeed)
{
    CRecordingFeed feed;
    CRecordingCtrl early(OMSDATA_ORDER, {QStringLiteral("1111111111-01")});
    COmsStore::Instance().SetFeed(&feed);
    EXPECT_EQ(feed.requests, QStringList({QStringLiteral("111111111101")}));

    CRecordingCtrl positions(OMSDATA_POSITION, {QStringLiteral("111111111101"), QStringLiteral("2222222222-01")});
    positions.ClearAccount();
    positions.SetAccount({QStringLiteral("2222222222-01")});
    EXPECT_EQ(feed.requests, QStringList({QStringLiteral("111111111101"), QStringLiteral("222222222201")}));
}

TEST_F(OmsStoreTest, ListPagesReplaceTheAccountsOpenOrders)
{
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("123456789001")});
    // Known before the list: 40 stays open, 41 was filled or cancelled meanwhile.
    SAcceptSpec known;
    known.orderNo = QStringLiteral("40");
    known.qty = 5;
    Notice("A", AcceptNotice(known));
    known.orderNo = QStringLiteral("41");
    Notice("A", AcceptNotice(known));
    orders.events.clear();

    const QByteArray first = OpenOrderPage({Row(40, 5, 2), Row(42, 3, 3)}, 2, QStringLiteral("K42"), 7);
    SOmsListPage page = COmsStore::Instance().OnOpenOrderList(QStringLiteral("123456789001"), first.constData(),
                                                              int(first.size()), true);
    EXPECT_TRUE(page.more);
    EXPECT_EQ(page.nextKey, QByteArray("\x00\x03K42\x00\x00\x00\x07", 9));
    EXPECT_TRUE(orders.events.isEmpty()) << "nothing is announced before the last page";

    const QByteArray last = OpenOrderPage({Row(43, 1, 1), Row(44, 2, 0)}, 2);
    page = COmsStore::Instance().OnOpenOrderList(QStringLiteral("123456789001"), last.constData(), int(last.size()),
                                                 false);
    EXPECT_FALSE(page.more);
    EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 3 41 5"), QStringLiteral("list 0")}));
    EXPECT_EQ(Rows(orders), QStringList({QStringLiteral("40 2 1250.50 2"), QStringLiteral("42 3 1250.50 2"),
                                         QStringLiteral("43 1 1250.50 2")}));

    // A fill after the list counts from what the list said was executed.
    orders.events.clear();
    Notice("M", FillNotice(QStringLiteral("0000000040"), 4));
    EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 2 40 1")}));
}

TEST_F(OmsStoreTest, AnEmptyListClearsTheAccount)
{
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("123456789001")});
    SAcceptSpec known;
    known.orderNo = QStringLiteral("40");
    known.qty = 5;
    Notice("A", AcceptNotice(known));
    orders.events.clear();
    const QByteArray empty = OpenOrderPage({}, 0);
    COmsStore::Instance().OnOpenOrderList(QStringLiteral("1234567890-01"), empty.constData(), int(empty.size()), true);
    EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 3 40 5"), QStringLiteral("list 0")}));
}
