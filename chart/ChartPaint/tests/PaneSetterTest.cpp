// The pane's setters and property codes: where each value lands (the blocks' value axes and
// scale fields, the price object's two sides, the volume object and its block, an
// indicator's lines) and what the codes refuse.
#include "PaneFixture.h"

#include "axes/YLayer.h"

#include "ChartDataStore/ObjectElement.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace {

// Two blocks: the price object in block 0 with an indicator of one line, the volume alone
// in block 1.
struct SetterPane : PaneFixture {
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

TEST(PaneSetterCodes, YLayerCodesReachBothAxesAndTheBlock)
{
    SetterPane f;
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(-1, 9, 75.0), 0);
    EXPECT_EQ(f.Block(0).m_dFillRatio, double(0.75f));
    EXPECT_EQ(f.Block(1).m_dFillRatio, double(0.75f));

    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 1, 16777215.9), 0);
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_clrGrid, 16777215u) << "truncated toward zero";
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_clrGrid, 16777215u);
    EXPECT_NE(f.Block(1).m_pLeftYLayer->m_clrGrid, 16777215u) << "one block only";

    f.pane.SetYLayer_PropertyInfo(0, 10, 2);
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_bShowLabels, 0);
    EXPECT_EQ(f.Block(0).m_pRightYLayer->m_bShowLabels, 1);
    f.pane.SetYLayer_PropertyInfo(0, 10, 7); // no such choice
    EXPECT_EQ(f.Block(0).m_pLeftYLayer->m_bShowLabels, 0);

    // The ratios: the empty value only asks for a layout, an equal one does nothing.
    const double start = f.Block(0).m_dStartRatio;
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, DBL_MAX), 1);
    EXPECT_EQ(f.Block(0).m_dStartRatio, start);
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, 0.25), 1);
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(0, 17, 0.25), 0);
    EXPECT_EQ(f.Block(0).m_dStartRatio, 0.25);
    EXPECT_EQ(f.Block(0).m_dEndRatio, DBL_MAX) << "the end ratio stays";

    f.pane.SetYLayer_PropertyInfo(1, 19, 1.0);
    f.pane.SetYLayer_PropertyInfo(1, 14, 3.7);
    EXPECT_EQ(f.Block(1).m_bLogScale, 1);
    EXPECT_EQ(f.Block(1).m_nForcedDecimals, 3);
    EXPECT_EQ(f.pane.SetYLayer_PropertyInfo(5, 19, 1.0), 0) << "no block 5";
}

TEST(PaneSetterCodes, PriceCodesSetTheSellSideOfAOneTickChartToo)
{
    SetterPane f;
    f.pane.SetPacketPeriodType(0);
    f.pane.SetPacketFreqValues(0, 1);
    f.pane.SetFXBuySellType(FXBS_NONE);
    f.pane.SetPrice_PropertyInfo(11, 2);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 0), 2);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 1), 0);
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    f.pane.SetPrice_PropertyInfo(11, 3);
    f.pane.SetPrice_PropertyInfo(0, 99); // a rising colour has no sell side
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 0), 3);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11, 1), 3);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(0, 1), 0);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(0, 0), 99);
    f.pane.SetPrice_PropertyInfo(21, 5); // beyond the codes
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(21, 0), 0);
    // The buy/sell type 0 on a one-tick chart: display type 1 and every block's flag.
    EXPECT_EQ(f.pane.Get1TickBSImpType(), 1);
    EXPECT_EQ(f.Block(0).m_bFX1Tick, 1);
    EXPECT_EQ(f.Block(1).m_bFX1Tick, 1);
}

TEST(PaneSetterCodes, VolumeCodesAndHidingTheVolumeBlock)
{
    SetterPane f;
    f.pane.SetVolume_PropertyInfo(0, 2);
    f.pane.SetVolume_PropertyInfo(4, 77);
    f.pane.SetVolume_PropertyInfo(16, 1);
    f.pane.SetVolume_PropertyInfo(15, 1);
    EXPECT_EQ(f.volume->GetObjVolumeType(), 2);
    EXPECT_EQ(f.volume->GetVolume_ObjPropertyInfo(2), 77);
    EXPECT_EQ(f.Block(1).m_bInvertScale, 1);
    EXPECT_EQ(f.volume->IsShowMaxMinData(), 1);
    f.pane.SetChartFrameType(4);
    EXPECT_EQ(f.volume->IsShowMaxMinData(), 0) << "frame type 4 hides the volume's maximum";

    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 1), 0) << "already shown";
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(20, 0), 1);
    EXPECT_EQ(f.pane.GetBlockCount(), 1);
    EXPECT_EQ(f.pane.IsExistVolumeChart(), 0);
    EXPECT_EQ(f.pane.SetVolume_PropertyInfo(0, 3), 0);
}

