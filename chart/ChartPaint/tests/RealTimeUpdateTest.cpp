// Real-time records written into a small pane: store overwrites and sums, market records
// into their six elements, user series by name, date changes, adjustments and labels.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// The same number marks a field that a record leaves empty and the answer of a store call that
// found no record.
constexpr double NONE = DBL_MAX; // no value

tagPacketCoreData RecordBar(double date, double open, double high, double low, double close, double volume)
{
    tagPacketCoreData bar;
    bar.dDateTime = date;
    bar.dOpen = open;
    bar.dHigh = high;
    bar.dLow = low;
    bar.dClose = close;
    bar.dVolume = volume;
    return bar;
}

CObjectIndex* RecordedMarket(PaneFixture& f, int elements, const QString& name = QStringLiteral("market"))
{
    CObjectIndex* object = f.Add(0, OBJECT_KIND_MARKET, 4, name);
    for (int e = 0; e < elements; ++e)
        object->AddObjElement(QStringLiteral("e%1").arg(e), PST_OHLCV_EXTRA);
    return object;
}

} // namespace

TEST(RealTimeUpdate, StoreSequenceOverwritesSumsAndRemoves)
{
    PaneFixture f(1);
    f.pane.CreatePacketType(0, PST_OHLCV_EXTRA);
    EXPECT_EQ(f.pane.UpdateSumPacket(0, PDT_VOLUME, 5.0, -1), NONE) << "an empty store has no last record";
    EXPECT_EQ(f.pane.UpdateSumPrevPacket(0, PDT_VOLUME, 5.0), NONE);
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 0);

    // Index 0 inserts in front, so the store ends in date order: 0101, 0102, 0103 with volumes 50,
    // 100 and 10. The sums below depend on that order.
    f.pane.InsertPacket(0, 0, RecordBar(20240102, 10, 12, 9, 11, 100));
    f.pane.InsertPacket(0, 0, RecordBar(20240101, 8, 9, 7, 8, 50));
    f.pane.InsertPacket(0, 2, RecordBar(20240103, 11, 13, 10, 12, 10)); // index = count appends
    // A sum call adds to the stored field and returns the new total: 100 + 1 for the bar before
    // the last, 10 + 5 for the last, 50 + 2 for index 0.
    EXPECT_EQ(f.pane.UpdateSumPrevPacket(0, PDT_VOLUME, 1.0), 101.0);
    EXPECT_EQ(f.pane.UpdateSumLastPacket(0, PDT_VOLUME, 5.0), 15.0);
    EXPECT_EQ(f.pane.UpdateSumPacket(0, PDT_VOLUME, 2.0, 0), 52.0);
    f.pane.UpdatePacket(0, PDT_CLOSE, 12.5);
    f.pane.UpdatePacket(0, PDT_HIGH, 99.0, 0);
    f.pane.UpdatePacket(0, PDT_LOW, 1.0, -1);
    const CPacketMemory& main = *f.pane.GetPacket(0);
    EXPECT_EQ(main.GetValue(PDT_CLOSE, 2), 12.5);
    EXPECT_EQ(main.GetValue(PDT_HIGH, 0), 99.0);
    EXPECT_EQ(main.GetValue(PDT_LOW, 2), 1.0);
    f.pane.UpdatePrevPacket(0, RecordBar(20240102, 1, 2, 3, 4, 5));
    EXPECT_EQ(main.GetValue(PDT_CLOSE, 1), 4.0);
    // Dropping the last bar leaves 0101 and 0102, and reversing puts 0102 first. Had the oldest
    // bar gone instead, 0103 would stand there.
    f.pane.RemovePacket(0, -1);
    EXPECT_EQ(main.GetPacketSize(), 2);
    f.pane.ReversePacket(0);
    EXPECT_EQ(main.GetValue(PDT_DATETIME, 0), 20240102);
}

TEST(RealTimeUpdate, OneTickCloseFollowsTheChosenSide)
{
    PaneFixture f(1);
    f.pane.CreatePacketType(0, PST_OHLCV_EXTRA);
    f.pane.InsertPacket(0, 0, RecordBar(20240101, 10, 12, 9, 11, 1));
    f.pane.InsertPacket(0, 1, RecordBar(20240102, 10, 14, 8, 11, 1));
    // Side 1 puts the bar's high, 14, into the close. Side 2 then takes the lows, 9 and 8, so its
    // result does not build on the close written before.
    f.pane.Set1TickCloseClone(EnFXBuySellType(1));
    EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_CLOSE, 1), 14.0);
    f.pane.Set1TickCloseClone(EnFXBuySellType(2));
    EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_CLOSE, 0), 9.0);
    EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_CLOSE, 1), 8.0);
}

