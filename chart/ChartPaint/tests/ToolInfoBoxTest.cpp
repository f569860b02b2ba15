// The position and range information boxes: the texts the block composed laid out line by
// line in their colours, the boxes' places, the range candle, and drawing without
// consuming the text.
#include "ToolMeasureSupport.h"

#include <QStringList>

namespace {

// COLORREF keeps red in its lowest byte, so 0x0000FF in the rows below is red and 0xFF0000 is
// blue.
constexpr COLORREF kInfoGreen = 0x008000;

// Point 0 is the centre of the box and point 2 the bar its connector leads to. The switches start
// at 0 except the border and m_nTextMemo, and each test turns on the lines it needs before the
// first drawing, which fixes the size of the box.
std::unique_ptr<CANALDraw> MakePositionBox(FakeToolPane& pane, const QString& text)
{
    auto tool = MakeMeasuredTool(pane, ANAL_TOOL_POSITION_INFO);
    tool->SetDataPoint(0, CPoint(150, 100));
    tool->SetDataPoint(2, CPoint(150, 180));
    tool->m_strTextString = text;
    tool->m_crTextColor = kInfoGreen;
    tool->m_nFillRegion = 0;
    tool->m_nBorderShow = 1;
    tool->m_nTextMemo = 1;
    tool->m_nLeftRatio = 0;
    tool->m_nFullMoving = 0;
    tool->m_nRightValue = 0;
    tool->m_nFullRegExtend = 0;
    tool->m_nRightExtend = 0;
    tool->m_nIndexInterval = 0;
    tool->m_nLeftExtend = 0;
    return tool;
}

// A range from the first point's bar at the lowest value (x 50, y1) to the second's at
// the highest (x2, y2), its text three lines (a box of 38 pixels).
std::unique_ptr<CANALDraw> MakeRangeBox(FakeToolPane& pane, int y1, int x2, int y2)
{
    auto tool = MakeMeasuredTool(pane, ANAL_TOOL_REGION_INFO);
    tool->SetDataPoint(0, CPoint(50, y1));
    tool->SetDataPoint(1, CPoint(x2, y2));
    // Points 2 and 3 are the start and end of the range candle, 20 pixels inside the extremes at
    // y1 and y2, which leaves room for a wick on both sides. Pixel y grows downward, so the lowest
    // value has the larger y.
    tool->SetDataPoint(2, CPoint(50, y1 - 20));
    tool->SetDataPoint(3, CPoint(x2, y2 + 20));
    // The values, not the pixels, decide whether the candle rises, falls or is flat. 100 to 110
    // rises.
    tool->SetDataYValue(2, 100);
    tool->SetDataYValue(3, 110);
    tool->m_strTextString = QStringLiteral("기간:2026/12/3~2026/12/9(6)\n최대값:120\n평균값:105");
    tool->m_nFillRegion = 0;
    tool->m_nBorderShow = 0;
    return tool;
}

} // namespace

