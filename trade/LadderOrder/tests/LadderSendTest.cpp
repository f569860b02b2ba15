// Orders sent by the ladder: split parts from the timer, what the user is told about orders
// that did not go out or whose outcome is unknown.
#include "RecordingOrderSource.h"

#include "FakeFormCtrl.h"

#include "LadderGrid/GridManBase.h"
#include "LadderGrid/ItemInfo.h"
#include "LadderGrid/SetOrder.h"
#include "LadderOrder/LadderOrderCommon.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QStringList kStockFields{"tabflag", "account", "subno",    "passwd", "stkcd",  "ordtp",      "ordqty",
                               "ordpri",  "stoppri", "stktp",    "bnhcd",  "bnkcd",  "bnkaccount", "ordno",
                               "phnordtp", "autopia", "topqty",  "marketype"};
const QStringList kAmendFields{"account", "password", "mctype", "orgordno", "code", "ordertp", "ordvail",
                               "orderqty", "unmatchqty", "orderpri", "stoppri", "regyn", "hegyn"};

void pump(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
}

bool pumpUntil(const std::function<bool()>& condition, int ms = 3000)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition() && clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
    }
    return condition();
}

// A form that lists the data sources the test gives it.
class ListingForm : public FakeFormCtrl {
public:
    QList<IDataSource*> sources;
    void GetDataSource(QList<IDataSource*>* list) override
    {
        if (list)
            *list = sources;
    }
};

// A common ladder on two recording data sources, its quote block on "VIC" in market type
// "1"; every message box is recorded and answered OK.
struct SendingLadder {
    explicit SendingLadder(IFormCtrl* form = nullptr)
        : order(QStringLiteral("dsOrder"), kStockFields)
        , amend(QStringLiteral("dsmodCanOrder"), kAmendFields)
    {
        previousHook = SetMessageBoxHook([this](QWidget*, const QString& text, const QString&, UINT) {
            boxes << text;
            return IDOK;
        });
        LadderCreateInfo info;
        info.pDsOrder = &order;
        info.pDsAmendCancel = &amend;
        info.pFormCtrl = form;
        ladder = std::make_unique<CLadderOrderCommon>(info);
        ladder->CreateLadder(&host, 0);
        ladder->InitLadder(0);
        SItemInfo* item = ladder->GetGridMan()->GetItemInfo();
        item->m_strText0 = QStringLiteral("VIC");
        item->m_strMarketType = QStringLiteral("1");
        item->m_strStockType = QStringLiteral("ST");
    }
    ~SendingLadder()
    {
        ladder.reset();
        SetMessageBoxHook(previousHook);
    }

    CSet_Order Stock(int side, int qty, const QString& account = QStringLiteral("00019876501")) const
    {
        CSet_Order record(1, 0);
        record.m_strAccount = account;
        record.m_strPassword = QStringLiteral("1234");
        record.m_strCode = QStringLiteral("VIC");
        record.m_strPrice = QStringLiteral("42000");
        record.m_nPriceType = 1;
        record.m_nSide = side;
        record.m_nQty = qty;
        return record;
    }

    QWidget host;
    RecordingOrderSource order;
    RecordingOrderSource amend;
    std::unique_ptr<CLadderOrderBase> ladder;
    QStringList boxes;
    MessageBoxHook previousHook;
};

} // namespace

