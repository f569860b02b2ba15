// The value tool's and the period tool's texts and points from the block's bars, and the
// value under a point tool's bar.
#include "PaneFixture.h"

#include "ChartDataStore/ObjectElement.h"
#include "ChartKernel/ValueFormat.h"

#include <gtest/gtest.h>

namespace {

// A candle of a daily bar.
struct Candle {
    double open, high, low, close, volume;
};

// A price block over daily candles dated from 2024-01-01, one a day.
struct CandleBlock {
    // f has its initializer at its declaration, so it is ready before this body runs although it
    // is declared last.
    explicit CandleBlock(const std::vector<Candle>& candles)
    {
        QList<tagPacketCoreData> bars;
        for (const Candle& c : candles) {
            tagPacketCoreData bar;
            // The size before the append is the index of the bar being built, so the first bar
            // gets 20240101.
            bar.dDateTime = Date(int(bars.size()));
            bar.dOpen = c.open;
            bar.dHigh = c.high;
            bar.dLow = c.low;
            bar.dClose = c.close;
            bar.dVolume = c.volume;
            bars.append(bar);
        }
        f.Store(bars);
        f.Add(0, OBJECT_KIND_PRICE, YSCALE_PRICE, QStringLiteral("가격차트"))->AddObjEmptyElement();
        CDrawBlock& block = f.Block(0);
        // These fields are set by hand because no drawing pass runs here. The value range of 0 to
        // 200 holds all the prices used by the tests.
        block.m_bHasPrice = 1;
        block.m_nFirstYScale = YSCALE_PRICE;
        block.m_rcBlock = CRect(0, 0, 600, 400);
        block.m_dPriceYMax = 200.0;
        block.m_dPriceYMin = 0.0;
    }
    // Adds the bar index to the date as a number, which gives real days just up to bar 30
    // (20240131). A longer chart would need proper date steps.
    static double Date(int bar) { return 20240101.0 + bar; }
    // Takes the expected date text from the shared formatter, so the tests check which bar's date
    // stands where, not how a date is written.
    static QString DateText(int bar) { return GetXPacketStringOfFormat(Date(bar), 18, 0, 0); }
    // A value or period tool with only the given switches on.
    CANALDraw* Tool(ENANALToolType kind, int p0, int p1, std::initializer_list<int CANALToolSettings::*> on)
    {
        auto* tool = new CANALDraw();
        tool->m_eANALToolType = kind;
        // The switches are cleared first, so that a setting that is on by default cannot add a
        // line to the expected text. m_nIndexInterval, the comment switch, is among them.
        for (int CANALToolSettings::*flag : {&CANALToolSettings::m_nLeftRatio, &CANALToolSettings::m_nRightValue,
                                             &CANALToolSettings::m_nFullRegExtend, &CANALToolSettings::m_nLeftExtend,
                                             &CANALToolSettings::m_nFullMoving, &CANALToolSettings::m_nRightExtend,
                                             &CANALToolSettings::m_nIndexInterval})
            tool->*flag = 0;
        for (int CANALToolSettings::*flag : on)
            tool->*flag = 1;
        tool->SetDataXIndex(CANALDraw::START, p0);
        tool->SetDataXIndex(CANALDraw::END, p1);
        tool->SetDataSnapType(CANALDraw::START, ANAL_SNAP_CLOSE);
        // The block now holds the tool. The pointer returned is for setting and reading it, and
        // the tests do not delete it.
        f.Block(0).AddANALTool(tool);
        return tool;
    }
    CDrawBlock& Block() { return f.Block(0); }
    PaneFixture f{1};
};

using S = CANALToolSettings;

// Bar i opens at 100 + i, with its high 5 above, its low 5 below and its close 1 above the open,
// and a volume of 1000 + 10i. Expected numbers can thus be worked out from the bar index alone.
std::vector<Candle> Rising(int count)
{
    std::vector<Candle> candles;
    for (int i = 0; i < count; ++i)
        candles.push_back({100.0 + i, 105.0 + i, 95.0 + i, 101.0 + i, 1000.0 + 10 * i});
    return candles;
}

// Over bars 10 to 15 the first open is 110, the highest high 120, the lowest low 105 and the last
// close 116, a change of 6 / 110 = 5.45%. The number in brackets is the distance between the ends,
// 15 - 10 = 5, while the volume is averaged over all six bars: 6,750 / 6 = 1,125.
TEST(ToolValueTexts, PeriodToolSpansItsRange)
{
    CandleBlock chart(Rising(20));
    // Point 0 to the right of point 1: it keeps its bar and takes the earlier date.
    CANALDraw* period = chart.Tool(ANAL_TOOL_REGION_INFO, 15, 10,
                                   {&S::m_nLeftRatio, &S::m_nRightValue, &S::m_nFullRegExtend, &S::m_nLeftExtend,
                                    &S::m_nFullMoving, &S::m_nRightExtend});
    period->m_nIndexInterval = 1;
    period->m_strUserComment = QStringLiteral("메모");
    // With these arguments both ends keep their bars and the text and points are worked out again.
    // The call further down, with 12 and -1, puts the END point on bar 12.
    chart.Block().ChangeANALValuePeriod(0, 0, 0);
    EXPECT_EQ(period->m_strTextString, QStringLiteral("기간:%1~%2(5)\n"
                                                      "시:110 고:120 저:105 종:116(+5.45%)\n"
                                                      "최대값:120(%2)\n"
                                                      "최소값:105(%1)\n"
                                                      "평균값:118\n"
                                                      "총거래량:6,750 평균거래량:1,125\n"
                                                      "메모")
                                           .arg(CandleBlock::DateText(10), CandleBlock::DateText(15)));
    // The index stays where the point was placed, but the dates are put in time order. After this
    // call the START index and the START date belong to different bars.
    EXPECT_EQ(period->GetDataXIndex(CANALDraw::START), 15);
    EXPECT_EQ(period->GetDataXValue(CANALDraw::START), CandleBlock::Date(10));
    EXPECT_EQ(period->GetDataXValue(CANALDraw::END), CandleBlock::Date(15));
    // The four y values no longer say where the points were placed: they carry the minimum,
    // maximum, first open and last close of the range.
    EXPECT_EQ(period->GetDataYValue(CANALDraw::START), 105.0) << "the minimum";
    EXPECT_EQ(period->GetDataYValue(CANALDraw::END), 120.0) << "the maximum";
    EXPECT_EQ(period->GetDataYValue(CANALDraw::THIRD), 110.0) << "the first open";
    EXPECT_EQ(period->GetDataYValue(CANALDraw::FOURTH), 116.0) << "the last close";
    EXPECT_EQ(period->m_rcText_Sym_Rect, CRect());

    // Moving an end: point 1 to bar 12.
    chart.Block().ChangeANALValuePeriod(12, 0, -1);
    // The distance is now 15 - 12 = 3. Just the first line is compared, since the rest follows the
    // range in the same way.
    EXPECT_TRUE(period->m_strTextString.startsWith(
        QStringLiteral("기간:%1~%2(3)\n").arg(CandleBlock::DateText(12), CandleBlock::DateText(15))));
    EXPECT_EQ(period->GetDataXIndex(CANALDraw::END), 12);
}

// The change runs from the first open to the last close: 80 against 100 is -20.00% and 125 is
// +25.00%. An unchanged price has no sign.
TEST(ToolValueTexts, PeriodChangeSignsAndTheMarketWithoutVolume)
{
    const struct {
        const char* what;
        double lastClose;
        QString line;
    } rows[] = {
        {"unchanged", 100.0, QStringLiteral("시:100 고:120 저:90 종:100(0.00%)")},
        {"fall: a minus with a positive percentage", 80.0, QStringLiteral("시:100 고:120 저:80 종:80(-20.00%)")},
        {"rise", 125.0, QStringLiteral("시:100 고:125 저:90 종:125(+25.00%)")},
    };
    for (const auto& row : rows) {
        // A new chart for each row, because the market code set below stays on the pane and would
        // remove the volume line from the next row. The last candle's high and low are widened to
        // take in its close, so 125 also becomes the range's high and 80 its low.
        CandleBlock chart({{100, 120, 90, 110, 500}, {110, 115, 95, 100, 500},
                           {100, std::max(110.0, row.lastClose), std::min(95.0, row.lastClose), row.lastClose, 500}});
        // Just the price line and the volume line are on. The lines switched off leave no blank
        // line in the text.
        CANALDraw* period = chart.Tool(ANAL_TOOL_REGION_INFO, 0, 2, {&S::m_nRightValue, &S::m_nRightExtend});
        chart.Block().ChangeANALValuePeriod(0, 0, 0);
        EXPECT_EQ(period->m_strTextString, row.line + QStringLiteral("\n총거래량:1,500 평균거래량:500")) << row.what;
        // Set after the first check and on the same tool: the volume switch is still on, so it is
        // the market that removes the line, and the new text replaces the old one.
        chart.f.pane.SetBaseCodeMarket(QStringLiteral("1193"));
        chart.Block().ChangeANALValuePeriod(0, 0, 0);
        EXPECT_EQ(period->m_strTextString, row.line) << row.what << ": no volume line on market 1193";
    }
}

TEST(ToolValueTexts, ValueToolLabelsOneBar)
{
    // Bar 1 rises 10 from 100, bar 2 falls 5.5 from 110; one decimal.
    const std::vector<Candle> candles = {{95, 105, 90, 100, 700}, {100, 115, 98, 110, 800}, {110, 112, 100, 104.5, 900}};
    const struct {
        const char* what;
        int bar;
        std::initializer_list<int S::*> on;
        // The y of the START point. On bar 1, with a close of 110, a value of 200 lies above it
        // and puts the anchor on the high, 115. A value of 50 or 0 lies below and gives the low,
        // 98. On the last bar the anchor is the close.
        double pointValue;
        QString text;
        double anchor;
    } rows[] = {
        {"no line switched on", 1, {}, 0.0, QStringLiteral("No Data"), 98.0},
        {"the close alone drops its label", 2, {&S::m_nFullMoving}, 104.5, QStringLiteral("104.5"), 104.5},
        {"with the volume the close keeps it", 1, {&S::m_nFullMoving, &S::m_nRightExtend}, 200.0,
         QStringLiteral("종:110.0\nV:800"), 115.0},
        {"a rise", 1, {&S::m_nRightValue, &S::m_nFullRegExtend}, 50.0, QStringLiteral("▲10.0 ＋10.00%"), 98.0},
        {"a fall, the change alone", 2, {&S::m_nRightValue}, 104.5, QStringLiteral("▼5.5"), 104.5},
        {"the percentage alone", 2, {&S::m_nFullRegExtend}, 104.5, QStringLiteral("－5.00%"), 104.5},
        {"the first bar has no previous close", 0, {&S::m_nRightValue, &S::m_nFullRegExtend}, 100.0,
         QStringLiteral("N/A N/A%"), 100.0},
    };
    for (const auto& row : rows) {
        CandleBlock chart(candles);
        // One decimal applies to prices and their change, as in "110.0" and "10.0". The percentage
        // keeps its two decimals and the volume has none.
        chart.f.pane.SetPacketFloatingPoint(1);
        chart.Block().m_nForcedDecimals = 1;
        CANALDraw* value = chart.Tool(ANAL_TOOL_POSITION_INFO, row.bar, row.bar, row.on);
        // Must be set before the call below, which compares it with the bar's close to choose the
        // anchor.
        value->SetDataYValue(CANALDraw::START, row.pointValue);
        // A position no bar has, so the comparison with the THIRD point shows that out was really
        // written.
        CPoint out(-7, -7);
        chart.Block().ChangeANALValuePoint(&out, row.bar, 0, 0);
        EXPECT_EQ(value->m_strTextString, row.text) << row.what;
        // Off the last bar the point's side of the close picks the high or the low.
        EXPECT_EQ(value->GetDataYValue(CANALDraw::THIRD), row.anchor) << row.what;
        EXPECT_EQ(value->GetDataXIndex(CANALDraw::THIRD), row.bar) << row.what;
        EXPECT_EQ(value->GetDataXValue(CANALDraw::THIRD), CandleBlock::Date(row.bar)) << row.what;
        EXPECT_EQ(out, value->GetDataPoint(CANALDraw::THIRD)) << row.what;
    }
}

TEST(ToolValueTexts, ValueOfAnIndicatorAndUnderABar)
{
    PaneFixture f(1);
    f.Bars({20240101, 20240102, 20240103});
    CObjectIndex* rsi = f.Add(0, OBJECT_KIND_INDICATOR, YSCALE_LOGIC, QStringLiteral("RSI"));
    CObjectElement* named = rsi->AddObjElement(QStringLiteral("RSI"), PST_CLOSE);
    // Placed between the two shown lines, so that passing over it is seen not to end the walk
    // through the elements.
    CObjectElement* hidden = rsi->AddObjElement(QStringLiteral("숨김"), PST_CLOSE);
    CObjectElement* plain = rsi->AddObjElement(QString(), PST_CLOSE);
    hidden->SetLineStyle(LINE_STYLE_HIDDEN);
    for (double v : {30.0, 45.0, 60.0})
        named->GetElementPacket()->Add(PDT_CLOSE, v, 1);
    for (double v : {1.0, 2.0, 3.0})
        hidden->GetElementPacket()->Add(PDT_CLOSE, v, 1);
    // One value, at bar 0. At bar 2 the line is still listed, with the general label "값" for its
    // missing name and N/A for its missing value.
    plain->GetElementPacket()->Add(PDT_CLOSE, 7.0, 1);
    CDrawBlock& block = f.Block(0);
    block.m_nFirstYScale = YSCALE_LOGIC;

    auto* tool = new CANALDraw();
    tool->m_eANALToolType = ANAL_TOOL_POSITION_INFO;
    tool->m_nLeftRatio = tool->m_nRightValue = tool->m_nFullRegExtend = tool->m_nRightExtend = 0;
    tool->m_nFullMoving = 1;
    tool->SetDataSnapType(CANALDraw::START, ANAL_SNAP_CLOSE);
    block.AddANALTool(tool);
    block.m_nSelTool = 0;
    // The point to fill may be null: the text and the THIRD point are still set.
    block.ChangeANALValuePoint(nullptr, 2, 0, -1);
    // The hidden line is passed over; the unnamed one has no value at bar 2.
    EXPECT_EQ(tool->m_strTextString, QStringLiteral("RSI:60\n값:N/A"));
    EXPECT_EQ(tool->GetDataYValue(CANALDraw::THIRD), 60.0);

    // Under a bar: the first shown line's value.
    CPoint out;
    // At bar 1 the first shown line, RSI, has 45. The lines after it do not change the result.
    EXPECT_EQ(block.ChangeANALSnapValue(&out, 1, 0), 45.0);
    EXPECT_EQ(out.x, block.CalcXCenter(1));
    // No snap at point 0, a negative bar, no tool at all: no value, out untouched.
    out = CPoint(-3, -3);
    // Each case below removes one condition. The snap type is put back before the negative bar is
    // tried, so that the bar alone causes the refusal.
    tool->SetDataSnapType(CANALDraw::START, ANAL_SNAP_NONE);
    EXPECT_EQ(block.ChangeANALSnapValue(&out, 1, 0), DBL_MAX);
    tool->SetDataSnapType(CANALDraw::START, ANAL_SNAP_CLOSE);
    EXPECT_EQ(block.ChangeANALSnapValue(&out, -1, 0), DBL_MAX);
    block.m_nSelTool = -1;
    EXPECT_EQ(block.ChangeANALSnapValue(&out, 1, -1), DBL_MAX);
    // Checked once after all three refusals: DBL_MAX is the sign for no value, and a caller must
    // not expect out to hold a new point then.
    EXPECT_EQ(out, CPoint(-3, -3));
}

} // namespace
