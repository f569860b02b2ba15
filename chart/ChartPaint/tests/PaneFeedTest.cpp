// Price data fed into a pane: timer bars, ticks of compared items, market records and the
// stores' life.
#include "PaneFixture.h"

#include <gtest/gtest.h>

namespace {

// Builds a flat bar whose four prices are equal, so a test can check any one of them against the
// close. Tests that pass no volume can count on 100.
tagPacketCoreData Bar(double dateTime, double close, double volume = 100.0)
{
    tagPacketCoreData bar;
    // Times are written as the decimal digits of year, month, day, hour, minute and second, so
    // 20261218153100 is 15:31:00 on 18 December 2026. A double holds whole numbers of 14 digits
    // exactly, which is why the tests can compare them with EXPECT_EQ.
    bar.dDateTime = dateTime;
    bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = close;
    bar.dVolume = volume;
    return bar;
}

// An object whose first element holds bars at these date-times.
CObjectIndex* AddSeries(PaneFixture& f, int block, ENObjectKindType kind, std::initializer_list<double> dateTimes,
                        const QString& market = QString())
{
    CObjectIndex* object = f.Add(block, kind, 5, QStringLiteral("series"));
    object->SetObjCompMarket(market);
    // The element has to exist before the loop, which adds its bars to element 0.
    object->AddObjElement(QString(), PST_OHLCV);
    // Closes count up from 50, so a series of two bars ends at 51 and a repeated last close can be
    // recognised by its value.
    double close = 50.0;
    for (double dateTime : dateTimes)
        object->AddObjLogicBasicData(0, Bar(dateTime, close++));
    return object;
}

TEST(PaneFeed, TimerBarsOutsideTheTradingWindowAreBlanked)
{
    // The window's start and end are hours and minutes in one number, 1530 for 15:30, while the
    // bar carries a full date and time.
    struct Case {
        const char* name;
        int start, end;
        double dateTime;
        bool blanked;
    };
    // Both sides of each limit are tried. The closing minute still belongs to the window. When the
    // start is greater than the end the window runs over midnight: with 1800 to 500, 23:00 and
    // 04:59 are inside and 06:00 is outside. A window of -1 blanks nothing.
    const Case cases[] = {
        {"a minute after the close", 900, 1530, 20261218153100, true},
        {"the close itself", 900, 1530, 20261218153000, false},
        {"before the open", 900, 1530, 20261218085900, true},
        {"a night session at 23:00", 1800, 500, 20261218230000, false},
        {"a night session after its end", 1800, 500, 20261219060000, true},
        {"a night session at 04:59", 1800, 500, 20261219045900, false},
        {"no window", -1, -1, 20261219060000, false},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Bars({20261218090000});
        f.pane.SetMainStartEndTime(c.start, c.end);
        // The call succeeds for a blanked bar too. The bar is still appended with its own time, so
        // the store grows from one row to two and the time axis has no gap.
        EXPECT_EQ(f.pane.AddTimerPacket(0, Bar(c.dateTime, 70.0, 30.0), 0), 1) << c.name;
        const tagPacketCoreData stored = f.pane.GetPacket(0)->GetLastBasic();
        EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 2) << c.name;
        EXPECT_EQ(stored.dDateTime, c.dateTime) << c.name;
        // DBL_MAX marks a price that is not there, while a blanked volume becomes 0.
        EXPECT_EQ(stored.dClose, c.blanked ? DBL_MAX : 70.0) << c.name;
        EXPECT_EQ(stored.dHigh, c.blanked ? DBL_MAX : 70.0) << c.name;
        EXPECT_EQ(stored.dVolume, c.blanked ? 0.0 : 30.0) << c.name;
    }
}

