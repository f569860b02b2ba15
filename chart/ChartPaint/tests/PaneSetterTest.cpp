// The pane's setters and property codes: where each value lands (the blocks' value axes and
// scale fields, the price object's two sides, the volume object and its block, an
// indicator's lines) and what the codes refuse.
#include "PaneFixture.h"

#include "axes/YLayer.h"

#include "ChartPaint/ANALDraw.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Two blocks: the price object in block 0 with an indicator of one line, the volume alone
// in block 1.
struct SetterPane : PaneFixture {
    // Within block 0 the price is object 0 and the indicator object 1, the indexes the tests pass
    // to the setters. The pointers only refer to objects that live in the pane's blocks.
    SetterPane() : PaneFixture(2)
    {
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격차트"));
        indicator = Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
        indicator->AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
        volume = Add(1, OBJECT_KIND_VOLUME, 1, QStringLiteral("거래량"));
    }
    CObjectIndex* price;
    CObjectIndex* indicator;
    CObjectIndex* volume;
};

} // namespace

// The setter takes a block index, a code and a value; block -1 means every block. It returns 1
// when the change calls for a new layout and 0 otherwise, also when it refuses the call.
TEST(PaneSetterCodes, YLayerCodesReachBothAxesAndTheBlock)
{
    SetterPane f;
    // The fill ratio is given in percent and kept as a fraction: 75 becomes 0.75.
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(-1, 9, 75.0), 0);
    EXPECT_EQ(f.Block(0).m_dFillRatio, double(0.75f));
    EXPECT_EQ(f.Block(1).m_dFillRatio, double(0.75f));

    // Rounding instead of truncating would give 16777216, one more than the largest 24-bit colour.
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 1, 16777215.9), 0);
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_clrGrid, 16777215u) << "truncated toward zero";
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_clrGrid, 16777215u);
    EXPECT_NE(f.Block(1).m_pLeftYLayer->m_clrGrid, 16777215u) << "one block only";

    // Choice 2 shows the labels on the right axis only. A value outside the choices leaves both
    // axes as they are.
    f.pane.SetYLayer_PropertyInfo(0, 10, 2);
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_bShowLabels, 0);
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_bShowLabels, 1);
    f.pane.SetYLayer_PropertyInfo(0, 10, 7); // no such choice
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_bShowLabels, 0);

    // The ratios: the empty value only asks for a layout, an equal one does nothing.
    const double start = f.Block(0).m_dStartRatio;
    // DBL_MAX is the empty value: the answer is 1, but the stored ratio does not move.
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, DBL_MAX), 1);
    EXPECT_EQ(f.Block(0).m_dStartRatio, start);
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, 0.25), 1);
    // The second 0.25 equals the stored ratio, so no layout is asked for.
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, 0.25), 0);
    EXPECT_EQ(f.Block(0).m_dStartRatio, 0.25);
    EXPECT_EQ(f.Block(0).m_dEndRatio, DBL_MAX) << "the end ratio stays";

    f.pane.SetYLayer_PropertyInfo(1, 19, 1.0);
    // Whole-number settings drop the fraction: 3.7 decimals become 3.
    f.pane.SetYLayer_PropertyInfo(1, 14, 3.7);
    EXPECT_EQ(f.Block(1).m_bLogScale, 1);
    EXPECT_EQ(f.Block(1).m_nForcedDecimals, 3);
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(5, 19, 1.0), 0) << "no block 5";
}

