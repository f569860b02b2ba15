// The extras of a block's drawing pass: the labels of the extreme values, the price's
// limits, ratios and adjustment marks, the filled clouds beneath, the 3-D depth and the
// bar width it keeps; and the objects it leaves out rather than fail on.
#include "DrawPassSupport.h"

#include <QPainter>

#include <stdexcept>

#include <gtest/gtest.h>

namespace {

const QStringList EXTREMES{"DrawMaxMinData", "DrawMaxMinLine"};

// The ranges stay as set in the user-range mode; the measurement has not landed yet.
void KeepRanges(CDrawBlock& block)
{
    block.m_nYScaleMode = 2;
    block.m_dPriceYMax = 120;
    block.m_dPriceYMin = 80;
    block.m_dVolYMax = 900;
    block.m_dVolYMin = 100;
}

// An indicator over the ten bars whose pass measures these extremes at these bars: its
// other values lie between them; without a maximum, a minimum or a bar it has no values.
CObjectIndex* Indicator(PassFixture& f, int yScale, double max, double min, int maxIndex = 2, int minIndex = 5)
{
    CObjectIndex* object = f.Add(0, OBJECT_KIND_INDICATOR, yScale, "indicator");
    object->SetShowMaxMinData(1);
    object->AddObjElement(QStringLiteral("line"), PST_CLOSE);
    const bool values = max != CHART_UNSET_MAXIMUM && min != DBL_MAX && maxIndex >= 0 && minIndex >= 0;
    for (int i = 0; i < 10; ++i)
        object->AddObjLogicData(0, !values ? DBL_MAX : i == maxIndex ? max : i == minIndex ? min : (max + min) / 2);
    return object;
}

TEST(DrawPassExtremes, OneIndicatorWithoutARangeSwitchesTheLabelsOffForTheRest)
{
    struct Case {
        const char* name;
        double firstMax, firstMin;
        int firstMaxIndex;
        QStringList expected;
    };
    const Case cases[] = {
        {"both usable", 50, 10, 2, {"DrawMaxMinData(120,80,50,10,2,5,#0)", "DrawMaxMinData(120,80,60,20,2,5,#1)"}},
        {"the first flat", 30, 30, 2, {}},
        {"the first without a maximum", CHART_UNSET_MAXIMUM, 10, 2, {}},
        {"the first without a minimum", 50, DBL_MAX, 2, {}},
        {"the first without a bar", 50, 10, -1, {}},
    };
    for (const Case& c : cases) {
        PassFixture f;
        KeepRanges(f.Block(0));
        Indicator(f, 0, c.firstMax, c.firstMin, c.firstMaxIndex);
        Indicator(f, 0, 60, 20);
        EXPECT_EQ(Only(f.Pass(), EXTREMES), c.expected) << c.name;
    }
    // A flat indicator after a usable one takes nothing from it.
    PassFixture f;
    KeepRanges(f.Block(0));
    Indicator(f, 0, 60, 20);
    Indicator(f, 0, 30, 30);
    EXPECT_EQ(Only(f.Pass(), EXTREMES), QStringList{"DrawMaxMinData(120,80,60,20,2,5,#0)"});
}

TEST(DrawPassExtremes, AnIndicatorsLabelsUseTheRangeOfItsScale)
{
    struct Case {
        const char* name;
        int yScale;
        QStringList expected;
    };
    const Case cases[] = {
        {"price scale", 0, {"DrawMaxMinData(120,80,60,20,2,5,#0)"}},
        {"volume scale", 1, {"DrawMaxMinData(900,100,60,20,2,5,#0)"}},
        {"compare scale: its own range", 4, {"DrawMaxMinData(60,20,60,20,2,5,#0)"}},
        {"another scale", 2, {}},
    };
    for (const Case& c : cases) {
        PassFixture f;
        KeepRanges(f.Block(0));
        Indicator(f, c.yScale, 60, 20);
        EXPECT_EQ(Only(f.Pass(), EXTREMES), c.expected) << c.name;
    }
    PassFixture f;
    KeepRanges(f.Block(0));
    Indicator(f, 0, 60, 20)->SetShowMaxMinData(0);
    EXPECT_EQ(Only(f.Pass(), EXTREMES), QStringList()) << "extremes not shown";
}

TEST(DrawPassExtremes, ThePriceExtrasInTheirOrder)
{
    PassFixture f;
    CDrawBlock& block = f.Block(0);
    CObjectIndex* price = f.Add(0, OBJECT_KIND_PRICE, 0, "price");
    price->SetShowMaxMinData(1);
    KeepRanges(block);
    // The pass measures the bars' extremes: the high 118 at bar 3, the low 82 at bar 7.
    f.Candles({{100, 100, 100, 100}, {101, 101, 101, 101}, {102, 102, 102, 102}, {110, 118, 105, 112},
               {104, 104, 104, 104}, {105, 105, 105, 105}, {106, 106, 106, 106}, {90, 95, 82, 88},
               {108, 108, 108, 108}, {109, 109, 109, 109}});
    block.m_bShowUpperLower = 1;
    block.m_bShowMaxMinLine = 1;
    f.pane.AddAdjustPriceContent(tagRATEModifyInfo());
    const QStringList extras{"DrawUpperLowerLimit", "DrawHighLowRatio", "DrawLockInfo", "DrawMaxMinData",
                             "DrawMaxMinLine"};

    const QStringList oneLine{"DrawUpperLowerLimit()",
                              "DrawHighLowRatio(#0)",
                              "DrawLockInfo(#0)",
                              "DrawMaxMinData(120,80,118,82,3,7,#0)",
                              "DrawMaxMinLine(120,80,118,82,3,7,#0)"};
    EXPECT_EQ(Only(f.Pass(), extras), oneLine);

    // A one-tick buy/sell chart has the sell line's extremes too: the buy line runs along
    // the highs (118 at bar 3 to 95 at bar 7), the sell line along the lows (109 at bar 9 to
    // 82 at bar 7).
    f.pane.SetPacketPeriodType(0);
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    const QStringList twoLines{"DrawUpperLowerLimit()",
                               "DrawHighLowRatio(#0)",
                               "DrawLockInfo(#0)",
                               "DrawMaxMinData(120,80,118,95,3,7,#0)",
                               "DrawMaxMinData(120,80,109,82,9,7,#0)",
                               "DrawMaxMinLine(120,80,118,95,3,7,#0)",
                               "DrawMaxMinLine(120,80,109,82,9,7,#0)"};
    EXPECT_EQ(Only(f.Pass(), extras), twoLines);

    // Lines at the extremes without their labels; neither on a flat price range.
    price->SetShowMaxMinData(0);
    block.m_bShowHL1 = block.m_bShowHL2 = block.m_bShowHL3 = 0;
    f.pane.SetDspLockInfo(0);
    EXPECT_EQ(Only(f.Pass(), extras).mid(1), twoLines.mid(5));
    // The kept range made flat (one line, whose measurement leaves a set range alone).
    f.pane.SetFXBuySellType(EnFXBuySellType(1));
    block.m_dPriceYMin = 120;
    EXPECT_EQ(Only(f.Pass(), extras), QStringList{"DrawUpperLowerLimit()"});
}

TEST(DrawPassExtremes, TheVolumeAndCompareExtras)
{
    PassFixture f;
    CDrawBlock& block = f.Block(0);
    KeepRanges(block);
    CObjectIndex* volume = f.Add(0, OBJECT_KIND_VOLUME, 1, "volume");
    CObjectIndex* compare = f.Add(0, OBJECT_KIND_COMPARE, 0, "compare");
    volume->SetShowMaxMinData(1);
    compare->AddAdjustPriceContent(tagRATEModifyInfo());
    // The pass measures the volumes' extremes: 850 at bar 1, 150 at bar 8.
    f.Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, {400, 850, 400, 400, 400, 400, 400, 400, 150, 400});
    const QStringList expected{"DrawFMVolume(#0,0) clip", "DrawVolumeBarChart(#0,0) clip",
                               "DrawMaxMinData(900,100,850,150,1,8,#0)", "DrawFMCompare(#1,0)", "DrawLockInfo(#1)"};
    EXPECT_EQ(ObjectSteps(f.Pass()), expected);

