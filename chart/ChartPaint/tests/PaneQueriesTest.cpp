// A pane's queries: fixed miss values, the market-series keys and the skip of a redraw.
#include "PaneFixture.h"

#include "pane/PaneToolLink.h"

#include "ChartDataStore/ObjectElement.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// Checks what a pane answers about its objects, blocks and points, and when a real-time tick can
// be drawn without a full redraw. Lookups that find nothing return fixed values such as -1, null
// or DBL_MAX. DenseChart supplies a chart narrow enough for skipping. GetEnableSkipDrawing returns
// 0 for a redraw, -1 when it dealt with the tick itself and 1 when nothing changed. It adds up bar
// widths from call to call, so the number and order of calls matter in these tests, and some calls
// just use up a turn.
TEST(PaneQueries, MissValuesAndCounts)
{
    PaneFixture f(2);
    // No line has the ID 7. The miss is a filled record and not an error, so a caller has to test
    // nLineID for -1.
    const tagUserLineInfo miss = f.pane.GetUserLineInfo(7);
    EXPECT_EQ(miss.nLineID, -1);
    EXPECT_TRUE(miss.strName.Text().isEmpty());
    EXPECT_EQ(miss.crColor, 0u);
    EXPECT_EQ(miss.nStyle, 0);
    EXPECT_EQ(miss.nWeight, 1);
    EXPECT_EQ(miss.dValue, DBL_MAX);
    EXPECT_EQ(miss.nFlag, 1);
    EXPECT_EQ(f.pane.GetAllIndexObject(0), nullptr);
    EXPECT_EQ(f.pane.GetPriceBlockIndex(), -1);
    EXPECT_EQ(f.pane.GetObjPriceType(), -1);
    EXPECT_EQ(f.pane.GetDisableChartEvent(0), -1);
    // Block 5 does not exist and -1 is no index; both give DBL_MAX, which callers must take as "no
    // value" and not as a price.
    EXPECT_EQ(f.pane.GetObjPacketData(5, 0, PDT_CLOSE, 0), DBL_MAX);
    EXPECT_EQ(f.pane.GetObjPacketData(-1, 0, PDT_CLOSE, 0), DBL_MAX);
    EXPECT_EQ(f.pane.GetObjPacketBasic(0, 3, 0).dExtra, 1.0);
    EXPECT_EQ(f.pane.GetObjectIndex(9, 0), nullptr);

    // Two objects in block 0 and three in block 1, so positions across the whole pane run from 0
    // to 4.
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    f.Add(0, OBJECT_KIND_COMPARE, 4, QStringLiteral("삼성"))->SetObjCompCode(QStringLiteral("005930"));
    f.Add(1, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인"));
    f.Add(1, OBJECT_KIND_MARKET, 5, QStringLiteral("기관"));
    CObjectIndex* last = f.Add(1, OBJECT_KIND_INDICATOR, YSCALE_NEWS_NOTICE, QStringLiteral("뉴스"));
    EXPECT_EQ(f.pane.GetAllIndexObject(5), last); // past the end: the last object
    // With the last argument 1 the compared item counts just while the pane's price kind is 3;
    // with 0 it counts at once.
    EXPECT_EQ(f.pane.GetChartKindObjCount(OBJECT_KIND_COMPARE, 1), 0);
    EXPECT_EQ(f.pane.GetChartKindObjCount(OBJECT_KIND_COMPARE, 0), 1);
    f.pane.ChangePriceKindType(3);
    EXPECT_EQ(f.pane.GetChartKindObjCount(OBJECT_KIND_COMPARE, 1), 1);
    // The count is 3, yet position 2 gives null, so a loop up to this count has to check each
    // result.
    EXPECT_EQ(f.pane.GetMarketObjCount(), 3);
    EXPECT_EQ(f.pane.GetMarketSubObject(2), nullptr);
    EXPECT_EQ(f.pane.GetChartKindObjName(OBJECT_KIND_MARKET, 1), QStringLiteral("기관"));
    EXPECT_EQ(f.pane.GetObjBlockIndex(OBJECT_KIND_MARKET, ENObjectYScaleType(5)), 1);
    EXPECT_EQ(f.pane.GetFmChartObjCount(OBJECT_KIND_MARKET, YSCALE_ANY), 2);

    QString code, market, task, gubun;
    // Starts at 9 so that the miss below can be seen to set it back to 0, along with clearing the
    // code.
    int series = 9;
    EXPECT_EQ(f.pane.GetCompareQueryInfo(0, code, market, task, gubun, series), 1);
    EXPECT_EQ(code, QStringLiteral("005930"));
    EXPECT_EQ(f.pane.GetCompareQueryInfo(1, code, market, task, gubun, series), 0);
    EXPECT_TRUE(code.isEmpty());
    EXPECT_EQ(series, 0);
}

TEST(PaneQueries, ElementsPropertiesAndTheSelection)
{
    PaneFixture f(2);
    // The outputs start at 7, so an unchanged 7 shows that a call wrote nothing.
    DWORD colour = 7;
    int style = 7;
    int weight = 7;
    PaneFixture none;
    // The result 1 does not mean that an object was found: the outputs stay as they were. Kind 0
    // with an empty name returns 0.
    EXPECT_EQ(none.pane.GetObjectProperty(5, QStringLiteral("x"), colour, style, weight), 1);
    EXPECT_EQ(colour, 7u); // searched, nothing read
    EXPECT_EQ(none.pane.GetObjectProperty(0, QString(), colour, style, weight), 0);

    CObjectIndex* macd = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("MACD"));
    // Makes line0, line1 and line2, with line1 hidden. The name is built before the element is
    // added, so the count still gives the new element's own number.
    for (int lineStyle : {0, LINE_STYLE_HIDDEN, 0})
        macd->AddObjElement(QStringLiteral("line%1").arg(macd->GetObjElementCount()), PST_CLOSE)->SetLineStyle(lineStyle);
    int element = 9;
    // With the last argument 0 hidden lines are passed over: position 1 is line2, and its real
    // index 2 comes back in element. With 1 the hidden line counts too, so position 1 is line1,
    // but element is then -1.
    EXPECT_EQ(f.pane.GetFMIndicaElmName(QStringLiteral("MACD"), 1, element, 0), QStringLiteral("line2"));
    EXPECT_EQ(element, 2);
    EXPECT_EQ(f.pane.GetFMIndicaElmSize(QStringLiteral("MACD"), 0), 2);
    EXPECT_EQ(f.pane.GetFMIndicaElmSize(QStringLiteral("MACD"), 1), 3);
    EXPECT_EQ(f.pane.GetFMIndicaElmName(QStringLiteral("MACD"), 1, element, 1), QStringLiteral("line1"));
    EXPECT_EQ(element, -1);
    EXPECT_EQ(f.pane.GetFMIndicaElmSize(QStringLiteral("없음"), 0), -1);

    // The signal element counts as one more line after the ordinary ones: one element and the
    // signal make 2, and position 1 is "Signal".
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    rsi->AddObjElement(QStringLiteral("RSI"), PST_CLOSE);
    rsi->AddObjSigElement(0xFF);
    EXPECT_EQ(f.pane.GetFMIndicaElmName(QStringLiteral("RSI"), 1, element, 0), QStringLiteral("Signal"));
    EXPECT_EQ(f.pane.GetFMIndicaElmSize(QStringLiteral("RSI"), 1), 2);

    f.Add(0, OBJECT_KIND_MARKET, 5, QStringLiteral("외국인"))->SetPrice_ObjPropertyInfo(10, 0x00FF00);
    f.Add(0, OBJECT_KIND_MARKET, 5, QStringLiteral("기관"));
    // An unknown name also returns 1 and leaves the colour at 7, as in the pane searched above.
    EXPECT_EQ(f.pane.GetObjectProperty(OBJECT_KIND_MARKET, QStringLiteral("없음"), colour, style, weight), 1);
    EXPECT_EQ(colour, 7u);
    EXPECT_EQ(f.pane.GetObjectProperty(OBJECT_KIND_MARKET, QStringLiteral("외국인"), colour, style, weight), 1);
    EXPECT_EQ(colour, 0x00FF00u);

    EXPECT_EQ(f.pane.GetObjectSelectedKind(), -1);
    // A selection is an index into the block's own objects, so 0 in block 1 means MACD. The -1 set
    // further down clears it.
    f.Block(1).m_nSelObject = 0;
    EXPECT_EQ(f.pane.GetObjectSelectedBlock(), 1);
    EXPECT_EQ(f.pane.GetObjectSelectedKind(), OBJECT_KIND_INDICATOR);
    EXPECT_EQ(f.pane.GetObjectSelectedName(), QStringLiteral("MACD"));
    f.Block(1).m_nSelObject = -1;
    // With no object selected, a swing that is both shown and selected is reported as the
    // selection.
    f.Block(0).m_bShowSwing = f.Block(0).m_bSwingSelected = 1;
    EXPECT_EQ(f.pane.GetObjectSelectedKind(), OBJECT_KIND_SWING);
    EXPECT_EQ(f.pane.GetYLayerFontName(0), QStringLiteral("굴림"));
    EXPECT_EQ(f.pane.GetYLayerFontSize(7), 9);
}