// Every axis code reaches the block's setting of that number: the block's getter reads it
// back, and both axes hold it.
TEST(PaneSetterCodes, AxisCodesReachTheBlocksSettings)
{
    // One pane serves all the cases without a reset, so the checks after the loop see the values
    // left by codes 4 and 10.
    SetterPane f;
    CDrawBlock& block = f.Block(0);
    // Each row has a code, the value to set and a getter to read it back. The lambdas capture
    // nothing, so they convert to plain function pointers.
    const struct {
        int code, value;
        int (*read)(const CDrawBlock&);
    } cases[] = {
        {0, 0, [](const CDrawBlock& b) { return b.GetYLayerShowGrid(); }},
        {1, 0x123456, [](const CDrawBlock& b) { return int(b.GetYLayerGridColor()); }},
        {2, 3, [](const CDrawBlock& b) { return b.GetYLayerGridStyle(); }},
        {3, 2, [](const CDrawBlock& b) { return b.GetYLayerGridWeight(); }},
        {4, 0x0000FF, [](const CDrawBlock& b) { return int(b.GetYLayerTickColor()); }},
        {5, 0x00FF00, [](const CDrawBlock& b) { return int(b.GetYLayerBkColor()); }},
        {6, 0, [](const CDrawBlock& b) { return b.GetYLayerSubTick(); }},
        {10, 1, [](const CDrawBlock& b) { return b.GetYLayerExistType(); }},
        {12, 1, [](const CDrawBlock& b) { return b.GetYLayerAutoUnit(); }},
        {15, 0, [](const CDrawBlock& b) { return b.GetYLayerAutoDivide(); }},
        {16, 7, [](const CDrawBlock& b) { return b.GetYLayerDivideCount(); }},
    };
    for (const auto& c : cases) {
        // The setter takes a double, so the colours and counts pass through one; integers of this
        // size survive that exactly.
        f.pane.SetYLayer_PropertyInfo(0, c.code, c.value);
        EXPECT_EQ(c.read(block), c.value) << "code " << c.code;
    }
    // The tick colour is in both axes, so that the right axis, read first, has it too.
    EXPECT_EQ(block.m_pRightYLayer->m_clrText, 0x0000FFu);
    EXPECT_EQ(block.m_pLeftYLayer->m_clrText, 0x0000FFu);
    // Code 10 was set to 1, which leaves labels on the left axis only, the mirror of choice 2.
    EXPECT_EQ(block.m_pLeftYLayer->m_bShowLabels, 1);
    EXPECT_EQ(block.m_pRightYLayer->m_bShowLabels, 0);
}

// The last argument of the getter picks the side, 0 or 1. Side 1 is written too only if the chart
// is a one-tick chart, a buy/sell type is set and the code has a sell side.
TEST(PaneSetterCodes, PriceCodesSetTheSellSideOfAOneTickChartToo)
{
    SetterPane f;
    // Period type 0 with a frequency of 1 makes this a one-tick chart.
    f.pane.SetPacketPeriodType(0);
    f.pane.SetPacketFreqValues(0, 1);
    // Without a buy/sell type the value 2 lands on side 0 only, and side 1 still reads 0.
    f.pane.SetFXBuySellType(FXBS_NONE);
    f.pane.SetPrice_PropertyInfo(11, 2);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 0), 2);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 1), 0);
    // From here on code 11 writes both sides, so the 3 replaces the 2 on side 0 and the 0 on side
    // 1.
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    f.pane.SetPrice_PropertyInfo(11, 3);
    f.pane.SetPrice_PropertyInfo(0, 99); // a rising colour has no sell side
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 0), 3);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 1), 3);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(0, 1), 0);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(0, 0), 99);
    // A code past the range is dropped, and reading it gives 0.
    f.pane.SetPrice_PropertyInfo(21, 5); // beyond the codes
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(21, 0), 0);
    // The buy/sell type 0 on a one-tick chart: display type 1 and every block's flag.
    EXPECT_EQ(f.pane.Get1TickBSImpType(), 1);
    EXPECT_EQ(f.Block(0).m_bFX1Tick, 1);
    EXPECT_EQ(f.Block(1).m_bFX1Tick, 1);
}

