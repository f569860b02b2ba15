// What an owner feeds the preview: the bulk copy of a store, the data state that follows,
// labels, the view and the group settings.
#include "PreviewTestSupport.h"

namespace {

using PreviewFeed = PreviewFixture;

// Feeds the preview ready-made rows and settings and reads the effect back from its pane. Rows
// builds a store apart from the preview, resetting it to the OHLCV layout before adding bars, and
// the bulk copy tests hand such a store to ProcessQuery and compare store 0 with it. Every test
// calls Start first, whose two numbers are the period and the count of sample rows, so {4, 0}
// begins with an empty store and {4, 40} with forty rows. Where draws are counted, the counter is
// installed after the set-up so that only the tested call adds to it.
CPacketMemory Rows(const QList<tagPacketCoreData>& bars)
{
    CPacketMemory rows;
    rows.ResetPacket(PST_OHLCV);
    for (const tagPacketCoreData& bar : bars)
        rows.AddBasic(bar);
    return rows;
}

// Five daily rows over a change of year.
CPacketMemory FiveDays()
{
    // Two rows lie in 2008 and three in 2009, so the new year begins at index 2. The tests below
    // rely on that index and on the count of five.
    return Rows({Bar(20081229, 10, 12, 9, 11, 100), Bar(20081230, 11, 13, 10, 12, 200),
                 Bar(20090102, 12, 14, 11, 13, 300), Bar(20090105, 13, 15, 12, 14, 400),
                 Bar(20090106, 14, 16, 13, 15, 500)});
}

TEST_F(PreviewFeed, ProcessQueryAppendsTheRowsAndMarksTheYearChange)
{
    Start({4, 0});
    preview.InitFMChartProperty(0);
    // The view size is set while the store is still empty and has to survive the copy: 5 rows with
    // 3 in view give start index 5 - 3 = 2 and end index 4.
    preview.SetPacketViewSize(3);
    const int* draws = CountDraws();
    const CPacketMemory days = FiveDays();
    // Mode 0 appends to the price store, and the return value is the number of rows copied.
    EXPECT_EQ(preview.ProcessQuery(QStringLiteral("item"), QString(), 0, 0, &days, 1), 5);
    ASSERT_EQ(StoreSize(0), 5);
    const CPacketMemory& prices = *Pane().GetPacket(0);
    for (int i = 0; i < 5; ++i) {
        const tagPacketCoreData bar = prices.GetBasic(i);
        EXPECT_EQ(bar.dDateTime, days.GetBasic(i).dDateTime);
        EXPECT_EQ(bar.dOpen, days.GetBasic(i).dOpen) << "a daily row keeps its values";
        EXPECT_EQ(bar.dVolume, days.GetBasic(i).dVolume);
    }
    // The change of year: the first year at bar 0, the new one at its first bar.
    ASSERT_EQ(Pane().GetDateChangeSize(), 2);
    // For daily rows a change entry holds just the year, 2008 and not 20081229, together with the
    // index of the first bar of that year.
    EXPECT_EQ(Pane().GetDateChangeInfo(0).nIndex, 0);
    EXPECT_EQ(Pane().GetDateChangeInfo(0).dDateTime, 2008);
    EXPECT_EQ(Pane().GetDateChangeInfo(1).nIndex, 2);
    EXPECT_EQ(Pane().GetDateChangeInfo(1).dDateTime, 2009);
    // The data state is set again for the view the pane had: its last three bars, drawn once.
    EXPECT_EQ(Pane().GetPacketTotSize(), 5);
    EXPECT_EQ(Pane().GetPacketViewSize(), 3);
    EXPECT_EQ(Pane().GetStartIndex(), 2);
    EXPECT_EQ(Pane().GetEndIndex(), 4);
    EXPECT_EQ(*draws, 1);
}

TEST_F(PreviewFeed, ProcessQueryInFrontKeepsTheRowsOrder)
{
    Start({4, 40});
    // The bar is copied out before the store changes, to find later where the old rows have moved.
    const tagPacketCoreData firstSample = Pane().GetPacket(0)->GetBasic(0);
    const CPacketMemory days = FiveDays();
    // Both modes insert in front. The second pass works on the store the first one left, so it
    // grows from 40 to 45 and then to 50 rows.
    for (const int mode : {1, -1}) {
        SCOPED_TRACE(mode);
        const int before = StoreSize(0);
        EXPECT_EQ(preview.ProcessQuery(QString(), QString(), 0, mode, &days, 1), 5);
        ASSERT_EQ(StoreSize(0), before + 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Pane().GetPacket(0)->GetBasic(i).dDateTime, days.GetBasic(i).dDateTime);
        // The old first sample moves back by five in each pass: 40 + 5 - 40 = 5, then 45 + 5 - 40
        // = 10.
        EXPECT_EQ(Pane().GetPacket(0)->GetBasic(before + 5 - 40).dDateTime, firstSample.dDateTime);
    }
}

TEST_F(PreviewFeed, ProcessQueryOnTicksKeepsOnlyTheClose)
{
    Start({0, 0});
    const CPacketMemory ticks =
        Rows({Bar(20080212090001, 100, 120, 90, 110, 7), Bar(20080212090002, 110, 130, 100, 105, 3)});
    EXPECT_EQ(preview.ProcessQuery(QString(), QString(), 0, 0, &ticks, 0), 2);
    ASSERT_EQ(StoreSize(0), 2);
    for (int i = 0; i < 2; ++i) {
        const tagPacketCoreData bar = Pane().GetPacket(0)->GetBasic(i);
        // For ticks the close fills every value field, the volume too: the first row ends with a
        // volume of 110, not the 7 it came with.
        const double close = ticks.GetBasic(i).dClose;
        EXPECT_EQ(bar.dClose, close);
        EXPECT_EQ(bar.dOpen, close);
        EXPECT_EQ(bar.dHigh, close);
        EXPECT_EQ(bar.dLow, close);
        EXPECT_EQ(bar.dVolume, close);
        EXPECT_EQ(bar.dDateTime, ticks.GetBasic(i).dDateTime);
    }
    EXPECT_EQ(Pane().GetDateChangeSize(), 0) << "one day";
}

// A copy nothing can take answers -1 and changes nothing: a name no object has, a mode
// without a target, an object that takes no rows (the moving average), no rows at all.
TEST_F(PreviewFeed, ProcessQueryWithoutATargetChangesNothing)
{
    Start({4, 40});
    preview.InitFMChartProperty(0);
    // The number of average values serves as the baseline for each case. It must be above zero, or
    // the later check that it is unchanged would prove nothing.
    const int average = Pane().GetObjPacketTotSize(0, 1, 0, PDT_CLOSE);
    ASSERT_GT(average, 0) << "the moving average was calculated";
    const CPacketMemory days = FiveDays();
    // Mode 2 looks for its target by the object name and mode 3 by the formula name. The mode 4
    // row fills in both names, so there the mode itself is what gets refused.
    const struct {
        const char* name;
        QString object;
        QString formula;
        int mode;
        const CPacketMemory* rows;
    } cases[] = {
        {"no such chart object", QStringLiteral("없는종목"), QString(), 2, &days},
        {"no such formula object", QString(), QStringLiteral("없는지표"), 3, &days},
        {"an indicator", QString(), QStringLiteral("가격이동평균"), 3, &days},
        {"mode 4", QStringLiteral("가격차트"), QStringLiteral("가격이동평균"), 4, &days},
        {"no rows", QString(), QString(), 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter is renewed for each case because CountDraws drops its previous one, after
        // which the older pointer must not be read.
        const int* draws = CountDraws();
        EXPECT_EQ(preview.ProcessQuery(c.object, c.formula, 0, c.mode, c.rows, 0), -1);
        EXPECT_EQ(StoreSize(0), 40);
        EXPECT_EQ(Pane().GetObjPacketTotSize(0, 1, 0, PDT_CLOSE), average);
        EXPECT_EQ(*draws, 0);
    }
}

TEST_F(PreviewFeed, InitDataStatusShowsWhatTheStoreHolds)
{
    Start({4, 25});
    ASSERT_EQ(StoreSize(0), 25);
    // With 25 rows and 10 asked for, the view covers the bars 15 to 24.
    preview.InitDataStatus(0, 10, 10, 0);
    EXPECT_EQ(Pane().GetPacketTotSize(), 25);
    EXPECT_EQ(Pane().GetPacketViewSize(), 10);
    EXPECT_EQ(Pane().GetEndIndex(), 24) << "the newest bars";
    EXPECT_EQ(Pane().IsRealPacketTitleChg(), 1);
    // Asking for 40 of 25 bars cuts the view to 25 and also turns the show-all state on, which
    // then overrides the smaller size asked for next.
    preview.InitDataStatus(0, 40, 40, 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 25) << "no more than the bars held";
    EXPECT_EQ(preview.IsDataShowAll(), 1);
    preview.InitDataStatus(0, 10, 10, 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 25) << "the chart shows all";

    // The full-size status is recorded for the period the chart leaves it in; back on that
    // period the chart shows all again.
    preview.SetShowAllStatus(0);
    EXPECT_EQ(preview.IsDataShowAll(), 0);
    EXPECT_EQ(preview.GetPeriodShowAllStatus(4), 1);
    EXPECT_EQ(preview.GetPeriodShowAllStatus(2), 0);
    preview.InitDataStatus(0, 10, 10, 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 25);
}

TEST_F(PreviewFeed, InitDataStatusOfAnotherPeriodKeepsTheView)
{
    Start({2, 40});
    // No full-size status is recorded for this period, so the size asked for is used. In the test
    // above the recorded status brought the full view back.
    preview.SetShowAllStatus(0);
    EXPECT_EQ(preview.GetPeriodShowAllStatus(2), 0);
    preview.InitDataStatus(0, 10, 10, 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 10);
}

// The group settings have ten slots; an index outside them is refused and stores nothing.
TEST_F(PreviewFeed, GroupSettingsRefuseSlotsOutsideZeroToNine)
{
    Start({4, 0});
    CBasicBlock& pane = Pane();
    // Each row pairs a setter of the preview with the pane's getter, and colours are cast to int
    // so that one table fits all six. The values written must differ from the starting ones, or
    // the checks on slots 0 and 9 fail.
    const struct {
        const char* name;
        std::function<void(int)> set;
        std::function<int(int)> get;
    } setters[] = {
        {"body colour", [&](int i) { preview.SetGroupBodyColor(i, 0x123456); }, [&](int i) { return int(pane.GetGroupBodyColor(i)); }},
        {"body fill", [&](int i) { preview.SetGroupBodyFill(i, 7); }, [&](int i) { return pane.IsGroupBodyFill(i); }},
        {"line colour", [&](int i) { preview.SetGroupLineColor(i, 0x123456); }, [&](int i) { return int(pane.GetGroupLineColor(i)); }},
        {"text colour", [&](int i) { preview.SetGroupTextColor(i, 0x123456); }, [&](int i) { return int(pane.GetGroupTextColor(i)); }},
        {"gradient", [&](int i) { preview.SetGradient_To(i, 0x123456); }, [&](int i) { return int(pane.GetGradient_To(i)); }},
        {"gradient position", [&](int i) { preview.SetGradient_ToPos(i, 7); }, [&](int i) { return pane.GetGradient_ToPos(i); }},
    };
    for (const auto& s : setters) {
        SCOPED_TRACE(s.name);
        // All ten slots are recorded first, so a bad index that was clamped or wrapped into the
        // range would show. Clamping 10 to 9, for example, would change slot 9.
        QList<int> before;
        for (int i = 0; i < 10; ++i)
            before << s.get(i);
        for (const int outside : {-1, 10, 11, 100})
            s.set(outside);
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(s.get(i), before.at(i)) << "slot " << i;
        // Both ends of the range accept a value, and slot 5 shows that a write stays in its own
        // slot.
        s.set(0);
        s.set(9);
        EXPECT_NE(s.get(0), before.at(0));
        EXPECT_NE(s.get(9), before.at(9));
        EXPECT_EQ(s.get(5), before.at(5));
    }
}

TEST_F(PreviewFeed, ViewLabelsAndDecimals)
{
    Start({2, 40});
    // Minute rows 40 on: 13:20, 13:21 ...; the store argument is not looked at.
    EXPECT_EQ(preview.GetPacketIndex(7, PDT_DATETIME, 20080212133000), 10);
    // Row 0 is 13:20 and rows are a minute apart, so 13:30 is index 10 for either store argument.
    EXPECT_EQ(preview.GetPacketIndex(0, PDT_DATETIME, 20080212133000), 10);
    // The whole store in view.
    preview.InitDataStatus(0, 10, 10, 0);
    // From a view of 10 bars, -1 widens to all 40 and turns the show-all state on.
    EXPECT_EQ(preview.ChangeViewSize(-1), 0);
    EXPECT_EQ(Pane().GetPacketViewSize(), 40);
    EXPECT_EQ(preview.IsDataShowAll(), 1);

    // The last label once more, from two labels on.
    EXPECT_EQ(preview.AddUserSameXDTString(), -1);
    // With no label or just one the call answers -1 and adds nothing. After the second label it
    // repeats the last, giving a, b, b.
    preview.AddUserXDTString(QStringLiteral("a"), 0);
    EXPECT_EQ(preview.AddUserSameXDTString(), -1);
    EXPECT_EQ(Pane().GetUserXDTCount(), 1);
    preview.AddUserXDTString(QStringLiteral("b"), 0);
    preview.AddUserSameXDTString();
    EXPECT_EQ(Pane().GetUserXDTCount(), 3);
    EXPECT_EQ(Pane().GetUserXDTString(2), QStringLiteral("b"));

    // Decimals of object 0 only.
    preview.SetMainFloatPoint(1);
    // The first argument is the object. Object 1 leaves the pane at 1 decimal, while the same call
    // for object 0 changes it to 3.
    preview.SetObjectFloatPoint(1, 0, 0, 3);
    EXPECT_EQ(Pane().GetPacketFloatingPoint(), 1);
    preview.SetObjectFloatPoint(0, 0, 0, 3);
    EXPECT_EQ(Pane().GetPacketFloatingPoint(), 3);

    preview.SetValueNames(QStringLiteral("현재가"), QStringLiteral("체결량"));
    EXPECT_EQ(Pane().GetPriceCloseTitle(), QStringLiteral("현재가"));
    EXPECT_EQ(Pane().GetVolumeObjTitle(), QStringLiteral("체결량"));
}

} // namespace