    // Without volumes there are no extremes to label.
    f.Bars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {},
           {DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX, DBL_MAX});
    f.pane.SetDspLockInfo(0);
    EXPECT_EQ(Only(f.Pass(), {"DrawMaxMinData", "DrawLockInfo"}), QStringList());
}

TEST(DrawPassMends, RegionsAndFillsWithoutElementsAreLeftOut)
{
    PassFixture f;
    f.Add(0, OBJECT_KIND_REGION, 0, "no elements");
    f.Add(0, OBJECT_KIND_FILL, 0, "no elements");
    CObjectElement* band = f.Add(0, OBJECT_KIND_REGION, 0, "solid band")->AddObjEmptyElement();
    band->SetSubInfo1(0);
    band->SetSubInfo2(-1);
    CObjectElement* hatched = f.Add(0, OBJECT_KIND_REGION, 0, "hatched band")->AddObjEmptyElement();
    hatched->SetSubInfo1(0);
    hatched->SetSubInfo2(2);
    f.Add(0, OBJECT_KIND_FILL, 0, "fill")->AddObjEmptyElement();
    // The solid band is the pane's background step's.
    EXPECT_EQ(ObjectSteps(f.Pass()), (QStringList{"DrawFMRegion(#3,0) clip", "DrawFMFill(#4,0) clip"}));
}