// Code 20 adds or removes the whole volume block; the other codes go to the volume object or to
// the block that holds it.
TEST(PaneSetterCodes, VolumeCodesAndHidingTheVolumeBlock)
{
    SetterPane f;
    f.pane.SetVolume_PropertyInfo(0, 2);
    f.pane.SetVolume_PropertyInfo(4, 77);
    f.pane.SetVolume_PropertyInfo(16, 1);
    f.pane.SetVolume_PropertyInfo(15, 1);
    EXPECT_EQ(f.volume->GetObjVolumeType(), 2);
    // The numbers of setter and getter differ: what code 4 sets is read back as property 2.
    EXPECT_EQ(f.volume->GetVolume_ObjPropertyInfo(2), 77);
    EXPECT_EQ(f.Block(1).m_bInvertScale, 1);
    EXPECT_EQ(f.volume->IsShowMaxMinData(), 1);
    // The frame type wins over the maximum/minimum switch that code 15 has just turned on.
    f.pane.SetChartFrameType(4);
    EXPECT_EQ(f.volume->IsShowMaxMinData(), 0) << "frame type 4 hides the volume's maximum";

    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 1), 0) << "already shown";
    // Removing the block takes the pane from two blocks to one. After this line the test no longer
    // uses f.volume, since that object's block has left the pane.
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 0), 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(f.pane.IsExistVolumeChart(), 0);
    // With no volume object in the pane the other codes have nothing to act on and return 0.
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(0, 3), 0);

    // Shown again: a new last block like block 0 with a volume object and its marker on.
    f.Block(0).SetYLayerGridColor(0x123456);
    // The grid colour was changed on block 0 just before, so finding it in the new block shows
    // that the axis settings are copied from block 0 when the block is made.
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 1), 1);
    // Asserted because the reference below needs a second block.
    ASSERT_EQ(f.pane.GetBlockCount(), 2);
    CDrawBlock& shown = f.Block(1);
    EXPECT_GE(shown.GetVolumeObjIndex(), 0);
    EXPECT_EQ(f.pane.IsExistVolumeChart(), 1);
    EXPECT_EQ(shown.m_nYLayerExist, f.Block(0).m_nYLayerExist);
    EXPECT_EQ(shown.GetYLayerGridColor(), 0x123456u) << "block 0's axis settings";
    EXPECT_EQ(shown.GetYLastDataInfo_1(), 1);
    f.pane.SetVolume_PropertyInfo(19, 0);
    EXPECT_EQ(shown.GetYLastDataInfo_1(), 0) << "code 19: the block's first last-value marker";
}

TEST(PaneSetterCodes, ScaleModeAndTheDraggedRange)
{
    SetterPane f;
    CDrawBlock& block = f.Block(0);
    // A known range, so that an ignored call can be told from one that takes effect.
    block.m_dPriceYMax = 120.0;
    block.m_dPriceYMin = 80.0;
    // The ends are set only while the range is dragged (mode 3).
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 22, 150.5), 0);
    EXPECT_EQ(block.m_dPriceYMax, 120.0);
    // The direct setter obeys the same rule as codes 22 and 23: outside mode 3 it changes nothing.
    f.pane.SetYScaleUserMaxMin(140.0, 60.0, 0);
    EXPECT_EQ(block.m_dPriceYMax, 120.0);
    // The mode is a whole number, so 3.9 is cut to 3, the dragged range.
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 7, 3.9), 0);
    EXPECT_EQ(block.m_nYScaleMode, 3);
    // Code 22 sets the upper end and code 23 the lower. Unlike the mode, both keep their fraction.
    f.pane.SetYLayer_PropertyInfo(0, 22, 150.5);
    f.pane.SetYLayer_PropertyInfo(0, 23, 70.25);
    EXPECT_EQ(block.m_dPriceYMax, 150.5) << "not truncated";
    EXPECT_EQ(block.m_dPriceYMin, 70.25);
    f.pane.SetYScaleUserMaxMin(140.0, 60.0, 0);
    EXPECT_EQ(block.GetYMaxValue(), 140.0);
    EXPECT_EQ(block.GetYMinValue(), 60.0);
    // Mode 2 freezes the range in place.
    f.pane.SetYLayer_PropertyInfo(-1, 7, 2);
    EXPECT_EQ(block.m_nYScaleMode, 2);
    EXPECT_EQ(f.Block(1).m_nYScaleMode, 2);
    // The upper end of 140 set in mode 3 is held as the user maximum in mode 2.
    EXPECT_EQ(block.m_dUserYMax, 140.0);
}

