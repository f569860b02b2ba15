// The value-axis settings a block keeps in its two axes, the axis data it answers and the
// compare base record.
#include "PaneFixture.h"

#include "axes/YLayer.h"
#include "ChartWidgets/MouseWnd.h"
#include "pane/BlockAxisLink.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace {

TEST(BlockAxisSettings, DefaultsWithoutAndWithAxes)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    ASSERT_NE(block.m_pLeftYLayer, nullptr);
    struct Case {
        const char* name;
        long long none, fresh;
        long long (*get)(const CDrawBlock&);
    };
    const Case cases[] = {
        {"grid shown", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLayerShowGrid(); }},
        {"grid colour", 0x7F7F7F, 0xD3D3D3, [](const CDrawBlock& b) -> long long { return b.GetYLayerGridColor(); }},
        {"grid style", 2, 2, [](const CDrawBlock& b) -> long long { return b.GetYLayerGridStyle(); }},
        {"grid width", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLayerGridWeight(); }},
        {"tick colour", 0, 0, [](const CDrawBlock& b) -> long long { return b.GetYLayerTickColor(); }},
        {"background", 0xFFFFFF, 0xFFFFFF, [](const CDrawBlock& b) -> long long { return b.GetYLayerBkColor(); }},
        {"minor ticks", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLayerSubTick(); }},
        {"shown axes", 0, 0, [](const CDrawBlock& b) -> long long { return b.GetYLayerExistType(); }},
        {"automatic unit", 0, 0, [](const CDrawBlock& b) -> long long { return b.GetYLayerAutoUnit(); }},
        {"automatic divisions", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLayerAutoDivide(); }},
        {"divisions", 10, 10, [](const CDrawBlock& b) -> long long { return b.GetYLayerDivideCount(); }},
        {"last value", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLastDataInfo_1(); }},
        {"last percent", 1, 1, [](const CDrawBlock& b) -> long long { return b.GetYLastDataInfo_2(); }},
        {"last amount", 0, 0, [](const CDrawBlock& b) -> long long { return b.GetYLastDataInfo_3(); }},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.get(block), c.fresh) << c.name;
    block.DeleteYLayer();
    for (const Case& c : cases)
        EXPECT_EQ(c.get(block), c.none) << c.name;
    block.SetYLayerGridColor(0x123456); // no axis: nothing to write, nothing breaks
    EXPECT_EQ(block.GetYLayerGridColor(), 0x7F7F7FU);
}

TEST(BlockAxisSettings, SettersWriteBothAxesAndTheShownAxes)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    CYLayer& left = *block.m_pLeftYLayer;
    CYLayer& right = *block.m_pRightYLayer;
    block.SetYLayerGridColor(0x112233);
    block.SetYLayerDivideCount(4);
    block.SetYLayerTickColor(0x00FF00);
    block.SetYLastDataInfo_3(1);
    EXPECT_EQ(left.m_clrGrid, 0x112233U);
    EXPECT_EQ(right.m_clrGrid, 0x112233U);
    EXPECT_EQ(right.m_nDivisionCount, 4);
    EXPECT_EQ(left.m_clrText, 0x00FF00U);
    EXPECT_EQ(right.m_bLastChangeMark, 1);
    // The getters read the left axis; the tick colour the right one.
    left.m_nDivisionCount = 6;
    right.m_clrText = 0x0000FF;
    EXPECT_EQ(block.GetYLayerDivideCount(), 6);
    EXPECT_EQ(block.GetYLayerTickColor(), 0x0000FFU);

    struct Case {
        int code, expected;
        int left, right;
    };
    const Case cases[] = {{1, 1, 1, 0}, {2, 2, 0, 1}, {-1, -1, 0, 0}, {0, 0, 1, 1}, {5, 0, 1, 1}};
    for (const Case& c : cases) {
        block.SetYLayerExistType(c.code);
        EXPECT_EQ(block.GetYLayerExistType(), c.expected) << c.code;
        EXPECT_EQ(left.m_bShowLabels, c.left) << c.code;
        EXPECT_EQ(right.m_bShowLabels, c.right) << c.code;
    }
    // Hiding the left axis keeps its settings.
    block.SetYLayerExistType(2);
    EXPECT_EQ(left.m_clrGrid, 0x112233U);
    // With only a right axis, shown, the absent left counts as shown.
    block.SetYLayerExistType(0);
    delete block.m_pLeftYLayer;
    block.m_pLeftYLayer = nullptr;
    EXPECT_EQ(block.GetYLayerExistType(), 0);
    EXPECT_EQ(block.GetYLayerDivideCount(), 4); // now the right axis answers

    int value = -1, percent = -1, change = -1;
    block.GetYLastDataInfo(value, percent, change);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(percent, 1);
    EXPECT_EQ(change, 1);
    EXPECT_EQ(block.GetAxisLink()->GetYLastDataInfo_1(), 1);
}