TEST(PaneFeed, TimerBarReplacesTheSameDateTimeAndFillsObjectsToTheStoreCount)
{
    PaneFixture f(2);
    f.Bars({20261218090000, 20261218090100, 20261218090200});
    // The three objects start with one, two and one rows against three in the main store, so the
    // feed has to make up the missing rows as well as add the new one.
    CObjectIndex* market = AddSeries(f, 0, OBJECT_KIND_MARKET, {20261218090000});
    market->SetObjFillDataType(0);
    CObjectIndex* analysis = AddSeries(f, 1, OBJECT_KIND_COMPARE_ANALYSIS, {20261218090000, 20261218090100});
    CObjectIndex* indicator = AddSeries(f, 1, OBJECT_KIND_INDICATOR, {20261218090000});

    const double next = 20261218090300;
    ASSERT_EQ(f.pane.AddTimerPacket(0, Bar(next, 10.0), 0), 1);
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 4);
    // The object had one row and the store now has four, so three rows were filled in by a single
    // call.
    EXPECT_EQ(market->GetObjPacketCount(0, PDT_CLOSE), 4);
    EXPECT_EQ(market->GetObjLogicData(0, PDT_CLOSE, -1), 0.0) << "fill type 0 fills with zero";
    EXPECT_EQ(market->GetObjLogicData(0, PDT_DATETIME, -1), next);
    // Two rows were added here, and both the count and the last close of 51 come from the object's
    // own series, not from the fed bar's close of 10.
    EXPECT_EQ(analysis->GetObjPacketCount(0, PDT_CLOSE), 4);
    EXPECT_EQ(analysis->GetObjLogicData(0, PDT_CLOSE, -1), 51.0) << "the last close repeated";
    EXPECT_EQ(indicator->GetObjPacketCount(0, PDT_CLOSE), 1) << "an indicator of no user data takes no timer bars";

    // The same date-time again: the last bar is replaced, nothing grows.
    ASSERT_EQ(f.pane.AddTimerPacket(0, Bar(next, 12.0), 0), 1);
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 4);
    EXPECT_EQ(f.pane.GetPacket(0)->GetLastValue(PDT_CLOSE), 12.0);
    EXPECT_EQ(market->GetObjPacketCount(0, PDT_CLOSE), 4);
    EXPECT_EQ(analysis->GetObjPacketCount(0, PDT_CLOSE), 4);

    // Shifting keeps the counts.
    ASSERT_EQ(f.pane.AddTimerPacket(0, Bar(20261218090400, 13.0), 1), 1);
    // The last argument of 1 makes the feed shift: the 09:00 bar drops out as 09:04 comes in, so
    // the count stays 4 and 09:01 becomes the first bar.
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 4);
    EXPECT_EQ(f.pane.GetPacket(0)->GetFirstValue(PDT_DATETIME), 20261218090100);
}

TEST(PaneFeed, ComparedItemsOfAnIndustryAndAnotherMarketDoNotTakeTimerBars)
{
    // The item starts with one row, so rowsAfter is 1 when the feed passes it by and 2 when it
    // gets a bar.
    struct Case {
        const char* name;
        const char* paneMarket;
        const char* itemMarket;
        int rowsAfter;
    };
    // Markets 1001 and 1002 are the stock markets here, 1003 and 1004 the industry ones. An item
    // takes the bar when both sides belong to the same group, even if the markets differ.
    const Case cases[] = {
        {"an industry index on a stock pane", "1001", "1003", 1},
        {"a stock on an industry pane", "1004", "1002", 1},
        {"two industry markets", "1003", "1004", 2},
        {"two stock markets", "1001", "1002", 2},
        {"the same market", "1003", "1003", 2},
    };
    for (const Case& c : cases) {
        PaneFixture f(1);
        f.Bars({20261218090000});
        f.pane.SetBaseCodeMarket(QString::fromLatin1(c.paneMarket));
        CObjectIndex* item = AddSeries(f, 0, OBJECT_KIND_COMPARE, {20261218090000}, QString::fromLatin1(c.itemMarket));
        f.pane.AddTimerPacket(0, Bar(20261218090100, 10.0), 0);
        EXPECT_EQ(item->GetObjPacketCount(0, PDT_CLOSE), c.rowsAfter) << c.name;
        if (c.rowsAfter == 2) {
            // The fed bar closes at 10 with a volume of 100, but those belong to the pane's own
            // item. The compared item gets its own last close of 50 as the price and no volume.
            const tagPacketCoreData flat = item->GetObjLogicBasicData(0, -1);
            EXPECT_EQ(flat.dOpen, 50.0) << c.name << ": a flat bar at the item's last close";
            EXPECT_EQ(flat.dVolume, 0.0) << c.name;
        }
    }
}