TEST(PaneQueries, MarketSeriesKeysByPeriod)
{
    PaneFixture f;
    struct Case {
        const char* name;
        int period;
        const char* values;
        const char* periods;
        const char* expected;
    };
    // The period's place in the second text picks the item of the first: daily is 4, second in
    // 2@4@6, hence Q. In the last row 4 stands third but there are just two values, so the last
    // one, Q, is taken.
    const Case cases[] = {
        {"daily: the second item", 4, "P@Q@R", "2@4@6", "Q"},
        {"monthly: the third item", 6, "P@Q@R", "2@4@6", "R"},
        {"weekly: no position, the whole text", 5, "P@Q@R", "2@4@6", "P@Q@R"},
        {"one value item", 4, "P", "2@4@6", "P"},
        {"periods without separator", 4, "P@Q", "4", "P@Q"},
        {"fewer value items than the position", 4, "P@Q", "1@2@4", "Q"},
    };
    for (const Case& c : cases) {
        f.pane.SetPacketPeriodType(c.period);
        EXPECT_EQ(f.pane.GetMarketQueryDSO(QString::fromUtf8(c.values), QString::fromUtf8(c.periods)),
                  QString::fromUtf8(c.expected))
            << c.name;
    }

    // The parent's key is the key without its last @ part: "A@B@C" leads to "A@B", index 2. "A"
    // has no parent, and for "A@B@C@D" the parent "A@B@C" is not registered; both give -1, and the
    // search does not climb on to "A@B".
    tagMarketMapInfo root;
    root.strKey = QStringLiteral("A");
    root.nIndex = 1;
    tagMarketMapInfo child;
    child.strKey = QStringLiteral("A@B");
    child.nIndex = 2;
    f.pane.AddMarketMapInfo(root);
    f.pane.AddMarketMapInfo(child);
    EXPECT_EQ(f.pane.GetMarketMapParentInfo(QStringLiteral("A@B@C")).nIndex, 2);
    EXPECT_EQ(f.pane.GetMarketMapParentInfo(QStringLiteral("A@B")).nIndex, 1);
    EXPECT_EQ(f.pane.GetMarketMapParentInfo(QStringLiteral("A")).nIndex, -1);
    EXPECT_EQ(f.pane.GetMarketMapParentInfo(QStringLiteral("A@B@C@D")).nIndex, -1);
}