TEST(BlockAxisSettings, CompareBase)
{
    PaneFixture f(1);
    f.Bars({});
    CPacketMemory* main = f.pane.GetPacket(0);
    for (int i = 0; i < 200; ++i) {
        tagPacketCoreData bar;
        bar.dDateTime = 20240000.0 + i;
        bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100.0 + i;
        main->AddBasic(bar);
    }
    f.pane.SetPacketFullSize(200);
    f.pane.SetStartIndex(100);
    f.pane.SetEndIndex(149);
    f.pane.SetPacketViewSize(50);
    CDrawBlock& block = f.Block(0);
    ASSERT_NE(block.m_pCompareBaseLine, nullptr);

    EXPECT_EQ(block.GetCompareBaseInfo().nScaleType, -1);
    block.SetCompareBaseScale(0); // the middle of bars 100-149
    EXPECT_EQ(block.m_nCompareBaseIndex, 125);
    EXPECT_EQ(f.pane.GetCompareBaseIndex(), 125);
    EXPECT_EQ(block.m_pCompareBaseLine->GetDataXIndex(0), 125);
    EXPECT_EQ(block.GetCompareBaseInfo().dDateTime, 20240125.0);
    block.SetCompareBasePos(130);
    block.SetCompareBaseScale(0); // unchanged: the base stays
    EXPECT_EQ(block.m_nCompareBaseIndex, 130);
    block.SetCompareBaseScale(1);
    EXPECT_EQ(block.m_nCompareBaseIndex, 130);

    tagCOMPAREBaseInfo info;
    info.nScaleType = 2;
    info.nSecond = 2;
    info.nBaseIndex = 7;
    info.nSettings = {1, 0, 0, 2, 3, 0xFF, 2, 3};
    block.SetCompareBaseInfo(info, 0);
    const tagCOMPAREBaseInfo back = block.GetCompareBaseInfo();
    EXPECT_EQ(back.nScaleType, 2);
    EXPECT_EQ(back.nSecond, 2);
    EXPECT_EQ(back.nBaseIndex, 130); // the record does not move the base
    EXPECT_EQ(back.nSettings, info.nSettings);

    block.MoveCompareBaseTool(140);
    EXPECT_EQ(block.m_pCompareBaseLine->GetDataXIndex(0), 140);
    // A chosen base on the percent scale stays where it is.
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    block.ChangePriceKindType(3);
    f.pane.SetCompareScale(0);
    block.MoveCompareBaseTool(145);
    EXPECT_EQ(block.m_pCompareBaseLine->GetDataXIndex(0), 140);
}

