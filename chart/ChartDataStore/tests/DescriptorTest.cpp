// The chart-object descriptor: its fields, its elements' data and its formula lists.
#include "ChartDataStore/ObjectIndex.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Setters and getters are checked in pairs because their names often differ, as with
// SetObjFloatPoint and GetObjFloatingPoint. A pair that stopped sharing one field would still
// compile, and only the value read back here would show it.
TEST(Descriptor, FieldsKeepTheirDefaultsAndTheirOddNames)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    EXPECT_EQ(object.GetObjectKindType(), OBJECT_KIND_INDICATOR);
    EXPECT_EQ(object.GetObjLogicName(), QStringLiteral("MACD"));
    EXPECT_EQ(object.GetObjMaxValue(), CHART_UNSET_MAXIMUM);
    EXPECT_EQ(object.GetObjMinValue(), DBL_MAX);

    // The pairs whose stems differ reach one field each.
    object.SetObjFloatPoint(3);
    EXPECT_EQ(object.GetObjFloatingPoint(), 3);
    object.SetObjLogicNewTimerDT(20240102093000.0);
    EXPECT_EQ(object.GetObjPacketNewTimerDT(), 20240102093000.0);
    object.SetOptDSPUnpaidPL(0);
    EXPECT_EQ(object.IstDSPUnpaidPL(), 0);
    object.SetMergyYScaleName(QStringLiteral("가격"));
    EXPECT_EQ(object.GetMergyYScaleName(), QStringLiteral("가격"));
    object.Set1TickBSImpType(FXBS_SELL);
    EXPECT_EQ(object.Get1TickBSImpType(), 2);

    // One field, two views: any index but 0 reads as selected.
    object.SetElmSelectedIndex(2);
    // The "is selected" getter hands back the index itself, so 2 stays 2. Callers must test it for
    // nonzero and not compare it with 1.
    EXPECT_EQ(object.IsSigElmSelected(), 2);
    object.SetSigElmSelected(0);
    EXPECT_EQ(object.GetElmSelectedIndex(), 0);

    // The counts are plain numbers: the accessors neither check nor touch the entries.
    object.SetLogicVarCount(25);
    EXPECT_EQ(object.GetLogicVarCount(), 25);
    // The count says 25, yet entry 0 still reads as unset, DBL_MAX. A count above zero therefore
    // doesn't prove that the entries below it were ever filled.
    EXPECT_EQ(object.GetLogicFuncParam(0).dValue, DBL_MAX);
}