TEST(DrawPassMends, AFailingRendererEndsThePassButNotThePaint)
{
    for (bool standard : {true, false}) {
        PassFixture f;
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        f.Add(0, OBJECT_KIND_VOLUME, 1, "volume");
        f.Add(0, OBJECT_KIND_INDICATOR, 0, "MA");
        QStringList steps;
        f.Block(0).m_fnDrawTrace = [&](const QString& step) {
            steps.append(step);
            if (step.startsWith("DrawFMVolume")) {
                if (standard)
                    throw std::runtime_error("renderer failed");
                throw 42;
            }
        };
        EXPECT_NO_THROW(f.Block(0).DrawGraphBlock(0));
        EXPECT_EQ(steps.last(), "DrawFMVolume(#1,0) clip") << "nothing after the failure";
        EXPECT_FALSE(f.Block(0).m_pDC->hasClipping()) << "the clip is taken off";
    }
}

TEST(DrawPassLayers, FilledIchimokuCloudsAreCountedAndLieBeneathEverything)
{
    PassFixture f;
    f.Add(0, OBJECT_KIND_PRICE, 0, "price");
    f.Add(0, OBJECT_KIND_INDICATOR, 0, "일목균형지표")->SetIchimokuFiilBand(1);
    f.Add(0, OBJECT_KIND_INDICATOR, 0, "일목균형지표"); // hatched: its dispatch draws the cloud
    CObjectIndex* special = f.Add(0, OBJECT_KIND_INDICATOR, 0, "cloud");
    special->SetSPIndicaObject(2);
    special->SetIchimokuFiilBand(1);
    f.Block(0).m_nSelObject = 3;
    const QStringList expected{"DrawIchimokuCloud(#1,0) clip",
                               "DrawIchimokuCloud(#3,1) clip",
                               "DrawFMPrice(#0,0)",
                               "DrawCandleChart(#0,0)",
                               "DrawBaseLines()",
                               "DrawHighLowRatio(#0)",
                               "DrawFMIndica(#1,0)",
                               "DrawFMIndica(#2,0)",
                               "DrawIchimokuCloud(#2,0) clip",
                               "DrawFMIndica(#3,1)"};
    EXPECT_EQ(ObjectSteps(f.Pass()), expected);
    EXPECT_EQ(f.Block(0).m_nIchimokuFill, 2);

    // The volume-at-price bars of price kind 4 lie beneath the clouds.
    f.Block(0).m_nPriceKind = 4;
    EXPECT_EQ(ObjectSteps(f.Pass()).first(), "DrawVolBand(#0,0) clip");
}