TEST(PaneFeed, CycleAndEmptyFillChartsWriteTheirTimerBarsIntoTheSpecialStore)
{
    PaneFixture cycle(1);
    cycle.Bars({20261218090000});
    // The special store is slot 7. It has to be created and given its first bar before the feed,
    // so that the growth from one row to two can be seen.
    cycle.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
    cycle.pane.GetPacket(7)->AddBasic(Bar(20261218090000, 1.0));
    cycle.pane.ChangePriceKindType(17);
    // Store 3 is named on purpose, to show that the argument doesn't choose the target for this
    // price kind.
    EXPECT_EQ(cycle.pane.AddTimerPacket(3, Bar(20261218090100, 2.0), 0), 1);
    EXPECT_EQ(cycle.pane.GetPacket(0)->GetPacketSize(), 2) << "the main store, whatever store is named";
    EXPECT_EQ(cycle.pane.GetPacket(7)->GetPacketSize(), 2);

    // An empty-fill chart whose special store lags the data fills its next row.
    PaneFixture fill(1);
    fill.Bars({20261218090000, 20261218090100, 20261218090200});
    fill.pane.CreatePacketType(7, PST_OHLCV_EXTRA);
    // Adding 100 moves the time on by one minute. Only row 0 has a price, so rows 1 and 2 are
    // waiting to be filled.
    for (int i = 0; i < 3; ++i)
        fill.pane.GetPacket(7)->AddBasic(Bar(20261218090000 + i * 100, i == 0 ? 1.0 : DBL_MAX));
    fill.pane.SetEmptyFillChart(1);
    // The expected result is 0 here, unlike the 1 of an ordinary feed. The price goes into row 1,
    // the first blank one, so the special store stays at three rows.
    EXPECT_EQ(fill.pane.AddTimerPacket(0, Bar(20261218090300, 5.0), 0), 0);
    EXPECT_EQ(fill.pane.GetPacket(7)->GetValue(PDT_CLOSE, 1), 5.0);
    EXPECT_EQ(fill.pane.GetPacket(7)->GetPacketSize(), 3);
    EXPECT_EQ(fill.pane.AddTimerPacket(0, Bar(20261218090400, 6.0), 1), 0);
    EXPECT_EQ(fill.pane.GetPacket(7)->GetValue(PDT_CLOSE, 2), DBL_MAX) << "a shifting feed writes nothing there";
}