// The $Code$ mark is replaced by the pane's item name on every line that has it, and only in what
// is drawn: the tool's own string keeps the mark.
TEST(ToolInfoBox, PositionBoxLinesInTheirColoursWithTheItemName)
{
    FakeToolPane pane;
    pane.codeName = QStringLiteral("KVX");
    const QString text = QStringLiteral("$Code$ 2026/12/3\n종:100\n$Code$ V:500");
    const auto tool = MakePositionBox(pane, text);
    tool->m_nLeftRatio = 1;
    tool->m_nFullMoving = 1;
    tool->m_nRightExtend = 1;
    // The second round must give the same lines at the same places, although the first has already
    // sized the box and replaced the marks.
    for (int round = 0; round < 2; ++round) {
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        EXPECT_EQ(TextsOf(drawn), (QStringList{"KVX 2026/12/3", "종:100", "KVX V:500"})) << round;
        ASSERT_EQ(drawn.size(), 3);
        EXPECT_EQ(drawn[0].color, kInfoGreen);
        EXPECT_EQ(drawn[1].color, pane.candleColor) << "the close in the bar's colour";
        EXPECT_EQ(drawn[2].color, kInfoGreen);
        EXPECT_EQ(drawn[0].rect.topLeft(), QPoint(109, 82)) << "a pixel inside the box";
        // Lines are 12 pixels apart: 82, 94, 106. Three lines and a pixel above and below make the
        // box height of 38.
        EXPECT_EQ(drawn[1].rect.top(), 94);
        EXPECT_EQ(drawn[2].rect.top(), 106);
        EXPECT_EQ(tool->m_strTextString, text) << "drawing leaves the text as the block composed it";
    }
    // The box sized to the text once, centred on the point.
    EXPECT_EQ(tool->GetDataPoint(1), CPoint(85, 38));
    // Half the size in whole pixels goes to each side of the centre {150, 100}: 85 / 2 = 42 gives
    // 108 to 192, so the box is 84 wide and not 85, and 38 / 2 = 19 gives 81 to 119.
    EXPECT_EQ(tool->m_rcText_Sym_Rect, CRect(108, 81, 192, 119));
    // The connector from the bottom edge to the bar, not selectable.
    ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), 1);
    const CANALToolElement* connector = tool->GetANALElement()->GetToolElement(0);
    // The upper end is the bottom edge of the box, so the connector depends on the box having been
    // sized first.
    EXPECT_EQ(CPoint(connector->m_ptPoint[0].x, connector->m_ptPoint[0].y), CPoint(150, 119));
    EXPECT_EQ(CPoint(connector->m_ptPoint[1].x, connector->m_ptPoint[1].y), CPoint(150, 180));
    // Point mode 0 marks the connector as drawn but not to be grabbed.
    EXPECT_EQ(connector->m_nPointMode, 0);
}

TEST(ToolInfoBox, PositionBoxOfOneLine)
{
    const struct {
        const char* name;
        const char* text;
        // In the preset box, 40 high, the one 12-pixel line is centred: 100 + (40 - 12) / 2 = 114.
        // A box sized anew is 14 high, so its text starts one pixel below the top, at 94.
        CRect preset; // empty: sized anew
        int closeLine, fill;
        COLORREF textColor;
        CRect box;
        int top;
        // The two differ when the price line takes the bar's colour: that colour is for the
        // drawing only. The complement used against the background is written back into the tool,
        // so there both are 0.
        COLORREF drawn, kept; // the text's colour, and the tool's text colour afterwards
    } rows[] = {
        {"room to spare with a price line: centred, in the bar's colour", "종:100", {100, 100, 200, 140}, 1, 0,
         kInfoGreen, {100, 100, 200, 140}, 114, 0x0000FF, kInfoGreen},
        {"every line off: the block's \"No Data\"", "No Data", {}, 0, 0, kInfoGreen, {126, 93, 174, 107}, 94,
         kInfoGreen, kInfoGreen},
        {"the background's colour on a plain pane becomes its complement", "No Data", {}, 0, 0, 0xFFFFFF,
         {126, 93, 174, 107}, 94, 0, 0},
        {"a filled box keeps it", "No Data", {}, 0, 1, 0xFFFFFF, {126, 93, 174, 107}, 94, 0xFFFFFF, 0xFFFFFF},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakePositionBox(pane, QString::fromUtf8(row.text));
        tool->m_rcText_Sym_Rect = row.preset;
        tool->m_nFullMoving = row.closeLine;
        tool->m_nFillRegion = row.fill;
        tool->m_crTextColor = row.textColor;
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        ASSERT_EQ(drawn.size(), 1) << row.name;
        EXPECT_EQ(drawn[0].text, QString::fromUtf8(row.text)) << row.name;
        EXPECT_EQ(drawn[0].rect.top(), row.top) << row.name;
        EXPECT_EQ(drawn[0].color, row.drawn) << row.name;
        EXPECT_EQ(tool->m_rcText_Sym_Rect, row.box) << row.name;
        EXPECT_EQ(tool->m_crTextColor, row.kept) << row.name;
    }

    // No text and no box yet: nothing at all.
    {
        // With neither text nor box there is nothing to size or frame, so not even a border is
        // recorded.
        FakeToolPane empty;
        const auto none = MakePositionBox(empty, QString());
        EXPECT_TRUE(DrawnRecords(*none).isEmpty());
    }

    // A set box keeps its place and size when the text changes, until the block empties it.
    FakeToolPane pane;
    const auto tool = MakePositionBox(pane, QStringLiteral("No Data"));
    tool->m_rcText_Sym_Rect = CRect(10, 10, 60, 30);
    tool->m_strTextString = QStringLiteral("a longer text than the box");
    DrawnTexts(*tool);
    EXPECT_EQ(tool->m_rcText_Sym_Rect, CRect(10, 10, 60, 30));
}