// One element with a full series and one without any are read through the same calls, so each kind
// of miss (bar, series, element) is seen to give DBL_MAX and not a neighbour's value.
TEST(Descriptor, ElementDataByElementColumnAndIndex)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("Stochastic"));
    CObjectElement* first = object.AddObjElement(QStringLiteral("%K"), PST_OHLCV);
    // The pointer returned is the one held in the object's list, so settings made through it reach
    // the object.
    ASSERT_EQ(first, object.GetObjElement(0));
    object.AddObjEmptyElement();
    ASSERT_EQ(object.GetObjElementCount(), 2);

    tagPacketCoreData bar;
    bar.dDateTime = 20240102;
    bar.dOpen = 10;
    bar.dHigh = 12;
    bar.dLow = 9;
    bar.dClose = 11;
    bar.dVolume = 500;
    object.AddObjLogicBasicData(0, bar);
    // The second bar comes as a close alone, which makes closes 11 and 13. The next call then sets
    // row 1 of the volume column by itself.
    object.AddObjLogicData(0, 13.0);
    object.UpdateObjLogicData(0, PDT_VOLUME, 1, 700.0);

    struct Case {
        const char* name;
        int element;
        ENPacketDataType column;
        int index;
        double expected;
    };
    const Case cases[] = {
        {"close of the first bar", 0, PDT_CLOSE, 0, 11},
        {"high of the first bar", 0, PDT_HIGH, 0, 12},
        {"index -1 is the last value", 0, PDT_CLOSE, -1, 13},
        {"the updated volume", 0, PDT_VOLUME, 1, 700},
        {"a bar past the end", 0, PDT_CLOSE, 5, DBL_MAX},
        {"an element without series", 1, PDT_CLOSE, 0, DBL_MAX},
        {"an element past the list", 2, PDT_CLOSE, 0, DBL_MAX},
        {"a negative element", -1, PDT_CLOSE, 0, DBL_MAX},
    };
    // A negative number means "the last" only for the bar index: -1 there reads 13, while element
    // -1 is a miss.
    for (const Case& c : cases)
        EXPECT_EQ(object.GetObjLogicData(c.element, c.column, c.index), c.expected) << c.name;
    EXPECT_EQ(object.GetObjLogicData(0, 0), 11.0); // the two-argument form reads the close
    // The count tells an element without a series, -1, from one whose series is merely empty,
    // which gives 0 after the clearing further down.
    EXPECT_EQ(object.GetObjPacketCount(0, PDT_CLOSE), 2);
    EXPECT_EQ(object.GetObjPacketCount(1, PDT_CLOSE), -1);
    EXPECT_EQ(object.AddObjLogicData(7, 1.0), -1);

    // A running sum adds to one cell: a given row, or the last for a negative index.
    object.UpdateAddObjLogicData(0, PDT_HIGH, 3.0, 0);
    object.UpdateAddObjLogicData(0, PDT_VOLUME, 50.0, -1);
    // The high of row 0 goes from 12 to 12 + 3 = 15, and the last volume from 700 to 700 + 50 =
    // 750. The first bar's volume stays at 500, so the sum touches one row only.
    EXPECT_EQ(object.GetObjLogicData(0, PDT_HIGH, 0), 15.0);
    EXPECT_EQ(object.GetObjLogicData(0, PDT_VOLUME, 1), 750.0);
    EXPECT_EQ(object.GetObjLogicData(0, PDT_VOLUME, 0), 500.0);
    EXPECT_EQ(object.UpdateAddObjLogicData(1, PDT_CLOSE, 1.0, 0), -1);

    // Shifting keeps the length and drops the oldest bar.
    object.AddShiftObjLogicData(0, 14.0);
    // Closes 11 and 13 become 13 and 14: the old row 1 moves to row 0, and any row number kept
    // from before the shift now points one bar later.
    EXPECT_EQ(object.GetObjPacketCount(0, PDT_CLOSE), 2);
    EXPECT_EQ(object.GetObjLogicData(0, PDT_CLOSE, 0), 13.0);

    // Clearing empties the series but leaves both elements in place, ready for new data. Removing
    // the elements themselves takes the separate delete call below.
    object.ClearAllObjPacket();
    EXPECT_EQ(object.GetObjPacketCount(0, PDT_CLOSE), 0);
    EXPECT_EQ(object.GetObjElementCount(), 2);
    object.DeleteAllObjectIndex(1);
    EXPECT_EQ(object.GetObjElementCount(), 0);
}