// 501 daily bars (the fewest the chart area skips a redraw for) on a price block 150
// pixels wide: 0.3 pixels a bar.
struct DenseChart : PaneFixture {
    explicit DenseChart(int bars = 501)
        : PaneFixture(1)
    {
        main = pane.CreatePacketType(0, PST_OHLCV_EXTRA);
        for (int i = 0; i < bars; ++i) {
            tagPacketCoreData bar;
            // A plain rising number and not a calendar date; tests that depend on the time set the
            // last two records themselves.
            bar.dDateTime = 20200101 + i;
            // Closes repeat from 100 to 106; the last one, bar 500, is 103 since 500 % 7 is 3.
            bar.dOpen = bar.dHigh = bar.dLow = bar.dClose = 100 + i % 7;
            bar.dVolume = 10;
            main->AddBasic(bar);
        }
        // Full size, index range and view size must agree, so that all bars are in view and the
        // width of a bar is the block's width divided by their number.
        pane.SetPacketFullSize(bars);
        pane.SetStartIndex(0);
        pane.SetEndIndex(bars - 1);
        pane.SetPacketViewSize(bars);
        price = Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
        Block(0).m_rcBlock = CRect(0, 0, 150, 200);
        // A range far wider than the closes, so that later ticks to 150 or 180 stay inside it and
        // do not force a redraw.
        Block(0).m_dPriceYMax = 200;
        Block(0).m_dPriceYMin = 50;
        pane.SetEquiWidthType(2);
    }