// The arguments are block, object, element, code and value. Code 3 concerns the whole object,
// codes 5 and 7 one line of it.
TEST(PaneSetterCodes, ObjectCodesChangeIndicatorsOnly)
{
    SetterPane f;
    f.pane.SetObject_PropertyInfo(0, 1, 0, 5, 0x123456);
    f.pane.SetObject_PropertyInfo(0, 1, 0, 3, 4);
    // Code 7 needs an element and gets -1, so the call is dropped and the line style stays 0.
    f.pane.SetObject_PropertyInfo(0, 1, -1, 7, 3); // an element code without an element
    EXPECT_EQ(f.indicator->GetObjElement(0)->GetLineColor(), 0x123456u);
    EXPECT_EQ(f.indicator->GetObjFloatingPoint(), 4);
    EXPECT_EQ(f.indicator->GetObjElement(0)->GetLineStyle(), 0);
    // Object 0 of block 0 is the price, so the code is refused and its decimals keep the value -1.
    f.pane.SetObject_PropertyInfo(0, 0, 0, 3, 4);
    EXPECT_EQ(f.price->GetObjFloatingPoint(), -1) << "a price object is no indicator";
    // This form finds its object by name. No object has this one, so the indicator keeps 4 and
    // does not take 6.
    f.pane.SetObject_PropertyInfo(QStringLiteral("없는 이름"), 0, 3, 6);
    EXPECT_EQ(f.indicator->GetObjFloatingPoint(), 4);
}

// The arguments are bObject, block, object and hide. Hiding stores 5 in the object's property 11
// and showing stores 0; the result is 1 for an accepted call and 0 for a refused one.
TEST(PaneSetters, LineHidingRefusesABlockIndexEqualToTheCount)
{
    SetterPane f;
    // Block -1 is accepted with 1, yet the price object's property stays 0.
    EXPECT_EQ(f.pane.SetLineHideProperty(1, -1, 0, 1), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 0);
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 2, 0, 1), 0) << "block 2 of two";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 0, 5, 1), 0) << "no object 5";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 0, 1, 1), 1);
    EXPECT_EQ(f.indicator->GetPrice_ObjPropertyInfo(11), 5);
    // With bObject 0 the block and object indexes do not choose the target: they point at the
    // volume in block 1, but the price object in block 0 changes.
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 1), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 5) << "bObject 0: the price object";
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 0), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 0);
}

TEST(PaneSetters, ComparisonAndViewSettings)
{
    SetterPane f;
    // The empty value is not taken as a new high, so it stays DBL_MAX.
    f.pane.SetTodayHigh(DBL_MAX);
    f.pane.SetCompareTodayHigh(DBL_MAX);
    EXPECT_EQ(f.pane.GetTodayHigh(), DBL_MAX);
    // From 0 the high rises to 10, and the lower 9 is ignored. The low works the other way round:
    // 9.5 does not replace 9.
    f.pane.SetTodayHigh(0.0);
    f.pane.SetCompareTodayHigh(10.0);
    f.pane.SetCompareTodayHigh(9.0);
    EXPECT_EQ(f.pane.GetTodayHigh(), 10.0);
    f.pane.SetCompareTodayLow(9.0);
    f.pane.SetCompareTodayLow(9.5);
    EXPECT_EQ(f.pane.GetTodayLow(), 9.0);
    // For the open the first value counts; a later one does not replace it.
    f.pane.SetCompareTodayOpen(5.0);
    f.pane.SetCompareTodayOpen(6.0);
    EXPECT_EQ(f.pane.GetTodayOpen(), 5.0);

    f.Bars({20260101, 20260102, 20260105});
    f.pane.SetStartIndex(1);
    // The date-time lies before the first bar, so the search returns -1 and the start index keeps
    // its 1.
    EXPECT_EQ(f.pane.SetStartDTIndex(20251231000000.0), -1);
    EXPECT_EQ(f.pane.GetStartIndex(), 1);
    EXPECT_EQ(f.pane.SetStartDTIndex(20260102000000.0), 1);
    // The end date is that of bar 2, the last of the three, which is why the view counts as
    // scrolled to the end.
    EXPECT_EQ(f.pane.SetEndDTIndex(20260105000000.0), 2);
    EXPECT_EQ(f.pane.IsScrollLastPos(), 1);

    // The news close at the bar of the date-time, searched from a bar.
    f.indicator->AddObjLogicData(0, 0.0);
    f.indicator->AddObjLogicData(0, 0.0);
    f.indicator->AddObjLogicData(0, 0.0);
    // The last argument is the bar where the search starts, and the result is the bar that was
    // written. Only bars from there on are looked at: a start at 0 finds bar 1, a start at 2 is
    // already past it.
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 0), 1);
    EXPECT_EQ(f.indicator->GetObjLogicData(0, PDT_CLOSE, 1), 42.0);
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 3), -1) << "from the total count";
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 2), -1) << "not after bar 2";

    // The switch is stored in the pane and handed on to the objects.
    f.pane.SetShowTitleName(0);
    EXPECT_EQ(f.pane.IsShowTitleCodeName(), 0);
    EXPECT_EQ(f.price->IsShowTitleName(), 0);
    // Any non-zero value may mean on: -1 is set and 1 is read back.
    f.pane.SetYLayerFontItalic(1, -1);
    EXPECT_EQ(f.pane.IsYLayerFontItalic(1), 1);
}

