// The rules every indicator element renderer shares: bar positions, the percent base, the
// pen and the series the values are read from.
#include "IndicaPaintFixture.h"

#include <gtest/gtest.h>

TEST(IndicaRenderLinesRules, BarCentresThePercentBaseAndTheValueSource)
{
    // Centres of data bars; past the last bar at the bar width; the fixed layout's pitch.
    IndicaBlock f(10);
    f.block().m_dBarWidth = 9.5;
    EXPECT_EQ(f.block().IndicaXCenter(3), 35);
    EXPECT_EQ(f.block().IndicaXCenter(12), 5 + int(12 * 9.5)) << "two bars past the last";
    f.block().m_bWideBar = 1;
    EXPECT_EQ(f.block().IndicaXCenter(3), 5 + 3 * 10) << "trunc(9.5) + 1 a bar";

    // The base of the percent scale: the object's own; for a price-scale object without one
    // in a block with the price, the block's compare base.
    f.block().m_dCompareBaseValue = 80;
    EXPECT_EQ(f.block().IndicaPercentBase(*f.object), DBL_MAX);
    f.object->SetObjYScaleType(YSCALE_PRICE);
    EXPECT_EQ(f.block().IndicaPercentBase(*f.object), DBL_MAX) << "no price in the block";
    f.block().m_bHasPrice = 1;
    EXPECT_EQ(f.block().IndicaPercentBase(*f.object), 80);
    f.object->SetBaseRatioValue(120);
    EXPECT_EQ(f.block().IndicaPercentBase(*f.object), 120);

    // The value source: the element's series; the option store's open-interest column for an
    // industry-scale object of that name; store 1 for the trading value when asked.
    CObjectElement* elm = f.Element({7, 7, 7});
    CPacketMemory* option = f.pane.CreatePacketType(2, PST_ALL);
    CPacketMemory* trading = f.pane.CreatePacketType(1, PST_CLOSE);
    EXPECT_EQ(f.block().GetIndicaSource(*f.object, *elm, true).series, elm->GetElementPacket());
    f.object->SetObjYScaleType(ENObjectYScaleType(3));
    f.object->SetObjLogicName(QStringLiteral("미결제약정"));
    const CDrawBlock::IndicaSource openInterest = f.block().GetIndicaSource(*f.object, *elm, true);
    EXPECT_EQ(openInterest.series, option);
    EXPECT_EQ(openInterest.optionColumn, 4);
    f.object->SetObjYScaleType(YSCALE_COMPARE);
    f.object->SetObjLogicName(QStringLiteral("거래대금"));
    EXPECT_EQ(f.block().GetIndicaSource(*f.object, *elm, true).series, trading);
    EXPECT_EQ(f.block().GetIndicaSource(*f.object, *elm, false).series, elm->GetElementPacket());
}

// A line in the background's colour is drawn inverted on a plain background, as it is on
// a gradient or an image.
TEST(IndicaRenderLinesRules, APenInTheBackgroundColourIsInvertedOnAPlainBackground)
{
    for (int backgroundType : {0, 1}) {
        IndicaBlock f(3);
        f.pane.SetBlockBGColor(0xFFFFFF);
        f.pane.SetBackGroundType(backgroundType);
        CObjectElement* elm = f.Element({10, 20, 30});
        elm->SetLineColor(0xFFFFFF);
        f.block().DrawIndicaLine(f.object, elm, 0, 0);
        ASSERT_FALSE(f.device.Of(PaintRecord::Line).isEmpty());
        EXPECT_EQ(f.device.Of(PaintRecord::Line).first().pen.color(),
                  backgroundType == 0 ? QColor(0, 0, 0) : QColor(255, 255, 255))
            << backgroundType;
    }
}
