// What the axes and the drawing tools read of a pane and its blocks.
#include "PaneFixture.h"
#include "SpecialToolPane.h"

#include "pane/BlockAxisLink.h"
#include "pane/PaneAxisLink.h"
#include "pane/PaneToolLink.h"

#include "ChartPaint/AnalysisElement.h"

#include "axes/XLayer.h"
#include "axes/YLayer.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(PaneLinks, TheAxesAndToolsReadThePaneAndItsBlocks)
{
    PaneFixture f(2);
    f.Bars({20240102, 20240103, 20240104}, {10, 11, 12});
    f.Add(0, OBJECT_KIND_PRICE, 0, QStringLiteral("가격"));
    CDrawBlock& price = f.Block(0);
    price.m_rcBlock = CRect(10, 20, 310, 220);
    price.m_dPriceYMax = 12;
    price.m_dPriceYMin = 10;
    f.pane.SetBlockFontName(QStringLiteral("돋움"));
    f.pane.SetPathChtUser(QStringLiteral("/user"));

    AxisPane& axes = *f.pane.GetAxisLink();
    EXPECT_EQ(axes.GetBlockCount(), 2);
    EXPECT_EQ(axes.GetYLayerWidth(2), 58);
    EXPECT_EQ(axes.GetPacketValue(0, PDT_CLOSE, 2), 12.0);
    EXPECT_EQ(axes.GetPacketValue(3, PDT_CLOSE, 0), DBL_MAX); // no such store
    EXPECT_EQ(axes.CalcXPos(1), f.pane.CalcXPos(1));
    ASSERT_EQ(axes.GetDrawBlock(0), price.GetAxisLink());
    EXPECT_EQ(axes.GetDrawBlock(5), nullptr);

    AxisBlock& block = *axes.GetDrawBlock(0);
    EXPECT_EQ(block.GetBlockRect(), price.m_rcBlock);
    EXPECT_EQ(block.HasPriceObject(), 1);
    EXPECT_EQ(axes.GetDrawBlock(1)->HasPriceObject(), 0);
    double max = 0;
    double min = 0;
    block.GetYRange(0, max, min);
    EXPECT_EQ(max, 12.0);
    EXPECT_EQ(block.CalcYPosInRange(11, 12, 10, 0), price.CalcYPosInRange(11, 12, 10, 0));

    // The value axes of every block and the pane's time axis are bound to the pane.
    EXPECT_EQ(price.m_pRightYLayer->m_pPane, &axes);
    f.pane.InitBasicBlock(0);
    EXPECT_TRUE(f.pane.IsXLayerExist());

    ANALToolPane& tools = *f.pane.GetToolLink();
    EXPECT_EQ(tools.GetBlockFontName(), QStringLiteral("돋움"));
    EXPECT_EQ(tools.GetPathChtUser(), QStringLiteral("/user"));
    EXPECT_EQ(tools.GetPacketTotSize(), 3);
    EXPECT_EQ(tools.GetLastClose(), 12.0);
    EXPECT_EQ(tools.IsExistPriceRegion(CPoint(50, 50)), 1);
    EXPECT_EQ(tools.IsExistPriceRegion(CPoint(5, 50)), 0);
    EXPECT_EQ(tools.IsScrollLastPos(), 1);
    EXPECT_NEAR(tools.CalcYVal(120, 0), 11.0, 0.02);
}

// A one-tick chart with buy and sell prices keeps the buy side in the high column and the
// sell side in the low: the tools' newest close is that of the side the pane shows.
TEST(PaneLinks, TheNewestCloseIsThatOfTheOneTickSideShown)
{
    const struct {
        const char* name;
        int period, frequency;
        EnFXBuySellType side;
        double expected;
    } rows[] = {
        {"buy side", 0, 1, FXBS_BUY, 13.0},
        {"sell side", 0, 1, FXBS_SELL, 9.0},
        {"a minute chart has one price", 1, 1, FXBS_SELL, 12.0},
        {"ticks counted by ten have one price", 0, 10, FXBS_SELL, 12.0},
    };
    for (const auto& row : rows) {
        PaneFixture f(1);
        f.Candles({{10, 11, 9.5, 10.5}, {11, 13, 9, 12}});
        f.pane.SetPacketPeriodType(row.period);
        f.pane.SetPacketFreqValues(row.period, row.frequency);
        f.pane.SetFXBuySellType(EnFXBuySellType(0));
        f.pane.Set1TickBSImpType(row.side);
        EXPECT_EQ(f.pane.GetToolLink()->GetLastClose(), row.expected) << row.name;
    }
}