TEST(PaneSetters, AxesMarkersAndThePriceBlocksSwitches)
{
    SetterPane f;
    // Right axes only: type 0 adds the left ones and keeps the right ones.
    for (int i = 0; i < 2; ++i) {
        // Both axes are prepared, then the left one is deleted and its pointer cleared, so that
        // the setter finds a gap to fill.
        f.Block(i).CreateYLayer(2);
        delete f.Block(i).m_pLeftYLayer;
        f.Block(i).m_pLeftYLayer = nullptr;
    }
    // Kept so that the test can show the right axis is still the same object and was not rebuilt.
    CYLayer* right = f.Block(1).m_pRightYLayer;
    f.pane.SetYLayerExist(0);
    for (int i = 0; i < 2; ++i) {
        ASSERT_NE(f.Block(i).m_pLeftYLayer, nullptr);
        EXPECT_EQ(f.Block(i).m_pLeftYLayer->m_nSide, 0);
        EXPECT_EQ(f.Block(i).m_pLeftYLayer->m_nBlockIndex, i);
        EXPECT_EQ(f.Block(i).m_nYLayerExist, 0);
    }
    EXPECT_EQ(f.Block(1).m_pRightYLayer, right);
    // The new left axis uses the same label window as the right one.
    EXPECT_EQ(f.Block(1).m_pLeftYLayer->m_pLabelWnds[0], right->m_pLabelWnds[0]);

    // The three arguments set the block's first, second and third last-value marker in that order;
    // the 0 in the middle shows that they are not mixed up.
    f.pane.SetYLastDataInfo(1, 0, 1);
    EXPECT_EQ(f.Block(0).GetYLastDataInfo_1(), 1);
    EXPECT_EQ(f.Block(0).GetYLastDataInfo_2(), 0);
    EXPECT_EQ(f.Block(0).GetYLastDataInfo_3(), 1);

    f.pane.SetShowPriceMaxMinLine(1);
    EXPECT_EQ(f.Block(0).m_bShowMaxMinLine, 1);
    EXPECT_EQ(f.pane.IsShowPriceMaxMinLine(), 1);
    EXPECT_EQ(f.pane.IsExistPivotDemarkBase(), 0);
    // The flag is set on the block itself, and the pane's query finds it there.
    f.Block(0).m_bPivotDemarkBase = 1;
    EXPECT_EQ(f.pane.IsExistPivotDemarkBase(), 1);

    // The order line moves to the price; the pane keeps price and unit.
    auto* order = new CANALDraw();
    order->m_eANALToolType = ANAL_TOOL_ORDER_LINE;
    // Points 0 and 2 carry the line's price. Both must move together, so both are checked after
    // the call.
    order->SetDataYValue(0, 10.0);
    order->SetDataYValue(2, 10.0);
    f.Block(0).AddANALTool(order);
    f.pane.SetHogaOrderPrice(1, 123.5, 0.5);
    EXPECT_EQ(order->GetDataYValue(0), 123.5);
    EXPECT_EQ(order->GetDataYValue(2), 123.5);
    EXPECT_EQ(f.pane.GetOrderHogaPrice(), 123.5);
    EXPECT_EQ(f.pane.GetHogaPriceUnit(), 0.5);
}