TEST(LadderSplit, PartsGoOutFromTheTimerEachWithAllItsFieldsWrittenAgain)
{
    SendingLadder l;
    ASSERT_NE(l.ladder->GetGridMan(), nullptr);
    CSet_Order big = l.Stock(1, 500001);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(l.ladder->SendStockOrder(&big), TRUE);
    // Nothing waits inside the call: the parts come from the event loop.
    EXPECT_TRUE(l.order.submits.isEmpty());
    EXPECT_LT(clock.elapsed(), 250);

    ASSERT_TRUE(pumpUntil([&] { return l.order.submits.size() == 1; }));
    const qint64 first = clock.elapsed();
    EXPECT_GE(first, 250);
    // Another order in between writes its own fields, with another account and quantity.
    CSet_Order small = l.Stock(2, 7, QStringLiteral("99999999902"));
    EXPECT_EQ(l.ladder->SendStockOrder(&small), TRUE);
    ASSERT_TRUE(pumpUntil([&] { return l.order.submits.size() == 3; }));
    EXPECT_GE(clock.elapsed() - first, 250);
    pump(400);
    ASSERT_EQ(l.order.submits.size(), 3);

    const auto& part1 = l.order.submits[0];
    const auto& between = l.order.submits[1];
    const auto& part2 = l.order.submits[2];
    EXPECT_EQ(part1.fields.value("ordqty"), "500000");
    EXPECT_EQ(between.fields.value("ordqty"), "7");
    EXPECT_EQ(between.fields.value("account"), "999999999");
    EXPECT_EQ(part2.fields.value("ordqty"), "1");
    EXPECT_EQ(part2.fields, [&] {
        auto expected = part1.fields;
        expected["ordqty"] = "1";
        return expected;
    }());
    EXPECT_EQ(part2.fields.value("account"), "000198765");
    EXPECT_EQ(part2.fields.value("tabflag"), "0");
    EXPECT_TRUE(part2.options.contains("routing=DSBB000801"));
    EXPECT_TRUE(l.boxes.isEmpty());
}

TEST(LadderSplit, LadderDestroyedBetweenPartsSendsNothingMore)
{
    SendingLadder l;
    CSet_Order big = l.Stock(1, 1200000);
    EXPECT_EQ(l.ladder->SendStockOrder(&big), TRUE);
    ASSERT_TRUE(pumpUntil([&] { return l.order.submits.size() == 1; }));
    l.ladder.reset();
    pump(900);
    EXPECT_EQ(l.order.submits.size(), 1);
}

TEST(LadderSplit, DataSourceGoneFromTheFormStopsTheRestAndTellsTheUser)
{
    ListingForm form;
    SendingLadder l(&form);
    form.sources = {&l.amend, &l.order};
    CSet_Order big = l.Stock(2, 1200000);
    EXPECT_EQ(l.ladder->SendStockOrder(&big), TRUE);
    ASSERT_TRUE(pumpUntil([&] { return l.order.submits.size() == 1; }));
    form.sources = {&l.amend};
    ASSERT_TRUE(pumpUntil([&] { return !l.boxes.isEmpty(); }));
    pump(700);
    EXPECT_EQ(l.order.submits.size(), 1);
    ASSERT_EQ(l.boxes.size(), 1);
    EXPECT_TRUE(l.boxes[0].contains("VIC sell 1,200,000")) << l.boxes[0].toStdString();
    EXPECT_TRUE(l.boxes[0].contains("2 of its parts (700000 shares)")) << l.boxes[0].toStdString();
}

TEST(LadderSplit, FailedPartStopsTheRestAndTellsTheUser)
{
    SendingLadder l;
    CSet_Order big = l.Stock(1, 1000000);
    l.order.submitResult = 0;
    l.order.lastError = QStringLiteral("LinkManager not found.");
    EXPECT_EQ(l.ladder->SendStockOrder(&big), TRUE);
    ASSERT_TRUE(pumpUntil([&] { return l.boxes.size() >= 2; }));
    pump(700);
    // The failed first part is named with its error; the second part is dropped, not sent.
    EXPECT_EQ(l.order.submits.size(), 1);
    ASSERT_EQ(l.boxes.size(), 2);
    EXPECT_TRUE(l.boxes[0].contains("VIC buy 500,000")) << l.boxes[0].toStdString();
    EXPECT_TRUE(l.boxes[0].contains("LinkManager not found.")) << l.boxes[0].toStdString();
    EXPECT_TRUE(l.boxes[1].contains("1 of its parts (500000 shares)")) << l.boxes[1].toStdString();
}

TEST(LadderSend, FailedSubmitReturnsFalseAndNamesItemSideQuantityAndError)
{
    SendingLadder l;
    l.order.submitResult = 0;
    l.order.lastError = QStringLiteral("LinkManager not found.");
    CSet_Order record = l.Stock(2, 15);
    EXPECT_EQ(l.ladder->SendStockOrder(&record), FALSE);
    ASSERT_EQ(l.boxes.size(), 1);
    EXPECT_EQ(l.boxes[0], QStringLiteral("The order VIC sell 15 was not sent.\nLinkManager not found."));
    // The password went to the data source and nowhere into the box.
    EXPECT_EQ(l.order.Value("passwd"), "1234");
    EXPECT_FALSE(l.boxes[0].contains("1234"));
}