TEST(BlockAxisSettings, AxisDataOfSlotsAndElements)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240102, 20240103, 20240104});
    f.pane.SetEndIndex(2); // the last visible bar is 2
    CDrawBlock& block = f.Block(0);
    EXPECT_EQ(block.GetObjElmValue(0, 0, 0), DBL_MAX);
    EXPECT_EQ(block.GetObjElmValueLow(0, 0, 0), CHART_UNSET_MAXIMUM);
    EXPECT_EQ(block.GetLastValueElmCount(0), -1);
    EXPECT_EQ(block.GetBaseRatioValue(0), DBL_MAX);

    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    price->AddObjElement(QStringLiteral("가격"), PST_CLOSE)->SetShowLastValue(0);
    CObjectIndex* macd = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("MACD"));
    macd->AddObjElement(QStringLiteral("MACD"), PST_CLOSE);
    macd->AddObjSigElement(0xFF);
    for (double v : {1.0, 2.0, 3.0, 4.0}) {
        price->AddObjLogicData(0, v * 100);
        macd->AddObjLogicData(0, v);
        macd->AddObjSigLogicData(v * 10);
    }
    CObjectIndex* bands = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("BB"));
    for (int e = 0; e < 3; ++e)
        bands->AddObjElement(QStringLiteral("b"), PST_CLOSE)->SetShowLastValue(e != 1);
    for (double v : {5.0, 6.0, 7.0, 8.0}) {
        bands->AddObjLogicData(0, v);
        bands->AddObjLogicData(2, -v);
    }

    EXPECT_EQ(block.GetObjElmValue(1, 0, -1), 3.0); // the last visible bar
    EXPECT_EQ(block.GetObjElmValue(1, 0, -2), 2.0); // the one before
    EXPECT_EQ(block.GetFirstObjValue(0, 3), 400.0);
    EXPECT_EQ(block.GetObjElmValue(1, 5, 0), DBL_MAX); // no such element
    struct Case {
        const char* name;
        int slot;
        int count;
        double marker0, marker1;
    };
    const Case cases[] = {
        {"a price shows one mark", 0, 1, DBL_MAX, DBL_MAX},
        {"one element and its signal", 1, 2, 3.0, 30.0},
        {"the shown elements in order", 2, 2, 7.0, -7.0},
        {"no such slot", 3, -1, DBL_MAX, DBL_MAX},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(block.GetLastValueElmCount(c.slot), c.count) << c.name;
        EXPECT_EQ(block.GetLastValueElmValue(c.slot, 0, -1), c.marker0) << c.name;
        EXPECT_EQ(block.GetLastValueElmValue(c.slot, 1, -1), c.marker1) << c.name;
    }
    EXPECT_EQ(block.GetLastValueElmValue(1, 2, -1), DBL_MAX);

    price->SetBaseRatioValue(0, 1, PDT_CLOSE);
    EXPECT_EQ(block.GetBaseRatioValue(1), 200.0);
    EXPECT_EQ(block.GetBaseRatioValue(0), DBL_MAX); // no compared item
    f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("삼성"))->SetBaseRatioValue(55.0);
    EXPECT_EQ(block.GetBaseRatioValue(0), 55.0);
}

