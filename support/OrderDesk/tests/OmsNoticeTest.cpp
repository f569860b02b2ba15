#include "OmsTestSupport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>
#include <thread>

namespace {

SAcceptSpec Accept(const QString& orderNo, int qty)
{
    SAcceptSpec spec;
    spec.orderNo = orderNo;
    spec.qty = qty;
    return spec;
}

SAcceptSpec Follow(const QString& process, const QString& orderNo, const QString& origOrderNo, int qty)
{
    SAcceptSpec spec = Accept(orderNo, qty);
    spec.process = process;
    spec.origOrderNo = origOrderNo;
    return spec;
}

} // namespace

TEST_F(OmsStoreTest, AcceptFillCancelAddsChangesAndRemovesTheOrder)
{
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("1234567890-01")});
    Notice("A", AcceptNotice(Accept(QStringLiteral("0000000012"), 10)));
    Notice("M", FillNotice(QStringLiteral("0000000012"), 4));
    Notice("A", AcceptNotice(Follow(QStringLiteral("3"), QStringLiteral("0000000013"), QStringLiteral("0000000012"), 6)));

    EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 1 12 10"), QStringLiteral("data 2 12 6"),
                                          QStringLiteral("data 3 12 6")}));
    ASSERT_NE(orders.GetDataList(), nullptr);
    EXPECT_EQ(orders.GetDataList()->GetRowCount(), 0);
}

TEST_F(OmsStoreTest, NoticeKindsMoveTheOpenOrders)
{
    struct Case {
        const char* name;
        std::function<void()> steps; // after an accepted order 7 of 10
        QStringList events;          // after the acceptance's own event
        QStringList remaining;       // order numbers and quantities left
    };
    const QList<Case> cases = {
        {"amendment moves the order to its new number",
         [] { Notice("A", AcceptNotice(Follow(QStringLiteral("1"), QStringLiteral("8"), QStringLiteral("7"), 5))); },
         {QStringLiteral("data 3 7 10"), QStringLiteral("data 1 8 5")},
         {QStringLiteral("8 5")}},
        {"amendment of an unknown order changes nothing",
         [] { Notice("A", AcceptNotice(Follow(QStringLiteral("2"), QStringLiteral("8"), QStringLiteral("99"), 5))); },
         {},
         {QStringLiteral("7 10")}},
        {"rejection removes the referenced order",
         [] {
             SAcceptSpec spec = Follow(QStringLiteral("0"), QStringLiteral("8"), QStringLiteral("7"), 10);
             spec.status = QStringLiteral("X");
             Notice("A", AcceptNotice(spec));
         },
         {QStringLiteral("data 3 7 10")},
         {}},
        {"cancelling part leaves the rest working",
         [] { Notice("A", AcceptNotice(Follow(QStringLiteral("4"), QStringLiteral("8"), QStringLiteral("7"), 3))); },
         {QStringLiteral("data 2 7 7")},
         {QStringLiteral("7 7")}},
        {"fills 3, 3 again, then 10 change once and remove",
         [] {
             Notice("M", FillNotice(QStringLiteral("7"), 3));
             Notice("M", FillNotice(QStringLiteral("7"), 3));
             Notice("M", FillNotice(QStringLiteral("7"), 10));
         },
         {QStringLiteral("data 2 7 7"), QStringLiteral("data 3 7 0")},
         {}},
        {"a fill of an unknown order is ignored",
         [] { Notice("M", FillNotice(QStringLiteral("70"), 3)); },
         {},
         {QStringLiteral("7 10")}},
        {"an acceptance repeated keeps one order",
         [] { Notice("A", AcceptNotice(Accept(QStringLiteral("7"), 10))); },
         {},
         {QStringLiteral("7 10")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COmsStore::Instance().Reset();
        CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("123456789001")});
        Notice("A", AcceptNotice(Accept(QStringLiteral("7"), 10)));
        c.steps();
        EXPECT_EQ(orders.events, QStringList({QStringLiteral("data 1 7 10")}) + c.events);
        QStringList remaining;
        COmsDataList* list = orders.GetDataList();
        for (int i = 0; i < list->GetRowCount(); ++i)
            remaining.append(list->GetDataAt(i)->Key() + QLatin1Char(' ') + list->GetDataAt(i)->Str(QStringLiteral("ord_q")));
        EXPECT_EQ(remaining, c.remaining);
    }
}

TEST_F(OmsStoreTest, ControlsHearOnlyTheirTypeAndAccounts)
{
    CRecordingCtrl mine(OMSDATA_ORDER, {QStringLiteral("1111111111-01")});
    CRecordingCtrl other(OMSDATA_ORDER, {QStringLiteral("2222222222-01")});
    CRecordingCtrl positions(OMSDATA_POSITION, {QStringLiteral("1111111111-01")});
    SAcceptSpec spec = Accept(QStringLiteral("5"), 2);
    spec.account = QStringLiteral("111111111101");
    Notice("A", AcceptNotice(spec));

    EXPECT_EQ(mine.events, QStringList({QStringLiteral("data 1 5 2")}));
    EXPECT_TRUE(other.events.isEmpty());
    EXPECT_TRUE(positions.events.isEmpty());
    EXPECT_EQ(mine.GetDataList()->GetDataAt(0)->Str(QStringLiteral("acct_no")), QStringLiteral("111111111101"));
    EXPECT_EQ(other.GetDataList()->GetRowCount(), 0);
    EXPECT_EQ(mine.GetDataList()->GetDataAt(1), nullptr);
}

TEST_F(OmsStoreTest, ANoticeFromAnotherThreadIsHandledOnTheApplicationThread)
{
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("1234567890-01")});
    const QByteArray body = AcceptNotice(Accept(QStringLiteral("3"), 1));
    std::thread([&body] { Notice("A", body); }).join();
    EXPECT_TRUE(orders.events.isEmpty());

    QElapsedTimer timer;
    timer.start();
    while (orders.events.isEmpty() && timer.elapsed() < 5000)
        QCoreApplication::processEvents();
    ASSERT_EQ(orders.events, QStringList({QStringLiteral("data 1 3 1")}));
    EXPECT_EQ(orders.threads.first(), QCoreApplication::instance()->thread());
}

TEST_F(OmsStoreTest, BlockCountOutlivesTheControlThatSetIt)
{
    {
        COmsDataCtrl temporary;
        EXPECT_EQ(temporary.SetFunc(QStringLiteral("block_ordcnt"), QString::asprintf("%d", 3)), 1);
        EXPECT_EQ(temporary.SetFunc(QString(), QStringLiteral("1")), 0);
    }
    EXPECT_EQ(COmsStore::Instance().GetSetting(QStringLiteral("block_ordcnt")), QStringLiteral("3"));
}