TEST(LadderSend, ConditionalRecordsAreRefusedWithABoxAndNothingIsSubmitted)
{
    SendingLadder l;
    CSet_Order stop = l.Stock(1, 10);
    stop.m_nOmsKind = 3;
    EXPECT_EQ(l.ladder->SendStockOrder(&stop), FALSE);
    CSet_Order legs = l.Stock(1, 600000);
    legs.m_bIfd = 1;
    legs.m_strIfdPrice1 = QStringLiteral("43000");
    EXPECT_EQ(l.ladder->SendStockOrder(&legs), FALSE);
    CSet_Order special(2, 0);
    special.m_nPriceType = 5;
    special.m_nProcess = 1;
    special.m_strCode = QStringLiteral("VN30F2503");
    special.m_nQty = 2;
    EXPECT_EQ(l.ladder->SendAmendCancelOrder(&special), FALSE);
    pump(400);
    EXPECT_TRUE(l.order.submits.isEmpty());
    EXPECT_TRUE(l.amend.submits.isEmpty());
    ASSERT_EQ(l.boxes.size(), 3);
    EXPECT_TRUE(l.boxes[0].contains("VIC buy 10") && l.boxes[0].contains("conditional order (kind 3)"));
    EXPECT_TRUE(l.boxes[1].contains("VIC buy 600,000") && l.boxes[1].contains("take-profit/stop-loss"));
    EXPECT_TRUE(l.boxes[2].contains("VIC modify 2") && l.boxes[2].contains("price type 5"));

    // The cancellation of a conditional order goes out as specified.
    CSet_Order cancel = special;
    cancel.m_nProcess = 2;
    cancel.m_nPriceType = 1;
    cancel.m_nOmsKind = 3;
    EXPECT_EQ(l.ladder->SendAmendCancelOrder(&cancel), TRUE);
    ASSERT_EQ(l.amend.submits.size(), 1);
    EXPECT_EQ(l.amend.submits[0].fields.value("mctype"), "3");
}

TEST(LadderSend, TimeOutAfterTheHandOverTellsTheOutcomeIsUnknownAndOtherErrorsAreReported)
{
    SendingLadder l;
    CSet_Order first = l.Stock(1, 10);
    CSet_Order second = l.Stock(1, 20);
    EXPECT_EQ(l.ladder->SendStockOrder(&first), TRUE);
    EXPECT_EQ(l.ladder->SendStockOrder(&second), TRUE);
    // One callback for the data source, however many orders it carried.
    ASSERT_EQ(l.order.errorCallBacks.size(), 1);

    l.order.RaiseError('X', -1, QStringLiteral("Request/Response time delayed."));
    ASSERT_EQ(l.boxes.size(), 1);
    EXPECT_TRUE(l.boxes[0].contains("VIC buy 20")) << l.boxes[0].toStdString();
    EXPECT_TRUE(l.boxes[0].contains("may have reached the server")) << l.boxes[0].toStdString();
    EXPECT_FALSE(l.boxes[0].contains("fail", Qt::CaseInsensitive));
    EXPECT_FALSE(l.boxes[0].contains("not sent", Qt::CaseInsensitive));

    l.order.lastError = QStringLiteral("Busy");
    l.order.RaiseError('E', 5, QStringLiteral("rejected"));
    ASSERT_EQ(l.boxes.size(), 2);
    EXPECT_TRUE(l.boxes[1].contains("VIC buy 20") && l.boxes[1].contains("Busy"));

    // A ladder that is gone is not called back.
    l.ladder.reset();
    l.order.RaiseError('X', -1, QStringLiteral("Request/Response time delayed."));
    EXPECT_EQ(l.boxes.size(), 2);
}

TEST(LadderSend, NothingGoesOutWithoutItsDataSource)
{
    QWidget host;
    LadderCreateInfo info;
    CLadderOrderCommon ladder(info);
    ladder.CreateLadder(&host, 0);
    ladder.InitLadder(0);
    CSet_Order record(1, 0);
    record.m_nQty = 1;
    EXPECT_EQ(ladder.SendStockOrder(&record), FALSE);
    EXPECT_EQ(ladder.SendDerivNewOrder(&record), FALSE);
    EXPECT_EQ(ladder.SendAmendCancelOrder(&record), FALSE);
}