TEST(RealTimeUpdate, MarketRecordsGoFieldByFieldIntoTheirElements)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240102, 20240103});
    CObjectIndex* market = RecordedMarket(f, 6);
    const int position = f.Block(0).m_arrObject.indexOf(market);

    // Only the extra field has a value here, so elements 0 to 4 must stay empty: a field that is
    // NONE appends nothing. The extra value lands in element 5, in its close column.
    tagPacketCoreData onlyExtra = RecordBar(20240101, NONE, NONE, NONE, NONE, NONE);
    onlyExtra.dExtra = 1.0;
    EXPECT_EQ(f.pane.InsertMarketDataBasic(0, position, 0, 0, onlyExtra, 0), 1);
    for (int e = 0; e < 5; ++e)
        EXPECT_EQ(market->GetObjPacketCount(e, PDT_CLOSE), 0) << e;
    EXPECT_EQ(market->GetObjLogicData(5, PDT_CLOSE, 0), 1.0);

    // Open 3 goes to element 0 and close 4 to element 3, both into the close column. Element 3's
    // own open column stays NONE because the element takes only its one field.
    EXPECT_EQ(f.pane.InsertMarketDataBasic(0, position, 0, 0, RecordBar(20240102, 3, NONE, NONE, 4, NONE), 0), 1);
    EXPECT_EQ(market->GetObjLogicData(0, PDT_CLOSE, 0), 3.0);
    EXPECT_EQ(market->GetObjLogicData(3, PDT_CLOSE, 0), 4.0);
    EXPECT_EQ(market->GetObjLogicData(3, PDT_OPEN, 0), NONE);
    EXPECT_EQ(market->GetObjPacketCount(1, PDT_CLOSE), 0);

    // The update carries only a close, so element 3 changes from 4 to 7 while the 3 in element 0
    // survives the NONE in the open.
    f.pane.UpdateMarketDataBasic(0, position, 0, RecordBar(20240101, NONE, NONE, NONE, 7, NONE), 0);
    EXPECT_EQ(market->GetObjLogicData(3, PDT_CLOSE, 0), 7.0);
    EXPECT_EQ(market->GetObjLogicData(0, PDT_CLOSE, 0), 3.0);

    // calc 1: the object is aligned to the three bars and the count of element 3 returned.
    CObjectIndex* full = RecordedMarket(f, 6, QStringLiteral("full"));
    const int fullPosition = f.Block(0).m_arrObject.indexOf(full);
    // The last argument 0 leaves the element with its one record. The second insert asks for the
    // calculation, and element 3 grows to the pane's three bars: bar 2 has the date 20240103,
    // which no record supplied, and bar 0 keeps its close 3.
    EXPECT_EQ(f.pane.InsertMarketDataBasic(0, fullPosition, 3, 0, RecordBar(20240102, 1, 1, 1, 2, 1), 0), 1);
    EXPECT_EQ(f.pane.InsertMarketDataBasic(0, fullPosition, 3, 0, RecordBar(20240101, 1, 1, 1, 3, 1), 1), 3);
    EXPECT_EQ(full->GetObjLogicData(3, PDT_DATETIME, 2), 20240103);
    EXPECT_EQ(full->GetObjLogicData(3, PDT_CLOSE, 0), 3.0);
    EXPECT_EQ(f.pane.InsertMarketDataBasic(0, 42, 0, 0, onlyExtra, 0), -1) << "no object there";
    EXPECT_EQ(f.pane.InsertMarketDataBasic(3, position, 0, 0, onlyExtra, 0), -1) << "no block there";
}