// On a pane of special charts the tools read the special-chart block: its graph area is the
// one block (0 inside, -1 outside), it holds the price, and its scale places the values.
TEST(PaneToolLink, AnswersWhatASpecialChartPaneShows)
{
    SpecialToolPane f;
    f.SpecialSeriesPane::Closes({100, 110, 99});
    const ANALToolPane& link = *f.pane.GetToolLink();
    const CRect area = f.block->m_rcBlock;
    const CPoint inside((area.left + area.right) / 2, (area.top + area.bottom) / 2);
    const CPoint outside(area.left + 5, area.bottom + 20);
    const int row = f.block->CalcYPos(105.0);
    const struct {
        const char* name;
        double got, expected;
    } rows[] = {
        {"the price region inside", double(link.IsExistPriceRegion(inside)), 1},
        {"no price region outside", double(link.IsExistPriceRegion(outside)), 0},
        {"the block inside", double(link.GetChtBlockIndex(inside, 0)), 0},
        {"no block outside", double(link.GetChtBlockIndex(outside, 0)), -1},
        {"a value's row", double(link.CalcYPos(0, 105.0)), double(row)},
        {"no row for no value", double(link.CalcYPos(0, DBL_MAX)), double(INT_MIN)},
        {"no row in a block that is not there", double(link.CalcYPos(1, 105.0)), double(INT_MIN)},
        {"the value at a row", link.CalcYVal(row, 0), 105.0},
        {"the close at a bar", link.GetYPosValue(0, 1), 110.0},
        {"no close before the first bar", link.GetYPosValue(0, -1), DBL_MAX},
        {"the scale", double(link.IsBlockScaleLog(0)), double(f.block->m_bLogScale ? 1 : 0)},
    };
    for (const auto& r : rows)
        EXPECT_NEAR(r.got, r.expected, std::string(r.name) == "the value at a row" ? 0.2 : 0.0) << r.name;

    // Without the price object the block is no price region.
    f.block->DeleteAllChartObj(1);
    EXPECT_EQ(link.IsExistPriceRegion(inside), 0);
}

// A trade signal with an order on a special chart's price writes its order above its date.
TEST(PaneToolLink, ATradeSignalOnASpecialChartShowsItsOrder)
{
    SpecialToolPane f;
    CANALDraw* signal = f.AddTool(ANAL_TOOL_SIGNAL);
    signal->m_rcANALRegion = f.block->m_rcBlock;
    signal->SetDataXIndex(0, 1);
    signal->SetDataYValue(0, 110.0);
    signal->SetDataPoint(0, CPoint(f.block->CalcXDataPos(1), f.block->CalcYPos(110.0)));
    signal->m_nRightExtend = 0;      // a limit buy
    signal->m_nFullRegExtend = 10;   // of ten shares
    signal->m_nLeftRatio = 1;        // and the date
    f.device.Clear();
    signal->DrawANALTool(ANAL_DRAW_COPY, &f.painter);
    QStringList texts;
    for (const PaintRecord& r : f.device.Of(PaintRecord::Text))
        texts << r.text;
    const QString joined = texts.join(QLatin1Char('|'));
    EXPECT_TRUE(joined.contains(QStringLiteral("지정가매수(10주)"))) << joined.toStdString();
    EXPECT_TRUE(joined.contains(f.pane.GetXDateString(1))) << joined.toStdString();
}

// A swing tool on a special chart turns on the special series, at the special block's pixels,
// and the tools read a bar's value from that series, not from the bars it was made of.
TEST(PaneToolLink, ASwingToolOnASpecialChartTurnsOnItsSeries)
{
    SpecialToolPane f;
    f.Closes({100, 110, 99, 118, 95});
    for (int bar = 0; bar < 5; ++bar)
        EXPECT_EQ(f.pane.GetToolLink()->GetYPosValue(0, bar), f.Series()->GetValue(PDT_CLOSE, bar)) << bar;
    EXPECT_EQ(f.pane.GetToolLink()->GetYPosValue(0, 3), 118.0);
    // Dated as the special chart's X axis dates its records.
    EXPECT_EQ(f.pane.GetToolLink()->GetXDateString(2), GetXPacketStringOfFormat(20261203, 18, 0, 0));
    EXPECT_EQ(f.pane.GetToolLink()->GetXDateString(5), QString()) << "no record there";
    CANALDraw* turnLine = f.AddTool(ANAL_TOOL_TURN_LINE);
    turnLine->m_dValueInterval = 0.05;
    turnLine->SetDataXIndex(0, 0);
    turnLine->SetDataXIndex(1, 4);
    ASSERT_EQ(f.pane.GetToolLink()->CalcANALSwingPoints(*turnLine), 1);
    const CAnalysisElement& turns = *turnLine->GetANALElement();
    // The start, the peak at 110, the trough at 99, the peak at 118 and the end.
    const struct {
        int type, bar;
        double value;
    } expected[] = {{0, 0, 100}, {1, 1, 110}, {-1, 2, 99}, {1, 3, 118}, {-1, 4, 95}};
    ASSERT_EQ(turns.GetTurnElementCount(), 5);
    for (int k = 0; k < 5; ++k) {
        const CANALTurnElement& turn = *turns.GetTurnElement(k);
        EXPECT_EQ(turn.m_nFlag, expected[k].type) << k;
        EXPECT_EQ(turn.m_nPointNumber, expected[k].bar) << k;
        EXPECT_EQ(turn.m_dYValue, expected[k].value) << k;
        EXPECT_EQ(turn.m_nX, f.block->CalcXCenter(expected[k].bar)) << k;
        EXPECT_EQ(turn.m_nY, f.block->CalcYPos(expected[k].value)) << k;
    }
}

} // namespace