// A pane that names its first (right axis) or last (left axis) Y-scale object labels that
// axis with the range of the scale the object is drawn on, and its decimals and value unit.
TEST(BlockAxisSettings, TheNamedYScaleObjectsLabelWithTheirOwnDecimals)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.pane.SetPacketFloatingPoint(0);
    f.Bars({20240102, 20240103, 20240104}, {1000, 1010, 1020});
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    price->SetObjMaxValue(1100);
    price->SetObjMinValue(900);
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    rsi->SetObjFloatPoint(2);
    rsi->SetObjMaxValue(80);
    rsi->SetObjMinValue(20);
    // An average drawn on the price scale: its own extremes are not the scale it is drawn on.
    CObjectIndex* average = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_PRICE, QStringLiteral("MA"));
    average->SetObjFloatPoint(1);
    average->SetObjMaxValue(1050);
    average->SetObjMinValue(950);
    block.m_dPriceYMax = 1100;
    block.m_dPriceYMin = 900;
    block.m_pLeftYLayer->SetLayerRect(0, 0, 60, 300);
    block.m_pRightYLayer->SetLayerRect(400, 0, 460, 300);

    struct Case {
        const char* name;
        int first, last;
        bool right;
        double max, min;
        int decimals;
        double unit;
    } cases[] = {
        {"right axis, no first object: the price", -1, -1, true, 1100, 900, 0, 1.0},
        {"right axis, first object 1", 1, -1, true, 80, 20, 2, 0.01},
        {"right axis, first object on the price scale", 2, -1, true, 1100, 900, 1, 0.1},
        {"left axis, last object on the price scale", -1, 2, false, 1100, 900, 1, 0.1},
        {"left axis, last object 1", -1, 1, false, 80, 20, 2, 0.01},
        {"left axis, last object past the list: object 0", -1, 7, false, 1100, 900, 0, 1.0},
    };
    for (const Case& c : cases) {
        f.pane.SetFirstYScaleObj(c.first);
        f.pane.SetLastYScaleObj(c.last);
        CYLayer& axis = c.right ? *block.m_pRightYLayer : *block.m_pLeftYLayer;
        YScale scale;
        ASSERT_TRUE(axis.CalcScale(0, 0, scale)) << c.name;
        EXPECT_EQ(scale.max, c.max) << c.name;
        EXPECT_EQ(scale.min, c.min) << c.name;
        EXPECT_EQ(scale.decimals, c.decimals) << c.name;
        EXPECT_DOUBLE_EQ(scale.unit, c.unit) << c.name;
    }
}

// The right axis of a compare chart whose first object is drawn in percent of the compare
// base shows the rate range with two decimals, and its last-value mark sits at the price's
// rate on that range.
TEST(BlockAxisSettings, ACompareChartsRightAxisShowsTheRateRange)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.pane.SetPacketFloatingPoint(0);
    f.Bars({20240102, 20240103, 20240104}, {1000, 1020, 1050});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"))->AddObjElement(QStringLiteral("가격"), PST_OHLCV_EXTRA);
    block.m_nPriceKind = 3;
    block.m_CompareBase[0] = 0;
    block.m_dCompareBaseValue = 1000;
    block.m_dPriceYMax = 1100;
    block.m_dPriceYMin = 900;
    block.m_dLeftYMax = 10;
    block.m_dLeftYMin = -10;
    block.m_rcBlock = CRect(60, 0, 400, 300);
    CYLayer& right = *block.m_pRightYLayer;
    right.SetLayerRect(400, 0, 460, 300);
    ASSERT_EQ(block.IsCompareRateScale(), 1);

    for (int frame : {0, 1}) {
        f.pane.SetChartFrameType(frame);
        YScale scale;
        ASSERT_TRUE(right.CalcScale(0, 0, scale));
        EXPECT_EQ(scale.max, 10.0);
        EXPECT_EQ(scale.min, -10.0);
        EXPECT_EQ(scale.decimals, 2);
        EXPECT_EQ(scale.unit, double(0.01f));
        EXPECT_EQ(scale.rateSuffix, frame) << "a per-cent sign on framed charts";
    }

    right.DrawYLayer(0, 0);
    ASSERT_EQ(right.DrawnMarks().size(), 1u);
    EXPECT_EQ(right.DrawnMarks()[0].valueY, block.CalcYPosInRange(5.0, 10, -10, 0)) << "1050 is 5% above 1000";
    // The floating label of a quick update sits there too.
    ASSERT_TRUE(right.m_pLabelWnds[0]);
    QImage screen(460, 300, QImage::Format_RGB32);
    {
        QPainter window(&screen);
        right.ShowLastValueLabel(&window, 0, 0);
    }
    const CRect label = right.m_pLabelWnds[0]->GetLabelRect();
    EXPECT_FALSE(right.m_pLabelWnds[0]->GetLabelText().isEmpty());
    EXPECT_NEAR((label.top + label.bottom) / 2, block.CalcYPosInRange(5.0, 10, -10, 0), 1);

    // A base without a value leaves the price scale.
    block.m_dCompareBaseValue = DBL_MAX;
    EXPECT_EQ(block.IsCompareRateScale(), 0);
    YScale scale;
    ASSERT_TRUE(right.CalcScale(0, 0, scale));
    EXPECT_EQ(scale.max, 1100.0);
}