    CPacketMemory* main = nullptr;
    CObjectIndex* price = nullptr;
};

TEST(PaneQueries, ARealTimeTickSkipsTheRedrawOfADenseChart)
{
    DenseChart f;
    // The turns alternate because 150 / 501 is about 0.3 pixels: one more bar stays within half a
    // pixel, a second one brings the sum to 0.6.
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0); // a new pixel column
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1); // drawn straight (0.3)
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);  // 0.6 exceeds half a pixel
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1); // the counter started again

    // Wider bars always redraw; so does a close outside the drawn range.
    f.Block(0).m_rcBlock = CRect(0, 0, 600, 200);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0); // 1.2 pixels a bar
    f.Block(0).m_rcBlock = CRect(0, 0, 150, 200);
    // The last close, 103, now lies above the top of the drawn range.
    f.Block(0).m_dPriceYMax = 90;
    f.pane.GetEnableSkipDrawing();
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);

    // A minute chart whose last two records fall in different minutes redraws.
    f.Block(0).m_dPriceYMax = 200;
    f.pane.SetPacketPeriodType(2);
    // Bars 499 and 500 are the last two records, here stamped 09:01 and 09:02.
    f.main->SetValue(PDT_DATETIME, 499, 20240102090100.0);
    f.main->SetValue(PDT_DATETIME, 500, 20240102090200.0);
    f.pane.GetEnableSkipDrawing();
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
}

TEST(PaneQueries, SkippingNeedsFiveHundredAndOneBarsAndAnOrdinaryPane)
{
    DenseChart few(500);
    // Three calls, because the first returns 0 on a dense chart too; the second is the one that
    // would give -1 if skipping were allowed.
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(few.pane.GetEnableSkipDrawing(), 0) << call;
    DenseChart special;
    // Has the full 501 bars, so the analysis setting alone keeps it from skipping.
    special.pane.SetAnalysisChart(1);
    for (int call = 0; call < 3; ++call)
        EXPECT_EQ(special.pane.GetEnableSkipDrawing(), 0) << call;
}

