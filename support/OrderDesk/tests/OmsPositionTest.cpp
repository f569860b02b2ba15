#include "OmsTestSupport.h"

namespace {

// An order accepted and filled in full at the price, on the side character's side.
void Filled(int orderNo, int qty, const QString& price, const QString& sideChar)
{
    SAcceptSpec spec;
    spec.orderNo = QString::number(orderNo);
    spec.qty = qty;
    spec.price = price;
    spec.sideChar = sideChar;
    Notice("A", AcceptNotice(spec));
    Notice("M", FillNotice(spec.orderNo, qty));
}

} // namespace

TEST_F(OmsStoreTest, PositionsNetTheFillsAndAverageTheirPrices)
{
    struct Step {
        int qty;
        const char* price;
        const char* side; // side character: "4" side code 1, else 2
        const char* event;
        const char* avg;
        const char* bysl;
    };
    const QString key = QStringLiteral("123456789001/VN30F2501");
    const QList<Step> steps = {
        {3, "1250.5", "5", "data 1 %1 3", "1250.5", "2"},
        {2, "1251.0", "5", "data 2 %1 5", "1250.7", "2"},   // (3 * 1250.5 + 2 * 1251) / 5
        {1, "0", "5", "data 2 %1 6", "1250.7", "2"},        // a market order adds no price
        {4, "1260.0", "4", "data 2 %1 2", "1250.7", "2"},   // closing keeps the average
        {5, "1255.5", "4", "data 2 %1 3", "1255.5", "1"},   // the turn opens at its price
        {3, "1240.0", "5", "data 3 %1 0", "1255.5", "1"},   // flat: the position goes, from its side
    };
    CRecordingCtrl positions(OMSDATA_POSITION, {QStringLiteral("1234567890-01")});
    int orderNo = 100;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.event);
        positions.events.clear();
        Filled(++orderNo, step.qty, QString::fromLatin1(step.price), QString::fromLatin1(step.side));
        // After the record the control is asked to value its positions again.
        EXPECT_EQ(positions.events, QStringList({QString::fromLatin1(step.event).arg(key), QStringLiteral("list 1")}));
        EXPECT_EQ(positions.lastAvg, QString::fromLatin1(step.avg));
        EXPECT_EQ(positions.lastSide, QString::fromLatin1(step.bysl));
    }
    EXPECT_EQ(positions.GetDataList()->GetRowCount(), 0);
}

TEST_F(OmsStoreTest, PartialFillsBuildThePositionAsTheyCome)
{
    CRecordingCtrl positions(OMSDATA_POSITION, {QStringLiteral("123456789001")});
    SAcceptSpec spec;
    spec.orderNo = QStringLiteral("9");
    spec.qty = 10;
    spec.price = QStringLiteral("12.25");
    Notice("A", AcceptNotice(spec));
    Notice("M", FillNotice(spec.orderNo, 4));
    Notice("M", FillNotice(spec.orderNo, 7));

    const QString key = QStringLiteral("123456789001/VN30F2501");
    EXPECT_EQ(positions.events, QStringList({QStringLiteral("data 1 %1 4").arg(key), QStringLiteral("list 1"),
                                             QStringLiteral("data 2 %1 7").arg(key), QStringLiteral("list 1")}));
    COmsDataList* list = positions.GetDataList();
    ASSERT_EQ(list->GetRowCount(), 1);
    EXPECT_EQ(list->GetDataAt(0)->Str(QStringLiteral("pos_q")), QStringLiteral("7"));
    EXPECT_EQ(list->GetDataAt(0)->Str(QStringLiteral("avg_uv")), QStringLiteral("12.25"));
    EXPECT_EQ(QString::fromWCharArray(list->GetDataAt(0)->GetStr(L"series")), QStringLiteral("VN30F2501"));
}

TEST_F(OmsStoreTest, AFillAsksOnlyThePositionControlsOfItsAccountToValueAgain)
{
    CRecordingCtrl positions(OMSDATA_POSITION, {QStringLiteral("1234567890-01")});
    CRecordingCtrl otherAccount(OMSDATA_POSITION, {QStringLiteral("999999999901")});
    CRecordingCtrl orders(OMSDATA_ORDER, {QStringLiteral("123456789001")});
    Filled(7, 2, QStringLiteral("1250.5"), QStringLiteral("5"));
    EXPECT_TRUE(positions.events.contains(QStringLiteral("list 1"))) << positions.events.join(u'|').toStdString();
    EXPECT_TRUE(otherAccount.events.isEmpty()) << otherAccount.events.join(u'|').toStdString();
    EXPECT_FALSE(orders.events.contains(QStringLiteral("list 1"))) << orders.events.join(u'|').toStdString();

    // An acceptance alone moves no position.
    positions.events.clear();
    SAcceptSpec spec;
    spec.orderNo = QStringLiteral("8");
    spec.qty = 3;
    Notice("A", AcceptNotice(spec));
    EXPECT_TRUE(positions.events.isEmpty()) << positions.events.join(u'|').toStdString();
}