TEST(PaneSetterCodes, ObjectCodesChangeIndicatorsOnly)
{
    SetterPane f;
    f.pane.SetObject_PropertyInfo(0, 1, 0, 5, 0x123456);
    f.pane.SetObject_PropertyInfo(0, 1, 0, 3, 4);
    f.pane.SetObject_PropertyInfo(0, 1, -1, 7, 3); // an element code without an element
    EXPECT_EQ(f.indicator->GetObjElement(0)->GetLineColor(), 0x123456u);
    EXPECT_EQ(f.indicator->GetObjFloatingPoint(), 4);
    EXPECT_EQ(f.indicator->GetObjElement(0)->GetLineStyle(), 0);
    f.pane.SetObject_PropertyInfo(0, 0, 0, 3, 4);
    EXPECT_EQ(f.price->GetObjFloatingPoint(), -1) << "a price object is no indicator";
    f.pane.SetObject_PropertyInfo(QStringLiteral("없는 이름"), 0, 3, 6);
    EXPECT_EQ(f.indicator->GetObjFloatingPoint(), 4);
}

TEST(PaneSetters, LineHidingRefusesABlockIndexEqualToTheCount)
{
    SetterPane f;
    EXPECT_EQ(f.pane.SetLineHideProperty(1, -1, 0, 1), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 0);
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 2, 0, 1), 0) << "block 2 of two";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 0, 5, 1), 0) << "no object 5";
    EXPECT_EQ(f.pane.SetLineHideProperty(1, 0, 1, 1), 1);
    EXPECT_EQ(f.indicator->GetPrice_ObjPropertyInfo(11), 5);
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 1), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 5) << "bObject 0: the price object";
    EXPECT_EQ(f.pane.SetLineHideProperty(0, 1, 0, 0), 1);
    EXPECT_EQ(f.price->GetPrice_ObjPropertyInfo(11), 0);
}

TEST(PaneSetters, ComparisonAndViewSettings)
{
    SetterPane f;
    f.pane.SetTodayHigh(DBL_MAX);
    f.pane.SetCompareTodayHigh(DBL_MAX);
    EXPECT_EQ(f.pane.GetTodayHigh(), DBL_MAX);
    f.pane.SetTodayHigh(0.0);
    f.pane.SetCompareTodayHigh(10.0);
    f.pane.SetCompareTodayHigh(9.0);
    EXPECT_EQ(f.pane.GetTodayHigh(), 10.0);
    f.pane.SetCompareTodayLow(9.0);
    f.pane.SetCompareTodayLow(9.5);
    EXPECT_EQ(f.pane.GetTodayLow(), 9.0);
    f.pane.SetCompareTodayOpen(5.0);
    f.pane.SetCompareTodayOpen(6.0);
    EXPECT_EQ(f.pane.GetTodayOpen(), 5.0);

    f.Bars({20260101, 20260102, 20260105});
    f.pane.SetStartIndex(1);
    EXPECT_EQ(f.pane.SetStartDTIndex(20251231000000.0), -1);
    EXPECT_EQ(f.pane.GetStartIndex(), 1);
    EXPECT_EQ(f.pane.SetStartDTIndex(20260102000000.0), 1);
    EXPECT_EQ(f.pane.SetEndDTIndex(20260105000000.0), 2);
    EXPECT_EQ(f.pane.IsScrollLastPos(), 1);

    // The news close at the bar of the date-time, searched from a bar.
    f.indicator->AddObjLogicData(0, 0.0);
    f.indicator->AddObjLogicData(0, 0.0);
    f.indicator->AddObjLogicData(0, 0.0);
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 0), 1);
    EXPECT_EQ(f.indicator->GetObjLogicData(0, PDT_CLOSE, 1), 42.0);
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 3), -1) << "from the total count";
    EXPECT_EQ(f.pane.SetNewsData(0, 1, 20260102, 42.0, 2), -1) << "not after bar 2";

    f.pane.SetShowTitleName(0);
    EXPECT_EQ(f.pane.IsShowTitleCodeName(), 0);
    EXPECT_EQ(f.price->IsShowTitleName(), 0);
    f.pane.SetYLayerFontItalic(1, -1);
    EXPECT_EQ(f.pane.IsYLayerFontItalic(1), 1);
}