// The places are tried in order: below the lowest value, above the highest, then the top of the
// pane. With a box of 38 and a pane of 200, y 150 fits (188), 170 does not (208) and moves to 60 -
// 38 = 22, and at 190 with the top at 20 that would be -18, so the box starts at 1. The text lies
// one pixel further down in each case.
TEST(ToolInfoBox, RangeBoxStaysInsideThePane)
{
    const struct {
        const char* name;
        int y1, y2;
        CRect region;
        int textTop; // -1: no text
    } rows[] = {
        {"under the range", 150, 60, {0, 0, 300, 200}, 151},
        {"past the bottom: above the range", 170, 60, {0, 0, 300, 200}, 60 - 38 + 1},
        {"then past the top: one pixel below it", 190, 20, {0, 0, 300, 200}, 2},
        {"a box as high as the pane shows no text", 20, 5, {0, 0, 300, 38}, -1},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakeRangeBox(pane, row.y1, 120, row.y2);
        tool->m_rcANALRegion = row.region;
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        // Handled apart because the checks below index the first drawn line, which does not exist
        // here.
        if (row.textTop < 0) {
            EXPECT_TRUE(drawn.isEmpty()) << row.name;
            continue;
        }
        ASSERT_EQ(drawn.size(), 3) << row.name;
        EXPECT_EQ(drawn[0].rect.topLeft(), QPoint(51, row.textTop)) << row.name;
        EXPECT_EQ(drawn[0].text, QStringLiteral("기간:2026/12/3~2026/12/9(6)")) << row.name;
    }
    // Dragged (not-XOR), the text is left out.
    FakeToolPane pane;
    const auto tool = MakeRangeBox(pane, 150, 120, 60);
    EXPECT_TRUE(DrawnTexts(*tool, ANAL_DRAW_NOT_XOR).isEmpty());
    // The range is hit on its border, then inside.
    ASSERT_EQ(tool->GetANALElement()->GetToolElementCount(), 2);
    // The order of the two elements matters: the border is added before the inside.
    EXPECT_EQ(tool->GetANALElement()->GetToolElement(0)->m_nShape, ANAL_SHAPE_RECT2);
    EXPECT_EQ(tool->GetANALElement()->GetToolElement(1)->m_nShape, ANAL_SHAPE_RECT);
}