// The signal element has to be added before it can take data: until then a read gives DBL_MAX and
// an append returns -1.
TEST(Descriptor, SignalElementValidRangeAndShift)
{
    CObjectIndex object(OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    EXPECT_EQ(object.GetObjSigLogicData(-1), DBL_MAX);
    EXPECT_EQ(object.AddObjSigLogicData(1.0), -1);
    object.AddObjSigElement(0x00FF00);
    object.AddObjSigLogicData(40.0);
    object.AddObjSigLogicData(45.0);
    EXPECT_EQ(object.GetObjSigLogicData(-1), 45.0);
    EXPECT_EQ(object.GetObjSigElement()->GetLineColor(), 0x00FF00u);

    object.AddObjElement(QStringLiteral("RSI"), PST_CLOSE);
    object.AddObjElement(QStringLiteral("Lead"), PST_CLOSE);
    object.SetObjShiftXSize(1, 5);
    object.SetObjShiftXSize(0, -3);
    // With shifts of 5 and -3 the result is 5: neither their sum, 2, nor the shift set last.
    EXPECT_EQ(object.CalcObjShiftXSize(), 5);
    object.SetObjValidStart(0, 14);
    object.SetObjValidEnd(0, 99);
    EXPECT_EQ(object.GetObjValidStart(0), 14);
    EXPECT_EQ(object.GetObjValidEnd(0), 99);
    EXPECT_EQ(object.GetObjValidStart(4), -1);
    // "Lead" is at 1 although the signal element was added before both named ones, so the signal
    // element takes no place in the numbered list. The name match is case-sensitive, as the next
    // line shows.
    EXPECT_EQ(object.GetObjElmNameIndex(QStringLiteral("Lead"), 0), 1);
    EXPECT_EQ(object.GetObjElmNameIndex(QStringLiteral("lead"), 0), -1);

    CObjectElement* element = object.GetObjElement(0);
    element->SetSignal(7, CRect(10, 10, 20, 20));
    EXPECT_EQ(element->LookupSignal(CPoint(15, 15)), 7);
    // The right edge doesn't belong to the rectangle: x = 20 misses a mark that spans 10 to 20, so
    // marks that touch don't both claim the point.
    EXPECT_EQ(element->LookupSignal(CPoint(20, 15)), -1);
}

// The lists have fixed room: 10 parameters, 10 candles and 20 base lines. A write outside the room
// is dropped, and a read outside it gives a default entry, so callers get no error to react to.
TEST(Descriptor, ListsKeepToTheirRoom)
{
    CObjectIndex object;
    struct Case {
        const char* name;
        int position;
        bool stored;
    };
    const Case cases[] = {{"first", 0, true}, {"last parameter", 9, true}, {"past the room", 10, false}, {"negative", -1, false}};
    // The object is shared by all the cases, so by the time 10 and -1 are tried, entries 0 and 9
    // are filled. A position that wrapped or was clamped would read 20 instead of DBL_MAX.
    for (const Case& c : cases) {
        tagFuctionParam param;
        param.strName = QStringLiteral("period");
        param.dValue = 20;
        object.SetLogicFuncParam(c.position, param);
        EXPECT_EQ(object.GetLogicFuncParam(c.position).dValue, c.stored ? 20.0 : DBL_MAX) << c.name;
        object.SetLogicCandlePT(c.position, tagCANDLEPTINFO{1, 2, 3, 4, 5});
        EXPECT_EQ(object.GetLogicCandlePT(c.position).nClose, c.stored ? 5 : 0) << c.name;
    }
    object.SetLogicBaseParam(19, tagBaseParam{3, 70.0, 0, 0xFF, 0, 2});
    object.SetLogicBaseParam(20, tagBaseParam{3, 80.0, 0, 0xFF, 0, 2});
    EXPECT_EQ(object.GetLogicBaseParam(19).dValue, 70.0);
    // A base line outside the room reads as value DBL_MAX in grey 0x7F7F7F, not as the entry at
    // 19.
    EXPECT_EQ(object.GetLogicBaseParam(20).dValue, DBL_MAX);
    EXPECT_EQ(object.GetLogicBaseParam(20).crColor, 0x7F7F7Fu);

    object.AddDataBinding(1, 2, QStringLiteral("a"), QStringLiteral("b"), 3);
    EXPECT_EQ(object.GetDataBindingCount(), 1);
    EXPECT_EQ(object.GetDataBindingInfo(0).strSecond, QStringLiteral("b"));
    EXPECT_EQ(object.GetDataBindingInfo(1).nFirst, -1);

    tagRATEModifyInfo adjust;
    adjust.nIndex = 4;
    adjust.dRatio = 0.5;
    object.AddAdjustPriceContent(adjust);
    // Position 3 lies beyond the single entry, so the insert returns 0 and adds nothing. Entry 1
    // then reads as ratio 1.0, which changes no price it is multiplied with.
    EXPECT_EQ(object.InsertAdjustPriceContent(3, adjust), 0);
    EXPECT_EQ(object.GetAdjustPriceContent(0).dRatio, 0.5);
    EXPECT_EQ(object.GetAdjustPriceContent(1).dRatio, 1.0);
    object.ClearAdjustPriceContent();
    EXPECT_EQ(object.GetAdjustPriceCount(), 0);

    object.SetPrice_ObjPropertyInfo(10, 0x123456);
    EXPECT_EQ(object.GetPrice_ObjPropertyInfo(10), 0x123456);
    EXPECT_EQ(object.GetPrice_ObjPropertyInfo(32), -1);
}

} // namespace

