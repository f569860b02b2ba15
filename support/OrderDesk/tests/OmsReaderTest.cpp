#include "OmsTestSupport.h"

#include "OrderDesk/OmsRecords.h"

TEST(OmsReaders, NoticesShorterThanTheirLayoutAreRefused)
{
    SAcceptSpec spec;
    spec.orderNo = QStringLiteral("0000000012");
    spec.origOrderNo = QStringLiteral("0000000000");
    spec.qty = 10;
    spec.account = QStringLiteral("1234567890-01");
    const QByteArray accept = AcceptNotice(spec);
    SOmsAcceptNotice notice;
    EXPECT_FALSE(ReadAcceptNotice(accept.constData(), 310, notice));
    EXPECT_TRUE(notice.orderNo.isEmpty());
    ASSERT_TRUE(ReadAcceptNotice(accept.constData(), int(accept.size()), notice));
    EXPECT_EQ(notice.orderNo, QStringLiteral("12"));
    EXPECT_EQ(notice.origOrderNo, QStringLiteral("0"));
    EXPECT_EQ(notice.account, QStringLiteral("1234567890-0")) << "the account field is 12 bytes";
    EXPECT_EQ(notice.qty, 10);
    EXPECT_EQ(notice.side, QStringLiteral("1"));
    EXPECT_EQ(notice.Kind(), 'A');

    const QByteArray fill = FillNotice(QStringLiteral("12"), 4);
    SOmsFillNotice executed;
    EXPECT_FALSE(ReadFillNotice(fill.constData(), 99, executed));
    ASSERT_TRUE(ReadFillNotice(fill.constData(), 100, executed));
    EXPECT_EQ(executed.executed, 4);
}

TEST_F(OmsStoreTest, ShortRecordsChangeNothing)
{
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("1234567890-01")});
    SAcceptSpec spec;
    spec.orderNo = QStringLiteral("12");
    spec.qty = 10;
    const QByteArray accept = AcceptNotice(spec);
    COmsStore::Instance().OnNotice(QStringLiteral("A"), accept.constData(), 300);
    COmsStore::Instance().OnNotice(QStringLiteral("A"), nullptr, 0);
    Notice("A", accept);
    COmsStore::Instance().OnNotice(QStringLiteral("M"), FillNotice(QStringLiteral("12"), 4).constData(), 95);
    EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 1 12 10")}));
}

TEST(OmsReaders, ListRowsAreBoundedByTheBytes)
{
    const QList<SListRowSpec> rows = {{QStringLiteral("A1"), 1, QStringLiteral("S1"), QStringLiteral("1"), 5, 2.5f, 5},
                                      {QStringLiteral("A1"), 2, QStringLiteral("S2"), QStringLiteral("2"), 6, 3.0f, 4}};
    const QByteArray whole = OpenOrderPage(rows, 2, QStringLiteral("ABC"), 7);

    struct Case {
        const char* name;
        QByteArray bytes;
        int rows;
        int dropped;
        bool more;
    };
    const QList<Case> cases = {
        {"whole page with continuation", whole, 2, 0, true},
        {"count says 60, bytes hold 2", OpenOrderPage(rows, 60), 2, 58, false},
        {"second row cut", whole.left(whole.size() - 30), 1, 1, false},
        {"continuation key cut", whole.left(whole.size() - 2), 2, 0, false},
        {"header only", whole.left(6), 0, 2, false},
        {"nothing", QByteArray(), 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SOmsListPage page = ReadOpenOrderPage(c.bytes.constData(), int(c.bytes.size()));
        EXPECT_EQ(page.rows.size(), c.rows);
        EXPECT_EQ(page.dropped, c.dropped);
        EXPECT_EQ(page.more, c.more);
    }
    const SOmsListPage page = ReadOpenOrderPage(whole.constData(), int(whole.size()));
    ASSERT_EQ(page.rows.size(), 2);
    EXPECT_EQ(page.rows[1].orderNo, QStringLiteral("2"));
    EXPECT_EQ(page.rows[1].series, QStringLiteral("S2"));
    EXPECT_EQ(page.rows[1].price, QStringLiteral("3.00"));
    EXPECT_EQ(page.rows[1].orderQty, 6);
    EXPECT_EQ(page.rows[1].unfilledQty, 4);
    EXPECT_EQ(page.rows[1].priceTypeCode, QStringLiteral("1"));

    // A continuation byte written as the character '1' is not "more".
    QByteArray character = OpenOrderPage(rows, 2);
    character[character.size() - 1] = '1';
    EXPECT_FALSE(ReadOpenOrderPage(character.constData(), int(character.size())).more);
}