TEST(PaneFeed, TicksOfTheMainItemAndOfAComparedItem)
{
    PaneFixture f(1);
    f.Bars({20261218090000, 20261218090100});
    CObjectIndex* item = AddSeries(f, 0, OBJECT_KIND_COMPARE, {20261218090000, 20261218090100});
    CObjectIndex* other = AddSeries(f, 0, OBJECT_KIND_MARKET, {20261218090000, 20261218090100});

    // A main tick at a date-time the pane has replaces that bar and touches no object.
    EXPECT_EQ(f.pane.AddTickCOMARKETPacket(0, 0, 0, Bar(20261218090000, 99.0), 1, 0), 1);
    // The tick's fifth argument is 1 for the pane's main item and 0 for a compared item, as in the
    // calls below.
    EXPECT_EQ(f.pane.GetPacket(0)->GetValue(PDT_CLOSE, 0), 99.0);
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 2);
    EXPECT_EQ(item->GetObjPacketCount(0, PDT_CLOSE), 2);

    // A compared item's tick at a new time: the main series gains a row stamped with the
    // tick's time, in order, and every compared and market object follows.
    const double tick = 20261218090200;
    EXPECT_EQ(f.pane.AddTickCOMARKETPacket(0, 0, 0, Bar(tick, 77.0), 0, 0), 1);
    // The pointer is fetched once and read again after the later ticks, so the store must be
    // updated in place and not replaced.
    const CPacketMemory* main = f.pane.GetPacket(0);
    ASSERT_EQ(main->GetPacketSize(), 3);
    EXPECT_EQ(main->GetValue(PDT_DATETIME, 1), 20261218090100);
    EXPECT_EQ(main->GetValue(PDT_DATETIME, 2), tick);
    EXPECT_EQ(main->GetValue(PDT_CLOSE, 2), main->GetValue(PDT_CLOSE, 1)) << "the last bar repeated";
    EXPECT_EQ(item->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(item->GetObjLogicData(0, PDT_CLOSE, -1), 77.0);
    // The tick belongs to the other object, yet this one must grow too, so that row 2 means the
    // same time in every series.
    EXPECT_EQ(other->GetObjPacketCount(0, PDT_CLOSE), 3);
    EXPECT_EQ(other->GetObjLogicData(0, PDT_DATETIME, -1), tick);

    // The same time again replaces the item's row.
    EXPECT_EQ(f.pane.AddTickCOMARKETPacket(0, 0, 0, Bar(tick, 78.0), 0, 0), 1);
    EXPECT_EQ(item->GetObjLogicData(0, PDT_CLOSE, -1), 78.0);
    EXPECT_EQ(main->GetPacketSize(), 3);

    // A shifted tick keeps the size and stamps the repeated last row.
    EXPECT_EQ(f.pane.AddTickCOMARKETPacket(0, 0, 0, Bar(20261218090300, 79.0), 0, 1), 1);
    EXPECT_EQ(main->GetPacketSize(), 3);
    // The row of the previous tick has moved from index 2 to index 1, which shows that the oldest
    // bar was dropped.
    EXPECT_EQ(main->GetValue(PDT_DATETIME, 1), tick);
    EXPECT_EQ(main->GetValue(PDT_DATETIME, 2), 20261218090300);
}

TEST(PaneFeed, ObjectAppendsAddressElementZeroAndTheColumn)
{
    PaneFixture f(1);
    f.Bars({20261218090000});
    // The object gets three rows with the default volume of 100; the times 1 to 3 are just small
    // numbers that are easy to tell apart.
    CObjectIndex* object = AddSeries(f, 0, OBJECT_KIND_INDICATOR, {1.0, 2.0, 3.0});
    // The shifting append changes the volume column alone and keeps it at three values: the oldest
    // leaves, the others move down and 7 comes last.
    EXPECT_EQ(f.pane.AddShiftObjPacketData(0, 0, PDT_VOLUME, 7.0), 3);
    EXPECT_EQ(object->GetObjPacketCount(0, PDT_VOLUME), 3);
    EXPECT_EQ(object->GetObjLogicData(0, PDT_VOLUME, -1), 7.0);
    EXPECT_EQ(object->GetObjLogicData(0, PDT_VOLUME, 0), 100.0);

    EXPECT_EQ(f.pane.AddObjPacketData(0, 5, Bar(4.0, 1.0)), -1) << "no object there";
    EXPECT_EQ(f.pane.AddObjPacketData(3, 0, Bar(4.0, 1.0)), -1) << "no block there";

    // The object gets its item code, market and kind first, because the next append names it by
    // code. The bar at 9.0 turning up as its last row shows that it was found.
    object->SetObjCompCode(QStringLiteral("005930"));
    object->SetObjCompMarket(QStringLiteral("1001"));
    object->SetObjectKindType(OBJECT_KIND_MARKET);
    EXPECT_EQ(f.pane.AddObjPacketData(QStringLiteral("005930"), QLatin1Char('1'), QString(), QString(), 0,
                                      Bar(9.0, 9.0)),
              0);
    EXPECT_EQ(object->GetObjLogicData(0, PDT_DATETIME, -1), 9.0);
}