TEST(PaneQueries, ASkippedTickIsDrawnStraightIntoThePicture)
{
    DenseChart f;
    // Points at the live picture, so pixels read later through it include whatever has been drawn
    // since.
    const QImage* picture = f.memDC.GetMemDCHBitmap();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(f.pane.GetParentWndDC(), f.memDC.GetDibCDC());
    CBasicBlock detached(nullptr, nullptr);
    EXPECT_EQ(detached.GetParentWndDC(), nullptr);
    CObjectElement* line = f.price->AddObjElement(QStringLiteral("종가"), PST_CLOSE);
    line->SetLineWeight(1);
    // The renderer kept the newest segment's rows 20 and 40; the last close rises.
    f.Block(0).m_nMarkFirst1 = 20;
    f.Block(0).m_nMarkCount1 = 40;
    // The last close rises from 100 to 150, which selects the up colour and still lies within the
    // range of 50 to 200.
    f.main->SetValue(PDT_CLOSE, 499, 100);
    f.main->SetValue(PDT_CLOSE, 500, 150);
    const int x = f.Block(0).CalcXPos(500, 0);
    const int y = f.Block(0).CalcYPos(150, nullptr);
    ASSERT_GT(y - 20, 1);
    // Read before the tick is drawn. The probe lies halfway between the new close and row 40,
    // where the new stroke must pass.
    const QRgb before = picture->pixel(x, (y + 40) / 2);
    // Uses up the turn for a new pixel column; the next call is the one that draws.
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1);
    // From the close down to the segment's second row, in the element's up colour.
    EXPECT_NE(picture->pixel(x, (y + 40) / 2), before);
    EXPECT_EQ(QColor(picture->pixel(x, (y + 40) / 2)).red(), 255);
    // Row 35 lies inside the old segment, between rows 20 and 40, so the new stroke must not reach
    // it.
    EXPECT_EQ(picture->pixel(x, 35), picture->pixel(x + 3, 35)); // nothing beyond the row

    // No segment kept: nothing to draw, still no redraw. The same close: nothing at all.
    // (Every other call restarts the counter: 0.6 exceeds half a pixel.)
    f.Block(0).m_nMarkCount1 = 10000;
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1);
    f.pane.CheckFastRealSameClose(1);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 1);
}

// A dense tick chart drawn as the tick line: a real-time tick extends that line on the window
// in the tick line's own pen (red above the previous close), not in the element's up colour.
TEST(PaneQueries, ASkippedTickExtendsTheTickLineInItsOwnPen)
{
    DenseChart f;
    f.pane.SetPacketPeriodType(0);
    f.pane.SetShowLastPrevLine(1);
    f.pane.SetPrevClose(50);
    // The same time on both records, so no change of minute comes between them.
    for (int bar : {499, 500})
        f.main->SetValue(PDT_DATETIME, bar, 20240102090100.0);
    CObjectElement* line = f.price->AddObjElement(QStringLiteral("종가"), PST_CLOSE);
    line->SetLineWeight(1);
    // Neither colour is pure red: the line is green and the up colour cyan. Red at the probe can
    // therefore come from the tick line's pen alone.
    line->SetLineColor(0x00FF00);
    line->SetUpOutSideColor(0xFFFF00);
    CDrawBlock& block = f.Block(0);
    // DrawFMPrice is called directly, so the device, the line mode and the value range have to be
    // set first; 100 and 106 are the lowest and highest close.
    block.m_pDC = f.memDC.GetDibCDC();
    block.m_bLineMode = 1;
    block.m_dLowValue = 100; // every value in view lies above the previous close
    block.m_dHighValue = 106;
    // Draws the tick line and keeps the rows of its newest segment, which the real-time tick later
    // extends.
    block.DrawFMPrice(f.price, 0);
    ASSERT_TRUE(block.m_bTickLineSegment);
    ASSERT_NE(block.m_nMarkCount1, 10000) << "the tick line kept no segment";

    f.main->SetValue(PDT_CLOSE, 500, 150);
    const int x = block.CalcXPos(500, 0);
    const int y = block.CalcYPos(150, nullptr);
    ASSERT_GT(block.m_nMarkCount1 - y, 1);
    const QImage* picture = f.memDC.GetMemDCHBitmap();
    const int probe = (y + block.m_nMarkFirst1) / 2;
    // The probe must not be red beforehand, or the check after the tick would prove nothing.
    ASSERT_NE(QColor(picture->pixel(x, probe)), QColor(Qt::red));
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1);
    EXPECT_EQ(QColor(picture->pixel(x, probe)), QColor(Qt::red));

    // Drawn in a chart style again, the kept rows are no longer the tick line's.
    block.m_bLineMode = 0;
    // The flag follows the latest drawing, so a later tick goes back to the element's own colours.
    block.DrawFMPrice(f.price, 0);
    EXPECT_FALSE(block.m_bTickLineSegment);
}