TEST(RealTimeUpdate, UserSeriesAreFoundByTheirExactName)
{
    PaneFixture f(1);
    CObjectIndex* user = RecordedMarket(f, 1, QStringLiteral("MyData"));
    // A name that differs only in case finds no object. The insert reports that with -1; for the
    // update further down the test sees it by the 6 that stays.
    EXPECT_EQ(f.pane.InsertUserDataValue(QStringLiteral("mydata"), 0, 0, 5.0, 0), -1) << "case counts";
    EXPECT_EQ(f.pane.InsertUserDataValue(QStringLiteral("MyData"), 0, 0, 5.0, 0), 1);
    f.pane.UpdateUserDataValue(QStringLiteral("MyData"), 0, 6.0, PDT_CLOSE, 0);
    EXPECT_EQ(user->GetObjLogicData(0, PDT_CLOSE, 0), 6.0);
    f.pane.UpdateUserDataValue(QStringLiteral("MYDATA"), 0, 9.0, PDT_CLOSE, 0);
    EXPECT_EQ(user->GetObjLogicData(0, PDT_CLOSE, 0), 6.0);
    EXPECT_EQ(f.pane.InsertUserDataBasic(QStringLiteral("MyData"), 0, 0, RecordBar(1, 1, 1, 1, 1, 1), 0), 1);
    EXPECT_EQ(user->GetObjPacketCount(0, PDT_CLOSE), 2);
}

TEST(RealTimeUpdate, DateChangesPadAndReplaceTheirBar)
{
    PaneFixture f(1);
    // The arguments are list position, bar index and date-time. The second call repeats a
    // date-time, so position 3 is not used, and its bar -5 is stored as 0. The third brings a new
    // date-time at position 3 of a list of one: positions 1 and 2 are filled with bar -1, which
    // makes four entries.
    f.pane.InsertDateChangeInfo(0, 4, 20240102090000);
    f.pane.InsertDateChangeInfo(3, -5, 20240102090000);
    ASSERT_EQ(f.pane.GetDateChangeSize(), 1) << "a listed date-time only takes the bar";
    EXPECT_EQ(f.pane.GetDateChangeIndex(0), 0);
    f.pane.InsertDateChangeInfo(3, 9, 20240103090000);
    ASSERT_EQ(f.pane.GetDateChangeSize(), 4);
    EXPECT_EQ(f.pane.GetDateChangeIndex(1), -1);
    EXPECT_EQ(f.pane.GetDateChangeIndex(2), -1);
    EXPECT_EQ(f.pane.GetDateChangeIndex(3), 9);
}

TEST(RealTimeUpdate, AdjustmentEventsReplaceTheirDayOnlyIntraday)
{
    struct Case {
        const char* name;
        int period;
        int pos;
        int count;
        int lastIndex;
        double lastValue;
    };
    const Case cases[] = {
        {"daily: inserted at the count", 4, 1, 2, 1, 0.7},
        {"daily: past the count appended", 4, 2, 2, 1, 0.7},
        {"intraday: the day's event replaced", 2, 1, 1, 1, 0.7},
    };
    // Both events fall on 20240102. On a daily pane the second is added and keeps the bar index 1
    // it was given, even when position 2 lies past the single event. On the intraday pane it
    // replaces the first, so the count stays 1, and its bar becomes 0, the 09:00 bar.
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.pane.SetPacketPeriodType(c.period);
        f.Bars({20240102090000, 20240102090100, 20240103090000});
        EXPECT_EQ(f.pane.InsertAdjustPriceContent(0, 0, 20240102, QStringLiteral("a"), 0.5, 1, 0, 1.0), 1) << c.name;
        EXPECT_EQ(f.pane.InsertAdjustPriceContent(c.pos, 1, 20240102, QStringLiteral("b"), 0.7, 1, 0, 1.0), c.count)
            << c.name;
        const tagRATEModifyInfo last = f.pane.GetAdjustPriceContent(c.count - 1);
        EXPECT_EQ(last.dValue, c.lastValue) << c.name;
        EXPECT_EQ(last.nIndex, c.period < 4 ? 0 : c.lastIndex) << c.name << ": intraday takes the day's first bar";
    }
}

TEST(RealTimeUpdate, AxisLabelsReplaceOnlyExistingEntries)
{
    PaneFixture f(1);
    for (int i = 0; i < 5; ++i)
        f.pane.AddUserXDTString(QString::number(i));
    // With five labels the last index is 4, so 5 is refused and nothing is appended; -1 stands for
    // the last label. On an empty list even -1 has no target, as the call on the other axis shows.
    EXPECT_EQ(f.pane.UpdateUserXDTString(QStringLiteral("A"), 5), -1);
    EXPECT_EQ(f.pane.GetUserXDTString(4), QStringLiteral("4"));
    EXPECT_EQ(f.pane.UpdateUserXDTString(QStringLiteral("A"), -1), 1);
    EXPECT_EQ(f.pane.GetUserXDTString(4), QStringLiteral("A"));
    EXPECT_EQ(f.pane.UpdateUserYDTString(QStringLiteral("A"), -1), -1) << "no labels to replace";
}