TEST(PaneFeed, MarketRecordsSetOnlyTheGivenColumns)
{
    PaneFixture f(1);
    f.Bars({20261218});
    CObjectIndex* market = f.Add(0, OBJECT_KIND_MARKET, 6, QStringLiteral("투자자"));
    for (int e = 0; e < 6; ++e)
        market->AddObjElement(QString(), PST_DATETIME_CLOSE);
    tagPacketCoreData empty;
    // DBL_MAX marks the value as not given. Without this line the record could count as having
    // something to set, and the last check needs one that has nothing.
    empty.dExtra = DBL_MAX;
    tagPacketCoreData record = empty;
    record.dDateTime = 20261218;
    record.dClose = 1500.0;
    record.dVolume = 42.0;
    EXPECT_EQ(f.pane.AddMarketDataBasic(0, 0, 0, record, 0, 0, 0), 1);
    // Each given value goes to an element of its own: the close to element 3 and the volume to
    // element 4, both stored in the close column under the record's date. The other four elements
    // get no row.
    for (int e = 0; e < 6; ++e)
        EXPECT_EQ(market->GetObjPacketCount(e, PDT_CLOSE), e == 3 || e == 4 ? 1 : 0) << "element " << e;
    EXPECT_EQ(market->GetObjLogicData(3, PDT_CLOSE, -1), 1500.0);
    EXPECT_EQ(market->GetObjLogicData(4, PDT_CLOSE, -1), 42.0);
    EXPECT_EQ(market->GetObjLogicData(4, PDT_DATETIME, -1), 20261218);
    EXPECT_EQ(f.pane.AddMarketDataBasic(1, 0, 0, record, 0, 0, 0), -1);
    EXPECT_EQ(f.pane.AddMarketDataBasic(0, 0, 0, empty, 0, 0, 0), -1) << "nothing to set";
}

TEST(PaneFeed, StoresAreCreatedClearedAndDeleted)
{
    PaneFixture f(1);
    f.Bars({1.0, 2.0});
    // A second store in slot 5 makes the later deletion meet filled and empty slots in turn.
    f.pane.CreatePacketType(5, PST_DATETIME_CLOSE_VOLUME);
    // The flag is switched on so that its 0 after the deletion shows a reset.
    f.pane.SetFullSizeStatus(1);
    f.pane.ClearBasicData(0, 0);
    EXPECT_EQ(f.pane.GetPacket(0)->GetPacketSize(), 0);
    EXPECT_EQ(f.pane.GetPacketTotSize(), 2) << "without the reset flag the sizes stay";
    f.pane.ClearBasicData(0, 1);
    EXPECT_EQ(f.pane.GetPacketTotSize(), 0);
    EXPECT_EQ(f.pane.GetStartIndex(), -1);

    // Both calls use key 3, and the second pair must be added behind the first in call order, not
    // replace it.
    f.pane.AddPNFPacketDTValue(3, 1.0, 2.0);
    f.pane.AddPNFPacketDTValue(3, 5.0, 6.0);
    EXPECT_EQ(f.pane.GetPNFPacketDTValue(3).arrSecond, QList<double>({2.0, 6.0}));

    f.pane.SetPacketFullSize(2);
    f.pane.DeletePacketAllList(); // slots 1-4 and 6-9 are empty
    for (int slot = 0; slot < PACKET_MEMORY_COUNT; ++slot)
        EXPECT_EQ(f.pane.GetPacket(slot), nullptr) << slot;
    EXPECT_EQ(f.pane.GetPacketTotSize(), 0);
    EXPECT_EQ(f.pane.IsFullSizeStatus(), 0);
    EXPECT_EQ(f.pane.GetEndIndex(), -1);
    // All slots are filled this time, including those that were empty before the deletion.
    f.pane.CreatePacketAllList();
    for (int slot = 0; slot < PACKET_MEMORY_COUNT; ++slot)
        EXPECT_NE(f.pane.GetPacket(slot), nullptr) << slot;
}

} // namespace