TEST(ToolInfoBox, RangeCandleBodyPenAndWicks)
{
    const struct {
        const char* name;
        int x2, start, end;
        double startValue, endValue;
        // False when the start and end values are equal, even if their pixels differ as in the
        // flat row (100 and 101). The body is then replaced by one line, which adds to the wicks:
        // 2 + 1 = 3 lines.
        bool body;
        COLORREF color;
        // The pen gets thinner with the range: 3 for a range 70 pixels wide, 2 for one of 10.
        int penWidth;
        int wicks;
    } rows[] = {
        {"rising, wide", 120, 130, 80, 100, 110, true, 0x0000FF, 3, 2},
        {"falling, narrow", 60, 80, 130, 110, 100, true, 0xFF0000, 2, 2},
        {"flat: a line", 120, 100, 101, 100, 100, false, 0x0000FF, 3, 2},
        {"from the lowest to the highest value: no wicks", 120, 150, 60, 100, 110, true, 0x0000FF, 3, 0},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakeRangeBox(pane, 150, row.x2, 60);
        // A wick joins the body to an extreme at y 150 or 60. When the candle starts and ends
        // exactly there, as in the last row, no wick is left to draw.
        tool->SetDataPoint(2, CPoint(50, row.start));
        tool->SetDataPoint(3, CPoint(row.x2, row.end));
        tool->SetDataYValue(2, row.startValue);
        tool->SetDataYValue(3, row.endValue);
        int bodies = 0;
        int lines = 0;
        for (const PaintRecord& record : DrawnRecords(*tool)) {
            // Other parts of the box are recorded too, so the candle's records are picked out by
            // pen colour. A tool drawn in the candle's colour would upset the counts.
            if (RefFromColor(record.pen.color()) != row.color)
                continue;
            EXPECT_EQ(record.pen.width(), row.penWidth) << row.name;
            // The body counts whether it is recorded as a rectangle or as a polygon.
            if (record.kind == PaintRecord::Rect || record.kind == PaintRecord::Polygon) {
                ++bodies;
                EXPECT_EQ(record.brush.style(), Qt::DiagCrossPattern) << row.name;
            } else if (record.kind == PaintRecord::Line) {
                ++lines;
            }
        }
        EXPECT_EQ(bodies, row.body ? 1 : 0) << row.name;
        EXPECT_EQ(lines, row.wicks + (row.body ? 0 : 1)) << row.name;
    }
}

TEST(ToolInfoBox, FilledRangeIsCombinedWithTheChart)
{
    FakeToolPane pane;
    const auto tool = MakeRangeBox(pane, 150, 120, 60);
    tool->m_nFillRegion = 1;
    tool->m_crBackColor = 0x00FFFF;
    // Both candle points go to y 140, which keeps the body away from the pixels read at y 70.
    tool->SetDataPoint(2, CPoint(50, 140));
    tool->SetDataPoint(3, CPoint(120, 140));
    PixelCanvas canvas(300, 200);
    // One black column at x 80 stands for the chart. The pixel at x 60 shows the fill over plain
    // background and the one at x 80 the fill over the chart.
    canvas.painter.fillRect(80, 0, 1, 200, Qt::black); // the chart under the range
    tool->DrawANALTool(ANAL_DRAW_COPY, &canvas.painter);
    EXPECT_EQ(canvas.At(60, 70), 0x00FFFFu) << "the fill over the white background";
    EXPECT_NE(canvas.At(80, 70), 0x00FFFFu) << "the chart still shows under the fill";
    // Nor may the pixel stay black: the result has to differ from both the fill and the chart to
    // show that they were combined.
    EXPECT_NE(canvas.At(80, 70), 0u);
}

// Both boxes are checked filled and unfilled, since a fill touches every pixel inside the box and
// an unfilled one only lines and text.
TEST(ToolInfoBox, InformationBoxesTwiceInNotXorModeLeaveThePicture)
{
    FakeToolPane pane;
    for (int fill : {0, 1}) {
        // The helper receives a function that makes the tool, so each tool it asks for starts with
        // no box sized and no colour changed by an earlier drawing.
        ExpectTwiceInNotXorLeavesThePicture(
            [&] {
                auto tool = MakePositionBox(pane, QStringLiteral("종:100\nV:500"));
                tool->SetTextFontInfo(QStringLiteral("Sans"), 9, 400, 0);
                tool->m_nFillRegion = fill;
                tool->m_nFullMoving = 1;
                tool->m_nRightExtend = 1;
                return tool;
            },
            fill ? "position box, filled" : "position box");
        ExpectTwiceInNotXorLeavesThePicture(
            [&] {
                auto tool = MakeRangeBox(pane, 150, 120, 60);
                tool->m_nFillRegion = fill;
                return tool;
            },
            fill ? "range box, filled" : "range box");
    }
}