TEST(PaneQueries, AOneTickExchangeChartDrawsItsBuyAndSellLines)
{
    DenseChart f;
    // With this market and buy/sell type the pane compares highs and lows, not closes; that is why
    // both bars get the same pair first.
    f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
    f.pane.SetFXBuySellType(EnFXBuySellType(0));
    for (int bar : {499, 500}) {
        f.main->SetValue(PDT_HIGH, bar, 120);
        f.main->SetValue(PDT_LOW, bar, 110);
    }
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 0);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), 1); // highs and lows as before
    // Takes the redraw turn, so that the call after the price change falls on a turn that can
    // skip.
    f.pane.GetEnableSkipDrawing();
    // The buy price rose: element 0's line runs from it down to the kept upper row; the
    // sell price stayed on its lower segment's rows and draws nothing.
    f.price->AddObjElement(QStringLiteral("매수"), PST_CLOSE)->SetLineColor(0x00FF00);
    f.price->AddObjElement(QStringLiteral("매도"), PST_CLOSE)->SetLineColor(0xFF0000);
    f.main->SetValue(PDT_CLOSE, 500, f.main->GetValue(PDT_CLOSE, 499)); // neither up nor down
    const int x = f.Block(0).CalcXPos(500, 0);
    const int high = f.Block(0).CalcYPos(180, nullptr);
    const int low = f.Block(0).CalcYPos(110, nullptr);
    // The upper segment reaches 30 rows either side of the new high, so the probe at high + 15
    // falls between the high and the segment's lower row. The lower segment starts exactly at the
    // unchanged low.
    f.Block(0).m_nMarkFirst1 = high - 30;
    f.Block(0).m_nMarkCount1 = high + 30;
    f.Block(0).m_nMarkFirst2 = low;
    f.Block(0).m_nMarkCount2 = low + 1;
    const QImage* picture = f.memDC.GetMemDCHBitmap();
    const QRgb background = picture->pixel(x, low);
    // Just the high moves, from 120 to 180; the low keeps its 110.
    f.main->SetValue(PDT_HIGH, 500, 180);
    EXPECT_EQ(f.pane.GetEnableSkipDrawing(), -1);
    EXPECT_EQ(QColor(picture->pixel(x, high + 15)).green(), 255);
    EXPECT_EQ(picture->pixel(x, low), background);
}