TEST(PaneSetters, CompareBaseScaleAndUserObjects)
{
    SetterPane f;
    // Six daily bars with indexes 0 to 5; 20240104 is index 2.
    f.Bars({20240102, 20240103, 20240104, 20240105, 20240108, 20240109});
    CDrawBlock& price = f.Block(0);
    f.pane.SetCompareBasePos(2, 20240104);
    EXPECT_EQ(f.pane.GetComparePosition(), 2);
    // Slot 1 of the block's record holds the compare position and slot 0 the scale type.
    EXPECT_EQ(price.m_CompareBase[1], 2);
    EXPECT_EQ(f.pane.GetCompareBaseIndex(), 2) << "a date is its day at midnight";
    EXPECT_EQ(price.m_nCompareBaseIndex, 2);
    // The position changes to 1 even though no date is given, and only the base bar is left alone.
    f.pane.SetCompareBasePos(1, DBL_MAX);
    EXPECT_EQ(price.m_CompareBase[1], 1);
    EXPECT_EQ(f.pane.GetCompareBaseIndex(), 2) << "no date: the base stays";

    // Scale type 0 puts the base in the middle of the view (4 of 0-5 ... 6 bars: 0 + 6 / 2).
    f.pane.SetCompareBaseScale(0, 0);
    EXPECT_EQ(f.pane.GetCompareScale(), 0);
    EXPECT_EQ(price.m_CompareBase[0], 0);
    EXPECT_EQ(f.pane.GetCompareBaseIndex(), 3);
    // A 7 written by hand shows whether slot 0 is written again: it would turn back into 0 if the
    // repeated call did any work.
    price.m_CompareBase[0] = 7;
    f.pane.SetCompareBaseScale(0, 0);
    EXPECT_EQ(price.m_CompareBase[0], 7) << "the same type again changes nothing";

    f.pane.SetCompareDrawCandle(0);
    f.pane.SetCompareZeroLine(1);
    EXPECT_EQ(f.pane.IsCompareDrawCandle(), 0);
    EXPECT_EQ(f.pane.IsCompareZeroLine(), 1);
    EXPECT_EQ(price.GetCompareBaseInfo().nSettings[0], 1) << "the zero line of the block's compare record";

    // Kind 0: the price bindings and the item's name; another kind: the block's object.
    tagUserIndicaDB record;
    record.strName = QStringLiteral("외부종목");
    record.arrBinding.append(tagDataBindingInfo{1, 2, QStringLiteral("a"), QStringLiteral("b"), 3});
    // For the price kind the record's name goes to two places, the pane's item name and the price
    // object.
    f.pane.SetUserChartObj(OBJECT_KIND_PRICE, 0, 0, record);
    EXPECT_EQ(f.pane.GetBaseCodeName(), QStringLiteral("외부종목"));
    EXPECT_EQ(f.price->GetObjLogicName(), QStringLiteral("외부종목"));
    record.strName = QStringLiteral("외부지표");
    f.pane.SetUserChartObj(OBJECT_KIND_VOLUME, 0, 0, record);
    EXPECT_EQ(f.volume->GetObjLogicName(), QStringLiteral("거래량")) << "the volume keeps its name";
    // The indicator, unlike the volume, takes its name from the record.
    f.pane.SetUserChartObj(OBJECT_KIND_INDICATOR, 0, 0, record);
    EXPECT_EQ(f.indicator->GetObjLogicName(), QStringLiteral("외부지표"));
    // No check follows: the call passes if it returns without an exception.
    f.pane.SetUserChartObj(OBJECT_KIND_INDICATOR, 5, 0, record); // no such block: refused
}
