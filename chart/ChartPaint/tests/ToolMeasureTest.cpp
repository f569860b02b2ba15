// The measuring tools: the price range, price difference and price change line, their
// labels over small fixtures, their legs and arrowheads, and the not-XOR round trip.
#include "ToolMeasureSupport.h"

#include "platform/GdiRaster.h"
#include "platform/GdiText.h"

#include <cfloat>

namespace {

// Turns the stored end into a CPoint, so that lists of ends can be compared with literal points.
CPoint MeasuredEnd(const CANALToolElement* element, int i)
{
    return CPoint(element->m_ptPoint[i].x, element->m_ptPoint[i].y);
}

// Segment i takes entries 2i and 2i + 1. The list keeps the stored order and direction, so
// reordering the legs in a renderer breaks the comparisons. The geometry is that of the last
// drawing, so the tool has to be drawn first.
QList<CPoint> MeasuredSegments(const CANALDraw& tool)
{
    QList<CPoint> ends;
    for (int i = 0; i < tool.GetANALElement()->GetToolElementCount(); ++i) {
        const CANALToolElement* element = tool.GetANALElement()->GetToolElement(i);
        ends << MeasuredEnd(element, 0) << MeasuredEnd(element, 1);
    }
    return ends;
}

// The first three points of each polygon drawn: the arrowheads.
QList<QList<CPoint>> MeasuredHeads(const QList<PaintRecord>& records)
{
    QList<QList<CPoint>> heads;
    for (const PaintRecord& record : records) {
        // Three points are indexed below, so a shorter polygon has to be passed over along with
        // the other kinds of record.
        if (record.kind != PaintRecord::Polygon || record.points.size() < 3)
            continue;
        // The expected values rely on this order: the two corners of the base come first and the
        // tip last.
        heads.append({CPoint(record.points[0].x(), record.points[0].y()), CPoint(record.points[1].x(), record.points[1].y()),
                      CPoint(record.points[2].x(), record.points[2].y())});
    }
    return heads;
}

// A tool of any of the kinds from (150, 150) on bar 6 at 110 to (60, 40) on bar 2 at 100,
// the block's third and fourth points at (150, 150) and (60, 160), in the pane's fonts.
std::unique_ptr<CANALDraw> MakeDrawnTool(FakeToolPane& pane, int kind)
{
    // Unlike MakeMeasuredTool this sets neither the fixed font nor the pen, so it suits tests that
    // compare pictures or painter state rather than text positions.
    auto tool = std::make_unique<CANALDraw>(&pane, nullptr, ENANALToolType(kind), 1);
    tool->m_eANALPointType = GetANALPointClass(kind);
    tool->m_rcANALRegion = CRect(0, 0, 300, 200);
    // The first point lies right of the second and on the later bar, so a renderer also has to
    // cope with a tool drawn right to left.
    tool->SetDataPoint(0, CPoint(150, 150));
    tool->SetDataPoint(1, CPoint(60, 40));
    tool->SetDataPoint(2, CPoint(150, 150));
    tool->SetDataPoint(3, CPoint(60, 160));
    tool->SetDataXIndex(0, 6);
    tool->SetDataXIndex(1, 2);
    tool->SetDataYValue(0, 110);
    tool->SetDataYValue(1, 100);
    tool->SetDataYValue(2, 110);
    return tool;
}

// Bars 0-9: open 100 + i, high 105 + i, low 95 + i, close 100 + 2i, volume 100 (i + 1).
void FillMeasuredBars(FakeToolPane& pane)
{
    // Each bar is open, high, low, close, volume, so index 3 is the close. Bar 2, for instance, is
    // 102, 107, 97, 104 and 300.
    for (int i = 0; i < 10; ++i)
        pane.bars.push_back({100.0 + i, 105.0 + i, 95.0 + i, 100.0 + 2 * i, 100.0 * (i + 1)});
}

} // namespace