TEST(PaneQueries, BordersAndBlocksUnderAPoint)
{
    PaneFixture f(2);
    f.pane.InitBasicBlock(0); // the time axis, and two more blocks
    // The higher index goes first: removing block 2 before it would move block 3 down to 2.
    f.pane.DeleteBasicBlock(3, 0);
    f.pane.DeleteBasicBlock(2, 0);
    // The outer rectangle includes the axes; the inner one is the plot area, with borders at 58,
    // 342 and 300 that the cases below probe.
    f.pane.SetBlockRegion(CRect(0, 0, 400, 320), CRect(58, 0, 342, 300));
    f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
    f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
    struct Case {
        const char* name;
        CPoint point;
        int expected;
    };
    // A divider is reported by the index of the block above it, 1000 stands for either value axis,
    // 2000 for the time axis and -1 for no border. Block 0 ends at 150, so 152 still hits the
    // divider and 154 does not.
    const Case cases[] = {
        {"2 pixels below the first block's bottom", CPoint(200, 152), 0},
        {"4 pixels below", CPoint(200, 154), -1},
        {"on the right axis border", CPoint(343, 80), 1000},
        {"on the left axis border", CPoint(56, 80), 1000},
        {"on the time axis border", CPoint(200, 301), 2000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.pane.GetBoundaryIndex(c.point), c.expected) << c.name;
    // Without the time axis its border can no longer be hit.
    f.pane.SetShowXLayer(0);
    EXPECT_EQ(f.pane.GetBoundaryIndex(CPoint(200, 303)), -1);

    EXPECT_EQ(f.pane.GetChtBlockIndex(CPoint(200, 200), 0), 1);
    // 0 is the answer for the first block and for a point outside, so a caller who must tell them
    // apart needs GetChartPosBlock, which returns null. That one allows a pixel beside the block:
    // 57 counts as inside, 56 does not.
    EXPECT_EQ(f.pane.GetChtBlockIndex(CPoint(5, 500), 0), 0); // outside every block: 0
    EXPECT_EQ(f.pane.GetChartPosBlock(CPoint(57, 10)), &f.Block(0));
    EXPECT_EQ(f.pane.GetChartPosBlock(CPoint(56, 10)), nullptr);
    EXPECT_EQ(f.pane.GetLastChartTopPos(), 150);

    f.Bars({1, 2, 3, 4});
    // No extra places after the last bar, so the four bars share the 284 pixels, about 71 each.
    f.pane.SetExtrDataSize(0);
    f.pane.SetEquiWidthType(2);
    // With 1 the index counts back from the last bar, with 0 forward from the first, so both ends
    // of the chart give 0 here.
    EXPECT_EQ(f.pane.GetCurrentPosIndex(CPoint(341, 10), 1), 0); // the last bar, from the end
    EXPECT_EQ(f.pane.GetCurrentPosIndex(CPoint(60, 10), 0), 0);
}

// The decimals a tool's labels take at a point: the block's forced decimals, else those of
// its first series, as the tools ask through their link to the pane.
TEST(PaneQueries, DecimalsAtAPointAreTheBlocksFirstSeries)
{
    PaneFixture f(2);
    // The pane's 0 and the indicator's 2 differ, so an answer taken from the wrong source would
    // show.
    f.pane.SetPacketFloatingPoint(0); // whole prices
    f.pane.SetBlockRegion(CRect(0, 0, 400, 320), CRect(58, 0, 342, 300));
    f.Block(0).m_rcBlock = CRect(58, 0, 342, 150);
    f.Block(1).m_rcBlock = CRect(58, 150, 342, 300);
    f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"));
    CObjectIndex* rsi = f.Add(1, OBJECT_KIND_INDICATOR, 2, QStringLiteral("RSI"));
    rsi->SetObjFloatPoint(2);
    const PaneToolLink* link = f.pane.GetToolLink();
    const CPoint inPrice(200, 80), inIndicator(200, 220), outside(20, 500);
    EXPECT_EQ(link->GetBlockFloatPoint(inPrice), 0);
    EXPECT_EQ(link->GetBlockFloatPoint(inIndicator), 2) << "the indicator's decimals, not the price's";
    EXPECT_EQ(link->GetBlockFloatPoint(outside), 0) << "no block: the pane's";
    EXPECT_EQ(f.pane.GetBlockFirstFloatPoint(inIndicator), 2);
    // Forced decimals win; an object without its own decimals takes the pane's.
    f.Block(1).m_nForcedDecimals = 1;
    EXPECT_EQ(link->GetBlockFloatPoint(inIndicator), 1);
    f.Block(1).m_nForcedDecimals = -1;
    rsi->SetObjFloatPoint(-1);
    f.pane.SetPacketFloatingPoint(3);
    EXPECT_EQ(link->GetBlockFloatPoint(inIndicator), 3);
}

} // namespace