TEST(DrawPassLayers, TheDepthOfA3DPane)
{
    struct Case {
        const char* name;
        int draw3D;
        double ratio;
        int ratioInPixels, x, y;
        int expectedX, expectedY;
    };
    // The pane is 400 pixels high.
    const Case cases[] = {
        {"flat", 0, 0.1, 1, 0, 0, 0, 0},
        {"a share of the pane's height", 1, 0.05, 1, 7, 9, 20, 20},
        {"pixels", 1, 0.05, 0, 7, 9, 7, 9},
        {"pixels, one of them", 1, 0.0, 0, 0, 4, 0, 4},
        {"no share, no pixels", 1, 0.0, 1, 7, 9, 0, 0},
    };
    for (const Case& c : cases) {
        PassFixture f;
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        f.pane.SetBlockRegion(CRect(0, 0, 600, 420), CRect(0, 0, 540, 400));
        f.pane.Set3DGraphDraw(c.draw3D);
        f.pane.Set3DDepthRatio(c.ratio);
        f.pane.Set3DDepthRatio_Pixel(c.ratioInPixels);
        f.pane.Set3DDepthXAxisPixel(c.x);
        f.pane.Set3DDepthYAxisPixel(c.y);
        f.Block(0).m_n3DDepthX = f.Block(0).m_n3DDepthY = 99;
        f.Pass();
        EXPECT_EQ(f.Block(0).m_n3DDepthX, c.expectedX) << c.name;
        EXPECT_EQ(f.Block(0).m_n3DDepthY, c.expectedY) << c.name;
    }
}

TEST(DrawPassLayers, TheBarWidthAndFixedWidthKeptForTheMouse)
{
    struct Case {
        const char* name;
        int equalWidth, fullSize, priceKind, right;
        int fixed;
    };
    // Ten bars over the block's width.
    const Case cases[] = {
        {"equal widths", 0, 0, 0, 500, 1},
        {"fixed widths", 1, 0, 0, 500, 1},
        {"free widths", -1, 0, 0, 500, 0},
        {"full size", 0, 1, 0, 500, 0},
        {"candle volume", 0, 0, 5, 500, 0},
        {"bars under a pixel", 0, 0, 0, 8, 0},
    };
    for (const Case& c : cases) {
        PassFixture f;
        f.Add(0, OBJECT_KIND_PRICE, 0, "price");
        CDrawBlock& block = f.Block(0);
        block.m_rcBlock.right = c.right;
        block.m_nPriceKind = c.priceKind;
        f.pane.SetEquiWidthType(c.equalWidth);
        f.pane.SetFullSizeStatus(c.fullSize);
        f.pane.SetRightSpacePixelSize(0);
        f.pane.SetVolumeCandle(1);
        f.Pass();
        EXPECT_EQ(block.m_bWideBar, c.fixed) << c.name;
        EXPECT_EQ(block.m_bVolumeCandle, 1) << c.name;
        block.m_bVolumeCandle = 0;
        EXPECT_EQ(block.m_dBarWidth, block.CalcXWidth(0)) << c.name << ": the width without the volume layout";
    }
    PassFixture f;
    f.Add(0, OBJECT_KIND_PRICE, 0, "price");
    f.pane.SetVolumeCandle(1);
    f.pane.SetExistVolumeData(0);
    f.Pass();
    EXPECT_EQ(f.Block(0).m_bVolumeCandle, 0) << "no volume, no volume-candle layout";
}

} // namespace