namespace {

TEST(Descriptor, TheCompareBaseAndTheComparedSeriesPreviousClose)
{
    CObjectIndex series(OBJECT_KIND_COMPARE, 0, QStringLiteral("삼성"));
    EXPECT_EQ(series.GetObjCompPrevClose(PPT_DAY, -1, 0), DBL_MAX); // no series
    series.SetBaseRatioValue(0, 0, PDT_CLOSE);
    EXPECT_EQ(series.GetBaseRatioValue(), DBL_MAX);
    series.AddObjElement(QStringLiteral("종가"), PST_OHLCV);
    // The closes are 100, 110 and 99 and the highs 101, 111 and 100. The expected values below are
    // all taken from these rows or from the stored close, 95.
    for (double close : {100.0, 110.0, 99.0}) {
        tagPacketCoreData bar;
        bar.dClose = close;
        bar.dHigh = close + 1;
        series.AddObjLogicBasicData(0, bar);
    }
    series.SetObjCompPrevClose(95.0);

    series.SetBaseRatioValue(0, 1, PDT_CLOSE);
    EXPECT_EQ(series.GetBaseRatioValue(), 110.0);
    series.SetBaseRatioValue(0, -1, PDT_HIGH);
    // Index -1 picks the last bar, whose high is 99 + 1 = 100.
    EXPECT_EQ(series.GetBaseRatioValue(), 100.0);
    series.SetBaseRatioValue(3, 1, PDT_CLOSE); // no such element: logged, no value
    // The failed call overwrites the 100 set before it, so an old base can't linger after a bad
    // element number.
    EXPECT_EQ(series.GetBaseRatioValue(), DBL_MAX);

    struct Case {
        const char* name;
        ENPacketPeriodType period;
        int index;
        int ratioType;
        double expected;
    };
    // Ratio type 1 takes the close of the bar before: index 2 gives 110, and index 0 has none.
    // Type 0 depends on the period: minutes use the stored 95, days the bar before with 95 as the
    // fallback for the first bar, and weeks the stored 95 for the last bar only.
    const Case cases[] = {
        {"against the bar before", PPT_MINUTE, 2, 1, 110.0},
        {"the last bar's predecessor", PPT_DAY, -1, 1, 110.0},
        {"the first bar has none before it", PPT_DAY, 0, 1, DBL_MAX},
        {"intraday: the stored close", PPT_MINUTE, 2, 0, 95.0},
        {"daily: the close before", PPT_DAY, -1, 0, 110.0},
        {"daily first bar: the stored close", PPT_DAY, 0, 0, 95.0},
        {"weekly last bar: the stored close", PPT_WEEK, -1, 0, 95.0},
        {"weekly earlier bar: the close before", PPT_WEEK, 1, 0, 100.0},
        {"another ratio type", PPT_DAY, 2, 2, DBL_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(series.GetObjCompPrevClose(c.period, c.index, c.ratioType), c.expected) << c.name;
}

TEST(Descriptor, SignalMarksKeepEveryBarsLastRectangleInAnyOrder)
{
    // Marks bar after bar (the drawing's order), a bar set again, bars out of order, and all of
    // them again after the marks are taken off: each bar holds the last rectangle set for it.
    const std::vector<std::vector<int>> orders{
        {0, 1, 2, 3, 4, 5},
        {0, 1, 2, 2, 3, 1},
        {5, 3, 9, 0, 4, 12, 7},
        {0, 2, 4, 3, 1, 8, 8, 6},
    };
    CObjectIndex object;
    object.AddObjElement(QStringLiteral("mark"), PST_CLOSE);
    CObjectElement* element = object.GetObjElement(0);
    for (const std::vector<int>& order : orders) {
        // One element serves all four orders, so marks left from the previous order would spoil
        // the size check.
        element->RemoveAllSignal();
        std::map<int, CRect> expected;
        for (size_t k = 0; k < order.size(); ++k) {
            const int bar = order[k];
            // The left edge also carries the step k, so a bar set twice gets two different
            // rectangles: in the second order bar 2 is first at 22, then at 23. With at most eight
            // steps the right edge stays within 7 + 3 = 10 of the bar's start, so no mark runs
            // into the next bar's.
            const CRect mark(bar * 10 + int(k), 0, bar * 10 + int(k) + 3, 4);
            element->SetSignal(bar, mark);
            expected[bar] = mark;
        }
        // A repeated bar replaces its mark and adds none: the second order sets six marks on four
        // bars and must report 4.
        ASSERT_EQ(element->GetSignalSize(), int(expected.size()));
        for (const auto& [bar, mark] : expected) {
            EXPECT_EQ(element->GetSignal(bar), mark) << bar;
            EXPECT_EQ(element->LookupSignal(CPoint(mark.left + 1, 2)), bar) << bar;
        }
    }
}

} // namespace

// The count is taken over the whole element: two notes on bar 3 and one on bar 7 make 3.
TEST(Descriptor, IssueNotesCountOverAllBarsAndDrawTypesByElement)
{
    CObjectIndex object(OBJECT_KIND_ISSUE, 0, QStringLiteral("issues"));
    CObjectElement* element = object.AddObjElement(QStringLiteral("news"), PST_CLOSE);
    EXPECT_EQ(element->GetIssueSubInfoCount(), 0);
    element->AddIssueSubContent(3, 1, 20240103.0, QStringLiteral("a"));
    element->AddIssueSubContent(3, 0, 20240103.0, QStringLiteral("b")); // hidden notes count too
    element->AddIssueSubContent(7, 1, 20240109.0, QStringLiteral("c"));
    EXPECT_EQ(element->GetIssueSubInfoCount(), 3);
    element->InsertIssueSubIndex(0); // moving the notes keeps them all
    EXPECT_EQ(element->GetIssueSubInfoCount(), 3);
    element->ClearAllIssueSubContent();
    EXPECT_EQ(element->GetIssueSubInfoCount(), 0);

    element->SetElmIndicaType(ENObjectIndicaType(4));
    EXPECT_EQ(object.GetLogicObjDrawType(0), 4);
    // A missing element gives the same 0 as a real line, so this call can't be used to ask whether
    // an element exists.
    EXPECT_EQ(object.GetLogicObjDrawType(1), 0); // no such element: a line
}