// The left value axis shows the selected object's scale, and without a selection that of the
// last object with a scale of its own, whose decimals it also prints.
TEST(BlockAxisSettings, TheLeftAxisFollowsTheSelectedElseTheLastObject)
{
    PaneFixture f(1);
    CDrawBlock& block = f.Block(0);
    f.pane.SetPacketFloatingPoint(0);
    f.Bars({20240102, 20240103}, {1000, 1010});
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_VOLUME, YSCALE_VOLUME, QStringLiteral("거래량"));
    block.m_dPriceYMax = 1100;
    block.m_dPriceYMin = 900;
    block.m_dVolYMax = 5000;
    block.m_dVolYMin = 0;
    CYLayer& left = *block.m_pLeftYLayer;
    left.SetLayerRect(0, 0, 60, 300);
    const struct {
        const char* name;
        int selected;
        double max, min;
    } cases[] = {
        {"no selection: the last object", -1, 5000, 0},
        {"the price selected", 0, 1100, 900},
        {"the volume selected", 1, 5000, 0},
    };
    for (const auto& c : cases) {
        block.m_nSelObject = c.selected;
        YScale scale;
        ASSERT_TRUE(left.CalcScale(0, 0, scale)) << c.name;
        EXPECT_EQ(scale.max, c.max) << c.name;
        EXPECT_EQ(scale.min, c.min) << c.name;
    }
}

// The value axes read the block through its link: the scale an object is drawn against, the
// range of the object the left axis shows, and element values at the pane's visible bars.
TEST(BlockAxisSettings, TheAxisReadsTheBlocksScalesAndVisibleBars)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240102, 20240103, 20240104});
    f.pane.SetEndIndex(2);
    CDrawBlock& block = f.Block(0);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격"));
    price->AddObjElement(QStringLiteral("가격"), PST_CLOSE);
    price->SetObjMaxValue(999.0);
    price->SetObjMinValue(1.0);
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    rsi->AddObjElement(QStringLiteral("RSI"), PST_CLOSE);
    for (double v : {10.0, 20.0, 30.0, 40.0})
        rsi->AddObjLogicData(0, v);
    rsi->SetObjMaxValue(70.0);
    rsi->SetObjMinValue(30.0);
    f.Add(0, OBJECT_KIND_SIGNAL, YSCALE_LOGIC, QStringLiteral("신호"));
    block.m_dPriceYMax = 500.0;
    block.m_dPriceYMin = 100.0;

    BlockAxisLink link(block);
    // A price object is drawn against the block's price scale, not its own range.
    EXPECT_EQ(link.GetObjYMaxValue(0), 500.0);
    EXPECT_EQ(link.GetObjYMinValue(0), 100.0);
    EXPECT_EQ(link.GetObjYMaxValue(1), 70.0);
    EXPECT_EQ(link.GetObjYMaxValue(7), CHART_UNSET_MAXIMUM);
    EXPECT_EQ(link.GetObjYMinValue(7), DBL_MAX);
    // Nothing selected, the last object a signal: the left axis shows the last object with a
    // scale of its own, and the block keeps that range as its axis range.
    double max = 0.0, min = 0.0;
    link.GetSelObjYMaxMin(max, min);
    EXPECT_EQ(max, 70.0);
    EXPECT_EQ(min, 30.0);
    EXPECT_EQ(block.m_dAxisYMax, 70.0);
    block.SetSelectedObject(0);
    link.GetSelObjYMaxMin(max, min);
    EXPECT_EQ(max, 500.0);
    // The last-value marks read the last visible bar and the one before, not the data's end.
    EXPECT_EQ(link.GetObjElementValue(1, 0, -1), 30.0);
    EXPECT_EQ(link.GetObjElementValue(1, 0, -2), 20.0);
    EXPECT_EQ(link.GetObjElementValue(1, 3, -1), DBL_MAX);
}

} // namespace