TEST(ToolMeasure, PriceRangeLabelsColoursAndPlacement)
{
    // Bars are counted with both ends, 12 - 5 + 1 = 8, and the change is relative to the first
    // value, so 110 to 99 gives -10%. The first line of 12 characters is 72 pixels wide and ends
    // at 117, three left of the second point. Its top, 109, leaves room for three lines of 12, two
    // gaps of 1 and three pixels above the leg at 150.
    const struct {
        const char* name;
        CPoint first, second;
        int firstBar, secondBar;
        double a, b, average;
        int decimals;
        const char* lines[3];
        COLORREF changeColor;
        QPoint firstLineAt;
    } rows[] = {
        {"rise, right-aligned above the leg", {50, 150}, {120, 60}, 5, 12, 100, 110.5, 1234.5, 2,
         {"평균값:1,234.50", "100.00~110.50(+10.50%)", "8"}, kMeasureRed, {117 - 72, 150 - 36 - 5}},
        {"fall drawn leftward, left-aligned below the leg", {200, 60}, {120, 150}, 20, 12, 110, 99, 0.5, 2,
         {"평균값:0.50", "110.00~99.00(-10.00%)", "9"}, kMeasureBlue, {126, 65}},
        {"equal values on adjacent bars", {50, 150}, {60, 100}, 5, 6, 100, 100, 100, 2,
         {"평균값:100.00", "100.00~100.00(0.00%)", "2"}, 0, {57 - 60, 109}},
        {"a zero first value has no percentage", {50, 150}, {120, 60}, 5, 12, 0, 5, 2.5, 2,
         {"평균값:2.50", "0.00~5.00(N/A%)", "8"}, kMeasureRed, {117 - 48, 109}},
        {"the scale's decimals at the first point; the average keeps two", {50, 150}, {120, 60}, 5, 12, 100, 111,
         1234.5, 0, {"평균값:1,234.50", "100~111(+11.00%)", "8"}, kMeasureRed, {117 - 72, 109}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        // Only the two values follow this setting; the average and the percentage keep two
        // decimals, as the last row shows.
        pane.pointDecimals = row.decimals;
        const auto tool = MakeMeasuredTool(pane, 17);
        tool->SetDataPoint(0, row.first);
        tool->SetDataPoint(1, row.second);
        tool->SetDataXIndex(0, row.firstBar);
        tool->SetDataXIndex(1, row.secondBar);
        tool->SetDataYValue(0, row.a);
        tool->SetDataYValue(1, row.b);
        // The average is taken from the third value and not worked out from the other two: the
        // first row expects 1,234.50 beside 100 and 110.50.
        tool->SetDataYValue(2, row.average);
        // This switch turns on the labels and the next one would add the projection; the test of
        // the legs sets them the other way round.
        tool->m_nLeftRatio = 1;
        tool->m_nRightValue = 0;
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        // The lines are indexed below, so a wrong count has to stop the test.
        ASSERT_EQ(drawn.size(), 3) << row.name;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(drawn[i].text, QString::fromUtf8(row.lines[i])) << row.name;
        EXPECT_EQ(drawn[0].color, 0u) << row.name;
        // The colour follows the direction of the change, not the percentage: 0 to 5 is red
        // although its percentage is N/A, and equal values stay black.
        EXPECT_EQ(drawn[1].color, row.changeColor) << row.name;
        EXPECT_EQ(drawn[0].rect.topLeft(), row.firstLineAt) << row.name;
        EXPECT_EQ(drawn[1].rect.top(), row.firstLineAt.y() + 13) << row.name << ": a pixel between lines";
    }
}

TEST(ToolMeasure, PriceRangeLegsArrowheadsAndProjection)
{
    FakeToolPane pane;
    const auto tool = MakeMeasuredTool(pane, 17);
    tool->SetDataPoint(0, CPoint(50, 150));
    tool->SetDataPoint(1, CPoint(120, 60));
    tool->SetDataXIndex(0, 5);
    tool->SetDataXIndex(1, 12);
    tool->m_nLeftRatio = 0;
    tool->m_nRightValue = 1;
    // This drawing also fills the hit geometry, so it has to come before the segments are read.
    const QList<PaintRecord> records = DrawnRecords(*tool);
    // The horizontal leg lies at the first point's height and the vertical one at the second
    // point's x. The projection repeats the width 120 - 50 = 70 and so ends at 190.
    EXPECT_EQ(MeasuredSegments(*tool), (QList<CPoint>{{50, 150}, {120, 150}, {120, 150}, {120, 60}, {120, 150}, {190, 150}}))
        << "the legs, then the span once more beyond the second point";
    EXPECT_EQ(MeasuredHeads(records), (QList<QList<CPoint>>{{{54, 147}, {54, 153}, {50, 150}},
                                                    {{117, 64}, {123, 64}, {120, 60}},
                                                    {{186, 147}, {186, 153}, {190, 150}}}));

    // A wider pen widens the heads: base w + 3 from the tip, h + 3 to each side.
    tool->SetANALElmProperty(0, 1, DBL_MAX, 0, 0, 4);
    // For a pen 4 wide the base is 4 + 3 = 7 from the tip, at 57, and reaches 2 + 3 = 5 to each
    // side. For a pen 1 wide the half is 0, which gives the 4 and 3 seen above. Asking for
    // value(0) yields an empty list instead of a crash when no head was drawn.
    EXPECT_EQ(MeasuredHeads(DrawnRecords(*tool)).value(0), (QList<CPoint>{{57, 145}, {57, 155}, {50, 150}}));

    // Both points on one bar: the leg has no length and its head still opens to the right.
    tool->SetANALElmProperty(0, 1, DBL_MAX, 0, 0, 1);
    tool->SetDataPoint(1, CPoint(50, 60));
    tool->SetDataXIndex(1, 5);
    EXPECT_EQ(MeasuredHeads(DrawnRecords(*tool)).value(0), (QList<CPoint>{{54, 147}, {54, 153}, {50, 150}}));

    // Equal points draw nothing and leave no hit geometry.
    tool->SetDataPoint(1, CPoint(50, 150));
    // Labels are switched on so that the empty recording rules out text as well as lines.
    tool->m_nLeftRatio = 1;
    EXPECT_TRUE(DrawnRecords(*tool).isEmpty());
    // The earlier drawings left segments behind, so zero shows that they are cleared even when
    // nothing is drawn.
    EXPECT_EQ(tool->GetANALElement()->GetToolElementCount(), 0);
}

TEST(ToolMeasure, PriceDiffLabelsAndTheirPlace)
{
    // The two percentages do not depend on the order of the values: one is the rise from the lower
    // to the higher, 10 / 100, the other the fall back, 10 / 110. A lower value of 0 leaves no
    // base for the rise, while the fall is still -100%. Each line ends three pixels left of the
    // first point: "-10.00" is 36 wide, so it starts at 147 - 36 = 111. At x 20 that would be
    // negative, so the lines start at 21 instead.
    const struct {
        const char* name;
        int firstX;
        double a, b;
        QStringList lines; // none: no label
        QList<int> lefts;
    } rows[] = {
        {"fall, right-aligned left of the first point", 150, 110, 100, {"-10.00", "+10.00%", "-9.09%"}, {111, 105, 111}},
        {"rise", 150, 100, 110, {"10.00", "+10.00%", "-9.09%"}, {117, 105, 111}},
        {"equal values", 150, 100, 100, {"0", "+0.00%", "-0.00%"}, {141, 111, 111}},
        {"one value zero has no rise", 150, 0, 5, {"5.00", "N/A%", "-100.00%"}, {123, 123, 99}},
        {"crossing the pane's left edge: right of the point", 20, 110, 100, {"-10.00", "+10.00%", "-9.09%"}, {21, 21, 21}},
        {"both values zero", 150, 0, 0, {}, {}},
        {"a missing value", 150, 110, DBL_MAX, {}, {}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        const auto tool = MakeMeasuredTool(pane, 18);
        tool->SetDataPoint(0, CPoint(row.firstX, 50));
        tool->SetDataPoint(1, CPoint(160, 120));
        tool->SetDataPoint(2, CPoint(200, 50));
        tool->SetDataPoint(3, CPoint(220, 120));
        tool->SetDataYValue(0, row.a);
        tool->SetDataYValue(1, row.b);
        tool->m_nLeftRatio = 1;
        const QList<DrawnText> drawn = DrawnTexts(*tool);
        EXPECT_EQ(TextsOf(drawn), row.lines) << row.name;
        // Rows that expect no label are finished here, and a wrong count is not indexed.
        if (drawn.size() != 3)
            continue;
        // Centred on the middle height 85: lines of 12 pixels from 67.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(drawn[i].rect.left(), row.lefts[i]) << row.name << " " << i;
            EXPECT_EQ(drawn[i].rect.top(), 67 + 12 * i) << row.name << " " << i;
        }
        // The rise is red and the fall blue whichever way the price went, unlike the price range,
        // whose one change line takes its colour from the direction.
        EXPECT_EQ(drawn[1].color, kMeasureRed) << row.name;
        EXPECT_EQ(drawn[2].color, kMeasureBlue) << row.name;
    }
}

TEST(ToolMeasure, PriceDiffLegsProjectionAndZeroLengthLegs)
{
    FakeToolPane pane;
    const auto tool = MakeMeasuredTool(pane, 18);
    tool->SetDataPoint(0, CPoint(150, 50));
    tool->SetDataPoint(1, CPoint(160, 120));
    tool->SetDataPoint(2, CPoint(200, 50));
    tool->SetDataPoint(3, CPoint(220, 120));
    tool->SetDataYValue(0, 110);
    tool->SetDataYValue(1, 100);
    tool->m_nLeftRatio = 0;
    tool->m_nRightValue = 1;
    QList<PaintRecord> records = DrawnRecords(*tool);
    // The span stands at the second point's x, 160, and the legs run to the third and fourth
    // points. The projection adds the height 120 - 50 = 70 to reach 190, and its leg ends at 220
    // like the one above it.
    EXPECT_EQ(MeasuredSegments(*tool), (QList<CPoint>{{160, 50}, {160, 120}, {160, 50}, {200, 50}, {160, 120}, {220, 120},
                                               {160, 120}, {160, 190}, {160, 190}, {220, 190}}))
        << "span, legs, then the fall once more below with its leg";
    EXPECT_EQ(MeasuredHeads(records).value(0), (QList<CPoint>{{196, 47}, {196, 53}, {200, 50}})) << "pointing away from the span";

    // A leg of no length gets a vertical head at the height the block gave, pointing down
    // when the leg's bar is not left of the first point.
    tool->SetDataPoint(2, CPoint(160, 50));
    tool->m_nRightValue = 0;
    records = DrawnRecords(*tool);
    // The base at y 46 lies above the tip at y 50, so this head points down: the leg's x of 160 is
    // right of the first point's 150.
    EXPECT_EQ(MeasuredHeads(records).value(0), (QList<CPoint>{{157, 46}, {163, 46}, {160, 50}}));
    // The third point moves to a height of its own, 40, so that the tip's y can be told from the
    // first point's 50.
    tool->SetDataPoint(2, CPoint(160, 40));
    tool->SetDataPoint(0, CPoint(170, 50));
    EXPECT_EQ(MeasuredHeads(DrawnRecords(*tool)).value(0), (QList<CPoint>{{157, 44}, {163, 44}, {160, 40}})) << "pointing up";

    // Both points right of the pane: nothing.
    tool->SetDataPoint(0, CPoint(301, 50));
    // Both x values exceed the region's right edge of 300, the first by a single pixel.
    tool->SetDataPoint(1, CPoint(320, 120));
    EXPECT_TRUE(DrawnRecords(*tool).isEmpty());
}

TEST(ToolMeasure, PriceChangeLabelsTheSameWhicheverWayDrawn)
{
    // From bar 2 to bar 6 the closes are 104 and 112, so the change is 8 / 104 = 7.69%, and the
    // volumes 300 to 700 add up to 2,500. The high-low line takes the low at the first point and
    // the high at the second: 111 - 97 = 14 one way, but 107 - 101 = 6 the other. Bar 40 lies past
    // the ten bars, hence N/A, yet it still counts towards the 39.
    const struct {
        const char* name;
        CPoint first, second;
        int firstBar, secondBar;
        int dates, close, highLow, volume;
        QStringList lines;
    } rows[] = {
        {"left to right", {20, 150}, {60, 40}, 2, 6, 1, 1, 1, 1,
         {"5봉/▲ 2026/12/3~2026/12/7 ", "종가:8.00(+7.69%)", "최고최저:14.00(+14.43%)", "합산거래량:2,500"}},
        {"right to left: the same but the high and low of their own points", {60, 150}, {20, 40}, 6, 2, 1, 1, 1, 1,
         {"5봉/▲ 2026/12/3~2026/12/7 ", "종가:8.00(+7.69%)", "최고최저:6.00(+5.94%)", "합산거래량:2,500"}},
        {"only the summed volume: one line after the count", {20, 150}, {60, 40}, 2, 6, 0, 0, 0, 1,
         {"5봉/▲ 합산거래량:2,500"}},
        {"compact", {20, 150}, {60, 40}, 2, 6, 0, 0, 0, 0, {"5봉/▲"}},
        {"one bar, compact: equal closes count as down", {20, 150}, {20, 40}, 2, 2, 0, 0, 0, 0, {"1봉▼"}},
        {"one bar with the close", {20, 150}, {20, 40}, 2, 2, 0, 1, 0, 0, {"1봉/▼ 종가:0(0.0%)"}},
        {"no close at one end", {20, 150}, {400, 40}, 2, 40, 0, 1, 0, 0, {"39봉/▲ 종가:N/A(N/A%)"}},
        {"the high and low of one bar", {20, 150}, {20, 40}, 2, 2, 0, 0, 1, 0, {"1봉/▼ 최고최저:10.00(+10.31%)"}},
    };
    for (const auto& row : rows) {
        FakeToolPane pane;
        FillMeasuredBars(pane);
        const auto tool = MakeMeasuredTool(pane, ANAL_TOOL_PRICE_CHANGE);
        tool->SetDataPoint(0, row.first);
        tool->SetDataPoint(1, row.second);
        // The legs' ends stay the same in each row, so differences in the text come from the bars
        // and switches alone.
        tool->SetDataPoint(2, CPoint(20, 100));
        tool->SetDataPoint(3, CPoint(60, 30));
        tool->SetDataXIndex(0, row.firstBar);
        tool->SetDataXIndex(1, row.secondBar);
        // Four general members serve as the switches for the dates, the close, the high-low line
        // and the volume; with all four at 0 the label shrinks to the count and the arrow.
        tool->m_nLeftRatio = row.dates;
        tool->m_nLeftExtend = row.close;
        tool->m_nRightExtend = row.highLow;
        tool->m_nFullRegExtend = row.volume;
        tool->m_nRightValue = 0;
        EXPECT_EQ(TextsOf(DrawnTexts(*tool)), row.lines) << row.name;
    }

    // A zero start close has no percentage.
    FakeToolPane pane;
    FillMeasuredBars(pane);
    // Index 3 is the close. The difference from 0 to 112 can still be given, only the division has
    // to be avoided.
    pane.bars[2][3] = 0.0;
    const auto tool = MakeMeasuredTool(pane, ANAL_TOOL_PRICE_CHANGE);
    tool->SetDataPoint(0, CPoint(20, 150));
    tool->SetDataPoint(1, CPoint(60, 40));
    tool->SetDataXIndex(0, 2);
    tool->SetDataXIndex(1, 6);
    tool->m_nLeftRatio = 0;
    tool->m_nLeftExtend = 1;
    EXPECT_EQ(TextsOf(DrawnTexts(*tool)), QStringList{QStringLiteral("5봉/▲ 종가:112.00(N/A%)")});
}

TEST(ToolMeasure, PriceChangeStacksByTheFirstPointsHalfAndProjectsRight)
{
    FakeToolPane pane;
    FillMeasuredBars(pane);
    const auto tool = MakeMeasuredTool(pane, ANAL_TOOL_PRICE_CHANGE);
    tool->SetDataPoint(0, CPoint(60, 150));
    tool->SetDataPoint(1, CPoint(20, 40));
    // Only the heights of the third and fourth points matter here: this one has x 20, but its leg
    // is drawn at the first point's x, 60, down to 145.
    tool->SetDataPoint(2, CPoint(20, 145));
    tool->SetDataPoint(3, CPoint(60, 35));
    tool->SetDataXIndex(0, 6);
    tool->SetDataXIndex(1, 2);
    tool->m_nLeftRatio = 1;
    tool->m_nLeftExtend = 1;
    tool->m_nRightValue = 1;
    // In the lower half the lines stack down from three pixels below the point.
    QList<DrawnText> drawn = DrawnTexts(*tool);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].rect.top(), 153);
    // Going down, the lines are 15 apart: 12 for the text and 3 between.
    EXPECT_EQ(drawn[1].rect.top(), 168);
    // The line has 15 characters, 90 pixels, so half of it is 45; the middle of 20 and 60 is 40.
    EXPECT_EQ(drawn[1].rect.left(), 40 - 45 + 1) << "centred between the points";
    // Drawn right to left: the first point's leg (to DataPoint 2) stays at the right end,
    // and the projection of four bars continues right of the span with the left leg's height.
    EXPECT_EQ(MeasuredSegments(*tool), (QList<CPoint>{{20, 40}, {60, 40}, {20, 40}, {20, 35}, {60, 40}, {60, 145}, {60, 40},
                                               {100, 40}, {100, 40}, {100, 35}}));

    // In the upper half they stack up from the point, with no gap.
    tool->SetDataPoint(0, CPoint(60, 50));
    // The region is 200 high, so y 50 is in its upper half. The first line then sits directly on
    // the point and the second above it, 12 pixels higher.
    drawn = DrawnTexts(*tool);
    ASSERT_EQ(drawn.size(), 2);
    EXPECT_EQ(drawn[0].rect.bottom() + 1, 50);
    EXPECT_EQ(drawn[1].rect.bottom() + 1, 38);
}

