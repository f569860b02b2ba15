// Changes pushed into a live pane: the chart type, the price colour groups, the colours,
// draw types, names and item codes of objects, and the layout and display switches.
#include "PaneFixture.h"

#include "axes/XLayer.h"

#include "ExternalTool.h"

#include <QByteArray>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// A pane of one price block (price and volume objects) and an indicator block.
struct PricePane : PaneFixture {
    PricePane() : PaneFixture(2)
    {
        // The first argument is the block index, so the indicator ends up as object 0 of block 1,
        // with its MACD line as element 0. The tests below address it by those positions, and
        // adding another object before it would shift them.
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        volume = Add(0, OBJECT_KIND_VOLUME, 0, QStringLiteral("거래량"));
        indicator = Add(1, OBJECT_KIND_INDICATOR, 3, QStringLiteral("MACD"));
        indicator->AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
    }
    CObjectIndex* price;
    CObjectIndex* volume;
    CObjectIndex* indicator;
};

TEST(PropertyChange, ChartTypeResizesOnlyWhenTheSpecialChartsAreEnteredOrLeft)
{
    struct Case {
        const char* name;
        QList<int> kinds; // switched in turn; the last switch is checked
        // Market "1193" matters only on the way out of a special kind here: 11 then 0 loses the
        // volume chart on it, while going straight to candle volume on the same market keeps it.
        QString market;
        // Expected answers as 0 or 1. resized tells whether the last switch alone ran a lay-out,
        // which happens when the analysis state flips: 0 to 11 and 11 to 0 do, 11 to 13 does not.
        int analysis, resized, volumeKept, volumeCandle;
    };
    const Case cases[] = {
        {"into point and figure", {11}, QStringLiteral("1"), 1, 1, 1, 0},
        {"between special kinds", {11, 13}, QStringLiteral("1"), 1, 0, 1, 0},
        {"back to candles keeps the volume", {11, 0}, QStringLiteral("1"), 0, 1, 1, 0},
        {"back to candles on market 1193", {11, 0}, QStringLiteral("1193"), 0, 1, 0, 0},
        {"candle volume", {5}, QStringLiteral("1193"), 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        PricePane p;
        p.pane.SetBaseCodeMarket(c.market);
        // The 7 is put back before each switch, so a lay-out run by an earlier kind is wiped out.
        // With {11, 13}, the switch to 11 overwrites the 7, the next turn restores it, and 13
        // leaves it alone.
        for (int kind : c.kinds) {
            // A lay-out copies the arrangement into its working copy: 7 shows none ran.
            p.pane.SetBlockArrangeImp(7);
            p.pane.ChangePriceKindType(kind);
        }
        EXPECT_EQ(p.pane.GetPriceKind(), c.kinds.last()) << c.name;
        EXPECT_EQ(p.pane.IsAnalysisChart(), c.analysis) << c.name;
        EXPECT_EQ(p.pane.GetBlockArrangeImp() != 7, bool(c.resized)) << c.name;
        EXPECT_EQ(p.pane.IsExistVolumeChart(), c.volumeKept) << c.name;
        EXPECT_EQ(p.pane.IsVolumeCandle(), c.volumeCandle) << c.name;
    }
    // The price block follows the kinds it draws.
    PricePane p;
    p.pane.ChangePriceKindType(4);
    EXPECT_EQ(p.Block(0).m_nPriceKind, 4);
    EXPECT_EQ(p.price->GetObjPriceType(), 4);
    // Calling the block directly also proves that the pane's switch to 4 reached it, since the
    // block hands back the kind it held before 9.
    EXPECT_EQ(p.Block(0).ChangePriceKindType(9), 4) << "the block answers its previous kind";
}

TEST(PropertyChange, PriceColourGroupsAndGroupBodyColours)
{
    struct Case {
        long kind;
        // A group takes three slots in a row: two colours, then the third value. Kind 4 starts at
        // slot 6, so 0x112233 goes to 6, 0x445566 to 7 and 9 to 8.
        int firstSlot; // -1: no slot written
        int result;
    };
    // Kinds 5, 50 and -1 write nothing yet still answer 1, so the result does not tell a caller
    // whether a colour was changed.
    const Case cases[] = {{0, 0, 1}, {1, 3, 1}, {2, 15, 1}, {3, 18, 1}, {4, 6, 1}, {5, -1, 1}, {50, -1, 1}, {-1, -1, 1}};
    for (const Case& c : cases) {
        PricePane p;
        // All 21 slots, up to the end of the last group at 18 to 20, start from a value no case
        // writes, so a write to a wrong slot shows up as well as a missing one.
        for (int slot = 0; slot < 21; ++slot)
            p.price->SetPrice_ObjPropertyInfo(slot, -7, 0);
        EXPECT_EQ(p.pane.ChangePrcProperty(c.kind, 0x112233, 0x445566, 9), c.result) << c.kind;
        for (int slot = 0; slot < 21; ++slot) {
            const int expected = slot == c.firstSlot       ? 0x112233
                                 : slot == c.firstSlot + 1 ? 0x445566
                                 : slot == c.firstSlot + 2 ? 9
                                                           : -7;
            // The test on firstSlot is needed because -1 would otherwise match real slots: slot 0
            // equals -1 + 1 and slot 1 equals -1 + 2, and both would be expected to have changed.
            EXPECT_EQ(p.price->GetPrice_ObjPropertyInfo(slot, 0), c.firstSlot < 0 ? -7 : expected)
                << "kind " << c.kind << " slot " << slot;
        }
    }
    PricePane p;
    // From 100 on, the kind carries a group index, 103 - 100 = 3, and the body colour is the
    // second colour argument. The 1 passed as the first colour is not what the group returns.
    EXPECT_EQ(p.pane.ChangePrcProperty(103, 1, 0xABCDEF, 0), 1);
    EXPECT_EQ(p.pane.GetGroupBodyColor(3), 0xABCDEFu);
    EXPECT_EQ(p.pane.ChangePrcProperty(121, 1, 0x0F0F0F, 0), 1) << "(121 - 100) mod 18 is 3";
    EXPECT_EQ(p.pane.GetGroupBodyColor(3), 0x0F0F0Fu);
    // Index 10 is accepted with result 1 but has no group. Group 0 is compared before and after to
    // show that the call does not fall back to it.
    const COLORREF before = p.pane.GetGroupBodyColor(0);
    EXPECT_EQ(p.pane.ChangePrcProperty(110, 1, 0x222222, 0), 1) << "index 10 names no group";
    EXPECT_EQ(p.pane.GetGroupBodyColor(0), before);

    // The flag is set directly, without switching the price kind, so the refusal depends on the
    // flag alone.
    p.pane.SetAnalysisChart(1);
    EXPECT_EQ(p.pane.ChangePrcProperty(0, 1, 2, 3), 0) << "refused on a special pane";
    PaneFixture empty(1);
    EXPECT_EQ(empty.pane.ChangePrcProperty(0, 1, 2, 3), 0) << "no price object: nothing done";
}

TEST(PropertyChange, ElementDrawTypesTakeTheirFieldsThroughThePalette)
{
    struct Case {
        // What the two values mean depends on the draw type. Types 2 and 9 treat them as colours:
        // 4 and 11 are replaced by palette entries, while 12 and 300 are stored as they come.
        // Types 1 and 3 store the first value untranslated and leave the second sub-info alone.
        // Types 0 and 10 ignore both and take the line's colour, style and weight instead. Type 5
        // changes only the type.
        long drawType, value1, value2;
        int sub1, sub2;
        COLORREF line;
        int style, weight;
    };
    // Before the change: sub-infos -1, line 0x010101 style 0 weight 1.
    const Case cases[] = {
        {2, 4, 300, 0xFF0000, 300, 0x010101, 0, 1}, // palette entry 4; 300 is itself a colour
        {9, 11, 12, 0x8B8B00, 12, 0x010101, 0, 1},
        {1, 4, 300, 4, -1, 0x010101, 0, 1},
        {3, 7, 300, 7, -1, 0x010101, 0, 1},
        {0, 4, 300, -1, -1, 0x00FF00, 2, 3},
        {10, 4, 300, -1, -1, 0x00FF00, 2, 3},
        {5, 4, 300, -1, -1, 0x010101, 0, 1},
    };
    for (const Case& c : cases) {
        PricePane p;
        CObjectElement* e = p.indicator->GetObjElement(0);
        // Marker values make an untouched field visible. Style and weight are not set here, so
        // rows expecting style 0 and weight 1 also rely on what a new element starts with.
        e->SetSubInfo1(-1);
        e->SetSubInfo2(-1);
        e->SetLineColor(0x010101);
        // The positions are block 1, object 0, element 0. The line's colour, style and weight are
        // passed for every draw type, so the rows that keep 0x010101 show that they were ignored.
        EXPECT_EQ(p.pane.ChangeElmProperty(2, 1, 0, 0, c.drawType, 0x00FF00, 2, 3, c.value1, c.value2, 0), 1);
        EXPECT_EQ(e->GetElmIndicaType(), c.drawType);
        EXPECT_EQ(e->IsShowLastValue(), 0);
        EXPECT_EQ(e->GetSubInfo1(), c.sub1) << c.drawType;
        EXPECT_EQ(e->GetSubInfo2(), c.sub2) << c.drawType;
        EXPECT_EQ(e->GetLineColor(), c.line) << c.drawType;
        EXPECT_EQ(e->GetLineStyle(), c.style) << c.drawType;
        EXPECT_EQ(e->GetLineWeight(), c.weight) << c.drawType;

    }
    // The object's own draw type: a, b, c by type, its colours as they are.
    struct DrawCase {
        int drawType, sub1, sub2;
        COLORREF line;
    };
    // The call below passes a = 21, b = 22, c = 23 and the colours 4 and 5. Type 1 stores b, type
    // 4 stores a and type 3 stores c, each in the first sub-info. Types 2 and 6 store both
    // colours, type 0 makes 4 the line colour, and type 7 stores none of them. Unlike the element
    // call above, 4 is not looked up in the palette.
    for (const DrawCase c : {DrawCase{1, 22, -1, 0x010101}, DrawCase{4, 21, -1, 0x010101}, DrawCase{3, 23, -1, 0x010101},
                             DrawCase{2, 4, 5, 0x010101}, DrawCase{6, 4, 5, 0x010101}, DrawCase{0, -1, -1, 4},
                             DrawCase{7, -1, -1, 0x010101}}) {
        PricePane p;
        CObjectElement* e = p.indicator->GetObjElement(0);
        e->SetSubInfo1(-1);
        e->SetSubInfo2(-1);
        e->SetLineColor(0x010101);
        EXPECT_EQ(p.pane.ChangeObjDrawType(1, 0, c.drawType, 21, 22, 23, 4, 5), 1);
        EXPECT_EQ(e->GetElmIndicaType(), c.drawType);
        EXPECT_EQ(e->GetSubInfo1(), c.sub1) << c.drawType;
        EXPECT_EQ(e->GetSubInfo2(), c.sub2) << c.drawType;
        EXPECT_EQ(e->GetLineColor(), c.line) << c.drawType;
    }
    PricePane p;
    EXPECT_EQ(p.pane.ChangeElmProperty(0, 9, 9, 9, 0, 0x123456, 1, 2, 0, 0, 1), 1) << "kind 0: the price line";
    // The price line lives in the price object's own slots, colour in 10 and weight in 12, not in
    // an element. The positions 9, 9, 9 name nothing and are not consulted for kind 0.
    EXPECT_EQ(p.price->GetPrice_ObjPropertyInfo(10, 0), 0x123456);
    EXPECT_EQ(p.price->GetPrice_ObjPropertyInfo(12, 0), 2);
    // Positions that name nothing: nothing done.
    EXPECT_EQ(p.pane.ChangeElmProperty(2, 5, 0, 0, 2, 0, 0, 0, 0, 0, 0), 0);
    // Block 1 and object 0 exist here. Only element 3 is missing, since the indicator has a single
    // element, and that is enough to refuse the call.
    EXPECT_EQ(p.pane.ChangeElmProperty(2, 1, 0, 3, 2, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(p.pane.ChangeObjDrawType(1, 4, 0, 0, 0, 0, 0, 0), 0);
    EXPECT_EQ(p.pane.ChangeObjectProperty(2, 7, 0, 0x1, 0, 1), 0);
}

TEST(PropertyChange, ObjectsChangedByNameAndByPosition)
{
    PricePane p;
    CObjectIndex* second = p.Add(1, OBJECT_KIND_INDICATOR, 3, QStringLiteral("RSI"));
    // Two objects share one name in the same block, so a change by name has to pick one. The
    // checks below fix that choice to the earlier one, for the line settings and for renaming.
    CObjectIndex* twin = p.Add(1, OBJECT_KIND_INDICATOR, 3, QStringLiteral("RSI"));
    EXPECT_EQ(p.pane.ChangeObjectProperty(2, QStringLiteral("RSI"), 0x00AA00, 2, 4), 1);
    EXPECT_EQ(second->GetPrice_ObjPropertyInfo(10, 0), 0x00AA00) << "the first of that name";
    EXPECT_EQ(second->GetPrice_ObjPropertyInfo(12, 0), 4);
    EXPECT_NE(twin->GetPrice_ObjPropertyInfo(10, 0), 0x00AA00);
    // A name that matches nothing still answers 1, whereas a position that matches nothing answers
    // 0. Callers cannot use the result of the call by name to learn whether the object exists.
    EXPECT_EQ(p.pane.ChangeObjectProperty(5, QStringLiteral("X"), 0x00AA00, 2, 4), 1) << "no match: done";
    EXPECT_EQ(p.pane.ChangeObjectProperty_NAME(2, QStringLiteral("RSI"), QStringLiteral("RSI(9)")), 1);
    EXPECT_EQ(second->GetObjLogicName(), QStringLiteral("RSI(9)"));
    EXPECT_EQ(twin->GetObjLogicName(), QStringLiteral("RSI"));

    // The price object by name renames the pane's item too.
    EXPECT_EQ(p.pane.ChangeObjectProperty(0, QStringLiteral("삼성전자"), 0x0000FF, 0, 2), 1);
    EXPECT_EQ(p.pane.GetBaseCodeName(), QStringLiteral("삼성전자"));
    EXPECT_EQ(p.price->GetObjLogicName(), QStringLiteral("삼성전자"));
    EXPECT_EQ(p.price->GetPrice_ObjPropertyInfo(10, 0), 0x0000FF);
    // Block 1 and object 5 do not lead to the price object, which sits in block 0, yet its line
    // colour still changes.
    EXPECT_EQ(p.pane.ChangeObjectProperty(0, 1, 5, 0x00FFFF, 1, 1), 1) << "kind 0 ignores the positions";
    EXPECT_EQ(p.price->GetPrice_ObjPropertyInfo(10, 0), 0x00FFFF);

    // A frame of type 2 without a price block gets one for the item named.
    PaneFixture frame(1);
    frame.Add(0, OBJECT_KIND_INDICATOR, 3, QStringLiteral("MACD"));
    frame.pane.SetChartFrameType(2);
    EXPECT_EQ(frame.pane.ChangeObjectProperty_NAME(0, QString(), QStringLiteral("KOSPI")), 1);
    // The new block is appended after the existing one, so it is found at index 1. The test stops
    // here if it was not made, because the lines below read from it.
    ASSERT_EQ(frame.pane.GetBlockCount(), 2);
    CObjectIndex* made = frame.Block(1).GetPriceObject();
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetObjLogicName(), QStringLiteral("KOSPI"));
    EXPECT_EQ(made->GetObjPriceType(), 3);
    EXPECT_EQ(made->IsShowMaxMinData(), 0);
    // One sum covers the three flags: it is 0 when all of them are off, given that each holds 0 or
    // 1.
    EXPECT_EQ(frame.Block(1).m_bShowHL1 + frame.Block(1).m_bShowHL2 + frame.Block(1).m_bShowHL3, 0);
    // The same call without frame type 2 and without a price block creates nothing and answers 0.
    PaneFixture plain(1);
    EXPECT_EQ(plain.pane.ChangeObjectProperty_NAME(0, QString(), QStringLiteral("KOSPI")), 0);
    EXPECT_EQ(plain.pane.GetBlockCount(), 1);
}

TEST(PropertyChange, ItemCodesAndNames)
{
    PricePane p;
    // The pane's division starts as "0" and the call below passes 2, so the check can tell that
    // the 2 went to the price object and not to the pane.
    p.pane.SetBaseCodeGubun(QStringLiteral("0"));
    EXPECT_EQ(p.pane.ChangeObjectCode(0, -1, -1, QStringLiteral("005930"), QStringLiteral("삼성전자"), 1, 2), 1);
    EXPECT_EQ(p.pane.GetBaseCode(), QStringLiteral("005930"));
    EXPECT_EQ(p.pane.GetBaseCodeMarket(), QStringLiteral("1"));
    EXPECT_EQ(p.pane.GetBaseCodeGubun(), QStringLiteral("0")) << "the pane's division stays";
    EXPECT_EQ(p.price->GetObjCompCode(), QStringLiteral("005930"));
    EXPECT_EQ(p.price->GetObjCompGubun(), QStringLiteral("2"));

    struct Case {
        int kind, block, object, result;
        bool changed;
    };
    // A negative block counts as nothing asked and answers 1 without a change, while a block or
    // object past the end answers 0. The object must also be of the kind asked for: the indicator
    // is refused under kind 3.
    const Case cases[] = {
        {2, 1, 0, 1, true},   // the indicator
        {3, 1, 0, 0, false},  // not of that kind
        {2, -1, 0, 1, false}, // nothing asked
        {2, 1, 5, 0, false},  // no such object
        {2, 9, 0, 0, false},  // no such block
    };
    for (const Case& c : cases) {
        PricePane q;
        EXPECT_EQ(q.pane.ChangeObjectCode(c.kind, c.block, c.object, QStringLiteral("A1"), QStringLiteral("N"), 7, 8),
                  c.result)
            << c.kind << " " << c.block << " " << c.object;
        EXPECT_EQ(q.indicator->GetObjCompCode() == QStringLiteral("A1"), c.changed);
        if (c.kind == 2)
            EXPECT_EQ(q.pane.ChangeObjectName(c.kind, c.block, c.object, QStringLiteral("새 이름")), c.result);
    }
    EXPECT_EQ(p.pane.ChangeObjectName(0, 0, 0, QStringLiteral("가격")), 1);
    EXPECT_EQ(p.pane.GetBaseCodeName(), QStringLiteral("가격"));
    EXPECT_EQ(p.price->GetObjLogicName(), QStringLiteral("가격"));
    EXPECT_EQ(p.pane.ChangeChtGlobalSkin(nullptr), 1);
}

TEST(PropertyChange, LayoutSwitchesArrangementAndTimeAxis)
{
    struct Case {
        int from, to;
    };
    // Each call moves one step round 0, 1, 2 and back to 0. A value outside that round, such as 5,
    // stays as it is, but the working copy still goes from 9 to 5, so the lay-out runs even then.
    for (const Case c : {Case{0, 1}, Case{1, 2}, Case{2, 0}, Case{5, 5}}) {
        PaneFixture f(1);
        f.pane.SetBlockArrange(c.from);
        f.pane.SetBlockArrangeImp(9);
        f.pane.ChangeBlockArrange();
        EXPECT_EQ(f.pane.GetBlockArrange(), c.to) << c.from;
        EXPECT_EQ(f.pane.GetBlockArrangeImp(), c.to) << c.from;
    }
    PaneFixture f(1);
    f.pane.ChangeBlockArrange(2);
    EXPECT_EQ(f.pane.GetBlockArrangeImp(), 2);

    // The time axis: a pane laid out with its axis, then switched off, on, on again.
    PaneFixture t;
    t.pane.InitBasicBlock(0);
    t.pane.ResizeBasicBlock(CRect(0, 0, 400, 300), 1);
    // The height is read after the lay-out and must be above 0, or the on and off positions below
    // would be the same and the checks would prove nothing.
    const int height = t.pane.GetVerticalXLayerHeight();
    ASSERT_GT(height, 0);
    t.pane.ChangeShowXLayer(0);
    EXPECT_EQ(t.pane.GetBasicBlockRegion().bottom, t.pane.GetBlockRegion().bottom);
    t.pane.ChangeShowXLayer(1);
    EXPECT_EQ(t.pane.GetBasicBlockRegion().bottom, t.pane.GetBlockRegion().bottom - height);
    // Switching on twice must not take the strip twice. Otherwise the bottom would end at two
    // heights above the block region's.
    t.pane.ChangeShowXLayer(1);
    EXPECT_EQ(t.pane.GetBasicBlockRegion().bottom, t.pane.GetBlockRegion().bottom - height) << "a second call: none";
    t.pane.ChangeShowXLayer(0);
    // The axis is off at this point, so the vertical flag is stored but no strip is reserved for
    // it.
    t.pane.ChangeVerticalXLayer(1);
    EXPECT_EQ(t.pane.IsVerticalXLayer(), 1);
    EXPECT_EQ(t.pane.GetBasicBlockRegion().bottom, t.pane.GetBlockRegion().bottom) << "laid out as the axis is: off";
}

TEST(PropertyChange, LayoutSwitchesMultiPeriodSteps)
{
    struct Case {
        // With step 0 the view moves to the next even number when highLow is 1 (4 to 6) and to the
        // next odd one when it is 0 (2 to 3). Going past the period's last view gives -1, which is
        // off: on weeks, 2 leads to 4, past 3. With step 1 the view moves by a single one, down
        // for highLow 1 (5 to 4) and up for 0 (5 to 6).
        int period, frequency, highLow, step, from, to;
    };
    const Case cases[] = {
        {2, 60, 1, 0, 1, 4},   // 1 -> 2, raised to 4 on hourly minutes
        {2, 60, 1, 0, 7, -1},  // 7 -> 8, past 7
        {2, 60, 1, 0, 4, 6},
        {2, 5, 1, 0, 1, 2},    // short minutes keep 2
        {2, 60, 1, 1, 5, 4},   // step 1 counts down
        {2, 60, 0, 1, 5, 6},   // ... or up
        {0, 1, 1, 0, -1, 0},   // off starts at 0
        {0, 1, 0, 0, 2, 3},    // the next odd
        {0, 1, 0, 0, 11, -1},
        {4, 1, 0, 0, 7, -1},
        {5, 1, 1, 0, 2, -1},   // weeks stop at 3
        {3, 1, 2, 0, 40, 42},  // hours: no wrap
    };
    for (const Case& c : cases) {
        PaneFixture f;
        f.pane.SetPacketPeriodType(c.period);
        f.pane.SetPacketFreqValues(2, c.frequency);
        f.pane.SetMultiPeriodHighLow(c.highLow);
        f.pane.SetMultiPeriodInfo(c.period, c.from);
        // A second period, never the one under test, holds 99, so a step that wrote to the wrong
        // period's view would be caught.
        const int other = c.period == 4 ? 1 : 4;
        f.pane.SetMultiPeriodInfo(other, 99);
        f.pane.ChangeMultiPeriodInfo(c.step);
        EXPECT_EQ(f.pane.GetMultiPeriodInfo(c.period), c.to)
            << "period " << c.period << " from " << c.from << " step " << c.step;
        EXPECT_EQ(f.pane.GetMultiPeriodInfo(other), 99) << "each period keeps its own view";
    }
}

TEST(PropertyChange, LayoutSwitchesMouseTraceAndRegionZoom)
{
    PaneFixture f;
    f.pane.SetMouseTraceDrawStart(0);
    f.pane.ChangeMouseTraceActive(0, 0);
    EXPECT_EQ(f.pane.IsMouseTraceDrawStart(), 0) << "not tracing: nothing";
    f.pane.SetMouseStartTracing(1);
    // A position is recorded first, so that the (-1, -1) checked after tracing ends is the result
    // of a reset and not just an empty start.
    f.pane.AddOldMouseTracePos(5);
    f.pane.ChangeMouseTraceActive(1, 0);
    EXPECT_EQ(f.pane.IsMouseStartTracing(), 1) << "active 1: nothing";
    f.pane.ChangeMouseTraceActive(0, 1);
    EXPECT_EQ(f.pane.IsMouseStartTracing(), 0);
    EXPECT_EQ(f.pane.IsMouseTraceDrawStart(), 1);
    EXPECT_EQ(f.pane.GetOldMouseTracePos(), CPoint(-1, -1));

    // The flag is cleared beforehand so that the 1 read below can only come from starting the
    // region zoom.
    f.pane.SetMouseRegionDrawStart(0);
    f.pane.DoMouseRegionExpand(1);
    EXPECT_EQ(f.pane.IsMouseRegionExpand(), 1);
    EXPECT_EQ(f.pane.IsMouseRegionDrawStart(), 1);
    EXPECT_EQ(f.pane.GetOldMouseRegionPos(), CPoint(-1, -1));
    f.pane.DoMouseRegionExpand(0);
    EXPECT_EQ(f.pane.IsMouseRegionExpand(), 0);
}

// A main series of bars with these date-times.
void StoreStamps(PaneFixture& f, const QList<double>& stamps)
{
    QList<tagPacketCoreData> bars;
    for (double s : stamps) {
        // Only the date-time is filled in. The shift is judged by the stamps alone, so the bars
        // need no prices or volumes.
        tagPacketCoreData bar;
        bar.dDateTime = s;
        bars.append(bar);
    }
    f.Store(bars);
}

// Stamps as whole numbers, which a failure prints in full.
QList<qint64> WholeStamps(const QList<double>& stamps)
{
    QList<qint64> whole;
    // A 14-digit stamp is far below 2^53, so a double holds it exactly and the cast loses nothing.
    for (double s : stamps)
        whole.append(qint64(s));
    return whole;
}

// The date-times of the main series.
QList<qint64> Stamps(const PaneFixture& f)
{
    QList<double> stamps;
    for (int i = 0; i < f.pane.GetPacketTotSize(); ++i)
        stamps.append(f.pane.GetPacket(0)->GetValue(PDT_DATETIME, i));
    return WholeStamps(stamps);
}

// The machine's zone for a while.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone)
    {
        const char* old = std::getenv("TZ");
        // Whether TZ existed is kept apart from its text, because an unset TZ means the system's
        // zone while an empty one does not. The destructor removes the variable in the first case
        // and writes it back in the second.
        m_had = old != nullptr;
        // The text is copied before setenv runs, since the pointer from getenv may no longer be
        // valid after the variable is changed.
        m_old = old ? old : "";
        setenv("TZ", zone, 1);
        // The C library keeps its own reading of the zone, so it is told to read TZ again here and
        // once more after the old value is restored.
        tzset();
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT, so
    // later tests do not run in the wrong zone.
    ~ZoneScope()
    {
        if (m_had)
            setenv("TZ", m_old.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    bool m_had = false;
    std::string m_old;
};

// Python's shift of each stamp by the hours (UTC arithmetic through zoneinfo), and whether
// the stamp read as the zone's wall clock would shift otherwise (it falls in or across a
// change of summer time): "<stamp> <0|1>" per line.
const char kShiftScript[] = R"(
import datetime, sys
from zoneinfo import ZoneInfo
hours, zone = int(sys.argv[1]), ZoneInfo(sys.argv[2])
utc = ZoneInfo("UTC")
for s in sys.argv[3:]:
    naive = datetime.datetime.strptime(s, "%Y%m%d%H%M%S")
    civil = naive.replace(tzinfo=utc) - datetime.timedelta(hours=hours)
    wall = (naive.replace(tzinfo=zone).astimezone(utc) - datetime.timedelta(hours=hours)).astimezone(zone)
    print(civil.strftime("%Y%m%d%H%M%S"), 1 if wall.replace(tzinfo=None) != civil.replace(tzinfo=None) else 0)
)";

TEST(PropertyChange, LayoutSwitchesTimeZoneShiftIsTheSameInEveryZone)
{
    // Around New York's change to summer time (8 March 2026, 02:00 -> 03:00), a leap day
    // and the turn of a year.
    const QList<double> stamps = {20260308013000, 20260308023000, 20260308033000, 20260308100000,
                                  20240229003000, 20270101000500};
    // One hour is enough to meet each edge. 03:30 on 8 March becomes 02:30, a time New York's
    // clocks skip that day, 00:30 on 29 February falls back to 23:30 on the 28th, and 00:05 on 1
    // January 2027 goes back into 2026.
    const int hours = 1;
    QStringList args{QStringLiteral("-c"), QString::fromUtf8(kShiftScript), QString::number(hours),
                     QStringLiteral("America/New_York")};
    // The stamp goes through an integer because QString::number on a double keeps six significant
    // digits by default and would write 2.02603e+13, which the script cannot parse.
    for (double s : stamps)
        args << QString::number(qint64(s));
    const ToolRun run = runExternalTool(QStringLiteral("python3"), args);
    ASSERT_TRUE(run.ok()) << run.err.toStdString();
    QList<double> expected;
    int wallDiffers = 0;
    for (const QByteArray& line : run.out.split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        // The output ends with a newline, so the last piece of the split is empty and has one
        // field. It is skipped, and the count check below catches a line that was really lost.
        if (f.size() == 2) {
            expected.append(f[0].toDouble());
            wallDiffers += f[1].toInt();
        }
    }
    ASSERT_EQ(expected.size(), stamps.size());
    // If no stamp differed, a shift done in the zone's wall clock would pass as well, and the
    // comparison could not tell the two methods apart.
    ASSERT_GT(wallDiffers, 0) << "the stamps cross a change of summer time";

    for (const char* zone : {"UTC", "America/New_York"}) {
        // The scope is declared before the pane, so the pane is built, shifted and destroyed under
        // this zone, and the old zone returns at the end of each turn.
        ZoneScope scope(zone);
        PaneFixture f;
        StoreStamps(f, stamps);
        f.pane.SetPacketPeriodType(2);
        EXPECT_EQ(f.pane.ChangeMainGMTTimeDiff(hours), 1) << zone;
        EXPECT_EQ(Stamps(f), WholeStamps(expected)) << zone;
    }
}

TEST(PropertyChange, LayoutSwitchesTimeZoneShiftAllOrNothing)
{
    struct Case {
        const char* name;
        int period, hours;
        QList<double> stamps, after;
        int result;
    };
    // An hour off 00:05 on 2 January gives 23:05 the day before, and a difference of -9 moves
    // 20:00 on 31 December to 05:00 on 1 January. One stamp that is no date, such as month 13 or
    // minute 60, leaves the good ones beside it unshifted too, wherever it stands. The result 0
    // covers both a refusal and nothing to do.
    const Case cases[] = {
        {"one-minute bars", 2, 1, {20260102000500, 20260102010500}, {20260101230500, 20260102000500}, 1},
        {"a negative difference is later", 0, -9, {20261231200000}, {20270101050000}, 1},
        {"daily bars are left", 4, 1, {20260102000000}, {20260102000000}, 0},
        {"no difference", 2, 0, {20260102000500}, {20260102000500}, 0},
        {"a bad stamp stops the whole series", 2, 1, {20260102000500, 20261302000500, 20260102010500},
         {20260102000500, 20261302000500, 20260102010500}, 0},
        {"a stamp before 1900", 2, 1, {18991231230000, 20260102000500}, {18991231230000, 20260102000500}, 0},
        {"minute 60", 2, 1, {20260102000500, 20260102006000}, {20260102000500, 20260102006000}, 0},
    };
    for (const Case& c : cases) {
        PaneFixture f;
        StoreStamps(f, c.stamps);
        f.pane.SetPacketPeriodType(c.period);
        EXPECT_EQ(f.pane.ChangeMainGMTTimeDiff(c.hours), c.result) << c.name;
        EXPECT_EQ(Stamps(f), WholeStamps(c.after)) << c.name;
    }
}

TEST(PropertyChange, MarketMapSettingsGoToTheSpecialChartBlock)
{
    PaneFixture f;
    tagMarketMapConfigInfo config;
    config.nEllipse = 1;
    config.nSelectWidth = 5;
    // There is no block yet to receive the settings, so this only has to return without harm.
    f.pane.ChangeMMConfigProperty(&config); // no special-chart block: nothing
    CCalcBlock* calc = f.pane.CreateCalcBlock(0, 0);
    f.pane.ChangeMMConfigProperty(nullptr);
    // The 0 shows two things: a null config is ignored, and the settings pushed before the block
    // existed were not held back and handed to it later.
    EXPECT_EQ(calc->GetMMConfigProperty().nEllipse, 0);
    f.pane.ChangeMMConfigProperty(&config);
    EXPECT_EQ(calc->GetMMConfigProperty().nEllipse, 1);
    EXPECT_EQ(calc->GetMMConfigProperty().nSelectWidth, 5);
}

} // namespace