TEST(ToolMeasure, MeasuresTwiceInNotXorModeLeaveThePicture)
{
    FakeToolPane pane;
    FillMeasuredBars(pane);
    for (int kind : {17, 18, 19}) {
        for (COLORREF fill : {kWhite, RGB(0, 0, 0)}) {
            // The pane's background and the picture's fill change together, so the tool picks its
            // colours for the surface it is really drawn on.
            pane.background = fill;
            // The helper calls this once for the single drawing and once for the pair, so each
            // picture starts with a tool that has not been drawn yet.
            const auto make = [&] {
                auto tool = MakeDrawnTool(pane, kind);
                tool->SetDataPoint(2, CPoint(40, 40));
                tool->SetDataYValue(2, 105);
                tool->m_nLeftRatio = 1;
                tool->m_nLeftExtend = 1;
                tool->m_nRightExtend = 1;
                tool->m_nFullRegExtend = 1;
                tool->m_nRightValue = 1;
                return tool;
            };
            // The temporary byte array behind constData() lives until the end of this full
            // expression, so the name stays valid during the call.
            ExpectTwiceInNotXorLeavesThePicture(make, QString::number(kind).toUtf8().constData(), fill);
        }
    }
}

TEST(ToolMeasure, EveryRendererLeavesTheDcAsItFoundIt)
{
    FakeToolPane pane;
    FillMeasuredBars(pane);
    // A renderer for a further kind should be added to this list, as the test finds kinds only
    // through it.
    for (int kind : {17, 18, 19, 53, 54, 56, 65, 66, 67, 68, 69}) {
        for (int mode : {ANAL_DRAW_COPY, ANAL_DRAW_NOT_XOR}) {
            const auto tool = MakeDrawnTool(pane, kind);
            tool->m_strTextString = QStringLiteral("a\nb");
            tool->m_nOrderChegyulKind = 1;
            PixelCanvas canvas(300, 200);
            QPainter* dc = &canvas.painter;
            CDrawing& drawing = *GetDefaultDrawing();
            // Pen, brush and font are given uncommon values, so a renderer that leaves its own
            // objects behind, or restores defaults, shows up in the comparisons.
            const QPen pen(QColor(1, 2, 3), 3);
            const QBrush brush(QColor(4, 5, 6), Qt::Dense4Pattern);
            QFont font(QStringLiteral("Sans"));
            font.setPixelSize(17);
            dc->setPen(pen);
            dc->setBrush(brush);
            dc->setFont(font);
            drawing.SetTextColor(dc, 0x010203);
            drawing.SetBkColor(dc, 0x040506);
            drawing.SetBkMode(dc, OPAQUE);
            tool->DrawANALTool(mode, dc);
            const QString name = QStringLiteral("kind %1 mode %2").arg(kind).arg(mode);
            EXPECT_EQ(dc->pen(), pen) << qPrintable(name);
            EXPECT_EQ(dc->brush(), brush) << qPrintable(name);
            EXPECT_EQ(dc->font(), font) << qPrintable(name);
            // Checked in both modes: a not-XOR operation left on the painter would invert whatever
            // is drawn next.
            EXPECT_EQ(GetROP2(dc), R2_COPYPEN) << qPrintable(name);
            // A copy paint sets the pane's text colours for the labels; a not-XOR one none.
            if (mode == ANAL_DRAW_NOT_XOR) {
                // The setters return the value they replace, which is how the state is read. Copy
                // mode is left out because these kinds may change the text state there, whereas
                // the trend line is expected to restore it.
                EXPECT_EQ(drawing.SetTextColor(dc, 0), 0x010203u) << qPrintable(name);
                EXPECT_EQ(drawing.SetBkColor(dc, 0), 0x040506u) << qPrintable(name);
                EXPECT_EQ(drawing.SetBkMode(dc, TRANSPARENT), OPAQUE) << qPrintable(name);
            }
        }
    }
}
